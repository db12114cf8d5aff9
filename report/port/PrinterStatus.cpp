#include "report/port/PrinterStatus.h"

#include <linux/lp.h>

#include <cerrno>

namespace tolm {

std::optional<FailureKind> printerCondition(int status) {
  if (status & LP_POUTPA) return FailureKind::OutOfPaper;
  if (!(status & LP_PSELECD)) return FailureKind::DeviceTimeout;
  if (!(status & LP_PERRORP)) return FailureKind::DeviceFault;
  return std::nullopt;
}

FailureKind writeFailureKind(int error, bool characterDevice) {
  switch (error) {
    case ENXIO:
    case ENODEV:
    case EPIPE:
    case EBADF:
    case EACCES:
    case EPERM:
    case EINVAL:
      return FailureKind::DeviceUnavailable;
    case EAGAIN:
    case ETIMEDOUT:
      return FailureKind::DeviceTimeout;
    case ENOSPC:
      return characterDevice ? FailureKind::OutOfPaper : FailureKind::DeviceIoError;
    default:
      return FailureKind::DeviceIoError;
  }
}

}  // namespace tolm
