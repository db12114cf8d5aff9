#include "tests/support/PrivateScheduler.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tolm::testing {

namespace fs = std::filesystem;

namespace {

constexpr const char* cupsd = "/usr/sbin/cupsd";
constexpr const char* lpadmin = "/usr/sbin/lpadmin";
constexpr const char* sampleDrivers = "/usr/share/cups/drv/sample.drv";
constexpr const char* ppdc = "/usr/bin/ppdc";

// Appends each job's document to a file of its own: the device URI's path and the job number,
// renamed into place once whole.
constexpr const char* captureBackend = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct capture "Unknown" "Document capture"'; exit 0; fi
target=${DEVICE_URI#capture:}
if [ $# -ge 6 ]; then cat "$6"; else cat; fi > "$target.part.$1" || exit 1
mv "$target.part.$1" "$target.$1"
)";

void writeText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool answers(const std::string& socketPath) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  const bool connected =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

// Runs a program with CUPS_SERVER set, its output into a file; returns its exit status.
int runWithServer(const std::vector<std::string>& argv, const std::string& server,
                  const fs::path& output) {
  std::vector<std::string> environment{"CUPS_SERVER=" + server};
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (std::strncmp(*variable, "CUPS_SERVER=", 12) != 0) environment.emplace_back(*variable);
  }
  std::vector<char*> args, envp;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  args.push_back(nullptr);
  envp.push_back(nullptr);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(out, STDERR_FILENO);
    ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

namespace {

// Whether the tools are there; where they are missing but required, the test fails instead.
bool present(bool installed, const std::string& what) {
  if (!installed && std::getenv("TOLM_REQUIRE_CUPS") != nullptr)
    throw std::runtime_error(what + " required (TOLM_REQUIRE_CUPS) but missing");
  return installed;
}

}  // namespace

bool PrivateScheduler::installed() {
  return present(::access(cupsd, X_OK) == 0 && ::access(lpadmin, X_OK) == 0,
                 "cupsd and its tools are");
}

bool PrivateScheduler::postScriptToolsInstalled() {
  bool all = ::access(sampleDrivers, R_OK) == 0;
  for (const char* tool :
       {ppdc, "/usr/lib/cups/filter/texttopdf", "/usr/lib/cups/filter/pdftops", "/usr/bin/gs"})
    all = all && ::access(tool, X_OK) == 0;
  return present(all, "ppdc, the sample drivers, the text and PostScript filters and gs are");
}

PrivateScheduler::PrivateScheduler() {
  writeConfiguration();
  start();
}

PrivateScheduler::~PrivateScheduler() {
  stop();
}

void PrivateScheduler::writeConfiguration() const {
  const fs::path& root = directory_.path();
  for (const char* folder : {"bin/backend", "spool", "tmp", "cache", "state", "log", "out"})
    fs::create_directories(root / folder);
  // The filters run as another user and keep their temporary files here.
  fs::permissions(root / "tmp", fs::perms::all | fs::perms::sticky_bit);
  fs::create_directory_symlink("/usr/lib/cups/daemon", root / "bin/daemon");
  fs::create_directory_symlink("/usr/lib/cups/filter", root / "bin/filter");
  // Mode 0700: the scheduler runs such a backend as root, which may write anywhere.
  writeText(root / "bin/backend/capture", captureBackend);
  fs::permissions(root / "bin/backend/capture", fs::perms::owner_all);

  const std::string r = root.string();
  writeText(root / "cups-files.conf", "ServerRoot " + r + "\nServerBin " + r + "/bin\n" +
                                          "RequestRoot " + r + "/spool\nTempDir " + r + "/tmp\n" +
                                          "CacheDir " + r + "/cache\nStateDir " + r + "/state\n" +
                                          "AccessLog " + r + "/log/access_log\nErrorLog " + r +
                                          "/log/error_log\nPageLog " + r + "/log/page_log\n");
  // Without the Location block, lpadmin is refused as unauthorized. The queues are written to
  // disk at once, so that they outlive a stop.
  writeText(root / "cupsd.conf", "Listen " + server() +
                                     "\nBrowsing No\nLogLevel info\nDirtyCleanInterval 0\n"
                                     "<Location />\n  Allow localhost\n</Location>\n");
}

void PrivateScheduler::start() {
  const fs::path& root = directory_.path();
  const std::string files = (root / "cups-files.conf").string();
  const std::string configuration = (root / "cupsd.conf").string();
  const std::string output = (root / "log/cupsd.out").string();
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // A test that is killed takes its scheduler along.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(out, STDERR_FILENO);
    ::execl(cupsd, cupsd, "-f", "-c", configuration.c_str(), "-s", files.c_str(), nullptr);
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!answers(server())) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_ || std::chrono::steady_clock::now() > deadline) {
      stop();
      throw std::runtime_error("cupsd did not start: " + readText(output) +
                               readText(root / "log/error_log"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void PrivateScheduler::stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::kill(pid_, SIGCONT);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

void PrivateScheduler::freeze() {
  ::kill(pid_, SIGSTOP);
  int status = 0;
  while (::waitpid(pid_, &status, WUNTRACED) < 0 && errno == EINTR) {
  }
}

void PrivateScheduler::thaw() {
  ::kill(pid_, SIGCONT);
  int status = 0;
  while (::waitpid(pid_, &status, WCONTINUED) < 0 && errno == EINTR) {
  }
}

void PrivateScheduler::runTool(const std::vector<std::string>& argv) const {
  const fs::path output = directory_.path() / "log/tool.out";
  if (runWithServer(argv, server(), output) != 0)
    throw std::runtime_error(argv[0] + " failed: " + readText(output));
}

fs::path PrivateScheduler::capturePrefix(const std::string& queue) const {
  return directory_.path() / "out" / queue;
}

void PrivateScheduler::addRawQueue(const std::string& name) {
  runTool({lpadmin, "-p", name, "-E", "-v", "capture:" + capturePrefix(name).string()});
}

void PrivateScheduler::addPostScriptQueue(const std::string& name) {
  const fs::path drivers = directory_.path() / "ppd";
  if (!fs::exists(drivers / "generic.ppd")) runTool({ppdc, "-d", drivers.string(), sampleDrivers});
  runTool({lpadmin, "-p", name, "-E", "-v", "capture:" + capturePrefix(name).string(), "-P",
           (drivers / "generic.ppd").string()});
}

void PrivateScheduler::addClass(const std::string& name, const std::vector<std::string>& members) {
  for (const auto& member : members) runTool({lpadmin, "-p", member, "-c", name});
  runTool({"/usr/sbin/cupsaccept", name});
  runTool({"/usr/sbin/cupsenable", name});
}

void PrivateScheduler::rejectJobs(const std::string& queue) {
  runTool({"/usr/sbin/cupsreject", queue});
}

void PrivateScheduler::setDefault(const std::string& queue) {
  runTool({lpadmin, "-d", queue});
}

void PrivateScheduler::submitText(const std::string& queue, const fs::path& file) {
  runTool({"/usr/bin/lp", "-d", queue, "-o", "document-format=text/plain", file.string()});
}

std::vector<std::string> PrivateScheduler::delivered(const std::string& queue) const {
  std::map<long, fs::path> byJob;
  const std::string prefix = queue + ".";
  for (const auto& entry : fs::directory_iterator(directory_.path() / "out")) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string number = name.substr(prefix.size());
    if (number.empty() || !std::all_of(number.begin(), number.end(), ::isdigit)) continue;
    byJob[std::stol(number)] = entry.path();
  }
  std::vector<std::string> documents;
  documents.reserve(byJob.size());
  for (const auto& [job, path] : byJob) documents.push_back(readText(path));
  return documents;
}

bool PrivateScheduler::waitForDelivered(const std::string& queue, std::size_t count,
                                        std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (delivered(queue).size() < count) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace tolm::testing
