#pragma once

#include <string>

#include "structures/FieldTable.h"

namespace tolm {

// A coil's inductance above 1000 nH is shown in µH beside its nanohenries, on text lines only.
bool showsMicrohenries(StructureId structure);

// " (1.606935 µH)" for a value above 1000 nH, nothing otherwise; a stored value's figure is
// computed in single precision, as the values file would hold it.
std::string microhenriesNote(float nanohenries);
std::string microhenriesNote(double nanohenries);

}  // namespace tolm
