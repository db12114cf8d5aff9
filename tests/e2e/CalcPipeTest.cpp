#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/PipedCommand.h"
#include "tests/harness/AddressSanitizer.h"
#include "tests/harness/FileContent.h"
#include "tests/harness/TemporaryDirectory.h"

namespace tolm::e2e {
namespace {

using testing::readFile;
using testing::TemporaryDirectory;
using testing::writeFile;

struct PipeCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  int status;
  std::string output;
  std::string firstErrorLine;
};

void PrintTo(const PipeCase& c, std::ostream* os) {
  *os << c.name;
}

class CalcThroughAPipe : public ::testing::TestWithParam<PipeCase> {};

// The real program, its input and output pipes, in a directory whose values file it must not
// read or touch.
TEST_P(CalcThroughAPipe, WritesItsDesignsAndExitsWithItsStatus) {
  TemporaryDirectory directory;
  const std::string values = "1,2,3\r\n";
  writeFile(directory.path() / "tolm1.dat", values);
  std::vector<std::string> argv = {TOLM_BINARY, "calc"};
  argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());

  const PipedResult result = runPiped(argv, directory.path(), GetParam().input);
  EXPECT_EQ(result.status, GetParam().status);
  EXPECT_EQ(result.output, GetParam().output);
  EXPECT_EQ(result.errors.substr(0, result.errors.find('\n')), GetParam().firstErrorLine);
  EXPECT_EQ(readFile(directory.path() / "tolm1.dat"), values);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcThroughAPipe,
    ::testing::Values(
        PipeCase{"Text",
                 {"coil1", "Di=1cm", "d=1", "N=20", "--method=classic", "--format=text-line"},
                 "",
                 0,
                 "Cyl. coil 1: Di = 10 mm, d = 1 mm, N = 20 -> L = 1606.942 nH (1.606942 µH), "
                 "l = 20 mm\n",
                 ""},
        PipeCase{"Json",
                 {"loop", "Di=50", "d=1", "N=4", "--format", "json", "--method=classic"},
                 "",
                 0,
                 R"({"structure":"Loop","inputs":{"Di_mm":50.0,"d_mm":1.0,"N":4.0},)"
                 R"("results":{"t_mm":2.0,"L_nH":1710.7872},"guarded":false})"
                 "\n",
                 ""},
        PipeCase{"CsvSweep",
                 {"wire", "l=100", "d=0:1:0.5", "--format=csv", "--method=classic"},
                 "",
                 0,
                 "structure,l_mm,d_mm,L_nH,guarded,failure\n"
                 "Wire,100,1e-05,330.0878,true,\n"
                 "Wire,100,0.5,113.74223,false,\n"
                 "Wire,100,1,99.92929,false,\n",
                 ""},
        // Half an inch across, 40 mil wire: Wheeler's 1 µH for ten turns.
        PipeCase{"InchesAndMils",
                 {"coil1", "Di=0.5in", "d=40mil", "N=10:30:20", "--format=csv", "--method=classic"},
                 "",
                 0,
                 "structure,Di_mm,d_mm,N,L_nH,l_mm,guarded,failure\n"
                 "Cyl. coil 1,12.7,1.016,10,1000,10.16,false,\n"
                 "Cyl. coil 1,12.7,1.016,30,3947.3682,30.480001,false,\n",
                 ""},
        PipeCase{"CsvBatch",
                 {"stub", "--batch", "--method", "classic"},
                 "id,l,s,d\n1,100,10,1\n2,0.1m,1cm,18awg\n",
                 0,
                 "id,l,s,d,L_nH,guarded,failure\n"
                 "1,100,10,1,128.93655,false,\n"
                 "2,0.1m,1cm,18awg,128.03572,false,\n",
                 ""},
        PipeCase{
            "JsonBatch",
            {"wire", "--batch", "--format=json", "--method=classic"},
            "{\"l\":100,\"d\":1}\n{\"l\":0,\"d\":1}\n",
            1,
            R"({"l":100,"d":1,"results":{"L_nH":99.92929},"guarded":false})"
            "\n"
            R"({"l":0,"d":1,"guarded":false,"failure":"the wire length l must be greater than zero"})"
            "\n",
            ""},
        PipeCase{"Failure",
                 {"wire", "l=0", "d=1", "--method=classic"},
                 "",
                 1,
                 "",
                 "tolm calc: Wire: l = 0 mm, d = 1 mm -> failed: the wire length l "
                 "must be greater than zero"},
        PipeCase{"MalformedBatchLine",
                 {"wire", "--batch", "--method=classic"},
                 "l,d\n100,x\n",
                 2,
                 "l,d,L_nH,guarded,failure\n100,x,,,line 2: d=x: not a number\n",
                 "tolm calc: line 2: d=x: not a number"},
        PipeCase{"UnknownUnit",
                 {"wire", "l=3ft"},
                 "",
                 2,
                 "",
                 "tolm calc: l=3ft: unknown unit: ft (mm, cm, m, in, mil)"},
        // Without --method both: the classic result called negative, the accurate one at both
        // frequency limits, and the classic error.
        PipeCase{"BothText",
                 {"coil2", "Di=10", "d=1", "l=2", "N=50", "--format=text-line"},
                 "",
                 0,
                 "Cyl. coil 2: Di = 10 mm, l = 2 mm, d = 1 mm, N = 50 -> k = 25, L = -448216.3 nH "
                 "(negative: outside the formula's range); accurate: L = 69491.84 nH (69.49184 "
                 "µH) at low frequency, 69216.96 nH (69.21696 µH) at high frequency; classic "
                 "error -744.99 %\n"
                 "  electrical: copper, wire 5497.79 mm, R_dc = 0.12069 ohm, resonance below "
                 "27.2648 MHz (the wire's half wave)\n",
                 ""},
        PipeCase{"BothJson",
                 {"wire", "l=100", "d=1", "--format=json", "--method=both"},
                 "",
                 0,
                 R"({"structure":"Wire","inputs":{"l_mm":100.0,"d_mm":1.0},)"
                 R"("results":{"L_nH":99.92929},"guarded":false,)"
                 R"("accurate":{"low":{"L_nH":104.91970742154739},)"
                 R"("high":{"L_nH":99.92916594255026}},)"
                 R"("classic_error_percent":-4.756414950732248,"classic_outside_range":false,)"
                 R"("electrical":{"material":"copper","T_C":20.0,"wire_length_mm":100.0,)"
                 R"("R_dc_ohm":0.00219524059437097,"SRF_MHz":1498.96229,"SRF_estimate":true,)"
                 R"("SRF_bound":true}})"
                 "\n",
                 ""},
        // A zero the classic calculation guards is outside the accurate model: the classic
        // result stands, and the design counts as computed.
        PipeCase{"BothCsvSweepOutsideTheModel",
                 {"wire", "l=100", "d=0:1:1", "--format=csv"},
                 "",
                 0,
                 "structure,l_mm,d_mm,L_nH,guarded,failure,accurate_low_L_nH,accurate_high_L_nH,"
                 "classic_error_percent,classic_outside_range,accurate_failure,"
                 "electrical_material,electrical_T_C,electrical_wire_length_mm,"
                 "electrical_R_dc_ohm,electrical_C_pF,electrical_C_estimate,electrical_SRF_MHz,"
                 "electrical_SRF_estimate,electrical_SRF_bound,electrical_converged_up_to_Hz,"
                 "electrical_failure\n"
                 "Wire,100,1e-05,330.0878,true,,,,,false,the wire diameter d "
                 "must be greater than zero,copper,20,,,,,,,,,the wire diameter d must be "
                 "greater than zero\n"
                 "Wire,100,1,99.92929,false,,104.91970742154739,99.92916594255026,"
                 "-4.756414950732248,false,,copper,20,100,0.00219524059437097,,,1498.96229,true,"
                 "true,,\n",
                 ""},
        PipeCase{"BothCsvBatch",
                 {"stub", "--batch"},
                 "id,l,s,d\n1,100,10,1\n",
                 0,
                 "id,l,s,d,L_nH,guarded,failure,accurate_low_L_nH,accurate_high_L_nH,"
                 "classic_error_percent,classic_outside_range,accurate_failure,"
                 "electrical_material,electrical_T_C,electrical_wire_length_mm,"
                 "electrical_R_dc_ohm,electrical_C_pF,electrical_C_estimate,electrical_SRF_MHz,"
                 "electrical_SRF_estimate,electrical_SRF_bound,electrical_converged_up_to_Hz,"
                 "electrical_f_Hz,electrical_L_nH,electrical_R_ohm,electrical_X_ohm,electrical_Q,"
                 "electrical_skin_depth_mm,electrical_proximity_factor,electrical_L_apparent_nH,"
                 "electrical_Q_apparent,electrical_estimate,"
                 "electrical_classic_assumes_close_winding,electrical_failure\n"
                 "1,100,10,1,128.93655,false,,136.30594296976074,125.70344504032144,"
                 "-5.406506021764215,false,,copper,20,211,0.004631957654122747,"
                 "0.33082936283732306,true,749.481145,false,false,,,,,,,,,,,,,\n",
                 ""},
        // Alone, the accurate methods' failure is the design's.
        PipeCase{"AccurateJsonBatch",
                 {"wire", "--batch", "--format=json", "--method=accurate"},
                 "{\"l\":100,\"d\":1}\n{\"l\":0,\"d\":1}\n",
                 1,
                 R"({"l":100,"d":1,"accurate":{"low":{"L_nH":104.91970742154739},)"
                 R"("high":{"L_nH":99.92916594255026}},)"
                 R"("electrical":{"material":"copper","T_C":20.0,"wire_length_mm":100.0,)"
                 R"("R_dc_ohm":0.00219524059437097,"SRF_MHz":1498.96229,"SRF_estimate":true,)"
                 R"("SRF_bound":true}})"
                 "\n"
                 R"({"l":0,"d":1,"failure":"the wire length l must be )"
                 R"(greater than zero","electrical":{"material":"copper","T_C":20.0,)"
                 R"("failure":"the wire length l must be greater than zero"}})"
                 "\n",
                 ""},
        PipeCase{"AccurateFailure",
                 {"wire", "l=-1", "d=1", "--method", "accurate"},
                 "",
                 1,
                 "",
                 "tolm calc: Wire: l = -1 mm, d = 1 mm -> failed: the wire "
                 "length l must be greater than zero"}));

TEST(CalcCommandLine, HelpListsTheSubcommandAndItsUsage) {
  TemporaryDirectory directory;
  PipedResult result = runPiped({TOLM_BINARY, "--help"}, directory.path());
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.output.find("\n  calc "), std::string::npos) << result.output;
  result = runPiped({TOLM_BINARY, "calc", "--help"}, directory.path());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output.rfind("Usage: tolm calc ", 0), 0u) << result.output;
  result = runPiped({TOLM_BINARY, "calc", "wire", "--printer", "x"}, directory.path());
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.errors.rfind("tolm calc: --printer: unknown option\nUsage: tolm calc ", 0), 0u)
      << result.errors;
}

// A sanitizer keeps freed memory back for a while, so its figures are not the program's.
constexpr bool memoryIsMeasurable = !underAddressSanitizer;

// A million designs stream through: the program holds no more of them at the end than after a
// tenth as many (measured where a sanitizer does not hold freed memory back).
TEST(CalcBatchThroughAPipe, AMillionDesignsRunInBoundedMemory) {
  TemporaryDirectory directory;
  const auto batch = [&](int designs) {
    int written = -1;
    std::size_t lines = 0;
    std::string last;
    const PipedResult result = runPiped(
        {TOLM_BINARY, "calc", "coil1", "--batch"}, directory.path(),
        [&] {
          std::string block;
          if (written < 0) {
            block = "Di,d,N\n";
            written = 0;
          }
          for (; written < designs && block.size() < 60000; ++written)
            block += std::to_string(5 + written % 20) + ",0." + std::to_string(1 + written % 9) +
                     "," + std::to_string(1 + written % 97) + "\n";
          return block;
        },
        [&](std::string_view piece) {
          for (char c : piece) {
            if (c == '\n') {
              ++lines;
              last.clear();
            } else {
              last += c;
            }
          }
        });
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(lines, static_cast<std::size_t>(designs) + 1);
    return result.peakResidentKilobytes;
  };
  const long tenth = batch(100'000);
  const long million = batch(1'000'000);
  if (memoryIsMeasurable) {
    EXPECT_LT(million, tenth + 4096) << "kilobytes at most, after 100000 designs: " << tenth;
  }
}

}  // namespace
}  // namespace tolm::e2e
