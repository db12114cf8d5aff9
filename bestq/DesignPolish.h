#pragma once

#include <vector>

#include "bestq/BestQSearch.h"

namespace tolm {

// The designs a fast model found, with their turns solved again by the full model, so that its L
// at f meets the target within 0.01 %, and their figures from it: a secant on ln L against ln N
// from the fast model's turns, its first slope the fast model's, a few full calls each. A design
// that then breaks the length limit has its pitch narrowed to fit and its turns solved again; one
// that still breaks a limit, or that the full model cannot describe, is left out. The designs are
// polished on threads of their own, and come back by falling Q.
std::vector<BestDesign> polishDesigns(const BestQRequest& request,
                                      const std::vector<BestDesign>& designs, const CoilModel& full,
                                      const CoilModel& fast);

}  // namespace tolm
