#include "cli/output/OutputColumn.h"

namespace tolm {

std::string fieldKey(const std::string& symbol, const std::string& unit) {
  return unit.empty() ? symbol : symbol + "_" + unit;
}

OutputColumn fieldColumn(ColumnRole role, const std::string& symbol, const std::string& unit,
                         const std::string& group) {
  const std::string key = fieldKey(symbol, unit);
  return {role, symbol, unit, key, {group, key}};
}

}  // namespace tolm
