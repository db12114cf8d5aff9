#include "cli/args/NearestName.h"

#include <algorithm>
#include <cctype>

namespace tolm {
namespace {

char lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Edits from one to the other, letters compared without case; two neighbours swapped count once.
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) &&
          lower(a[i - 2]) == lower(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

bool sameButForCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return lower(x) == lower(y); });
}

std::optional<std::string> nearestName(std::string_view word,
                                       const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (sameButForCase(word, name)) return name;
  std::optional<std::string> nearest;
  std::size_t fewest = 0;
  for (const std::string& name : names) {
    // A third of the longer word's letters at most: "cal" is "calc", but "id" is not "Di".
    const std::size_t allowed = std::max(word.size(), name.size()) / 3;
    const std::size_t edits = editDistance(word, name);
    if (edits <= allowed && (!nearest || edits < fewest)) {
      nearest = name;
      fewest = edits;
    }
  }
  return nearest;
}

}  // namespace tolm
