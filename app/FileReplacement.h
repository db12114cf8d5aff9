#pragma once

#include <filesystem>
#include <string_view>

namespace tolm {

// Replaces the file's whole content, or leaves the file exactly as it was: the content goes to a
// temporary file beside it, reaches the disk, and is renamed over the file, which keeps its
// permissions (a new file gets 0666 less the umask). Throws Failure ("Path/File access error",
// "Disk full", "Device I/O error") after removing the temporary file.
void replaceFileContent(const std::filesystem::path& path, std::string_view content);

}  // namespace tolm
