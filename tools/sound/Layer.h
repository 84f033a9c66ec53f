#pragma once

#include <random>

#include "Audio.h"
#include "Source.h"

namespace studio {

// A value that moves through evenly spaced points, written `200>900>400`.
class Curve {
public:
    explicit Curve(const std::string& text);

    bool empty() const { return points_.empty(); }
    // From 0 to 1.
    double at(double progress) const;

private:
    std::vector<double> points_;
};

// One synthesised ingredient of an effect: a source, through filters, under an envelope.
class Layer {
public:
    explicit Layer(Options& options);

    // One sounding of it, with its peak at 1 and its frequencies multiplied by the tuning.
    Audio render(double tuning, std::minstd_rand& random) const;

private:
    enum class Kind { Noise, Crackle, Sine, Saw, Square, Strike };
    using Samples = std::vector<double>;

    static Kind kindOf(const std::string& name);
    Samples noise(std::minstd_rand& random) const;
    Samples tones(double tuning, std::minstd_rand& random) const;
    double wave(double phase, double step) const;
    void filter(Samples& samples, double tuning) const;
    double envelope(double time) const;

    Kind kind_;
    double decay_;
    double length_;
    double attack_;
    double release_;
    Curve shape_;
    std::vector<Curve> pitches_;
    double rough_;
    Curve density_;
    std::vector<Curve> bands_;
    double resonance_;
    Curve below_;
    Curve above_;
    double flutter_;
    double depth_;
    Curve pan_;
};

} // namespace studio
