#pragma once

#include "console/TextConsole.h"

namespace tolm {

// Each calculation guards its inputs where its formula needs it, stores its results through the
// references, shows them in its panel and blanks the panel's prompt row. A step that cannot be
// computed throws Failure; what was stored before it stays stored.

void calculateWire(TextConsole& console, float& l, float& d, float& L);
void calculateStub(TextConsole& console, float& l, float& s, float& d, float& L);
void calculateLoop(TextConsole& console, float& Di, float& d, float& t, float& N, float& L);
void calculateSpiral(TextConsole& console, float& Do, float& s, float& d, float& Di, float& N,
                     float& L);
void calculateCoil1(TextConsole& console, float& Di, float& d, float& N, float& l, float& L);
void calculateCoil2(TextConsole& console, float& Di, float& l, float& k, float& d, float& N,
                    float& L);

}  // namespace tolm
