/*
 * Adds titles and group headings to the board of endings and starts the replay of a tapped one.
 * The choice travels through main, which must hold it before the scene changes.
 */
#include "title/collection/DataBoard2.h"

#include "app/Main.h"
#include "platform/display/TextField.h"
#include "title/TitleScene.h"

namespace title {
namespace {

using engine::EndPro;

// Endings 0 to 3 form the first group.
constexpr int kFirstOfSecondGroup = 4;
// With these the gauge tests on the road to each ending take its branch.
constexpr app::Main::Gauges kReplayGauges[EndPro::END_NUM] = {{49, 10}, {49, 10}, {49, 80},
                                                              {49, 9},  {50, 99}, {50, 100}};

} // namespace

DataBoard2::DataBoard2(platform::Clip& clip, app::Main& main, TitleScene& scene)
    : DataBoard(clip, main, main.endClearFlg), scene(scene) {}

void DataBoard2::_reload() {
    DataBoard::_reload();
    // Both headings start hidden, and one unlocked ending brings back that of its group.
    clip.child("side1_mc").hide();
    clip.child("side2_mc").hide();
    for (int ending = 0; ending < EndPro::END_NUM; ++ending) {
        if (!unlocked(ending)) continue;
        slot(ending).text("name_text").setText(EndPro::getEndTitle(ending));
        clip.child(ending < kFirstOfSecondGroup ? "side1_mc" : "side2_mc").show();
    }
}

void DataBoard2::choose(int entry) {
    // Entry 2, for example, gets the gauges 49 and 80.
    main.gaugePoint = kReplayGauges[entry];
    main.playEndNo = entry;
    scene.toGame2();
}

} // namespace title
