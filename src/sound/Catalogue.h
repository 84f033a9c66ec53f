#pragma once

#include <span>
#include <string>

// Every sound of the game. A volume is a factor on the level that the sound was recorded at.
namespace sound {

struct Effect {
    const char* id;
    const char* librarySound;
    double volume;
};

struct Track {
    int number;
    double startMs; // Each run of the track, the first too, begins here.
    double volume;

    std::string librarySound() const { return "Main" + std::to_string(number) + "Sound"; }
};

std::span<const Effect> effects();
std::span<const Track> tracks();

// The name that a track is registered under.
inline std::string trackName(int number) {
    return "bgm" + std::to_string(number);
}

} // namespace sound
