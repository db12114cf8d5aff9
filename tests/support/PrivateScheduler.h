#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/harness/TemporaryDirectory.h"

namespace tolm::testing {

// A print scheduler of the test's own: cupsd in a temporary directory, listening only on a Unix
// socket there, with queues whose backend keeps each job's document in a file of its own. Stopped
// by its process id when the object goes.
class PrivateScheduler {
 public:
  // Whether cupsd and its tools are installed. Without them a test skips, unless the environment
  // sets TOLM_REQUIRE_CUPS (as CI does), where it fails.
  static bool installed();
  // Whether what a PostScript queue needs is installed as well: ppdc and the sample drivers
  // (cups-ppdc), the filters (cups-filters) and Ghostscript to draw the pages; without them the
  // same holds.
  static bool postScriptToolsInstalled();

  PrivateScheduler();  // started, and answering
  ~PrivateScheduler();
  PrivateScheduler(const PrivateScheduler&) = delete;
  PrivateScheduler& operator=(const PrivateScheduler&) = delete;

  // The value of CUPS_SERVER that reaches it.
  std::string server() const { return (directory_.path() / "cups.sock").string(); }

  // A queue without a driver, which passes each document through unchanged.
  void addRawQueue(const std::string& name);
  // A queue with CUPS's generic PostScript driver, whose filters lay documents out as PostScript.
  void addPostScriptQueue(const std::string& name);
  // A class of the given queues, taking jobs.
  void addClass(const std::string& name, const std::vector<std::string>& members);
  void rejectJobs(const std::string& queue);
  // Makes the queue the scheduler's default destination.
  void setDefault(const std::string& queue);
  // Submits a file as lp does, as plain text.
  void submitText(const std::string& queue, const std::filesystem::path& file);

  // The documents the queue's jobs have delivered so far, in the order of the jobs.
  std::vector<std::string> delivered(const std::string& queue) const;
  // Waits until the queue has delivered that many documents; false when the time runs out.
  bool waitForDelivered(const std::string& queue, std::size_t count,
                        std::chrono::milliseconds timeout = std::chrono::seconds(60)) const;

  void stop();    // ended; the queues stay on disk for start()
  void start();   // started again, and answering
  void freeze();  // SIGSTOP: it takes connections but answers nothing
  void thaw();

 private:
  void writeConfiguration() const;
  void runTool(const std::vector<std::string>& argv) const;
  std::filesystem::path capturePrefix(const std::string& queue) const;

  TemporaryDirectory directory_;
  pid_t pid_ = -1;
};

}  // namespace tolm::testing
