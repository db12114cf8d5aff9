#pragma once

#include <string>

#include "structures/Failure.h"

namespace tolm {

// A failure as a user reads it, in the words of what went wrong: a method's own reason where it
// gives one ("the turns do not fit inside Do"), else what a calculation could not do ("the
// result is beyond the single-precision range"). The kind's name is for the screen's error trap.
std::string failureWords(const Failure& failure);

}  // namespace tolm
