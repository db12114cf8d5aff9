#include "plot/plplot/PlplotStream.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "plot/plplot/PlplotLibrary.h"
#include "structures/Failure.h"

namespace tolm {
namespace {

const PlplotLibrary& pl() {
  return plplotLibrary();
}

std::mutex plplotState;

// What PLplot said when it last aborted an operation; set only while the lock is held.
std::string abortMessage;

void keepAbortMessage(PLCHAR_VECTOR message) {
  if (abortMessage.empty()) abortMessage = message != nullptr ? message : "PLplot failed";
}

struct Driver {
  std::string_view device;
  std::string_view module;  // the driver's files in PLplot's directory of drivers
  std::string_view description;
};

Driver driverFor(PictureFormat format) {
  constexpr std::string_view cairo = "PLplot's cairo driver (Debian package plplot-driver-cairo)";
  switch (format) {
    case PictureFormat::Png:
      return {"pngcairo", "cairo", cairo};
    case PictureFormat::Pdf:
      return {"pdfcairo", "cairo", cairo};
    case PictureFormat::Svg:
      break;
  }
  return {"svg", "svg", "PLplot's SVG driver"};
}

// Whether the driver's description lists the device. PLplot ends the process when its directory
// of drivers is empty, and asks on the terminal for another device when the one it is given is
// missing, so it is never started without the driver in place.
bool installed(const Driver& driver) {
  const char* directory = pl().plGetDrvDir();
  if (directory == nullptr) return false;
  std::ifstream description(std::filesystem::path(directory) /
                            (std::string(driver.module) + ".driver_info"));
  const std::string entry = std::string(driver.device) + ":";
  for (std::string line; std::getline(description, line);)
    if (line.starts_with(entry)) return true;
  return false;
}

void setPalette() {
  constexpr int size = firstCurve + curveColours;
  constexpr std::array<PLINT, size> red{255, 0, 225, 120, 0, 213, 0, 204, 230, 86, 0};
  constexpr std::array<PLINT, size> green{255, 0, 225, 120, 114, 94, 158, 121, 159, 180, 0};
  constexpr std::array<PLINT, size> blue{255, 0, 225, 120, 178, 0, 115, 167, 0, 233, 0};
  pl().c_plscmap0(red.data(), green.data(), blue.data(), size);
}

}  // namespace

PlplotStream::PlplotStream(const PictureRequest& request) : lock_(plplotState) {
  const Driver driver = driverFor(request.format);
  if (!installed(driver))
    throw Failure(FailureKind::DeviceUnavailable,
                  std::string(nameOf(request.format)) + " pictures need " +
                      std::string(driver.description) + ", which is not installed");
  FILE* memory = open_memstream(&bytes_, &size_);
  if (memory == nullptr) throw Failure(FailureKind::DeviceIoError, "no memory for the picture");
  abortMessage.clear();
  pl().plsabort(keepAbortMessage);
  PLINT stream = 0;
  pl().c_plmkstrm(&stream);
  open_ = true;
  pl().c_plsdev(std::string(driver.device).c_str());
  pl().plsfile(memory);  // PLplot closes it when the stream ends
  pl().c_plspage(0, 0, request.size.width, request.size.height, 0, 0);
  setPalette();
  pl().c_plinit();
}

PlplotStream::~PlplotStream() {
  end();
  std::free(bytes_);  // NOLINT(cppcoreguidelines-no-malloc): open_memstream's buffer
}

void PlplotStream::end() {
  if (!open_) return;
  open_ = false;
  pl().c_plend1();
  pl().plsabort(nullptr);
}

std::string PlplotStream::finish() {
  end();
  if (!abortMessage.empty()) throw Failure(FailureKind::DeviceIoError, abortMessage);
  return std::string(bytes_ != nullptr ? bytes_ : "", size_);
}

}  // namespace tolm
