/*
 * Looks sounds up by name in two registries and applies the playback rules to them. Requests by
 * name go through available, whose null result covers both an unknown name and a paused app.
 * nowBGM and cacheSEArray point into the maps, whose entries keep their address when others are
 * added.
 */
#include "sound/system/MySoundManager.h"

namespace sound {

void MySoundManager::addBGM(const std::string& name, std::string librarySound, double startMs, int loops,
                            double volume) {
    // A name already registered keeps its first sound, as try_emplace then does nothing.
    mySoundBGMArr.try_emplace(name, audio_, std::move(librarySound), startMs, loops, volume);
}

void MySoundManager::addSE(const std::string& name, std::string librarySound, double startMs, int loops,
                           double volume) {
    mySoundSEArr.try_emplace(name, audio_, std::move(librarySound), startMs, loops, volume);
}

void MySoundManager::playBGM(std::string_view name) {
    MySound* track = available(mySoundBGMArr, name);
    // A track paused by chudanBGM is still nowBGM, so requesting it does not restart it.
    if (!track || track == nowBGM) return;
    stopBGM();
    nowBGM = track;
    track->_play();
}

void MySoundManager::stopBGM() {
    if (paused_ || !nowBGM) return;
    nowBGM->_stop();
    nowBGM = nullptr;
}

void MySoundManager::chudanBGM() {
    if (nowBGM) nowBGM->_chudan();
}

void MySoundManager::rePlayBGM() {
    if (!paused_ && nowBGM) nowBGM->_rePlay();
}

void MySoundManager::playSE(std::string_view name) {
    MySound* effect = available(mySoundSEArr, name);
    if (!effect) return;
    effect->_play();
    // Taken out before the size check, so that with five effects listed a restart of one stops
    // none of the others.
    std::erase(cacheSEArray, effect);
    if (cacheSEArray.size() >= cacheSEMax) {
        // With A to E listed, starting F stops A and leaves B to F.
        cacheSEArray.front()->_stop();
        cacheSEArray.erase(cacheSEArray.begin());
    }
    cacheSEArray.push_back(effect);
}

void MySoundManager::stopSE(std::string_view name) {
    MySound* effect = available(mySoundSEArr, name);
    if (!effect) return;
    effect->_stop();
    std::erase(cacheSEArray, effect);
}

void MySoundManager::stopSEAll() {
    if (paused_) return;
    for (auto& [name, effect] : mySoundSEArr) effect._stop();
    cacheSEArray.clear();
}

void MySoundManager::chudanSEAll() {
    // The pause flag is not tested, so effects can still be paused once it is set.
    for (auto& [name, effect] : mySoundSEArr) effect._chudan();
    cacheSEArray.clear();
}

void MySoundManager::rePlaySEAll() {
    if (paused_) return;
    for (auto& [name, effect] : mySoundSEArr) effect._rePlay();
}

MySound* MySoundManager::available(Registry& registry, std::string_view name) const {
    const auto found = registry.find(name);
    return paused_ || found == registry.end() ? nullptr : &found->second;
}

void MySoundManager::setMuted(Registry& registry, bool muted) {
    if (paused_) return;
    for (auto& [name, sound] : registry) sound.setMuted(muted);
}

} // namespace sound
