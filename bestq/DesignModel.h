#pragma once

#include <string_view>

#include "bestq/CoilModel.h"

namespace tolm {

// The model tolm design searches with, and what a user must know of its figures.
struct DesignModel {
  CoilModel figures;
  std::string_view name;  // a word for the output
  std::string_view note;  // a line for the output
};

DesignModel designModel();

}  // namespace tolm
