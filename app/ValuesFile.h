#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "app/FileReplacer.h"
#include "structures/DesignValues.h"

namespace tolm {

// The values file of the current directory, read at start and written on leaving.
inline constexpr const char* valuesFileName = "tolm1.dat";

// How much of the file a load reads: 29 numbers take far less, and a file that runs on beyond it
// (a crash can leave one full of zero bytes) loads as if it ended there.
inline constexpr std::size_t valuesFileReadLimit = 64 * 1024;

// Reads the 29 numbers into the record in file order, each stored before the next is read, so a
// failure part-way keeps the fields read before it. Only a regular file is read, and only its
// first valuesFileReadLimit bytes. Throws Failure.
void loadValues(DesignValues& values, const std::filesystem::path& path);

// The file's whole content: the 29 fields as free number text, separated by commas, ended by
// carriage return and line feed.
std::string valuesFileText(const DesignValues& values);

// Writes the values file and ends the program (throws ProgramEnd). A failed save throws Failure
// and leaves the old file as it was.
[[noreturn]] void saveValuesAndExit(const DesignValues& values, const std::filesystem::path& path,
                                    FileReplacer& files);

}  // namespace tolm
