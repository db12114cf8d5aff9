#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/args/NearestName.h"

namespace tolm {
namespace {

TEST(NearestName, FindsWhatAMistypedWordMeant) {
  const std::vector<std::string> commands = {"calc", "design"};
  const std::vector<std::string> structures = {"wire", "stub", "loop", "spiral", "coil1", "coil2"};
  const std::vector<std::string> fields = {"Di", "d", "N"};
  struct Case {
    const char* word;
    const std::vector<std::string>& names;
    std::optional<std::string> meant;
  };
  for (const Case& c : {Case{"cal", commands, "calc"}, Case{"desing", commands, "design"},
                        Case{"CALC", commands, "calc"}, Case{"print", commands, std::nullopt},
                        Case{"coil", structures, "coil1"}, Case{"spirl", structures, "spiral"},
                        Case{"xyz", structures, std::nullopt}, Case{"DI", fields, "Di"},
                        Case{"n", fields, "N"}, Case{"turns", fields, std::nullopt},
                        Case{"Dii", fields, "Di"}, Case{"id", fields, std::nullopt},
                        Case{"x", fields, std::nullopt}, Case{"", fields, std::nullopt}})
    EXPECT_EQ(nearestName(c.word, c.names), c.meant) << c.word;
}

}  // namespace
}  // namespace tolm
