#include "report/ReportPrinter.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/FakePrinterPort.h"

namespace tolm {
namespace {

using testing::FakePrinterPort;

std::string xs(int count) {
  return std::string(static_cast<std::size_t>(count), 'x');
}

struct Channel {
  FakePrinterPort port;
  ReportPrinter printer{port};

  // Puts the printer at a column and forgets the bytes that took it there.
  void startAt(int column) {
    printer.printText(xs(column));
    port.printed.clear();
  }
};

struct TabCase {
  int start;
  std::int16_t n;
  std::string sent;
  int column;
};

TEST(ReportPrinterTest, TabToPadsToTheColumnOrEndsTheLineFirst) {
  const TabCase cases[] = {
      {0, 10, std::string(9, ' '), 9},
      {5, 10, std::string(4, ' '), 9},
      {9, 10, "", 9},
      {10, 10, "\r\n" + std::string(9, ' '), 9},
      {12, 10, "\r\n" + std::string(9, ' '), 9},
      {0, 1, "", 0},
      {3, 0, "\r\n", 0},
      {0, -5, "", 0},
      {0, 80, std::string(79, ' '), 79},
      {0, 85, std::string(4, ' '), 4},
      {0, 160, "", 0},
      {0, 32767, std::string(46, ' '), 46},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "column " << c.start << ", tabTo " << c.n);
    Channel channel;
    channel.startAt(c.start);
    channel.printer.tabTo(c.n);
    EXPECT_EQ(channel.port.printed, c.sent);
    EXPECT_EQ(channel.printer.column(), c.column);
  }
}

struct TextCase {
  int start;
  std::string text;
  std::string sent;
};

TEST(ReportPrinterTest, PrintTextStartsANewLineWhenTheTextDoesNotFit) {
  const TextCase cases[] = {
      {70, xs(10), xs(10) + "\r\n"},  // fits exactly, then wraps at 80
      {70, xs(11), "\r\n" + xs(11)},  // one too many: a new line first
      {1, xs(80), "\r\n" + xs(80) + "\r\n"},
      {0, xs(85), xs(80) + "\r\n" + xs(5)},  // at column 0 it is not moved; it wraps
      {75, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "column " << c.start << ", " << c.text.size() << " chars");
    Channel channel;
    channel.startAt(c.start);
    channel.printer.printText(c.text);
    EXPECT_EQ(channel.port.printed, c.sent);
  }
}

TEST(ReportPrinterTest, EightyCharactersAndALineEndLeaveAnEmptyLine) {
  Channel channel;
  channel.printer.printText(xs(80));
  channel.printer.endLine();
  EXPECT_EQ(channel.port.printed, xs(80) + "\r\n\r\n");
  EXPECT_EQ(channel.printer.column(), 0);

  channel.printer.printText("ab");
  channel.printer.endLine();
  EXPECT_EQ(channel.port.printed, xs(80) + "\r\n\r\nab\r\n");
}

TEST(ReportPrinterTest, ControlCharactersMoveTheColumnByTheirOwnRules) {
  const struct {
    std::string text;
    std::string sent;
    int column;
  } cases[] = {
      {"abc\b", "abc\b", 2},
      {"\b", "\b", 0},
      {"ab\tc", "ab\tc", 3},
      {"abc\rd", "abc\r\nd", 1},  // a carriage return brings its line feed
  };
  for (const auto& c : cases) {
    Channel channel;
    channel.printer.printText(c.text);
    EXPECT_EQ(channel.port.printed, c.sent);
    EXPECT_EQ(channel.printer.column(), c.column);
  }
}

TEST(ReportPrinterTest, PrintFormattedHasNoFitTestAndWrapsAtEighty) {
  Channel channel;
  channel.startAt(70);
  channel.printer.printFormatted("     l =###.## mm", {12.5f});
  EXPECT_EQ(channel.port.printed, "     l = 1\r\n2.50 mm");
  EXPECT_EQ(channel.printer.column(), 7);
}

TEST(ReportPrinterTest, OpensTheDeviceAtTheFirstCharacterAndKeepsItOpen) {
  Channel channel;
  channel.printer.printText("");
  channel.printer.tabTo(1);
  EXPECT_EQ(channel.port.opens, 0);

  channel.printer.printText("a");
  channel.printer.endLine();
  channel.printer.printText("b");
  EXPECT_EQ(channel.port.opens, 1);
  EXPECT_EQ(channel.port.printed, "a\r\nb");
}

TEST(ReportPrinterTest, AFailedWriteIsNotCountedInTheColumn) {
  Channel channel;
  channel.port.failAtByte = 3;
  EXPECT_THROW(channel.printer.printText("abcdef"), Failure);
  EXPECT_EQ(channel.port.printed, "abc");
  EXPECT_EQ(channel.printer.column(), 3);

  channel.printer.printText("de");  // fits: continues the same line
  EXPECT_EQ(channel.port.printed, "abcde");
  EXPECT_EQ(channel.printer.column(), 5);
}

}  // namespace
}  // namespace tolm
