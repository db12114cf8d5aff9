#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "report/PrinterPort.h"

namespace tolm {

// The one output channel to the line printer: 80 characters a line, every line end sent as
// carriage return and line feed, the device opened at the first character sent.
class ReportPrinter {
 public:
  static constexpr int width = 80;

  explicit ReportPrinter(PrinterPort& port) : port_(port) {}

  void printText(std::string_view text);
  void tabTo(std::int16_t column);
  void endLine();
  void printFormatted(std::string_view numberTemplate, std::initializer_list<float> values);

  int column() const { return column_; }

 private:
  void send(std::uint8_t character);
  void hand(std::uint8_t byte);

  PrinterPort& port_;
  int column_ = 0;
  bool lastWasCarriageReturn_ = false;
};

}  // namespace tolm
