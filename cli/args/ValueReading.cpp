#include "cli/args/ValueReading.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <vector>

#include "cli/args/NearestName.h"
#include "cli/args/ShortenedText.h"
#include "cli/args/UsageError.h"
#include "structures/NumberReading.h"

namespace tolm {
namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool hasDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number as the value prompt reads it, and the unit text after it.
struct Amount {
  ScanResult number;
  std::string_view digits;  // the number's own text
  std::string_view unit;
};

// "10,5" is a decimal comma, which a number does not take.
bool hasDecimalComma(std::string_view text) {
  const auto comma = text.find(',');
  return comma != text.npos && comma > 0 && comma + 1 < text.size() &&
         std::isdigit(static_cast<unsigned char>(text[comma - 1])) &&
         std::isdigit(static_cast<unsigned char>(text[comma + 1]));
}

Amount readAmount(std::string_view text) {
  if (hasDecimalComma(text)) throw UsageError("a decimal comma: use a point for decimals (10.5)");
  Amount amount{scanNumber(text), {}, {}};
  if (amount.number.outcome == ScanOutcome::TypeMismatch) throw UsageError("not a number");
  if (amount.number.outcome == ScanOutcome::Overflow) throw UsageError("too large");
  amount.digits = trimmed(text.substr(0, amount.number.end));
  amount.unit = trimmed(text.substr(amount.number.end));
  if (!amount.unit.empty() && !hasDigit(amount.digits)) throw UsageError("not a number");
  return amount;
}

// The words for a unit that is none: the units there are, and the one meant where only the case
// of a prefix is wrong ("MH": mH).
UsageError unknownUnit(std::string_view unit, std::string_view known,
                       const std::vector<std::string>& spellings) {
  std::string words = "unknown unit: " + shortened(unit) + " (" + std::string(known) + ")";
  if (const std::optional<std::string> meant = nearestName(unit, spellings);
      meant && sameButForCase(unit, *meant))
    words +=
        "; did you mean " + *meant + "?" + (unit.starts_with('M') ? " M is mega, m milli" : "");
  return UsageError(words);
}

std::optional<FieldUnit> unitFor(std::string_view unit, ValueKind kind, LengthUnit unitless) {
  const bool length = kind == ValueKind::Length || kind == ValueKind::WireDiameter;
  if (unit.empty())
    return length && unitless != LengthUnit::Millimetre ? std::optional<FieldUnit>(unitless)
                                                        : std::nullopt;
  if (kind == ValueKind::Number) throw UsageError("takes no unit");
  if (kind == ValueKind::Frequency) {
    if (const std::optional<FrequencyUnit> found = findFrequencyUnit(unit)) return *found;
    throw UsageError("unknown unit: " + std::string(unit) + " (" + std::string(frequencyUnitNames) +
                     ")");
  }
  if (kind == ValueKind::Inductance) {
    if (const std::optional<InductanceUnit> found = findInductanceUnit(unit)) return *found;
    throw unknownUnit(unit, inductanceUnitNames, {"pH", "nH", "uH", "mH", "H"});
  }
  if (kind == ValueKind::Frequency) {
    if (const std::optional<FrequencyUnit> found = findFrequencyUnit(unit)) return *found;
    throw UsageError("unknown unit: " + std::string(unit) + " (" + std::string(frequencyUnitNames) +
                     ")");
  }
  const std::optional<LengthUnit> found = findLengthUnit(unit);
  if (!found || (*found == LengthUnit::AwgGauge && kind != ValueKind::WireDiameter)) {
    const std::string known(lengthUnitNames);
    throw unknownUnit(unit, kind == ValueKind::WireDiameter ? known + ", awg" : known,
                      {"um", "mm", "cm", "m"});
  }
  return *found;
}

// The gauge a wire diameter names: 22awg, and also 00awg to 0000awg and 2/0awg to 4/0awg.
std::optional<double> gaugeNumber(const Amount& amount) {
  std::string_view unit = amount.unit;
  const bool aught = unit.starts_with("/0");
  if (aught) unit = trimmed(unit.substr(2));
  if (findLengthUnit(unit) != LengthUnit::AwgGauge) return std::nullopt;
  const double number = amount.number.wide;
  if (aught) {
    if (number != 1 && number != 2 && number != 3 && number != 4)
      throw UsageError("no AWG gauge: from 0000 to 56");
    return 1 - number;
  }
  if (amount.digits.size() > 1 && amount.digits.find_first_not_of('0') == amount.digits.npos)
    return 1 - static_cast<double>(amount.digits.size());
  return number;
}

// A plain decimal such as "12.5" or "-0.25", the usual field of a batch, read at once: rounded
// to double and then to float as the prompt rounds it, which is the same for every such text.
std::optional<InputValue> plainDecimal(std::string_view text) {
  constexpr std::size_t longest = 24;
  if (text.empty() || text.size() > longest) return std::nullopt;
  std::size_t position = text.front() == '-' || text.front() == '+' ? 1 : 0;
  const std::size_t digitsFrom = position;
  bool point = false, digit = false;
  for (; position < text.size(); ++position) {
    const char c = text[position];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  double magnitude = 0;
  std::from_chars(text.data() + digitsFrom, text.data() + text.size(), magnitude);
  // 24 characters hold no more than 10^24, far inside the float range; -0 is stored as 0.
  const float value = static_cast<float>(magnitude);
  if (text.front() == '-' && value != 0) return InputValue{-value, -magnitude};
  return InputValue{value, value == 0 ? 0.0 : magnitude};
}

}  // namespace

InputValue readValue(std::string_view text, ValueKind kind, LengthUnit unitless) {
  const bool ownUnit = unitless == LengthUnit::Millimetre ||
                       (kind != ValueKind::Length && kind != ValueKind::WireDiameter);
  if (ownUnit)
    if (const std::optional<InputValue> plain = plainDecimal(text)) return *plain;
  const Amount amount = readAmount(text);
  if (kind == ValueKind::WireDiameter) {
    if (const std::optional<double> gauge = gaugeNumber(amount))
      return ValueRange(*gauge, *gauge, 1, LengthUnit::AwgGauge).at(0);
  }
  const std::optional<FieldUnit> unit = unitFor(amount.unit, kind, unitless);
  // A plain number, millimetres and nanohenries are stored as the prompt stores them.
  if (!unit || isFieldsOwnUnit(*unit)) return {amount.number.value, amount.number.wide};
  return ValueRange(amount.number.wide, amount.number.wide, 1, unit).at(0);
}

ValueRange readValueOrRange(std::string_view text, ValueKind kind, LengthUnit unitless) {
  const auto first = text.find(':');
  if (first == text.npos) return ValueRange(readValue(text, kind, unitless));
  const std::string form = "a range is START:STOP or START:STOP:STEP";
  const auto second = text.find(':', first + 1);
  if (second != text.npos && text.find(':', second + 1) != text.npos) throw UsageError(form);
  if (kind == ValueKind::Frequency) {
    // Each part of a frequency range may carry its unit; one without takes the last part's.
    std::vector<std::string_view> parts{text.substr(0, first)};
    if (second == text.npos) {
      parts.push_back(text.substr(first + 1));
    } else {
      parts.push_back(text.substr(first + 1, second - first - 1));
      parts.push_back(text.substr(second + 1));
    }
    const Amount last = readAmount(parts.back());
    const std::optional<FieldUnit> lastUnit = unitFor(last.unit, kind, unitless);
    std::vector<double> hertz;
    for (std::string_view part : parts) {
      const Amount amount = readAmount(part);
      if (!hasDigit(amount.digits)) throw UsageError(form);
      const std::optional<FieldUnit> unit =
          amount.unit.empty() ? lastUnit : unitFor(amount.unit, kind, unitless);
      hertz.push_back(unit ? toFieldUnits(amount.number.wide, *unit) : amount.number.wide);
    }
    const double step = parts.size() == 3 ? hertz[2] : (lastUnit ? toFieldUnits(1, *lastUnit) : 1);
    return ValueRange(hertz[0], hertz[1], step, std::nullopt);
  }
  const auto plainPart = [&](std::string_view part) {
    const Amount amount = readAmount(part);
    if (!amount.unit.empty())
      throw UsageError("the unit of a range goes at its end, as in 10:20:0.5cm");
    if (!hasDigit(amount.digits)) throw UsageError(form);
    return amount.number.wide;
  };
  const double start = plainPart(text.substr(0, first));
  // Without a step, the range steps by 1, its unit after STOP.
  const bool stepped = second != text.npos;
  const Amount last = readAmount(stepped ? text.substr(second + 1) : text.substr(first + 1));
  if (!hasDigit(last.digits)) throw UsageError(form);
  const double stop =
      stepped ? plainPart(text.substr(first + 1, second - first - 1)) : last.number.wide;
  std::optional<FieldUnit> unit = unitFor(last.unit, kind, unitless);
  if (unit && isFieldsOwnUnit(*unit)) unit.reset();
  return ValueRange(start, stop, stepped ? last.number.wide : 1, unit);
}

LengthUnit readUnitless(std::string_view name) {
  const std::optional<LengthUnit> unit = findLengthUnit(name);
  if (!unit || *unit == LengthUnit::AwgGauge)
    throw UsageError("--unit=" + shortened(name) + ": unknown length unit (" +
                     std::string(lengthUnitNames) + ")");
  return *unit;
}

}  // namespace tolm
