/*
 * Works out the value of a track at a frame by finding the keys on either side and blending them
 * along the ease of the later one; easeNamed turns a name into such an ease.
 */
#include "platform/display/Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

double eased(Ease ease, double t) {
    constexpr double kOvershoot = 1.7;
    constexpr double kPi = std::numbers::pi;
    const double rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t * t;
        case Ease::Out: return 1 - rest * rest * rest;
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::Back: return 1 - rest * rest * ((kOvershoot + 1) * rest - kOvershoot);
        case Ease::Elastic: return 1 - rest * rest * rest * std::cos(5 * kPi * t);
        case Ease::Bounce: return 1 - rest * rest * std::abs(std::cos(2.5 * kPi * t * t));
        // Holds the previous value; the jump comes on the next key's own frame, where that key has
        // become `last`.
        case Ease::Step: return 0;
    }
    return t;
}

} // namespace

std::optional<Ease> easeNamed(std::string_view name) {
    // In the order of enum Ease, since the index found here is cast to it.
    constexpr std::string_view kNames[] = {"linear", "in",      "out",    "inout",
                                           "back",   "elastic", "bounce", "step"};
    const auto* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return std::nullopt;
    return static_cast<Ease>(found - kNames);
}

double Track::at(int frame) const {
    // The first key after the frame, so of two keys on one frame the later counts, and the divisor
    // below is never 0.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    const double t = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    return std::lerp(last.value, next->value, eased(next->ease, t));
}

} // namespace platform
