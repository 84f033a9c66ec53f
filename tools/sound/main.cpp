// Renders a score or a recipe to the Ogg Vorbis file of a registered sound (docs/sound.md).

#include <unistd.h>

#include <iostream>

#include "Recipe.h"
#include "Track.h"

namespace {

namespace fs = std::filesystem;
using namespace studio;

// The name decides whether the source is read as a score or as a recipe: tracks are searched
// first, then effects, and a name in neither list throws.
Audio render(const fs::path& source, const std::string& name, const Programs& programs) {
    for (const sound::Track& track : sound::tracks()) {
        if (track.librarySound() == name) return renderTrack(readScore(source, programs), track, programs);
    }
    for (const sound::Effect& effect : sound::effects()) {
        if (effect.librarySound == name) return renderRecipe(source, effect.volume, programs);
    }
    throw std::runtime_error(source.string() + ": the game has no sound called " + name);
}

} // namespace

int main(int count, char** arguments) try {
    // The process number keeps two runs in the same folder from sharing a scratch name.
    const std::string scratch = ".sound-" + std::to_string(getpid());
    if (count == 3 && std::string(arguments[1]) == "--clashes") {
        const Programs programs(scratch, SOUND_FONT);
        for (const std::string& clash : readScore(arguments[2], programs).clashes) std::cout << clash << '\n';
    } else if (count == 3) {
        const fs::path output = arguments[2];
        // For out/rain.ogg the scratch path lies in out/; for a bare rain.ogg the parent path is
        // empty, so it lies in the current folder.
        const Programs programs(output.parent_path() / scratch, SOUND_FONT);
        // The stem is the name to look up: out/rain.ogg asks for rain. Rendering ends before
        // encode starts.
        programs.encode(render(arguments[1], output.stem(), programs), output);
    } else {
        throw std::runtime_error("usage: sound SOURCE FOLDER/LIBRARY_NAME.ogg | sound --clashes SCORE");
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
