#include "app/ValuesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

#include "structures/Failure.h"
#include "structures/FieldTable.h"
#include "structures/NumberReading.h"
#include "structures/NumberText.h"

namespace tolm {
namespace {

class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() { ::close(fd_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// The file's first valuesFileReadLimit bytes. Only a regular file is read: a named pipe, a device
// or a directory left at the name could block the start or never end.
std::string boundedContent(const std::filesystem::path& path) {
  // Without O_NONBLOCK, opening a named pipe waits for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    throw Failure(errno == ENOENT ? FailureKind::FileNotFound : FailureKind::PathFileAccessError);
  }
  const OpenFile file(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    throw Failure(FailureKind::PathFileAccessError);
  }
  std::string content(valuesFileReadLimit, '\0');
  std::size_t filled = 0;
  while (filled < content.size()) {
    const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw Failure(FailureKind::DeviceIoError);
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  content.resize(filled);
  return content;
}

}  // namespace

void loadValues(DesignValues& values, const std::filesystem::path& path) {
  std::istringstream in(boundedContent(path));
  for (const FieldDescription& field : designFields) field.of(values) = readNumberField(in);
}

std::string valuesFileText(const DesignValues& values) {
  std::string text;
  for (const FieldDescription& field : designFields) {
    if (!text.empty()) text += ',';
    text += freeNumberText(field.of(values));
  }
  text += "\r\n";
  return text;
}

void saveValuesAndExit(const DesignValues& values, const std::filesystem::path& path,
                       FileReplacer& files) {
  files.replaceContent(path, valuesFileText(values));
  throw ProgramEnd{};
}

}  // namespace tolm
