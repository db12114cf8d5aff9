#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "app/FileReplacer.h"

namespace tolm {

// The system calls of the steps a replacement takes, each as the system has it (a result of -1
// with errno set on failure). Tests put their own in to make any one step fail.
class FileSystemCalls {
 public:
  virtual ~FileSystemCalls() = default;
  virtual int makeTemporary(char* nameTemplate);
  virtual int changeMode(int fd, mode_t mode);
  virtual ssize_t write(int fd, const void* data, std::size_t size);
  virtual int sync(int fd);
  virtual int close(int fd);
  virtual int rename(const char* from, const char* to);
};

// Replaces the file's whole content, or leaves the file exactly as it was: the content goes to a
// temporary file beside it, reaches the disk, and is renamed over the file, which keeps its
// permissions (a new file gets 0666 less the umask). Only a regular file or nothing may stand at
// the path, or at the end of a link there; anything else fails the save. The temporary files that
// saves killed before their end left beside it are removed first; a running save's is not, nor any
// other file. Throws Failure ("Path/File access error", "Disk full", "Device I/O error") after
// removing the temporary file.
void replaceFileContent(const std::filesystem::path& path, std::string_view content,
                        FileSystemCalls& calls);

// The file replacement on the system's own calls.
class RenamingFileReplacer : public FileReplacer {
 public:
  void replaceContent(const std::filesystem::path& path, std::string_view content) override;

 private:
  FileSystemCalls calls_;
};

}  // namespace tolm
