#pragma once

#include <string>

#include "Midi.h"

namespace studio {

// Digits at the end of the name only tell two players of one instrument apart.
Instrument findInstrument(const std::string& name);
// The pitch that sounds this drum in a kit.
int findDrum(const std::string& name);
void checkRange(const Notes& notes, const std::string& instrumentName);

} // namespace studio
