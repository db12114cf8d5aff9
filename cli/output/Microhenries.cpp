#include "cli/output/Microhenries.h"

#include "cli/output/LineText.h"
#include "formulas/SinglePrecision.h"
#include "structures/NumberText.h"

namespace tolm {

bool showsMicrohenries(StructureId structure) {
  return describe(structure).cylinderCoil;
}

std::string microhenriesNote(float nanohenries) {
  if (!(nanohenries > 1000.0f)) return {};
  return " (" + freeNumberText(storeSingle(double{nanohenries} / 1000.0f)) + " µH)";
}

std::string microhenriesNote(double nanohenries) {
  if (!(nanohenries > 1000.0)) return {};
  return " (" + wideNumberText(nanohenries / 1000.0) + " µH)";
}

}  // namespace tolm
