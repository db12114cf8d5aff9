#include "cli/commands/SubcommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tolm {
namespace {

struct DesignRun {
  int status = -1;
  std::string out, errors;
};

// A stand-in for the accurate methods: 10 % above the classic figure, so that the two differ.
const InductanceMethods methods{[](StructureId structure, const DesignValues& values) {
                                  return classicInductance(structure, values) * 1.1;
                                },
                                classicInductance};

// Parses the arguments after "tolm design" as the program's command line does, and runs them.
DesignRun design(std::vector<std::string> arguments, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, errors;
  DesignRun run;
  arguments.insert(arguments.begin(), "design");
  run.status = runSubcommandLine(std::move(arguments), methods, in, out, errors, "tolm");
  run.out = out.str();
  run.errors = errors.str();
  return run;
}

std::string firstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

TEST(DesignCommand, WritesATargetsSolutionAndItsDesignsInEachFormat) {
  struct Case {
    std::vector<std::string> arguments;
    std::string out;
  };
  const Case cases[] = {
      {{"coil1", "L=10uH", "Di=12", "d=0.8", "--method=classic", "--format=text-line"},
       "Cyl. coil 1: L = 10000 nH (10 µH), Di = 12 mm, d = .8 mm -> N = 62.53685 by the classic "
       "method\n"
       "  N = 62: L = 10896.38 nH accurate, 9905.798 nH classic, -.9420215 % from the target; "
       "wire 2493.168 mm, winding 49.6 mm long, 1 layer, 13.6 mm outer diameter\n"
       "  N = 63: L = 11089.41 nH accurate, 10081.28 nH classic, +.8128027 % from the target; "
       "wire 2533.38 mm, winding 50.4 mm long, 1 layer, 13.6 mm outer diameter\n"},
      // The accurate method by default; a continuous unknown gives one design.
      {{"wire", "L=100", "d=1", "--format=text-line"},
       "Wire: L = 100 nH, d = 1 mm -> l = 92.42329 mm by the accurate method\n"
       "  l = 92.42329 mm: L = 100 nH accurate, 90.9091 nH classic, +5.340576E-06 % from the "
       "target\n"},
      {{"2", "L=0.2uH", "l=100", "d=1", "--solve", "s", "--format=json", "--method=classic"},
       R"({"structure":"Stub","solve":"s","method":"classic","target_nH":200.0,)"
       R"("inputs":{"l_mm":100.0,"d_mm":1.0},"solution":{"s_mm":35.645153},"exact":true,)"
       R"("designs":[{"inputs":{"l_mm":100.0,"s_mm":35.645153,"d_mm":1.0},)"
       R"("L_nH":{"accurate":220.00000000000003,"classic":200.0},"error_percent":0.0}]})"
       "\n"},
      {{"loop", "L=1uH", "Di=50", "d=1", "--format=csv"},
       "structure,solve,method,target_nH,Di_mm,d_mm,solution_N,exact,design1_N,"
       "design1_accurate_L_nH,"
       "design1_classic_L_nH,design1_error_percent,design1_wire_length_mm,"
       "design1_winding_length_mm,design1_layers,design1_outer_diameter_mm,design1_note,"
       "design2_N,design2_accurate_L_nH,design2_classic_L_nH,design2_error_percent,"
       "design2_wire_length_mm,design2_winding_length_mm,design2_layers,"
       "design2_outer_diameter_mm,design2_note,failure\n"
       "Loop,N,accurate,1000,50,1,2.8543336,true,2,512.9256561279298,466.29605,-48.707436,323."
       "04504,"
       "1.4142135,,52.828426,,3,1097.8200744628907,998.01825,9.782007,487.56308,1.7320508,,"
       "53.4641,,\n"},
  };
  for (const Case& c : cases) {
    const DesignRun run = design(c.arguments);
    EXPECT_EQ(run.out, c.out) << c.arguments[0];
    EXPECT_EQ(run.errors, "") << c.arguments[0];
    EXPECT_EQ(run.status, 0) << c.arguments[0];
  }
}

TEST(DesignCommand, ATargetWithoutASolutionIsNamedWithStatusOne) {
  // Alone in text, its line is the error.
  DesignRun run = design({"coil1", "L=1", "Di=10", "d=1", "--method=classic"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.errors,
            "tolm design: Cyl. coil 1: L = 1 nH, Di = 10 mm, d = 1 mm -> no solution: the target "
            "needs fewer than 1 turn; 17.89549 nH at N = 1 is already more\n");

  run = design({"spiral", "L=1mH", "Do=20", "s=1", "d=1", "--format=json"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            R"({"structure":"Spiral","solve":"N","method":"accurate","target_nH":1000000.0,)"
            R"("inputs":{"Do_mm":20.0,"s_mm":1.0,"d_mm":1.0},"failure":"the inductance is not )"
            R"(monotonic in N: it peaks near 231.7795 nH at N = 4.556993, short of the target"})"
            "\n");

  // In a sweep the others go on.
  run = design({"coil1", "L=10:30:10", "Di=10", "d=1", "--method=classic", "--format=text-line"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(firstLine(run.out),
            "Cyl. coil 1: L = 10 nH, Di = 10 mm, d = 1 mm -> no solution: the target needs fewer "
            "than 1 turn; 17.89549 nH at N = 1 is already more");
  EXPECT_NE(run.out.find("L = 30 nH, Di = 10 mm, d = 1 mm -> N = 1.3"), std::string::npos);
  EXPECT_EQ(run.errors, "");
}

// A known input the model cannot describe is refused in the words calc uses for it.
TEST(DesignCommand, RefusesAKnownInputInTheModelsWords) {
  struct Case {
    std::vector<std::string> arguments;
    std::string reason;
  };
  const Case cases[] = {
      {{"coil1", "L=10uH", "Di=0", "d=1"}, "the former diameter Di must be greater than zero"},
      {{"spiral", "L=1uH", "Do=50", "s=-1", "d=1"}, "the wire spacing s must not be negative"},
      {{"stub", "L=100", "s=10", "d=0"}, "the wire diameter d must be greater than zero"},
  };
  for (const Case& c : cases) {
    const DesignRun run = design(c.arguments);
    EXPECT_EQ(run.status, 1) << c.reason;
    EXPECT_NE(run.errors.find("no solution: " + c.reason), std::string::npos) << run.errors;
  }
}

TEST(DesignCommand, BatchesAddTheSolutionToEachRow) {
  DesignRun run =
      design({"coil1", "--batch", "--method=classic"}, "id,L,Di,d\nA,10uH,12,0.8\nB,1,10,1\n");
  EXPECT_EQ(run.status, 1);
  std::istringstream rows(run.out);
  std::string header, a, b;
  std::getline(rows, header);
  std::getline(rows, a);
  std::getline(rows, b);
  EXPECT_EQ(header.substr(0, 60), "id,L,Di,d,solve,method,target_nH,solution_N,exact,design1_N,");
  EXPECT_EQ(a.substr(0, 49), "A,10uH,12,0.8,N,classic,10000,62.53685,true,62,10");
  EXPECT_EQ(b,
            "B,1,10,1,N,classic,1,,,,,,,,,,,,,,,,,,,,,the target needs fewer than 1 turn; "
            "17.89549 nH at N = 1 is already more");

  run = design({"coil2", "--batch", "--format=json", "--solve=Di", "--method=classic"},
               R"({"name":"choke","inputs":{"L":"250uH","l":10,"d":1,"N":100}})"
               "\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind(R"({"name":"choke","inputs":{"L":"250uH","l":10,"d":1,"N":100},)"
                          R"("solve":"Di","method":"classic","target_nH":250000.0,)"
                          R"("solution":{"Di_mm":)",
                          0),
            0u)
      << run.out;
}

TEST(DesignCommand, RefusesAnArgumentWithOneLineAndTheUsage) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  const Case cases[] = {
      {{}, "tolm design: no structure given (wire, stub, loop, spiral, coil1, coil2 or 1 to 6)"},
      {{"coil1", "Di=12", "d=1"}, "tolm design: no target given: L=TARGET, as in L=10uH"},
      {{"coil1", "L=1", "N=5"},
       "tolm design: N=5: N is the unknown here; another is solved for with --solve"},
      {{"coil1", "L=1", "Di=5", "--solve=Di"},
       "tolm design: Di=5: Di is the unknown here; another is solved for with --solve"},
      {{"coil1", "L=1", "l=5"}, "tolm design: l=5: a result of coil1, not an input (L, Di, d)"},
      {{"coil1", "L=1", "x=5"}, "tolm design: x=5: unknown field of coil1 (L, Di, d)"},
      {{"coil1", "L=10MH"},
       "tolm design: L=10MH: unknown unit: MH (pH, nH, uH, mH, H); did you mean mH? M is mega, m "
       "milli"},
      {{"coil1", "L=1", "--solve=d"}, "tolm design: --solve=d: coil1 is solved for N, Di"},
      {{"coil1", "L=1", "--method=exact"},
       "tolm design: --method=exact: unknown method (accurate or classic)"},
      {{"coil1", "L=1", "--format=xml"},
       "tolm design: --format=xml: unknown format (text, text-line, json or csv)"},
      {{"coil1", "L=1", "--colour"}, "tolm design: --colour: unknown option"},
      {{"coil1", "--batch", "L=1:2:1"},
       "tolm design: L=1:2:1: a value beside --batch is one value, not a range"},
  };
  for (const Case& c : cases) {
    const DesignRun run = design(c.arguments);
    EXPECT_EQ(run.status, 2) << c.error;
    EXPECT_EQ(run.out, "") << c.error;
    EXPECT_EQ(firstLine(run.errors), c.error);
    EXPECT_EQ(run.errors.substr(c.error.size() + 1, 24), "Usage: tolm design STRUC") << c.error;
  }
}

TEST(DesignCommand, HelpsWithExamplesThatRun) {
  const DesignRun run = design({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("Usage: tolm design STRUCTURE L=TARGET", 0), 0u);
  std::istringstream lines(run.out);
  int examples = 0;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("  tolm design ")) continue;
    std::istringstream words(line.substr(14));
    std::vector<std::string> arguments;
    for (std::string word; words >> word;) arguments.push_back(word);
    EXPECT_EQ(design(arguments).status, 0) << line;
    ++examples;
  }
  EXPECT_GE(examples, 5);
}

}  // namespace
}  // namespace tolm
