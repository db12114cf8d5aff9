#include "report/ReportHeading.h"

#include <cstdio>
#include <string>

namespace tolm {

namespace {

std::string twoDigits(int value) {
  char text[12];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// Hours, minutes and seconds, the seconds rounded from the hundredths; the hours are not wrapped,
// so the last half second of the day shows as 24:00:00.
std::string timeText(TimeOfDay time) {
  int seconds = time.seconds + (time.hundredths >= 50 ? 1 : 0);
  int minutes = time.minutes;
  int hours = time.hours;
  if (seconds >= 60) {
    seconds -= 60;
    ++minutes;
  }
  if (minutes >= 60) {
    minutes -= 60;
    ++hours;
  }
  return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

}  // namespace

void printReportHeading(ReportPrinter& printer, Clock& clock) {
  printer.tabTo(10);
  printer.printText("Wire inductor design 1");
  printer.endLine();
  printer.tabTo(10);
  printer.printText("---------------------------------------");
  printer.endLine();

  const std::string date = clock.dateText();  // MM-DD-YYYY
  const std::string year = date.substr(6, 4);
  const std::string month = date.substr(0, 2);
  const std::string day = date.substr(3, 2);
  printer.endLine();

  printer.tabTo(10);
  printer.printText("Date: ");
  printer.printText(year);
  printer.printText("-");
  printer.printText(month);
  printer.printText("-");
  printer.printText(day);
  printer.printText("         Time: ");
  printer.printText(timeText(clock.timeOfDay()));
  printer.endLine();
  printer.endLine();
}

}  // namespace tolm
