// Placeholder report until the printer channel is built: prints nothing.
#include "report/ReportHeading.h"
#include "report/ReportSections.h"

namespace tolm {

void ReportPrinter::printText(std::string_view) {}
void ReportPrinter::tabTo(std::int16_t) {}
void ReportPrinter::endLine() {}
void ReportPrinter::printFormatted(std::string_view, std::initializer_list<float>) {}
void printReportHeading(ReportPrinter&, Clock&) {}
void printWireSection(ReportPrinter&, const float&, const float&, const float&) {}
void printStubSection(ReportPrinter&, const float&, const float&, const float&, const float&) {}
void printLoopSection(ReportPrinter&, const float&, const float&, const float&, const float&,
                      const float&) {}
void printSpiralSection(ReportPrinter&, const float&, const float&, const float&, const float&,
                        const float&, const float&) {}
void printCoil1Section(ReportPrinter&, const float&, const float&, const float&, const float&,
                       const float&) {}
void printCoil2Section(ReportPrinter&, const float&, const float&, const float&, const float&,
                       const float&, const float&) {}

}  // namespace tolm
