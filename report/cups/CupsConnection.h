#pragma once

#include <cups/cups.h>

#include <chrono>

#include "report/cups/CupsLibrary.h"
#include "structures/Failure.h"

namespace tolm {

// A connection to the print scheduler that CUPS_SERVER, client.conf or the local default names,
// on which every wait (to connect, to send, for an answer) gives up after the time-out.
class CupsConnection {
 public:
  // Throws Failure when the scheduler cannot be reached, libcups included.
  explicit CupsConnection(std::chrono::milliseconds timeout);
  ~CupsConnection();
  CupsConnection(const CupsConnection&) = delete;
  CupsConnection& operator=(const CupsConnection&) = delete;

  const CupsLibrary& library() const { return cups_; }
  http_t* http() const { return http_; }
  // What the last failed call on the connection comes to: a time-out when a wait ran out, else an
  // unavailable device, with the scheduler's message as the detail.
  Failure failure() const;

 private:
  static int onTimeout(http_t* http, void* connection);

  const CupsLibrary& cups_;
  http_t* http_ = nullptr;
  bool timedOut_ = false;
};

}  // namespace tolm
