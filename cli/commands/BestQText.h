#pragma once

#include <string>
#include <vector>

#include "cli/commands/BestQTarget.h"

namespace tolm {

// A target's line: "Cyl. coil 1: L = 10000 nH (10 µH) at f = 7 MHz, best Q within Do_max = 30 mm,
// length_max = 40 mm, SRF_min = 21 MHz; AWG wire", then " -> no design: " and the reason where
// there is none. Every number as the values file writes it.
std::string bestQTargetLine(const BestQTarget& target);

// A line for each design, indented, each ended by a line feed: "  1. Q = 412.1: d = .9116 mm,
// Di = 28.18 mm, p = 1.567 mm, N = 25.53; L = 10000 nH at f, 9027 nH classic; R = 1.067 ohm,
// SRF = 43.27 MHz; wire 2334 mm, winding 40 mm long, 30 mm outer diameter; Do_max and
// length_max bind"; then the model's note.
std::string bestQDesignLines(const BestQTarget& target, const std::string& note);

// "Do_max and length_max", or "no limit", followed by " bind" or " binds" as the text says it;
// in the other formats, the names separated by commas.
std::string bindingText(const std::vector<std::string>& binding);

// A frequency in the unit that suits it: "7 MHz", "950 kHz".
std::string frequencyText(double hertz);

}  // namespace tolm
