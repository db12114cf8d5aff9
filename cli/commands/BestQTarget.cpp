#include "cli/commands/BestQTarget.h"

#include <utility>

#include "cli/commands/BestQInputs.h"
#include "structures/Failure.h"

namespace tolm {

BestQTarget searchTarget(BestQRequest request, std::string wireSeries, const DesignModel& model) {
  BestQTarget target{std::move(request), std::move(wireSeries), {}, {}};
  if (const std::optional<std::string> refusal = refusalOf(target.request)) {
    target.failure = *refusal;
    return target;
  }
  try {
    target.designs = searchBestQ(target.request, model.figures);
  } catch (const Failure& failure) {
    target.failure = failure.detail().empty() ? failure.what() : failure.detail();
  }
  return target;
}

}  // namespace tolm
