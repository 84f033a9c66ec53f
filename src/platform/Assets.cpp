/*
 * Locates the game's folders by climbing from the running program, and reads text files whole.
 * Only the drawings are required, so findAssets throws where findSounds and findHelper return an
 * empty path.
 */
#include "platform/Assets.h"

#include <fstream>
#include <sstream>

#include "platform/ContentError.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Looks upwards from the program, so that neither the working directory nor a moved checkout matters.
fs::path findAbove(const fs::path& relative) {
    for (auto folder = fs::read_symlink("/proc/self/exe"); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / relative)) return folder / relative;
    }
    return {};
}

} // namespace

fs::path findAssets() {
    // Searches for the inner folder because the build folder can have an `assets` of its own that
    // holds just the sounds, and the climb would stop there.
    const fs::path places = findAbove("assets/places");
    if (places.empty()) throw ContentError("the assets folder is missing");
    return places.parent_path();
}

fs::path findSounds() {
    return findAbove("assets/sound");
}

fs::path findHelper(const std::string& name) {
    const fs::path folder = findAbove("helpers");
    // Joining the name to an empty folder would give a relative path, which depends on the working
    // directory.
    return folder.empty() ? folder : folder / name;
}

std::string readText(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) throw ContentError("there is no " + file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

} // namespace platform
