#include "cli/commands/SubcommandRun.h"

#include "cli/args/UsageError.h"

namespace tolm {

int runSubcommand(const std::string& command, const std::string& synopsis, std::ostream& out,
                  std::ostream& errors, const std::function<int()>& work) {
  try {
    const int status = work();
    if (!out.good()) {
      errors << command << ": the output could not be written\n";
      return failedStatus;
    }
    return status;
  } catch (const UsageError& error) {
    out.flush();
    errors << command << ": " << error.what() << '\n' << synopsis;
    return refusedStatus;
  }
}

}  // namespace tolm
