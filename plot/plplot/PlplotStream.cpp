#include "plot/plplot/PlplotStream.h"

#include <plplot.h>

#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "structures/Failure.h"

namespace tolm {
namespace {

std::mutex plplotState;

// What PLplot said when it last aborted an operation; set only while the lock is held.
std::string abortMessage;

void keepAbortMessage(PLCHAR_VECTOR message) {
  if (abortMessage.empty()) abortMessage = message != nullptr ? message : "PLplot failed";
}

struct Driver {
  std::string_view device;
  std::string_view description;
};

Driver driverFor(PictureFormat format) {
  switch (format) {
    case PictureFormat::Png:
      return {"pngcairo", "PLplot's cairo driver (Debian package plplot-driver-cairo)"};
    case PictureFormat::Pdf:
      return {"pdfcairo", "PLplot's cairo driver (Debian package plplot-driver-cairo)"};
    case PictureFormat::Svg:
      break;
  }
  return {"svg", "PLplot's SVG driver"};
}

bool deviceAvailable(std::string_view device) {
  constexpr int room = 128;
  std::array<PLCHAR_VECTOR, room> menu{}, names{};
  PLCHAR_VECTOR* menuEntries = menu.data();
  PLCHAR_VECTOR* deviceNames = names.data();
  int count = room;
  plgDevs(&menuEntries, &deviceNames, &count);
  for (int i = 0; i < count && i < room; ++i)
    if (names[static_cast<std::size_t>(i)] != nullptr && device == names[static_cast<std::size_t>(i)])
      return true;
  return false;
}

void setPalette() {
  constexpr int size = firstCurve + curveColours;
  constexpr std::array<PLINT, size> red{255, 0, 225, 120, 0, 213, 0, 204, 230, 86, 0};
  constexpr std::array<PLINT, size> green{255, 0, 225, 120, 114, 94, 158, 121, 159, 180, 0};
  constexpr std::array<PLINT, size> blue{255, 0, 225, 120, 178, 0, 115, 167, 0, 233, 0};
  plscmap0(red.data(), green.data(), blue.data(), size);
}

}  // namespace

PlplotStream::PlplotStream(const PictureRequest& request) : lock_(plplotState) {
  const Driver driver = driverFor(request.format);
  // PLplot asks on the terminal for another device when the one it is given is missing, so it is
  // never given one it does not have.
  if (!deviceAvailable(driver.device))
    throw Failure(FailureKind::DeviceUnavailable,
                  std::string(extensionOf(request.format).substr(1)) + " pictures need " +
                      std::string(driver.description) + ", which is not installed");
  FILE* memory = open_memstream(&bytes_, &size_);
  if (memory == nullptr) throw Failure(FailureKind::DeviceIoError, "no memory for the picture");
  abortMessage.clear();
  plsabort(keepAbortMessage);
  PLINT stream = 0;
  plmkstrm(&stream);
  open_ = true;
  plsdev(std::string(driver.device).c_str());
  plsfile(memory);  // PLplot closes it when the stream ends
  plspage(0, 0, request.size.width, request.size.height, 0, 0);
  setPalette();
  plinit();
}

PlplotStream::~PlplotStream() {
  end();
  std::free(bytes_);  // NOLINT(cppcoreguidelines-no-malloc): open_memstream's buffer
}

void PlplotStream::end() {
  if (!open_) return;
  open_ = false;
  plend1();
  plsabort(nullptr);
}

std::string PlplotStream::finish() {
  end();
  if (!abortMessage.empty()) throw Failure(FailureKind::DeviceIoError, abortMessage);
  return std::string(bytes_ != nullptr ? bytes_ : "", size_);
}

}  // namespace tolm
