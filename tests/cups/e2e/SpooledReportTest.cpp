#include <signal.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/MainScreenLayout.h"
#include "tests/e2e/PipedCommand.h"
#include "tests/e2e/TerminalSession.h"
#include "tests/support/PrivateScheduler.h"

namespace tolm::e2e {
namespace {

using namespace std::chrono_literals;
using testing::PrivateScheduler;

using Wait = testing::PseudoTerminal::Wait;

// Polls the condition until it holds; false when the time runs out.
bool eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
}

// The report with the date and time of its heading blanked, so that two runs compare.
std::string withoutClock(std::string report) {
  for (std::string label : {"Date: ", "Time: "}) {
    for (auto at = report.find(label); at != std::string::npos; at = report.find(label, at + 1)) {
      for (auto i = at + label.size(); i < report.size() && report[i] != ' ' && report[i] != '\r';
           ++i)
        report[i] = 'x';
    }
  }
  return report;
}

// Whether a raw PBM picture has any black pixel.
bool inked(const std::string& picture) {
  const auto size = picture.find('\n', picture.find('\n') + 1);
  return size != std::string::npos &&
         picture.find_first_not_of('\0', size + 1) != std::string::npos;
}

class SpooledReport : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PrivateScheduler::installed()) GTEST_SKIP() << "cupsd is not installed";
    scheduler.emplace();
    scheduler->addRawQueue("lab");
    // The program inherits the test's environment.
    setenv("CUPS_SERVER", scheduler->server().c_str(), 1);
    unsetenv("LPDEST");
    unsetenv("PRINTER");
  }

  // The calculator, fresh, sending its report to the queue; shown once the main screen is.
  std::unique_ptr<TerminalSession> startOn(const std::string& queue) {
    auto session = std::make_unique<TerminalSession>(TerminalSession::Options{
        .directory = directory.path(), .arguments = {"--printer=cups:" + queue}});
    EXPECT_TRUE(session->waitFor([](const auto& rows) { return rows == freshMainScreen(); }));
    return session;
  }

  // What a printer device receives for the keys: the same program printing to a file.
  std::string deviceBytes(const std::string& keys) {
    TemporaryDirectory elsewhere;
    const auto file = elsewhere.path() / "printer";
    TerminalSession device(
        {.directory = elsewhere.path(), .arguments = {"--printer=" + file.string()}});
    EXPECT_TRUE(device.waitFor([](const auto& rows) { return rows == freshMainScreen(); }));
    device.send(keys + "<F7>");
    EXPECT_TRUE(device.waitForExit());
    return readFile(file);
  }

  std::optional<PrivateScheduler> scheduler;
  TemporaryDirectory directory;
};

TEST_F(SpooledReport, PrintoutsInQuickSuccessionShareAJobThatEndsAfterTenIdleSeconds) {
  const std::string first = "1<F5><F6> 2<F6> 4<F6> 6<F6>";
  const std::string device = withoutClock(deviceBytes(first + "<F6>"));
  auto session = startOn("lab");

  session->send(first);
  // The job is open: the program waits for a key until the job's time is up.
  EXPECT_TRUE(eventually([&] { return session->wait() == Wait::ForInputUntilATime; }));
  ASSERT_TRUE(scheduler->waitForDelivered("lab", 1));
  EXPECT_FALSE(session->exited());
  // Finished: the program waits for a key with no time limit, so it never wakes on its own.
  EXPECT_TRUE(eventually([&] { return session->wait() == Wait::ForInput; }));

  session->send("<F6>");  // after the pause, a second job
  ASSERT_TRUE(scheduler->waitForDelivered("lab", 2));
  session->send("<F7>");
  ASSERT_TRUE(session->waitForExit());
  EXPECT_EQ(session->exitStatus(), 0);

  const auto jobs = scheduler->delivered("lab");
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(withoutClock(jobs[0] + jobs[1]), device);
  EXPECT_TRUE(jobs[1].starts_with("-----")) << jobs[1];
}

TEST_F(SpooledReport, EveryWayOutFinishesTheOpenJobFirst) {
  struct Ending {
    const char* what;
    std::function<void(TerminalSession&)> end;
  };
  const auto signal = [](int number) {
    return [number](TerminalSession& s) { ASSERT_EQ(kill(s.processId(), number), 0); };
  };
  const Ending endings[] = {
      {"F7", [](TerminalSession& s) { s.send("<F7>"); }},
      {"Ctrl+C at a prompt",
       [](TerminalSession& s) {
         // Keys typed during the message's pause are dropped: the space comes once it is over.
         s.send("l<C-c>");
         ASSERT_TRUE(s.waitForText(13, 1, "Hit any key to return to system"));
         s.send(" ");
       }},
      {"SIGTERM", signal(SIGTERM)},
      {"SIGHUP", signal(SIGHUP)},
      {"SIGINT", signal(SIGINT)},
  };
  std::size_t printed = 0;
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.what);
    auto session = startOn("lab");
    session->send("1<F6>");
    ASSERT_TRUE(eventually([&] { return session->wait() == Wait::ForInputUntilATime; }));
    ending.end(*session);
    ASSERT_TRUE(session->waitForExit());
    EXPECT_EQ(session->exitStatus(), 0);
    // Well before the job's ten seconds could have run out, had the program lived on.
    EXPECT_TRUE(scheduler->waitForDelivered("lab", ++printed, 5s));
  }
  for (const auto& job : scheduler->delivered("lab"))
    EXPECT_NE(job.find("Straight wire"), std::string::npos) << job;
}

TEST_F(SpooledReport, AQueueWithADriverGetsThePrintedDocumentOfTheReport) {
  if (!PrivateScheduler::postScriptToolsInstalled())
    GTEST_SKIP() << "the PostScript driver's tools are not installed";
  scheduler->addPostScriptQueue("laser");
  const std::string keys = "1<F6> 6<F6>";
  TemporaryDirectory reference;
  writeFile(reference.path() / "report.txt", deviceBytes(keys));
  auto session = startOn("laser");
  session->send(keys + "<F7>");
  ASSERT_TRUE(session->waitForExit());
  ASSERT_TRUE(scheduler->waitForDelivered("laser", 1));
  // The same bytes as a text file through lp, as a user would print them.
  scheduler->submitText("laser", reference.path() / "report.txt");
  ASSERT_TRUE(scheduler->waitForDelivered("laser", 2));

  // The filters set the text in a font they embed by glyph number, without the table that maps
  // glyphs back to characters, so ps2ascii cannot read the words back; the pages are compared as
  // Ghostscript draws them instead.
  const auto documents = scheduler->delivered("laser");
  std::vector<std::string> pages;
  for (std::size_t i = 0; i < documents.size(); ++i) {
    EXPECT_TRUE(documents[i].starts_with("%!PS-Adobe")) << documents[i].substr(0, 40);
    const auto document = reference.path() / ("job" + std::to_string(i) + ".ps");
    const auto picture = reference.path() / ("job" + std::to_string(i) + ".pbm");
    writeFile(document, documents[i]);
    auto drawn = runPiped({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pbmraw", "-r50",
                           "-sOutputFile=" + picture.string(), document.string()},
                          reference.path());
    ASSERT_EQ(drawn.status, 0) << drawn.output;
    pages.push_back(readFile(picture));
  }
  EXPECT_TRUE(inked(pages[0]));
  EXPECT_EQ(pages[0], pages[1]);
}

TEST_F(SpooledReport, AQueueTheSchedulerDoesNotKnowIsRefusedBeforeTheScreenStarts) {
  const auto refused =
      runPiped({"sh", "-c", std::string(TOLM_BINARY) + " --printer=cups:nosuch </dev/null 2>&1"},
               directory.path());
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.output, "tolm: nosuch: The printer or class does not exist.\n");
}

TEST_F(SpooledReport, AFailedPrintoutBringsBackTheMainScreenAndTheNextOneTriesAgain) {
  struct Case {
    const char* what;
    std::function<void(PrivateScheduler&)> before, after;
  };
  const Case cases[] = {
      {"a scheduler not running", [](PrivateScheduler& s) { s.stop(); },
       [](PrivateScheduler& s) { s.start(); }},
      {"a queue that rejects jobs", [](PrivateScheduler& s) { s.rejectJobs("lab"); },
       [](PrivateScheduler&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.before(*scheduler);
    auto session = startOn("lab");
    session->send("1");
    ASSERT_TRUE(
        session->waitFor([](const auto& rows) { return selectionShown(rows) == "panel 1"; }));
    session->send("<F6>");
    EXPECT_TRUE(session->waitFor([](const auto& rows) { return rows == freshMainScreen(); }));
    EXPECT_FALSE(session->exited());
    c.after(*scheduler);
  }
  // A printout after the failures, once the scheduler takes jobs again.
  scheduler->addRawQueue("spare");
  auto session = startOn("spare");
  session->send("1<F6><F7>");
  ASSERT_TRUE(session->waitForExit());
  EXPECT_TRUE(scheduler->waitForDelivered("spare", 1));
  EXPECT_TRUE(scheduler->delivered("lab").empty());
}

TEST_F(SpooledReport, ASchedulerThatAnswersNothingFailsThePrintoutAfterThirtySeconds) {
  auto session = startOn("lab");
  scheduler->freeze();
  session->send("1");
  ASSERT_TRUE(session->waitFor([](const auto& rows) { return selectionShown(rows) == "panel 1"; }));
  const auto sent = std::chrono::steady_clock::now();
  session->send("<F6>");
  ASSERT_TRUE(
      session->waitFor([](const auto& rows) { return selectionShown(rows) == "menu"; }, 90s));
  EXPECT_GE(std::chrono::steady_clock::now() - sent, 30s);
  EXPECT_EQ(session->screen(), freshMainScreen());

  scheduler->thaw();
  session->send("1<F6><F7>");
  ASSERT_TRUE(session->waitForExit());
  EXPECT_EQ(session->exitStatus(), 0);
  ASSERT_TRUE(scheduler->waitForDelivered("lab", 1));
  EXPECT_NE(scheduler->delivered("lab")[0].find("Straight wire"), std::string::npos);
}

}  // namespace
}  // namespace tolm::e2e
