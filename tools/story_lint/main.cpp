// Checks that every picture of the story can be drawn and that every sound effect exists.
#include <algorithm>
#include <iostream>

#include "platform/drawing/Composition.h"
#include "script/Story.h"
#include "sound/Catalogue.h"

namespace {

bool effectExists(std::string_view id) {
    return std::ranges::any_of(sound::effects(),
                               [id](const sound::Effect& effect) { return effect.id == id; });
}

// Prints the mistakes of one script and returns their number. A picture is tried once for each
// frame that has it, but an effect is looked up once per script, at the one line stored for it.
int reportMistakes(const script::Script& script, const platform::DrawingLibrary& library) {
    int count = 0;
    const auto report = [&](int line, const std::string& what) {
        // The ScriptError is built only for its text, file:line: message, and not thrown, so the
        // checks go on.
        std::cerr << script::ScriptError(script.file, line, what).what() << '\n';
        ++count;
    };
    for (const auto& [frameNo, picture] : script.pictures) {
        try {
            // The drawing is thrown away; only an exception matters here.
            platform::composePicture(library, std::string(picture.text));
        } catch (const std::exception& error) {
            report(picture.line, error.what());
        }
    }
    for (const auto& [id, line] : script.mentionedEffects) {
        if (!effectExists(id)) report(line, "there is no sound effect " + std::string(id));
    }
    return count;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::cerr << "usage: story_lint STORY_DIR ASSETS_DIR\n";
        return 2;
    }
    const platform::DrawingLibrary library(argv[2]);
    const script::Story story = script::readStory(argv[1]);
    int mistakes = 0;
    for (const auto& [sectionNo, script] : story.scripts) mistakes += reportMistakes(script, library);
    // The count itself would not do as exit status: POSIX keeps its low 8 bits, so 256 mistakes
    // would look like success.
    return mistakes == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
