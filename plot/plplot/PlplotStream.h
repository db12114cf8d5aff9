#pragma once

#include <cstdio>
#include <mutex>
#include <string>

#include "plot/PictureFormat.h"

namespace tolm {

// The colours of a stream's map 0: a white background, black ink, a light grid, grey markers, and
// the curves' colours (the Okabe-Ito set, told apart also with a colour deficiency).
enum PlplotColour : int {
  background = 0,
  ink = 1,
  gridColour = 2,
  markerColour = 3,
  firstCurve = 4
};
inline constexpr int curveColours = 7;

// One PLplot output stream drawing into memory: opened for a picture's format and size, it holds
// the lock on PLplot's global state until it is finished or destroyed. Throws Failure
// (DeviceUnavailable) when PLplot has no driver for the format.
class PlplotStream {
 public:
  explicit PlplotStream(const PictureRequest& request);
  ~PlplotStream();
  PlplotStream(const PlplotStream&) = delete;
  PlplotStream& operator=(const PlplotStream&) = delete;

  // Ends the stream and gives the picture's bytes. Throws Failure (DeviceIoError) when PLplot
  // aborted an operation on the way, with its message.
  std::string finish();

 private:
  void end();

  std::unique_lock<std::mutex> lock_;
  char* bytes_ = nullptr;
  std::size_t size_ = 0;
  bool open_ = false;
};

}  // namespace tolm
