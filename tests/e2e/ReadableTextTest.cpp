#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "structures/FieldTable.h"
#include "tests/designs/OrdinaryDesigns.h"
#include "tests/e2e/PipedCommand.h"
#include "tests/harness/TemporaryDirectory.h"

namespace tolm::e2e {
namespace {

using testing::TemporaryDirectory;

std::string shortest(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return {text, written.ptr};
}

std::size_t columnsOf(const std::string& line) {
  std::size_t columns = 0;
  for (const char c : line)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;
  return columns;
}

// Every line within 80 columns; every number with a zero before its point and an exponent only
// below 1E-3 or from 1E7; an inductance of 1000 nH or more in µH or mH first.
void expectReadable(const std::string& text, const std::string& command) {
  static const std::regex leadingPoint(R"((^|[^0-9A-Za-z.])\.[0-9])");
  static const std::regex exponent(R"(([0-9]+(\.[0-9]+)?)[eE]([-+]?[0-9]+))");
  static const std::regex nanohenries(R"(L = (-?[0-9][0-9.e-]*) nH)");
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::string trace = command;
    trace += '\n';
    trace += line;
    SCOPED_TRACE(trace);
    EXPECT_LE(columnsOf(line), 80u);
    EXPECT_FALSE(std::regex_search(line, leadingPoint));
    for (auto m = std::sregex_iterator(line.begin(), line.end(), exponent);
         m != std::sregex_iterator(); ++m) {
      const double value = std::fabs(std::stod(m->str()));
      EXPECT_TRUE(value < 1e-3 || value >= 1e7) << m->str();
    }
    for (auto m = std::sregex_iterator(line.begin(), line.end(), nanohenries);
         m != std::sregex_iterator(); ++m)
      EXPECT_LT(std::fabs(std::stod((*m)[1].str())), 1000) << m->str();
  }
}

// Drawn designs of every structure, some of ordinary proportions and some scaled far from them,
// through the real program's text for people.
TEST(ReadableText, FitsEightyColumnsAndWritesNumbersForPeopleOverRandomDesigns) {
  std::mt19937 random(20261225);
  std::uniform_real_distribution<double> scale(-4, 4);
  TemporaryDirectory directory;
  for (const DesignFamily& family : ordinaryDesignFamilies()) {
    const std::string structure(describe(family.structure).name);
    for (int i = 0; i < 12; ++i) {
      const DesignValues values = drawDesign(family, random);
      std::vector<std::string> calc = {TOLM_BINARY, "calc", structure};
      std::vector<std::string> design = {TOLM_BINARY, "design", structure, "L=1:1000000:999999"};
      for (const FieldDescription& field : fieldsOf(family.structure)) {
        if (!field.isInput()) continue;
        float value = field.of(values);
        if (i % 3 == 2) value = static_cast<float>(value * std::pow(10.0, scale(random)));
        const std::string argument = std::string(field.symbol) + "=" + shortest(value);
        calc.push_back(argument);
        if (field.symbol != "N" && field.symbol != "l") design.push_back(argument);
      }
      for (const std::vector<std::string>& argv : {calc, design}) {
        const PipedResult result = runPiped(argv, directory.path());
        std::string command;
        for (std::size_t a = 1; a < argv.size(); ++a) command += argv[a] + " ";
        EXPECT_NE(result.status, 2) << command << result.errors;
        expectReadable(result.output, command);
      }
    }
  }
}

}  // namespace
}  // namespace tolm::e2e
