#include "cli/commands/SubcommandRun.h"

#include "cli/args/UsageError.h"
#include "structures/Failure.h"

namespace tolm {

ExitStatus runSubcommand(const std::string& command, const std::string& synopsis, std::ostream& out,
                         std::ostream& errors, const std::function<ExitStatus()>& work) {
  try {
    const ExitStatus status = work();
    if (!out.good()) {
      errors << command << ": the output could not be written\n";
      return ExitFailure;
    }
    return status;
  } catch (const UsageError& error) {
    out.flush();
    errors << command << ": " << error.what() << '\n' << synopsis;
    return ExitRefused;
  } catch (const Failure& failure) {
    out.flush();
    errors << command << ": " << failureText(failure, FailureWording::WithKind) << '\n';
    return ExitFailure;
  }
}

}  // namespace tolm
