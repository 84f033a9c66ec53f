#pragma once

#include <array>
#include <cstddef>
#include <vector>

// Stereo sound in memory, and what a mixing desk does to it.
namespace studio {

constexpr int kRate = 44100;

using Frame = std::array<float, 2>;
using Audio = std::vector<Frame>;

std::size_t toFrames(double seconds);
double fromDecibels(double decibels);

// The gains of the two sides for a place from -1 (left) to 1 (right).
Frame panGains(double pan);
// The mix grows to hold the sound.
void addTo(Audio& mix, const Audio& sound, double gain, std::size_t start = 0, double pan = 0);
void amplify(Audio& audio, double gain);
double peak(const Audio& audio);

// Levels in decibels, weighted as the ear weighs pitch: the mean while it sounds, and its loudest moment.
double meanLoudness(const Audio& audio);
double topLoudness(const Audio& audio);

// Ducks smoothly round every peak above the ceiling. The end counts as next to the start, as in a loop.
void limit(Audio& audio, double ceiling);
// Adds the echoes of a room in which sound dies away in so many seconds.
void addRoom(Audio& audio, double seconds, double decibels);

} // namespace studio
