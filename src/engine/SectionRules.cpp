// The few sections that do something which a script cannot say.
#include "app/Main.h"
#include "engine/Characters.h"
#include "engine/GameScene.h"
#include "engine/Section.h"

namespace engine {
namespace {

// Monday's evening depends on whether he replied in the prologue.
class Section1 : public Section {
    using Section::Section;
    int chooseBranch() override { return main.flagManager.getObjStat(FlagManager::sectionKey(0)); }
};

// He stays the night at her place ...
class Section35 : public Section {
    using Section::Section;
    void beforeStart() override { main.flagManager.setObjStat(FlagManager::sectionKey(35), 1); }
};

// ... and so wakes up there on Tuesday.
class Section100 : public Section {
    using Section::Section;
    int chooseBranch() override { return main.flagManager.getObjStat(FlagManager::sectionKey(35)) != 0; }
};

// Takes its second road once a woman's gauge has reached the threshold.
template <int kCharaNo, int kThreshold>
class GaugeFork : public Section {
public:
    using Section::Section;

protected:
    int chooseBranch() override { return main.gaugePoint[kCharaNo - 1] >= kThreshold; }
};

// Its first road leads nowhere: the story ends here.
class Section608 : public GaugeFork<kGal, 80> {
    using GaugeFork::GaugeFork;
    static constexpr int kEnding = 1;

    int chooseBranch() override {
        const int branch = GaugeFork::chooseBranch();
        if (branch == 0) endNo = kEnding;
        return branch;
    }
    void afterStart() override { gameScene->openATClearPop(); }
};

// Takes its first road only with the second woman's gauge full.
class Section1003 : public Section {
    using Section::Section;
    int chooseBranch() override { return main.gaugePoint[kGal - 1] < app::Main::GAUGE_MAX; }
};

class ClearCardBeforeStart : public Section {
    using Section::Section;
    void beforeStart() override { gameScene->openATClearPop(); }
};

class ClearCardAfterStart : public Section {
    using Section::Section;
    void afterStart() override { gameScene->openATClearPop(); }
};

template <typename Kind>
std::unique_ptr<Section> make(const SectionScript& script, app::Main& main, GameScene* gameScene) {
    return std::make_unique<Kind>(script, main, gameScene);
}

auto makerOf(int sectionNo) {
    switch (sectionNo) {
        case 1: return make<Section1>;
        case 35: return make<Section35>;
        case 100: return make<Section100>;
        case 608: return make<Section608>;
        case 609: return make<GaugeFork<kGal, 10>>;
        case 1003: return make<Section1003>;
        case 1300: return make<GaugeFork<kKano, 50>>;
        case 127:
        case 217: return make<ClearCardBeforeStart>;
        case 20:
        case 329:
        case 438: return make<ClearCardAfterStart>;
        default: return make<Section>;
    }
}

} // namespace

std::unique_ptr<Section> Section::create(int sectionNo, app::Main& main, GameScene* gameScene) {
    const SectionScript* script = findSectionScript(sectionNo);
    return script ? makerOf(sectionNo)(*script, main, gameScene) : nullptr;
}

} // namespace engine
