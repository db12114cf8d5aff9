#pragma once

#include "report/ReportPrinter.h"

namespace tolm {

// One block of lines per structure: a rule, the title with the inductance in nanohenries, and
// the dimensions behind it, as the record holds them.

void printWireSection(ReportPrinter& printer, const float& l, const float& d, const float& L);
void printStubSection(ReportPrinter& printer, const float& l, const float& s, const float& d,
                      const float& L);
void printLoopSection(ReportPrinter& printer, const float& Di, const float& d, const float& t,
                      const float& N, const float& L);
void printSpiralSection(ReportPrinter& printer, const float& Do, const float& s, const float& d,
                        const float& Di, const float& N, const float& L);
void printCoil1Section(ReportPrinter& printer, const float& Di, const float& d, const float& N,
                       const float& l, const float& L);
void printCoil2Section(ReportPrinter& printer, const float& Di, const float& d, const float& N,
                       const float& l, const float& k, const float& L);

}  // namespace tolm
