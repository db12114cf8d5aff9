#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/KeyCode.h"

namespace tolm {

// Parses a readable key sequence such as "2s12.5<Enter>" or "<F1><PgDn><Esc>" into KeyCodes:
// each plain character is one key, and <Name> names a special key (F1..F12, Up, Down, Left,
// Right, PgUp, PgDn, Home, End, Ins, Del, C-Left, C-Right, C-End, C-Home, Enter, Esc, Tab, BS,
// Space, C-A..C-Z, lt for "<", and a decimal code such as <21>).
std::vector<KeyCode> parseKeySequence(std::string_view text);

// The inverse of parseKeySequence, for readable test failures.
std::string describeKey(const KeyCode& key);

// Bytes as readable text that parseKeySequence reads back: printable ASCII as it is, every other
// byte by its key name (<Esc>, <Enter>, <C-A>, <lt>) or its decimal code (<200>).
std::string readableBytes(std::string_view bytes);

}  // namespace tolm
