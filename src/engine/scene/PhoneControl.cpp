/*
 * Owns the phone and turns the story's commands into calls on it and on its smapho, adding a sound
 * for messages that arrive unseen and a pause in the story after closing.
 */
#include "engine/scene/PhoneControl.h"

#include "app/Main.h"
#include "engine/GameScene.h"
#include "screen/phone/PhonePop.h"

namespace engine {
namespace {

constexpr double kClosingPauseSeconds = 0.5;

} // namespace

PhoneControl::PhoneControl(app::Main& main, GameScene& scene, platform::Clip& clip)
    : ScenePart(main, scene), phone(std::make_unique<screen::PhonePop>(clip, main, main.seMaster)) {}

// Defined here because deleting the phone needs the complete PhonePop, which the header only
// declares.
PhoneControl::~PhoneControl() = default;

void PhoneControl::openPhone() {
    phone->_open();
}

void PhoneControl::closePhone() {
    scene_.startPhoneSleep(kClosingPauseSeconds);
    phone->_close();
}

void PhoneControl::phone_toTalk(int charaNo) {
    phone->smapho.openTalkPage(charaNo, true);
}

void PhoneControl::phone_toList() {
    // Both the call page and the talk page are closed, whichever was up, so that neither stays
    // over the list.
    phone->smapho.closePhonePage();
    phone->smapho.closeTalkPage(true);
}

void PhoneControl::phone_toPhone(int charaNo) {
    phone->smapho.openPhonePage(charaNo);
}

void PhoneControl::phone_addTalk(int charaNo, bool fromPlayer, std::string_view text) {
    phone->smapho.addTalkData(charaNo, fromPlayer, text);
    // The sound is for a message from the other side while the phone is not up; the player's own
    // lines stay silent.
    if (!fromPlayer && !phone->_isActive()) playSound(sound::SeRegister::SE_ZAVO2);
}

void PhoneControl::setPhoneStat(int stat, int charaNo, bool playerHungUp) {
    phone->smapho.setPhoneStat(stat, charaNo, playerHungUp);
}

void PhoneControl::phone_kidoku(int charaNo) {
    phone->smapho.kidokuTalkData(charaNo);
}

void PhoneControl::phone_ss() {
    phone->smapho.dispScreenShot();
}

} // namespace engine
