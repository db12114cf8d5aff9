#include "cli/commands/SweepAndBatch.h"

#include <memory>

#include "cli/args/UsageError.h"
#include "cli/commands/SubcommandRun.h"
#include "cli/output/RecordWriter.h"

namespace tolm {

ExitStatus writeSweep(const ArgumentSweep& sweep, OutputFormat format,
                      const std::vector<OutputColumn>& columns, TextLayout layout,
                      TextLayout errorLine, const RecordFunction& compute, std::ostream& out,
                      std::ostream& errors, const std::string& command) {
  const std::unique_ptr<RecordWriter> writer = makeRecordWriter(format, out, columns, layout);
  const bool failureIsError = sweep.count() == 1 && isText(format);
  OutputRecord record;
  std::size_t failed = 0;
  sweep.forEach([&](const std::vector<InputValue>& inputValues) {
    const bool failure = compute(inputValues, record);
    if (failure) ++failed;
    if (failureIsError && failure)
      errors << command << ": " << errorLine(columns, record) << '\n';
    else
      writer->write(record);
  });
  writer->flush();
  return failed > 0 ? ExitFailure : ExitSuccess;
}

ExitStatus runBatch(OutputFormat format, const BatchDesigns& batch, std::istream& in,
                    std::ostream& out, std::ostream& errors, const std::string& command) {
  const BatchSummary summary = format == OutputFormat::Json
                                   ? runJsonBatch(in, out, errors, command, batch)
                                   : runCsvBatch(in, out, errors, command, batch);
  if (summary.malformed > 0) return ExitRefused;
  return summary.failed > 0 ? ExitFailure : ExitSuccess;
}

}  // namespace tolm
