#include "report/port/PrinterStatus.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace tolm {
namespace {

TEST(PrinterStatusTest, TellsTheConditionsApartByTheStatusBits) {
  // Bits: 0x08 no error (active low), 0x10 selected, 0x20 paper out; 0x80 and 0x40 mean nothing.
  const struct {
    int status;
    std::optional<FailureKind> condition;
  } cases[] = {
      {0x18, std::nullopt},
      {0xd8, std::nullopt},
      {0x38, FailureKind::OutOfPaper},
      {0x20, FailureKind::OutOfPaper},
      {0x08, FailureKind::DeviceTimeout},
      {0x00, FailureKind::DeviceTimeout},
      {0x10, FailureKind::DeviceFault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "status " << std::hex << c.status);
    EXPECT_EQ(printerCondition(c.status), c.condition);
  }
}

TEST(PrinterStatusTest, AFailedWriteWithoutStatusIsToldByItsError) {
  const struct {
    int error;
    bool characterDevice;
    FailureKind kind;
  } cases[] = {
      {ENODEV, true, FailureKind::DeviceUnavailable},  // a USB printer unplugged
      {ENXIO, true, FailureKind::DeviceUnavailable},
      {EPIPE, false, FailureKind::DeviceUnavailable},  // nobody reads the named pipe any more
      {EAGAIN, false, FailureKind::DeviceTimeout},
      {ENOSPC, true, FailureKind::OutOfPaper},
      {ENOSPC, false, FailureKind::DeviceIoError},  // a full disk under a file
      {EIO, true, FailureKind::DeviceIoError},
      {EFBIG, false, FailureKind::DeviceIoError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "errno " << c.error);
    EXPECT_EQ(writeFailureKind(c.error, c.characterDevice), c.kind);
  }
}

}  // namespace
}  // namespace tolm
