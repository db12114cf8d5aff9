#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "cli/commands/SubcommandLine.h"

namespace tolm {
namespace {

struct CommandRun {
  int status = -1;
  std::string out, errors;
};

CommandRun command(const std::string& subcommand, std::vector<std::string> arguments,
                   const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, errors;
  arguments.insert(arguments.begin(), subcommand);
  CommandRun run;
  run.status =
      runSubcommandLine(std::move(arguments), inductanceMethods(), in, out, errors, "tolm");
  run.out = out.str();
  run.errors = errors.str();
  return run;
}

std::vector<nlohmann::json> jsonLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Every format carries the electrical figures; a frequency sweep gives a design a frequency,
// with units on each end; the accurate high-frequency figure is the perfect conductor's.
TEST(ElectricalCommand, EveryFormatCarriesTheFigures) {
  const CommandRun json = command(
      "calc", {"coil1", "Di=10", "d=1", "N=10", "p=2", "f=1MHz:3MHz:1MHz", "--format=json"});
  ASSERT_EQ(json.status, 0) << json.errors;
  const std::vector<nlohmann::json> lines = jsonLines(json.out);
  ASSERT_EQ(lines.size(), 3u);
  for (const char* key : {"material", "T_C", "wire_length_mm", "R_dc_ohm", "C_pF", "C_estimate",
                          "SRF_MHz", "SRF_estimate", "f_Hz", "L_nH", "R_ohm", "X_ohm", "Q",
                          "skin_depth_mm", "proximity_factor", "L_apparent_nH", "Q_apparent"})
    EXPECT_TRUE(lines[0]["electrical"].contains(key)) << key;
  EXPECT_EQ(lines[2]["electrical"]["f_Hz"], 3e6);
  EXPECT_EQ(lines[0]["electrical"]["material"], "copper");
  EXPECT_LT(lines[0]["accurate"]["high"]["L_nH"].get<double>(),
            lines[0]["electrical"]["L_nH"].get<double>());
  // Spaced turns: the classic formula's close winding does not hold, so it has no error.
  EXPECT_FALSE(lines[0].contains("classic_error_percent") &&
               !lines[0]["classic_error_percent"].is_null());
  EXPECT_TRUE(lines[0]["electrical"]["classic_assumes_close_winding"].get<bool>());

  const CommandRun csv = command("calc", {"stub", "l=100", "s=5", "d=1", "f=10MHz",
                                          "material=aluminium", "T=60", "--format=csv"});
  ASSERT_EQ(csv.status, 0) << csv.errors;
  EXPECT_NE(csv.out.find("electrical_R_ohm"), std::string::npos);
  EXPECT_NE(csv.out.find(",aluminium,60,"), std::string::npos);

  const CommandRun text = command("calc", {"loop", "Di=50", "d=1", "N=7", "f=5MHz"});
  ASSERT_EQ(text.status, 0) << text.errors;
  EXPECT_NE(text.out.find("\n  electrical: copper, wire "), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("(the wire's half wave)"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("\n  at f = 5 MHz: L = "), std::string::npos) << text.out;
}

// A frequency sweep solves each geometry once for all its frequencies, on cells graded to the
// smallest skin depth: within 1 % of each frequency solved alone.
TEST(ElectricalCommand, FrequencySweepAgreesWithSingleFrequencies) {
  const CommandRun sweep = command(
      "calc", {"coil1", "Di=10", "d=1", "N=8", "p=1.5", "f=1MHz:9MHz:4MHz", "--format=json"});
  ASSERT_EQ(sweep.status, 0) << sweep.errors;
  const std::vector<nlohmann::json> lines = jsonLines(sweep.out);
  ASSERT_EQ(lines.size(), 3u);
  for (const nlohmann::json& line : lines) {
    const double f = line["electrical"]["f_Hz"].get<double>();
    const CommandRun single = command("calc", {"coil1", "Di=10", "d=1", "N=8", "p=1.5",
                                               "f=" + std::to_string(f), "--format=json"});
    const nlohmann::json alone = jsonLines(single.out).at(0)["electrical"];
    for (const char* key : {"L_nH", "R_ohm"})
      EXPECT_NEAR(line["electrical"][key].get<double>() / alone[key].get<double>(), 1, 0.01)
          << key << " at " << f;
  }
}

// Without a frequency: the wire length and the DC resistance; without any electrical input the
// output is as it was.
TEST(ElectricalCommand, WithoutFrequencyAndWithoutElectricalInputs) {
  const CommandRun dc = command("calc", {"wire", "l=1000", "d=1", "T=20", "--format=json"});
  ASSERT_EQ(dc.status, 0) << dc.errors;
  const nlohmann::json line = jsonLines(dc.out).at(0);
  EXPECT_DOUBLE_EQ(line["electrical"]["R_dc_ohm"].get<double>(),
                   1000.0 / 58 / (3.141592653589793 / 4) / 1000);
  EXPECT_FALSE(line["electrical"].contains("f_Hz"));
  // Without electrical inputs the figures that cost little are there all the same; classic alone
  // gives none.
  const CommandRun plain = command("calc", {"wire", "l=1000", "d=1", "--format=json"});
  EXPECT_EQ(jsonLines(plain.out).at(0)["electrical"]["R_dc_ohm"], line["electrical"]["R_dc_ohm"]);
  EXPECT_FALSE(jsonLines(plain.out).at(0)["electrical"].contains("f_Hz"));
  const CommandRun classic =
      command("calc", {"wire", "l=1000", "d=1", "--format=json", "--method=classic"});
  EXPECT_FALSE(jsonLines(classic.out).at(0).contains("electrical"));
}

// A batch's rows give the electrical inputs as columns or keys, beside fixed values beside
// --batch; each row's figures are those of the same design on the command line.
TEST(ElectricalCommand, BatchRowsGiveTheElectricalInputs) {
  const CommandRun batch =
      command("calc", {"coil1", "--batch", "T=40", "--format=json"},
              "{\"Di\":10,\"d\":1,\"N\":5,\"f\":\"1MHz\",\"material\":\"aluminium\",\"p\":1.5}\n"
              "{\"Di\":10,\"d\":1,\"N\":5}\n");
  ASSERT_EQ(batch.status, 0) << batch.errors;
  const std::vector<nlohmann::json> rows = jsonLines(batch.out);
  const std::vector<std::string> alike[] = {
      {"Di=10", "d=1", "N=5", "f=1MHz", "material=aluminium", "p=1.5", "T=40"},
      {"Di=10", "d=1", "N=5", "T=40"}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::vector<std::string> arguments{"coil1", "--format=json"};
    arguments.insert(arguments.end(), alike[i].begin(), alike[i].end());
    const nlohmann::json single = jsonLines(command("calc", arguments).out).at(0);
    EXPECT_EQ(rows[i]["electrical"], single["electrical"]) << i;
    EXPECT_EQ(rows[i]["accurate"], single["accurate"]) << i;
  }
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_FALSE(rows[1]["electrical"].contains("f_Hz"));
  // An empty cell of an electrical column leaves the input out.
  const CommandRun csv =
      command("calc", {"coil1", "--batch"}, "Di,d,N,f,material\n10,1,5,,\n10,1,5,1MHz,\n");
  EXPECT_EQ(csv.status, 0) << csv.errors;
}

// A bad electrical value in a row makes a bad line, named by its number; beside --batch it is
// refused as on the command line.
TEST(ElectricalCommand, BadElectricalValuesInABatch) {
  struct Case {
    std::vector<std::string> arguments;
    std::string input, error;
  };
  const Case cases[] = {
      {{"coil1", "--batch"},
       "Di,d,N,f\n10,1,5,1MHz\n10,1,5,0\n",
       "tolm calc: line 3: f: the frequency must be greater than 0 Hz and at most 1E+12 Hz"},
      {{"coil1", "--batch", "--format=json"},
       "{\"Di\":10,\"d\":1,\"N\":5,\"material\":\"gold\"}\n",
       "tolm calc: line 1: material=\"gold\": unknown material (copper, aluminium)"},
      {{"coil2", "--batch", "--format=json"},
       "{\"Di\":10,\"l\":5,\"d\":1,\"N\":5,\"eps_ins\":0.5}\n",
       "tolm calc: line 1: eps_ins: a relative permittivity must be at least 1"},
      {{"coil1", "--batch", "T=999"},
       "Di,d,N\n10,1,5\n",
       "tolm calc: T: the temperature must be from -100 to 400 °C"},
      {{"coil1", "--batch", "material=gold"},
       "Di,d,N\n10,1,5\n",
       "tolm calc: material=gold: unknown material (copper, aluminium)"},
  };
  for (const Case& c : cases) {
    const CommandRun run = command("calc", c.arguments, c.input);
    EXPECT_EQ(run.status, 2) << c.error;
    EXPECT_EQ(run.errors.substr(0, run.errors.find('\n')), c.error);
  }
}

// Bad frequencies, temperatures and materials are refused with status 2.
TEST(ElectricalCommand, BadElectricalInputsAreRefused) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"coil1", "Di=10", "d=1", "N=5", "f=0"},
        {"coil1", "Di=10", "d=1", "N=5", "f=-1MHz"},
        {"coil1", "Di=10", "d=1", "N=5", "f=1THz"},
        {"coil1", "Di=10", "d=1", "N=5", "T=-300"},
        {"coil1", "Di=10", "d=1", "N=5", "material=gold"},
        {"coil1", "Di=10", "d=1", "N=5", "eps_former=0.5"},
        {"wire", "l=10", "d=1", "p=2"}}) {
    const CommandRun run = command("calc", arguments);
    EXPECT_EQ(run.status, 2) << arguments.back();
    EXPECT_NE(run.errors.find("tolm calc: "), std::string::npos) << run.errors;
  }
  EXPECT_EQ(command("design", {"coil1", "L=1uH", "Di=10", "d=1", "f=0"}).status, 2);
  // A pitch below the wire diameter is outside the model: the design fails, status 1.
  const CommandRun tight = command("calc", {"coil1", "Di=10", "d=1", "N=5", "p=0.5", "f=1MHz"});
  EXPECT_EQ(tight.status, 0) << tight.out;
  EXPECT_NE(tight.out.find("electrical: failed: the pitch p must be at least"), std::string::npos)
      << tight.out;
}

// tolm design with f= shows each design's R, Q and resonance.
TEST(ElectricalCommand, DesignShowsResistanceQAndResonance) {
  const CommandRun text = command("design", {"coil1", "L=1uH", "Di=12", "d=0.8", "f=1MHz"});
  ASSERT_EQ(text.status, 0) << text.errors;
  EXPECT_NE(text.out.find("at 1 MHz: R = "), std::string::npos) << text.out;
  EXPECT_NE(text.out.find(", SRF = "), std::string::npos) << text.out;
  const CommandRun json =
      command("design", {"coil1", "L=1uH", "Di=12", "d=0.8", "f=1MHz", "--format=json"});
  const nlohmann::json line = jsonLines(json.out).at(0);
  for (const auto& design : line["designs"])
    for (const char* key : {"R_ohm", "Q", "SRF_MHz", "SRF_estimate"})
      EXPECT_TRUE(design["electrical"].contains(key)) << key;
}

}  // namespace
}  // namespace tolm
