#include "app/port/FileReplacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "structures/Failure.h"

namespace tolm {
namespace {

FailureKind kindOfWriteError(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FailureKind::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return FailureKind::PathFileAccessError;
    default:
      return FailureKind::DeviceIoError;
  }
}

FailureKind kindOfOpenError(int error) {
  return error == ENOSPC || error == EDQUOT ? FailureKind::DiskFull
                                            : FailureKind::PathFileAccessError;
}

// A save's temporary file is named after the file it replaces, with a mark and six characters
// of its own: ".tolm1.dat.tolm-save-a1B2c3". While the save runs it holds a lock on the file, so
// a file of that name without a lock was left by a save that was killed.
const std::string temporaryMark = ".tolm-save-";
constexpr std::size_t temporaryUniqueLength = 6;

std::string temporaryPrefix(const std::filesystem::path& path) {
  return "." + path.filename().string() + temporaryMark;
}

bool isUniquePart(std::string_view text) {
  if (text.size() != temporaryUniqueLength) return false;
  for (const char c : text) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// Removes the temporary file at the path if it is one a killed save of ours left: a regular file
// of this user's that no running save holds locked. Anything else stays.
void removeIfLeftOver(const std::filesystem::path& candidate) {
  const int fd = ::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    ::unlink(candidate.c_str());
  }
  ::close(fd);
}

void removeLeftOverTemporaries(const std::filesystem::path& directory,
                               const std::filesystem::path& path) {
  const std::string prefix = temporaryPrefix(path);
  std::error_code error;
  for (std::filesystem::directory_iterator entries(directory, error), end; !error && entries != end;
       entries.increment(error)) {
    const std::string name = entries->path().filename().string();
    if (name.starts_with(prefix) && isUniquePart(std::string_view(name).substr(prefix.size()))) {
      removeIfLeftOver(entries->path());
    }
  }
}

// The temporary file: closed and removed unless it has been renamed into place. It is locked
// for as long as it is open, so that another save does not take it for a leftover.
class TemporaryFile {
 public:
  TemporaryFile(const std::string& nameTemplate, FileSystemCalls& calls) : calls_(calls) {
    // Another save may have removed the file between its making and its lock: make another.
    for (int attempt = 0;; ++attempt) {
      name_ = nameTemplate;
      fd_ = calls_.makeTemporary(name_.data());
      if (fd_ < 0) throw Failure(kindOfOpenError(errno));
      if (lockedAndLinked(fd_) || attempt == 3) return;
      ::close(fd_);
    }
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  const std::string& name() const { return name_; }
  void close() {
    const int fd = fd_;
    fd_ = -1;
    if (calls_.close(fd) != 0) throw Failure(kindOfWriteError(errno));
  }
  void markRenamed() { renamed_ = true; }

 private:
  static bool lockedAndLinked(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
      if (errno != EINTR) return true;  // no locks here: nothing can be taken for a leftover
    }
    struct stat status {};
    return ::fstat(fd, &status) != 0 || status.st_nlink > 0;
  }

  std::string name_;
  FileSystemCalls& calls_;
  int fd_ = -1;
  bool renamed_ = false;
};

mode_t modeForNewFile() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The mode the replaced file had, or the one a new file gets. Only a regular file is replaced: a
// device, a pipe or a directory at the path (or at the end of a link) is left alone.
mode_t modeToKeep(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode)) throw Failure(FailureKind::PathFileAccessError);
    return status.st_mode & 07777;
  }
  if (errno == ENOENT) return modeForNewFile();
  throw Failure(FailureKind::PathFileAccessError);
}

void writeAll(FileSystemCalls& calls, int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = calls.write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw Failure(kindOfWriteError(errno));
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Makes the rename itself last; the content is already safe, so a failure here is not reported.
void syncDirectory(const std::filesystem::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A symbolic link is written through, as opening it for writing would, rather than replaced.
std::filesystem::path followLink(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
  std::filesystem::path target = std::filesystem::canonical(path, error);
  return error ? path : target;
}

}  // namespace

int FileSystemCalls::makeTemporary(char* nameTemplate) {
  return ::mkstemp(nameTemplate);
}
int FileSystemCalls::changeMode(int fd, mode_t mode) {
  return ::fchmod(fd, mode);
}
ssize_t FileSystemCalls::write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}
int FileSystemCalls::sync(int fd) {
  return ::fsync(fd);
}
int FileSystemCalls::close(int fd) {
  return ::close(fd);
}
int FileSystemCalls::rename(const char* from, const char* to) {
  return std::rename(from, to);
}

void RenamingFileReplacer::replaceContent(const std::filesystem::path& path,
                                          std::string_view content) {
  replaceFileContent(path, content, calls_);
}

void replaceFileContent(const std::filesystem::path& linkOrFile, std::string_view content,
                        FileSystemCalls& calls) {
  const std::filesystem::path path = followLink(linkOrFile);
  std::filesystem::path directory = path.parent_path();
  if (directory.empty()) directory = ".";
  const mode_t mode = modeToKeep(path);

  removeLeftOverTemporaries(directory, path);
  TemporaryFile temporary((directory / (temporaryPrefix(path) + "XXXXXX")).string(), calls);
  if (calls.changeMode(temporary.fd(), mode) != 0) throw Failure(FailureKind::PathFileAccessError);
  writeAll(calls, temporary.fd(), content);
  if (calls.sync(temporary.fd()) != 0) throw Failure(kindOfWriteError(errno));
  temporary.close();
  if (calls.rename(temporary.name().c_str(), path.c_str()) != 0)
    throw Failure(FailureKind::PathFileAccessError);
  temporary.markRenamed();
  syncDirectory(directory);
}

}  // namespace tolm
