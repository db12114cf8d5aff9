#include "cli/commands/CalcCommand.h"
#include "cli/commands/SubcommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tolm {
namespace {

struct CalcRun {
  int status = -1;
  std::string out, errors;
};

// Parses the arguments after "tolm calc" as the program's command line does, and runs them.
CalcRun calc(std::vector<std::string> arguments, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, errors;
  CalcRun run;
  arguments.insert(arguments.begin(), "calc");
  run.status =
      runSubcommandLine(std::move(arguments), inductanceMethods(), in, out, errors, "tolm");
  run.out = out.str();
  run.errors = errors.str();
  return run;
}

// The classic calculation alone: the output the command gave before the accurate methods.
CalcRun classicCalc(std::vector<std::string> arguments, const std::string& input = "") {
  arguments.push_back("--method=classic");
  return calc(std::move(arguments), input);
}

std::string firstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

TEST(CalcCommand, WritesADesignInEachFormat) {
  struct Case {
    std::vector<std::string> arguments;
    std::string out;
  };
  const Case cases[] = {
      // Text for people: a block a design; text-line the one line scripts grep.
      {{"wire", "l=100", "d=1"}, "Wire: l = 100 mm, d = 1 mm\n  classic:  L = 99.9293 nH\n"},
      {{"2", "l=10cm", "s=10", "d=1", "--format=text-line"},
       "Stub: l = 100 mm, s = 10 mm, d = 1 mm -> L = 128.9366 nH\n"},
      {{"loop", "Di=50", "d=0.5", "N=4"},
       "Loop: Di = 50 mm, d = 0.5 mm, N = 4\n  classic:  t = 1 mm, L = 2.02409 µH (2024.09 nH)\n"},
      {{"coil1", "Di=10", "d=1", "N=20", "--format=text-line"},
       "Cyl. coil 1: Di = 10 mm, d = 1 mm, N = 20 -> L = 1606.942 nH (1.606942 µH), l = 20 mm\n"},
      {{"coil1", "N=30", "d=1", "Di=10", "--format=json"},
       R"({"structure":"Cyl. coil 1","inputs":{"Di_mm":10.0,"d_mm":1.0,"N":30.0},)"
       R"("results":{"L_nH":2567.6138,"l_mm":30.0},"guarded":false})"
       "\n"},
      {{"coil2", "Di=1in", "l=20", "d=0.5", "N=120", "--format", "csv"},
       "structure,Di_mm,l_mm,d_mm,N,k,L_nH,guarded,failure\n"
       "Cyl. coil 2,25.4,20,0.5,120,3,303900.34,false,\n"},
      // A zero the calculation replaces is stored, and the result is marked.
      {{"wire", "l=100", "--format=text-line"},
       "Wire: l = 100 mm, d = .00001 mm -> L = 330.0878 nH (not meaningful: d holds the "
       "guard value .00001)\n"},
      {{"stub", "l=100", "--format=json"},
       R"({"structure":"Stub","inputs":{"l_mm":100.0,"s_mm":1e-05,"d_mm":1e-05},)"
       R"("results":{"L_nH":52.678314},"guarded":true})"
       "\n"},
  };
  for (const Case& c : cases) {
    const CalcRun run = classicCalc(c.arguments);
    EXPECT_EQ(run.out, c.out) << c.arguments[0];
    EXPECT_EQ(run.errors, "") << c.arguments[0];
    EXPECT_EQ(run.status, 0) << c.arguments[0];
  }
}

TEST(CalcCommand, UnitsAndGaugesAreConvertedBeforeTheValueIsStored) {
  const CalcRun run = classicCalc({"loop", "Di=0.05m", "d=22awg", "N=4", "--format=csv"});
  EXPECT_EQ(run.out,
            "structure,Di_mm,d_mm,N,t_mm,L_nH,guarded,failure\n"
            "Loop,50,0.6438033,4,1.2876066,1907.7834,false,\n");
}

// The accurate methods take each value as written, in double precision: one turn more than
// single precision holds still counts, while the classic figure, from the stored float, cannot
// tell them apart.
TEST(CalcCommand, TheAccurateMethodsTakeTheValuesAsWritten) {
  const auto accurateLine = [](const char* turns) {
    return calc({"loop", "Di=50", "d=1", turns, "--method=accurate", "--format=csv"}).out;
  };
  EXPECT_NE(accurateLine("N=16777217"), accurateLine("N=16777216"));
  const auto classicLine = [](const char* turns) {
    return calc({"loop", "Di=50", "d=1", turns, "--method=classic", "--format=csv"}).out;
  };
  EXPECT_EQ(classicLine("N=16777217"), classicLine("N=16777216"));
}

TEST(CalcCommand, SweepsEveryCombinationInTheOrderOfTheRanges) {
  const CalcRun run = calc({"coil1", "N=10:20:10", "d=1", "Di=5:15:5", "--format=csv"});
  EXPECT_EQ(run.status, 0);
  std::istringstream lines(run.out);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);)
    rows.push_back(line.substr(0, line.find(",L")));
  ASSERT_EQ(rows.size(), 7u);
  const std::vector<std::string> designs = {"Cyl. coil 1,5,1,10",  "Cyl. coil 1,10,1,10",
                                            "Cyl. coil 1,15,1,10", "Cyl. coil 1,5,1,20",
                                            "Cyl. coil 1,10,1,20", "Cyl. coil 1,15,1,20"};
  for (std::size_t i = 0; i < designs.size(); ++i)
    EXPECT_EQ(rows[i + 1].substr(0, designs[i].size()), designs[i]) << i;
}

TEST(CalcCommand, AFailedDesignIsNamedInWordsWithStatusOne) {
  // Alone in text, its line is the error.
  CalcRun run = classicCalc({"wire", "l=0", "d=1"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.errors,
            "tolm calc: Wire: l = 0 mm, d = 1 mm -> failed: the wire length l must be greater than "
            "zero\n");

  run = classicCalc({"spiral", "Do=10", "s=1", "d=1", "N=10"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors,
            "tolm calc: Spiral: Do = 10 mm, s = 1 mm, d = 1 mm, N = 10 -> failed: the winding "
            "does not fit inside Do: Di would be -28 mm\n");

  run = classicCalc({"coil1", "Di=1e30", "d=1e30", "N=1e30", "--format=json"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(
      run.out,
      R"({"structure":"Cyl. coil 1","inputs":{"Di_mm":1e+30,"d_mm":1e+30,"N":1e+30},)"
      R"("guarded":false,"failure":"the result is beyond 3.4E+38, the largest single-precision number"})"
      "\n");

  // In a sweep the others go on.
  run = classicCalc({"wire", "l=-1:1:1", "d=1", "--format=csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "structure,l_mm,d_mm,L_nH,guarded,failure\n"
            "Wire,-1,1,,false,the wire length l must be greater than zero\n"
            "Wire,0,1,,false,the wire length l must be greater than zero\n"
            "Wire,1,1,0.17725888,false,\n");
  EXPECT_EQ(run.errors, "");
}

// The classic results, the accurate ones and the comparison, each in its place whatever the
// other gave.
TEST(CalcMethods, EachNamesWhatItGaveAndTheStatusFollowsTheDesignsMethod) {
  struct Case {
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string out, errors;
  };
  const Case cases[] = {
      // The classic result overflows single precision, the accurate one does not.
      {{"coil1", "Di=1e20", "d=1", "N=1e10"},
       "",
       1,
       "",
       "tolm calc: Cyl. coil 1: Di = 1E+20 mm, d = 1 mm, N = 1E+10 -> failed: the result is beyond "
       "3.4E+38, the largest single-precision number; accurate: "
       "L = 1.502444E+41 nH (1.502444E+38 µH) at low frequency, 1.502444E+41 nH (1.502444E+38 "
       "µH) at high frequency\n"
       "  electrical: failed: the number of turns N must be at most 1E+9\n"},
      // A guard value stands in for l = 0: both notes, and the accurate model refuses the zero.
      {{"coil2", "Di=10", "d=1", "N=50", "--format=text-line"},
       "",
       0,
       "Cyl. coil 2: Di = 10 mm, l = .00001 mm, d = 1 mm, N = 50 -> k = 5000000, L = "
       "-3.534307E+21 nH (not meaningful: l holds the guard value .00001; negative: outside the "
       "formula's range); accurate failed: the coil length l must be greater "
       "than zero\n",
       ""},
      {{"loop", "Di=50", "d=1", "N=4", "--method=accurate", "--format=text-line"},
       "",
       0,
       "Loop: Di = 50 mm, d = 1 mm, N = 4 -> accurate: L = 1875.973 nH at low frequency, "
       "1843.301 nH at high frequency\n"
       "  electrical: copper, wire 659.734 mm, R_dc = 0.0144828 ohm, resonance below 227.207 MHz "
       "(the wire's half wave)\n",
       ""},
      // Alone, the accurate methods take the inputs as given, and their failure is the design's.
      {{"wire", "l=100", "--method=accurate"},
       "",
       1,
       "",
       "tolm calc: Wire: l = 100 mm, d = 0 mm -> failed: the wire diameter d "
       "must be greater than zero\n"},
      {{"coil1", "Di=10", "d=1", "N=0", "--method=accurate", "--format=csv"},
       "",
       1,
       "structure,Di_mm,d_mm,N,accurate_low_L_nH,accurate_high_L_nH,failure,electrical_material,"
       "electrical_T_C,electrical_wire_length_mm,electrical_R_dc_ohm,electrical_C_pF,"
       "electrical_C_estimate,electrical_SRF_MHz,electrical_SRF_estimate,electrical_SRF_bound,"
       "electrical_converged_up_to_Hz,electrical_failure\n"
       "Cyl. coil 1,10,1,0,,,the number of turns N must be greater than zero,copper,20,,,,,,,,,"
       "the number of turns N must be greater than zero\n",
       ""},
      {{"wire", "--batch", "--method=accurate"},
       "l,d\n100,x\n",
       2,
       "l,d,accurate_low_L_nH,accurate_high_L_nH,failure,electrical_material,electrical_T_C,"
       "electrical_wire_length_mm,electrical_R_dc_ohm,electrical_C_pF,electrical_C_estimate,"
       "electrical_SRF_MHz,electrical_SRF_estimate,electrical_SRF_bound,"
       "electrical_converged_up_to_Hz,electrical_f_Hz,electrical_L_nH,electrical_R_ohm,"
       "electrical_X_ohm,electrical_Q,electrical_skin_depth_mm,electrical_proximity_factor,"
       "electrical_L_apparent_nH,electrical_Q_apparent,electrical_estimate,"
       "electrical_classic_assumes_close_winding,electrical_failure\n"
       "100,x,,,line 2: d=x: not a number,,,,,,,,,,,,,,,,,,,,,,\n",
       "tolm calc: line 2: d=x: not a number\n"},
  };
  for (const Case& c : cases) {
    const CalcRun run = calc(c.arguments, c.input);
    EXPECT_EQ(run.status, c.status) << c.arguments[0];
    EXPECT_EQ(run.out, c.out) << c.arguments[0];
    EXPECT_EQ(run.errors, c.errors) << c.arguments[0];
  }
}

TEST(CalcCommand, AnOutputThatCannotBeWrittenIsAFailure) {
  CalcRequest request;
  request.arguments = {"wire", "l=100", "d=1"};
  std::istringstream in;
  std::ostringstream out, errors;
  out.setstate(std::ios::badbit);
  EXPECT_EQ(runCalc(request, in, out, errors, "tolm"), 1);
  EXPECT_EQ(errors.str(), "tolm calc: the output could not be written\n");
}

TEST(CalcCommand, RefusesAnArgumentWithOneLineAndTheUsage) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  const Case cases[] = {
      {{}, "tolm calc: no structure given (wire, stub, loop, spiral, coil1, coil2 or 1 to 6)"},
      {{"wire", "x=1"}, "tolm calc: x=1: unknown field of wire (l, d)"},
      {{"wire", "D=1"}, "tolm calc: D=1: unknown field of wire (l, d)"},
      {{"wire", "L=1"}, "tolm calc: L=1: a result of wire, not an input (l, d)"},
      {{"wire", "l"}, "tolm calc: l: not NAME=VALUE"},
      {{"wire", "l=1", "l=2"}, "tolm calc: l=2: l is given twice"},
      {{"wire", "l=abc"}, "tolm calc: l=abc: not a number"},
      {{"wire", "l=1ft"}, "tolm calc: l=1ft: unknown unit: ft (mm, cm, m, in, mil)"},
      {{"coil1", "N=4mm"}, "tolm calc: N=4mm: takes no unit"},
      {{"wire", "l=1e39"}, "tolm calc: l=1e39: too large"},
      {{"wire", "l=1:2:3:4"}, "tolm calc: l=1:2:3:4: a range is START:STOP or START:STOP:STEP"},
      {{"coil1", "Di=1:1000:1", "N=1:1000:1", "d=1:2:1"},
       "tolm calc: d=1:2:1: more than 1000000 designs in one command"},
      {{"wire", "--colour"}, "tolm calc: --colour: unknown option"},
      {{"wire", "--format=xml"},
       "tolm calc: --format=xml: unknown format (text, text-line, json or csv)"},
      {{"wire", "--method=fast"},
       "tolm calc: --method=fast: unknown method (classic, accurate or both)"},
      {{"wire", "--batch", "--format=text"},
       "tolm calc: --format=text: a batch reads and writes csv or json"},
      {{"wire", "--batch", "l=1:2:1"},
       "tolm calc: l=1:2:1: a value beside --batch is one value, not a range"},
      {{"wire", "--batch", "x=1"}, "tolm calc: x=1: unknown field of wire (l, d)"},
  };
  for (const Case& c : cases) {
    const CalcRun run = calc(c.arguments);
    EXPECT_EQ(run.status, 2) << c.error;
    EXPECT_EQ(run.out, "") << c.error;
    EXPECT_EQ(firstLine(run.errors), c.error);
    EXPECT_EQ(run.errors.substr(c.error.size() + 1, 22), "Usage: tolm calc STRUC") << c.error;
  }
}

// A structure it does not know is named in one line, with the one meant where it is near one.
TEST(CalcCommand, NamesAnUnknownStructureInOneLine) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"7"},
       "tolm calc: unknown structure '7' (wire, stub, loop, spiral, coil1, coil2 or 1 to 6). See "
       "'tolm calc --help'.\n"},
      {{"Wire", "l=1"},
       "tolm calc: unknown structure 'Wire'; did you mean 'wire'? See 'tolm calc --help'.\n"},
      {{"coil", "--batch"},
       "tolm calc: unknown structure 'coil'; did you mean 'coil1'? See 'tolm calc --help'.\n"},
  };
  for (const auto& [arguments, errors] : cases) {
    const CalcRun run = calc(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, errors);
  }
}

TEST(CalcCommand, HelpShowsAnExampleForEachStructure) {
  const CalcRun run = calc({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("Usage: tolm calc STRUCTURE NAME=VALUE...", 0), 0u);
  for (const char* example : {"calc wire ", "calc stub ", "calc loop ", "calc spiral ",
                              "calc coil1 ", "calc coil2 ", "coil1 --batch"})
    EXPECT_NE(run.out.find(example), std::string::npos) << example;
  // Each example runs.
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    const auto start = line.find("  tolm calc ");
    if (start != 0) continue;
    std::istringstream words(line.substr(start + 12));
    std::vector<std::string> arguments;
    for (std::string word; words >> word;) arguments.push_back(word);
    EXPECT_EQ(calc(arguments).status, 0) << line;
  }
}

TEST(CalcBatch, CsvRowsKeepTheirColumnsAndGetTheResults) {
  // Columns named by symbol or key, in any order, with units, quotes and columns of their own.
  CalcRun run = classicCalc({"coil1", "--batch"},
                            "name,N,Di_mm,d\r\n"
                            "a,20,10,1\r\n"
                            "\"b, quoted\",5,1cm,22awg\n"
                            "\n"
                            "c,0,0,1\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "name,N,Di_mm,d,L_nH,l_mm,guarded,failure\n"
            "a,20,10,1,1606.942,20,false,\n"
            "\"b, quoted\",5,1cm,22awg,318.77505,3.2190166,false,\n"
            "c,0,0,1,,,false,the former diameter Di must be greater than zero\n");
  EXPECT_EQ(run.errors, "");

  // Result columns already there are written over in place; a field no column gives is given
  // beside the batch.
  run = classicCalc({"wire", "--batch", "d=0"}, "L_nH,l,failure\nold,100,old\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "L_nH,l,failure,guarded\n330.0878,100,,true\n");
  EXPECT_EQ(run.errors, "");
}

// A value beside the batch fills every row; a column of the same name stands in for it, which is
// said once. An empty cell is a malformed row.
TEST(CalcBatch, ValuesBesideTheBatchAndEmptyCells) {
  CalcRun run = classicCalc({"coil1", "--batch", "d=1", "N=20"}, "Di\n10\n12\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Di,L_nH,l_mm,guarded,failure\n10,1606.942,20,false,\n12,2232.0044,20,false,\n");
  EXPECT_EQ(run.errors, "");

  run = classicCalc({"coil1", "--batch", "d=0.5"}, "Di,d,N\n10,1,20\n10,,20\n10, ,20\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out,
            "Di,d,N,L_nH,l_mm,guarded,failure\n10,1,20,1606.942,20,false,\n"
            "10,,20,,,,line 3: d is empty\n10, ,20,,,,line 4: d is empty\n");
  EXPECT_EQ(run.errors,
            "tolm calc: the column d stands in for d=0.5 given beside --batch\n"
            "tolm calc: line 3: d is empty\ntolm calc: line 4: d is empty\n");

  run = classicCalc({"coil1", "--batch", "--format=json", "N=20"}, R"({"Di":10,"d":1})"
                                                                   "\n"
                                                                   R"({"Di":10,"d":1,"N":5})"
                                                                   "\n"
                                                                   R"({"Di":10,"d":1,"N":5})"
                                                                   "\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "tolm calc: the key N stands in for N=20 given beside --batch\n");
}

TEST(CalcBatch, AMalformedLineIsNamedByNumberAndTheBatchGoesOn) {
  const CalcRun run = classicCalc({"wire", "--batch"},
                                  "l,d\n"
                                  "100,1\n"
                                  "100,abc\n"
                                  "100\n"
                                  "\"100,1\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out,
            "l,d,L_nH,guarded,failure\n"
            "100,1,99.92929,false,\n"
            "100,abc,,,line 3: d=abc: not a number\n"
            "100,,,line 4: 1 fields where the header has 2\n"
            "\"100,1\n,,,line 5: a quoted field is not closed\n");
  EXPECT_EQ(run.errors,
            "tolm calc: line 3: d=abc: not a number\n"
            "tolm calc: line 4: 1 fields where the header has 2\n"
            "tolm calc: line 5: a quoted field is not closed\n");
}

TEST(CalcBatch, RefusesAnInputWithoutAUsableHeader) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "tolm calc: the input has no header row"},
      {"10,1,20\n",
       "tolm calc: line 1: no column gives Di, d, N (the fields of coil1: Di, d, N); not fields: "
       "`10`, `1`, `20`"},
      {"\xEF\xBB\xBF"
       "DI,d,N\n",
       "tolm calc: line 1: column `DI` is not a field of coil1; did you mean `Di`?"},
      {"Di,d,n\n", "tolm calc: line 1: column `n` is not a field of coil1; did you mean `N`?"},
      {"id,Di,d\n",
       "tolm calc: line 1: no column gives N (the fields of coil1: Di, d, N); not "
       "fields: `id`"},
      {"Dii,d,turns\n",
       "tolm calc: line 1: no column gives Di, N (the fields of coil1: Di, d, N); not fields: "
       "`Dii` (did you mean `Di`?), `turns`"},
      {"Di,d,Di\n", "tolm calc: line 1: the column Di is named twice"},
      {"\"Di,d\n", "tolm calc: line 1: a quoted field is not closed"},
  };
  for (const auto& [input, error] : cases) {
    const CalcRun run = calc({"coil1", "--batch"}, input);
    EXPECT_EQ(run.status, 2) << input;
    EXPECT_EQ(firstLine(run.errors), error) << input;
  }
}

TEST(CalcBatch, JsonLinesGetTheirResultsInTheSameObject) {
  const CalcRun run = classicCalc({"coil1", "--batch", "--format=json"},
                                  R"({"tag":"a","Di":10,"d":"1mm","N":20})"
                                  "\n"
                                  R"({"inputs":{"Di_mm":10,"d_mm":1,"N":30},"results":{"L_nH":1}})"
                                  "\n\n"
                                  "[1]\n"
                                  "{\"Di\":\n"
                                  R"({"Di":true})"
                                  "\n"
                                  R"({"Di":10,"N":20})"
                                  "\n"
                                  R"({"di":10,"d":1,"N":20})"
                                  "\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(
      run.out,
      R"({"tag":"a","Di":10,"d":"1mm","N":20,"results":{"L_nH":1606.942,"l_mm":20.0},)"
      R"("guarded":false})"
      "\n"
      R"({"inputs":{"Di_mm":10,"d_mm":1,"N":30},"results":{"L_nH":2567.6138,"l_mm":30.0},)"
      R"("guarded":false})"
      "\n"
      R"({"failure":"line 4: not a JSON object"})"
      "\n"
      R"({"failure":"line 5: not JSON"})"
      "\n"
      R"({"Di":true,"failure":"line 6: Di=true: not a number"})"
      "\n"
      R"j({"Di":10,"N":20,"failure":"line 7: no key gives d (the fields of coil1: Di, d, N)"})j"
      "\n"
      R"({"di":10,"d":1,"N":20,"failure":"line 8: key `di` is not a field of coil1; did you )"
      R"(mean `Di`?"})"
      "\n");
  EXPECT_EQ(run.errors,
            "tolm calc: line 4: not a JSON object\n"
            "tolm calc: line 5: not JSON\n"
            "tolm calc: line 6: Di=true: not a number\n"
            "tolm calc: line 7: no key gives d (the fields of coil1: Di, d, N)\n"
            "tolm calc: line 8: key `di` is not a field of coil1; did you mean `Di`?\n");
}

}  // namespace
}  // namespace tolm
