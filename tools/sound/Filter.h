#pragma once

#include <cmath>
#include <numbers>

#include "Audio.h"

namespace studio {

// A two-pole state-variable filter, which stays steady while its frequency is swept.
class Filter {
public:
    static constexpr double kFlat = 0.707; // The highest resonance that makes no bump.

    struct Outputs {
        double low, band, high;
    };

    explicit Filter(double hertz = 1000, double resonance = kFlat) : damping_(1 / resonance) { tune(hertz); }

    void tune(double hertz) {
        step_ = std::tan(std::numbers::pi * hertz / kRate);
        scale_ = 1 / (1 + step_ * (step_ + damping_));
    }

    Outputs pass(double input) {
        // Keeps the states out of the denormal numbers, which are slow, during a silence.
        constexpr double kFloor = 1e-20;
        const double high = (input + kFloor - (damping_ + step_) * band_ - low_) * scale_;
        const double band = band_ + step_ * high;
        const double low = low_ + step_ * band;
        band_ = band + step_ * high + kFloor;
        low_ = low + step_ * band;
        return {low, band * damping_, high};
    }

private:
    double damping_;
    double step_ = 0;
    double scale_ = 0;
    double band_ = 0;
    double low_ = 0;
};

} // namespace studio
