#include "cli/SubcommandRun.h"

#include "cli/UsageError.h"

namespace tolm {

int writtenStatus(const std::string& command, std::ostream& out, std::ostream& errors, int status) {
  out.flush();
  if (out.good()) return status;
  errors << command << ": the output could not be written\n";
  return failedStatus;
}

int runSubcommand(const std::string& command, const std::string& synopsis, std::ostream& out,
                  std::ostream& errors, const std::function<int()>& work) {
  try {
    return writtenStatus(command, out, errors, work());
  } catch (const UsageError& error) {
    out.flush();
    errors << command << ": " << error.what();
    if (error.usage() == UsageError::Usage::Hinted)
      errors << " See '" << command << " --help'.\n";
    else
      errors << '\n' << synopsis;
    return refusedStatus;
  }
}

}  // namespace tolm
