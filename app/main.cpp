#include <unistd.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Calculator.h"
#include "app/CommandLine.h"
#include "app/ValuesFile.h"
#include "app/port/FileReplacement.h"
#include "cli/commands/CalcCommand.h"
#include "cli/commands/DesignCommand.h"
#include "cli/commands/SubcommandRun.h"
#include "cli/port/DescriptorInput.h"
#include "console/TextConsole.h"
#include "console/curses/TerminalPort.h"
#include "plot/plplot/PlplotRenderer.h"
#include "report/ReportPrinter.h"
#include "report/cups/CupsPrinterPort.h"
#include "report/cups/QueueQuery.h"
#include "report/port/DevicePrinterPort.h"
#include "report/port/SystemClock.h"
#include "structures/ExitStatus.h"
#include "structures/Failure.h"

int main(int argc, char** argv) {
  using tolm::CommandLine;
  const std::string programName =
      argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "tolm";
  const std::string_view defaultPrinter = tolm::DevicePrinterPort::defaultPath;
  const CommandLine line = tolm::parseCommandLine(
      std::vector<std::string_view>(argv + (argc > 0 ? 1 : 0), argv + argc), defaultPrinter);
  switch (line.action) {
    case CommandLine::Action::ShowHelp:
      std::cout << tolm::usageText(programName, defaultPrinter);
      return tolm::writtenStatus(programName, std::cout, std::cerr, tolm::ExitSuccess);
    case CommandLine::Action::ShowVersion:
      std::cout << "tolm " << TOLM_VERSION << '\n';
      return tolm::writtenStatus(programName, std::cout, std::cerr, tolm::ExitSuccess);
    case CommandLine::Action::Refuse:
      std::cerr << programName << ": " << line.error;
      if (line.usageAfterError)
        std::cerr << '\n' << tolm::usageText(programName, defaultPrinter);
      else
        std::cerr << " See '" << programName << " --help'.\n";
      return tolm::ExitRefused;
    case CommandLine::Action::RunCalc:
    case CommandLine::Action::RunDesign: {
      // A batch reads each row as it comes, so a program that waits for a row's answer gets it.
      tolm::DescriptorInput standardInput(STDIN_FILENO);
      std::istream in(&standardInput);
      tolm::PlplotRenderer renderer;
      tolm::RenamingFileReplacer files;
      tolm::PlotPort plots{renderer, [&](const std::string& path, std::string_view bytes) {
                             files.replaceContent(path, bytes);
                           }};
      if (line.action == CommandLine::Action::RunCalc)
        return tolm::runCalc(line.calc, in, std::cout, std::cerr, programName, &plots);
      return tolm::runDesign(line.design, tolm::inductanceMethods(), in, std::cout, std::cerr,
                             programName, &plots);
    }
    case CommandLine::Action::RunCalculator:
      break;
  }
  const std::optional<tolm::CupsDestination> spooled = tolm::cupsDestinationOf(line.printerPath);
  if (!spooled) {
    if (const auto unusable = tolm::DevicePrinterPort::unusablePath(line.printerPath)) {
      std::cerr << programName << ": --printer=" << line.printerPath << ": " << *unusable << '\n';
      return tolm::ExitRefused;
    }
  }
  if (spooled) {
    const auto missing = tolm::missingQueueMessage(*spooled, tolm::CupsPrinterPort::defaultTimeout);
    if (missing) {
      std::cerr << programName << ": " << *missing << '\n';
      return tolm::ExitRefused;
    }
  }

  try {
    tolm::TerminalPort terminal;
    tolm::TextConsole console(terminal);
    // Destroyed before the terminal is given back, so that an open print job is finished first.
    std::unique_ptr<tolm::PrinterPort> printerPort;
    if (spooled) {
      auto scheduler = std::make_unique<tolm::CupsPrinterPort>(*spooled);
      terminal.setDueWork(scheduler.get());
      printerPort = std::move(scheduler);
    } else {
      printerPort = std::make_unique<tolm::DevicePrinterPort>(line.printerPath);
    }
    tolm::SystemClock clock;
    tolm::RenamingFileReplacer files;
    tolm::ReportPrinter printer(*printerPort);
    tolm::Services services{console, printer, clock, tolm::valuesFileName, files};
    services.accurateLine = line.accurateLine;
    tolm::runCalculator(services);
  } catch (const tolm::ProgramEnd&) {
    return tolm::ExitSuccess;
  } catch (const tolm::TerminalRefused& refusal) {
    std::cerr << programName << ": " << refusal.what() << '\n';
    return tolm::ExitRefused;
  } catch (const std::exception& error) {
    // The terminal or the printer could not be set up; reported once the terminal has been
    // given back.
    std::cerr << programName << ": " << error.what() << '\n';
    return tolm::ExitFailure;
  }
}
