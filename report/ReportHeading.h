#pragma once

#include "report/Clock.h"
#include "report/ReportPrinter.h"

namespace tolm {

// The five-line heading: the program's title, a rule, and the date and time.
void printReportHeading(ReportPrinter& printer, Clock& clock);

}  // namespace tolm
