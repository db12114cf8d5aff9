#include "cli/commands/SubcommandRun.h"

#include "cli/args/UsageError.h"
#include "structures/Failure.h"

namespace tolm {

ExitStatus writtenStatus(const std::string& command, std::ostream& out, std::ostream& errors,
                         ExitStatus status) {
  out.flush();
  if (out.good()) return status;
  errors << command << ": the output could not be written\n";
  return ExitFailure;
}

ExitStatus runSubcommand(const std::string& command, const std::string& synopsis, std::ostream& out,
                         std::ostream& errors, const std::function<ExitStatus()>& work) {
  try {
    return writtenStatus(command, out, errors, work());
  } catch (const UsageError& error) {
    out.flush();
    errors << command << ": " << error.what();
    if (error.usage() == UsageError::Usage::Hinted)
      errors << " See '" << command << " --help'.\n";
    else
      errors << '\n' << synopsis;
    return ExitRefused;
  } catch (const Failure& failure) {
    out.flush();
    errors << command << ": " << failureText(failure, FailureWording::ForUsers) << '\n';
    return ExitFailure;
  }
}

}  // namespace tolm
