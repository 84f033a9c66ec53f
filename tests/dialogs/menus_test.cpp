/*
 * Tests the settings, the way back to the title and the backlog. The dialogs are opened over a
 * resting scene and worked by touch, while breakLines and backlogHtml are also called directly and
 * their text compared. The backlog is built from the sections played, so two tests fill
 * sequenceArray and sequenceNo before they ask for it.
 */
#include "dialogs/Backlog.h"
#include "dialogs/Dialogs.h"
#include "dialogs/LogPop.h"
#include "dialogs/MenuPop.h"
#include "dialogs/SettingPop.h"
#include "dialogs/TitleBackPop.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using Menus = support::Dialogs;

TEST_F(Menus, SettingsTakeEffectAtOnceAndSurviveARelaunch) {
    const auto open = [&]() -> dialogs::SettingPop& {
        auto& scene = restAt(8);
        scene.openSettingPop();
        step(14);
        return *scene.setting_pop;
    };
    const auto frames = [](const platform::Clip& settings) {
        std::vector<int> shown;
        for (const char* name : {"bgm_btn", "se_btn", "textSpeed_btn", "loadOption_btn"})
            shown.push_back(settings.clip(name).currentFrame());
        return shown;
    };
    auto& settings = open();
    EXPECT_THAT(frames(settings), testing::ElementsAre(1, 1, 3, 1));
    EXPECT_FALSE(touch(settings, "fast_btn"));
    main().bgmMaster.setMainSound(30);
    // Two presses take the speed from 3 to 1, se_btn returns to where it was, and the other two
    // buttons switch once. That gives the 2, 1, 1, 2 seen after the relaunch.
    for (const char* name : {"late_btn", "late_btn", "loadOption_btn", "se_btn", "se_btn", "bgm_btn"})
        EXPECT_TRUE(touch(settings, name)) << name;
    EXPECT_FALSE(touch(settings, "late_btn"));
    EXPECT_EQ(host().audio.gainOf("Main30Sound"), 0);

    relaunch();
    EXPECT_THAT(frames(open()), testing::ElementsAre(2, 1, 1, 2));
}

TEST_F(Menus, LeavingNeedsAYesThatNoDoubleTapCanGive) {
    auto& scene = restAt(8);
    auto& question = *scene.titleBack_pop;
    scene.openMenuPop();
    step(14);
    touch(*scene.menu_pop, "home_btn");
    EXPECT_TRUE(main().ad_300_250.started());
    for (const int layout : {1, 2}) {
        scene.menu_pop->gotoAndStop(layout);
        question.gotoAndStop(layout);
        // The second tap of a double tap on home lands where home was, so yes must not lie there
        // in either layout.
        const platform::Rect yes = question.clip("yes_btn").children().front()->stageBounds();
        EXPECT_TRUE(yes.intersected(scene.menu_pop->child("home_btn").stageBounds()).empty());
    }
    step(14);
    tap(platform::Point{10, 10});
    EXPECT_FALSE(question._isActive());
    EXPECT_FALSE(main().ad_300_250.started());

    step(14);
    scene.openTitleBackPop();
    // No frame passes before this touch: yes answers as soon as the dialog opens.
    touch(question, "yes_btn");
    EXPECT_TRUE(main().sceneChanger.loadingMC());
}

TEST(BacklogLines, BreakByCountButNotAtForbiddenPlaces) {
    // Four characters fit a line. A closing mark may not start a line, so the character before it
    // moves down with it, and an opening mark may not end one. Tags take no room, and four Latin
    // letters take that of two characters.
    const std::pair<const char*, const char*> cases[] = {
        {"あいうえ", "あいうえ"},
        {"あいうえおかきくけ", "あいうえ\nおかきく\nけ"},
        {"あいうえ。」", "あいう\nえ。」"},
        {"あいう「えお」", "あいう\n「えお」"},
        {"あ<font size=\"18\">いうえお</font>", "あ<font size=\"18\">いうえ\nお</font>"},
        {"ZAVOの通知", "ZAVOの通\n知"},
        {"………………", "…………\n……"},
    };
    for (const auto& [text, broken] : cases) EXPECT_EQ(dialogs::breakLines(text, 4), broken);
}

TEST_F(Menus, TheBacklogHoldsThePastInFullAndThePresentUpToThePageOnShow) {
    constexpr int kUnbroken = 1000;
    // The section must have some text, since back is called after the empty entries are dropped.
    const auto lastText = [&](int sectionNo) {
        auto texts = engine::Section::create(sectionNo, main())->getTextArray();
        std::erase(texts, "");
        std::erase(texts.back(), '\n');
        return texts.back();
    };
    std::ranges::copy(std::array{1, -1, 26, 2}, main().sequenceArray.begin());
    // Index 3 is section 2, the one still running; the entries before it are the past.
    main().sequenceNo = 3;
    const auto running = engine::Section::create(2, main());
    const std::string html = dialogs::backlogHtml(main(), running.get(), kUnbroken);
    EXPECT_THAT(html, testing::StartsWith("<font color=\"#FFFFFF\">＜月曜日　勇み足＞</font>\n\n"));
    EXPECT_THAT(html, HasSubstr("<font color=\"#00CC99\">[カノジョ]</font>\n「"));
    EXPECT_THAT(html, HasSubstr(lastText(1)));
    EXPECT_THAT(html, HasSubstr("TURNING POINT:"));
    EXPECT_THAT(html, Not(HasSubstr(lastText(2))));
    EXPECT_THAT(html, Not(HasSubstr("「」")));

    // The last text was held back until now; with its page on show it must appear.
    running->nowPageNo = static_cast<int>(running->getTextArray().size()) - 1;
    EXPECT_THAT(dialogs::backlogHtml(main(), running.get(), kUnbroken), HasSubstr(lastText(2)));
}

TEST_F(Menus, TheBacklogOpensAtItsEndAndScrollsByArrowAndPointer) {
    auto& scene = restAt(8);
    main().sequenceArray[0] = 1;
    main().sequenceNo = 1;
    scene.openLogPop();
    step(14);
    auto& log = *scene.log_pop;
    const auto& text = log.text("log_text");
    const auto& pointer = log.child("scroll_pointer");
    const platform::Rect bar = log.child("scroll_bar").bounds();
    // The log is already at its end, so this touch changes nothing.
    touch(log, "down_btn");
    EXPECT_EQ(text.scrollV(), text.maxScrollV());
    EXPECT_DOUBLE_EQ(pointer.bounds().bottom(), bar.bottom());
    EXPECT_FALSE(log.child("kakushi_down").visible());
    touch(log, "up_btn");
    EXPECT_EQ(text.scrollV(), text.maxScrollV() - 1);
    EXPECT_TRUE(log.child("kakushi_down").visible());

    host().press(pointer.stageBounds().centre());
    host().move({320, 0});
    step();
    host().release({320, 0});
    // After the release the pointer must no longer follow, so this move may not scroll.
    host().move(kCentre);
    step();
    EXPECT_EQ(text.scrollV(), 1);
    EXPECT_EQ(pointer.y(), bar.y);
    EXPECT_FALSE(log.child("kakushi_up").visible());
}

TEST_F(Menus, ABacklogThatFitsRestsAtTheTop) {
    auto& scene = restAt(8);
    scene.openLogPop();
    step(14);
    auto& log = *scene.log_pop;
    const auto& pointer = log.child("scroll_pointer");
    host().press(pointer.stageBounds().centre());
    // This pull downwards has nowhere to go: with a single scroll position the pointer is as tall
    // as its bar.
    host().move({600, 900});
    step();
    EXPECT_EQ(log.text("log_text").maxScrollV(), 1);
    EXPECT_EQ(pointer.y(), log.child("scroll_bar").y());
    EXPECT_EQ(pointer.height(), log.child("scroll_bar").height());
}

} // namespace
