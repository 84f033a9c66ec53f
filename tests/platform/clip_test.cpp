/*
 * Builds small clips from inline YAML on a real stage and checks how they play, take the pointer,
 * lay out text and report mistakes. The fixture writes each snippet to a scratch folder under a
 * new symbol and adds it to the stage's root. The script of frame 1 has run by the time a clip is
 * loaded, so tests can check its effect before the first tick.
 */
#include <gmock/gmock.h>

#include "platform/ContentError.h"
#include "platform/ScratchAssets.h"
#include "platform/display/Markup.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ClipTest : public testing::Test {
protected:
    Clip& load(const std::string& yaml) {
        // A new name for each load keeps the clips of one test in separate files.
        const std::string symbol = "clip" + std::to_string(++count_);
        assets.write("clips/" + symbol + ".yaml", yaml);
        return stage.root().add<Clip>(stage, symbol);
    }
    void tick(int frames) {
        while (frames-- > 0) stage.tick();
    }
    // Meant for points that hit something, since the result is dereferenced at once.
    std::string targetAt(double x, double y) const { return stage.hitTest({x, y})->name(); }

    // Declared before the stage, which takes its path when built and is destroyed first.
    ScratchAssets assets;
    Stage stage{assets.path, 640, 960};

private:
    int count_ = 0;
};

TEST_F(ClipTest, ScriptsDriveTheTimeline) {
    Clip& clip = load(R"(
frames: 6
labels: {END: 5}
scripts: {1: "stop, hide", 2: show, 3: call third, 5: stop}
children: [])");
    std::vector<std::string> events;
    stage.root().onCue("third", [&] { events.push_back("script"); });
    EXPECT_FALSE(clip.visible());
    EXPECT_FALSE(clip.playing());

    clip.gotoAndPlay(2);
    EXPECT_TRUE(clip.visible());
    Connection listener = stage.onFrame([&] { events.push_back("listener"); });
    // Moves from frame 2 to 3, whose script calls its cue before the frame listener is told.
    tick(1);
    listener.reset();
    clip.gotoAndPlay(3);
    EXPECT_THAT(events, ElementsAre("script", "listener")) << "playing on from a frame does not run it again";

    clip.gotoAndPlay("END");
    EXPECT_FALSE(clip.playing()) << "the target's stop wins";
    // There is no frame 99, so the clip lands on its last, 6, and plays on from there.
    clip.gotoAndPlay(99);
    EXPECT_EQ(clip.currentFrame(), 6);
    tick(3);
    EXPECT_EQ(clip.currentFrame(), 1) << "it wraps and stops itself";
}

TEST_F(ClipTest, ChildrenFollowSpansAndKeysUnlessCodeMovedThem) {
    Clip& clip = load(R"(
frames: 11
children:
  - {name: box, rect: [0, 0, 10, 10], keys: {1: {x: 0, y: 0}, 11: {x: 100, y: 50, ease: linear}}}
  - {name: twin, span: [1, 3], rect: [0, 0, 1, 1]}
  - {name: twin, span: [4, 11], frames: 20, children: []})");
    clip.child("box").setY(7);
    // On frame 1 the name belongs to the first twin, a plain rectangle and not a clip.
    EXPECT_EQ(dynamic_cast<Clip*>(clip.find("twin")), nullptr);
    tick(5);
    // Code has set y, so the keys go on moving x alone: five ticks lead to frame 6, halfway from 1
    // to 11, where x is 50.
    EXPECT_EQ(clip.child("box").position(), (Point{50, 7}));
    // This twin came in on frame 4, so on the parent's frame 6 it has reached its own frame 3.
    EXPECT_EQ(clip.clip("twin").currentFrame(), 3);
    // Nine more ticks pass the end at 11 and lead to frame 4, where the second twin enters anew.
    tick(9);
    EXPECT_EQ(clip.clip("twin").currentFrame(), 1) << "a clip that comes back starts again";

    // A width of 0 must not stick: the box can still be given a real width afterwards.
    clip.child("box").setWidth(0);
    clip.child("box").setWidth(40);
    EXPECT_DOUBLE_EQ(clip.child("box").width(), 40);
}

TEST_F(ClipTest, AStillTreeMovesAgainWhateverStartsIt) {
    Clip& outer = load(R"(
frames: 2
scripts: {1: stop}
children:
  - {name: inner, frames: 4, scripts: {1: stop}, children: []}
  - {name: late, span: [2, 2], frames: 4, children: []})");
    Clip& inner = outer.clip("inner");
    // Lets the tree come to rest first, so that each start below has to set it moving again.
    tick(3);
    inner.play();
    tick(2);
    EXPECT_EQ(inner.currentFrame(), 3) << "started by code";

    // Two more ticks take the inner clip to 4 and round to 1, where its script stops it.
    tick(2);
    EXPECT_FALSE(inner.playing());
    outer.gotoAndStop(2);
    tick(1);
    EXPECT_EQ(outer.clip("late").currentFrame(), 2) << "brought in by its parent's frame";

    Clip& added = load("{frames: 3, children: []}");
    tick(1);
    EXPECT_EQ(added.currentFrame(), 2) << "added to a still stage";
}

TEST_F(ClipTest, ADialogStandsStillWhileHiddenAndGoesOnWhenShown) {
    Clip& dialog = load(R"(
frames: 5
scripts: {4: call fourth}
children:
  - {name: loop, frames: 10, children: []})");
    dialog.standStillWhileHidden();
    int cues = 0;
    dialog.onCue("fourth", [&] { ++cues; });
    tick(1);
    dialog.hide();
    // Six frames would have carried the dialog past the cue on frame 4; hidden, it and its loop
    // both stay on 2.
    tick(6);
    EXPECT_EQ(dialog.currentFrame(), 2);
    EXPECT_EQ(dialog.clip("loop").currentFrame(), 2);
    EXPECT_EQ(cues, 0);
    dialog.show();
    tick(2);
    EXPECT_EQ(dialog.clip("loop").currentFrame(), 4);
    EXPECT_EQ(cues, 1);
}

TEST_F(ClipTest, AClipMayRemoveItselfFromItsOwnScript) {
    Clip& clip = load("{frames: 3, scripts: {2: 'call leave, hide'}, children: []}");
    // The removal comes in the middle of the script, with hide still to follow, and must not upset
    // the frame being played.
    clip.onCue("leave", [&] { stage.root().removeChild(clip); });
    tick(2);
    EXPECT_TRUE(stage.root().children().empty());
}

TEST_F(ClipTest, PressesFindTheTopmostTargetAndBubble) {
    Clip& clip = load(R"(
children:
  - {name: floor, rect: [0, 0, 600, 100]}
  - {name: clear, rect: [0, 0, 100, 100], alpha: 0}
  - {name: gone, rect: [100, 0, 100, 100], hidden: true}
  - {name: masked, rect: [200, 0, 100, 100], mask: window}
  - {name: window, rect: [200, 0, 50, 100]}
  - {name: bar, scripts: {1: pass}, children: [{rect: [300, 0, 100, 100]}, {name: knob, rect: [300, 0, 50, 100]}]}
  - {name: deaf, rect: [400, 0, 100, 100], input: false})");
    // An alpha of 0 still takes the pointer, while hidden and input false do not. The mask limits
    // its child to 200 to 250 and is no target itself, though it lies on top. The bar lets its
    // plain part through to the floor but not its knob.
    const std::pair<double, const char*> cases[] = {{50, "clear"},  {150, "floor"}, {225, "masked"},
                                                    {275, "floor"}, {325, "knob"},  {375, "floor"},
                                                    {450, "floor"}};
    for (const auto& [x, name] : cases) EXPECT_EQ(targetAt(x, 50), name) << x;

    std::vector<std::string> heard;
    clip.on(Pointer::Press,
            [&](const PointerEvent& event) { heard.push_back("press " + event.target->name()); });
    clip.on(Pointer::Leave, [&](const PointerEvent&) { heard.push_back("left clip"); });
    clip.child("bar.knob").on(Pointer::Leave, [&](const PointerEvent&) { heard.push_back("left knob"); });
    stage.dispatch({Pointer::Press, {325, 50}});
    // Still inside the clip, over another child, so only the knob is left; the next move leaves
    // the clip too.
    stage.dispatch({Pointer::Move, {50, 50}});
    stage.dispatch({Pointer::Move, {50, 500}});
    EXPECT_THAT(heard, ElementsAre("press knob", "left knob", "left clip"));

    clip.setName("whole");
    // With its children closed to the mouse, the clip itself becomes the target.
    clip.setMouseChildren(false);
    EXPECT_EQ(targetAt(325, 50), "whole");
}

TEST_F(ClipTest, TextFieldsReadMarkupWrapAndScroll) {
    TextField& field =
        load("children: [{name: t, text: '', size: [100, 60], fontSize: 20, line: 30}]").text("t");
    // The carriage return becomes a line break, the entity a single character, and the tag cut off
    // at the end is dropped.
    field.setHtml("あ<font color = '#ff0000'><font size=\"10\">い</font>う</font>\rえ&lt;<font si");
    EXPECT_EQ(field.text(), "あいう\nえ<");
    // The first line is the widest: 20 and 20 at the field's size and 10 for the smaller
    // character.
    EXPECT_NEAR(field.textWidth(), 50, 0.1);
    const TextLine faces =
        parseParagraphs("a<font face='title'>b<font face='nope' size='9'>c</font></font>d", {}, true).front();
    ASSERT_EQ(faces.size(), 4u);
    EXPECT_EQ(faces[0].font, std::nullopt) << "the field's own";
    EXPECT_EQ(faces[1].font, Font::Title);
    EXPECT_EQ(faces[2].font, Font::Title) << "an unknown face keeps the one around it";
    EXPECT_EQ(faces[3].font, std::nullopt);

    // Five characters fill a line, but a full stop may not start one.
    field.setWordWrap(true);
    field.setText("あいうえお。かきくけこさしすせそ");
    // The fifth character moves down with the full stop, so the lines hold 4, 5, 5 and 2
    // characters.
    EXPECT_EQ(field.numLines(), 4);
    field.setText("あいうえお。");
    // The widest line keeps four characters of 20 each.
    EXPECT_NEAR(field.textWidth(), 80, 0.1);

    field.setText("1\n2\n3\n4\n5");
    field.setScrollV(99);
    EXPECT_EQ(field.scrollV(), 4);

    field.setWordWrap(false);
    field.setAutoSize(Align::Center);
    field.setText("あいうえおかきくけこ");
    // Ten characters are 200 wide and grow evenly about the middle of the old box, 50, so the left
    // edge lies at 50 minus 100.
    EXPECT_NEAR(field.bounds().x, -50, 0.1);
    EXPECT_NEAR(field.width(), 200, 0.1);
}

TEST_F(ClipTest, AMistakeNamesItsFileAndLine) {
    const char* mistakes[] = {"{rect: [0, 0, 1, 1], colour: red}",
                              "{rect: [0, 0, 1]}",
                              "{clip: nowhere}",
                              "{draw: nowhere}",
                              "{text: '${unknown}', size: [1, 1]}",
                              "{children: [], scripts: {2: stop}}",
                              "{svg: '<g>', box: [0, 0, 1, 1]}",
                              "{rect: [0, 0, 1, 1], detail: 0}"};
    for (const std::string mistake : mistakes) {
        EXPECT_THAT([&] { load("children:\n  - " + mistake); },
                    ThrowsMessage<ContentError>(HasSubstr(".yaml:2: ")))
            << mistake;
    }
}

} // namespace
} // namespace platform
