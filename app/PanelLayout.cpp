#include "app/PanelLayout.h"

#include <array>

namespace tolm {
namespace {

using P = StructureId;

constexpr NumberTemplate coilNanohenries = "-> L =#####.#  nH   ";
constexpr NumberTemplate coilMicrohenries = "-> L =#####.#  uH   ";
constexpr std::string_view wideAsterisks = "-> L = ******* nH    ";
constexpr std::string_view asterisks = "-> L = ****** nH    ";

// The wire and stub echoes are longer than their main-screen lines.
// clang-format off
constexpr InputLine wireInputs[] = {
    {"l", 6, "   l =#####.## mm    ", "   l / mm  : ", "   l =#####.## mm      "},
    {"d", 7, "   d =#####.## mm    ", "   d / mm  : ", "   d =#####.## mm      "},
};
constexpr ResultLine wireResults[] = {
    {"L", 10, "-> L =#####.#  nH    ", {}, wideAsterisks},
};

constexpr InputLine stubInputs[] = {
    {"l", 6, "   l =#####.## mm   ", "   l / mm  : ", "   l =#####.## mm      "},
    {"s", 7, "   s =#####.## mm   ", "   s / mm  : ", "   s =#####.## mm      "},
    {"d", 8, "   d =#####.## mm   ", "   d / mm  : ", "   d =#####.## mm      "},
};
constexpr ResultLine stubResults[] = {
    {"L", 10, "-> L =#####.#  nH   ", {}, asterisks},
};

// The calculation shows the inductance with two decimals, and the bundle thickness.
constexpr InputLine loopInputs[] = {
    {"Di", 6, "  Di =#####.## mm   ", "  Di / mm  : "},
    {"d", 7, "   d =#####.## mm   ", "   d / mm  : "},
    {"N", 8, "   N =#####.#      ", "   N  : "},
};
constexpr ResultLine loopResults[] = {
    {"L", 10, "-> L =#####.#  nH   ", "-> L =#####.## nH   ", wideAsterisks},
    {"t", 11, {}, "-> t =#####.## mm   "},
};

// The asterisk lines are one cell shorter than the result lines.
constexpr InputLine spiralInputs[] = {
    {"Do", 17, "   Do =#####.## mm    ", "  Do / mm  : "},
    {"s", 18, "    s =#####.## mm    ", "  s / mm  : "},
    {"d", 19, "    d =#####.## mm    ", "  d / mm  : "},
    {"N", 20, "    N =#####.#       ", "  N  : "},
};
constexpr ResultLine spiralResults[] = {
    {"L", 22, "-> L  =#####.#  nH    ", {}, "-> L  = ****** nH    "},
    {"Di", 23, "-> Di =#####.## mm    ", {}, "-> Di = ****** mm    "},
};

// The two coils ask for their inner and wire diameters alike.
constexpr InputLine coilInnerDiameter = {"Di", 17, "  Di =#####.## mm   ", "  Di / mm  : "};
constexpr InputLine coilWireDiameter = {"d", 18, "   d =#####.## mm   ", "  d / mm  : "};

constexpr InputLine coil1Inputs[] = {
    coilInnerDiameter,
    coilWireDiameter,
    {"N", 19, "   N =#####.#      ", "  N  : "},
};
constexpr ResultLine coil1Results[] = {
    {"L", 22, coilNanohenries, {}, {}, coilMicrohenries},
    {"l", 23, "-> l =#####.#  mm   "},
};

constexpr InputLine coil2Inputs[] = {
    coilInnerDiameter,
    coilWireDiameter,
    {"l", 19, "   l =#####.## mm   ", "  l / mm  : "},
    {"N", 20, "   N =#####.#      ", "     N  : "},
};
constexpr ResultLine coil2Results[] = {
    {"L", 22, coilNanohenries, {}, asterisks, coilMicrohenries},
    {"k", 23, "-> k =#####.#      "},
};

constexpr std::array<PanelLayout, 6> layouts = {{
    {P::Wire, {4, 6, 1}, {topMarkerRow, 6, " ------------- "}, 4, 12, wireInputs, wireResults},
    {P::Stub, {4, 29, 3}, {topMarkerRow, 29, "   -------------   "}, 29, 12, stubInputs, stubResults},
    {P::Loop, {4, 56, 3}, {topMarkerRow, 56, "  -------------- "}, 56, 12, loopInputs, loopResults},
    {P::Spiral, {15, 6, 1}, {bottomMarkerRow, 6, " --------------"}, 4, 25, spiralInputs, spiralResults},
    {P::Coil1, {15, 29, 2}, {bottomMarkerRow, 29, "  ---------------- "}, 29, 25, coil1Inputs, coil1Results},
    {P::Coil2, {15, 56, 2}, {bottomMarkerRow, 56, "  ---------------- "}, 56, 25, coil2Inputs, coil2Results},
}};
// clang-format on

// Every field of a panel's structure has one line there, an input's among the inputs.
constexpr bool showsEachFieldOnce(const PanelLayout& layout) {
  for (const FieldDescription& field : fieldsOf(layout.panel)) {
    int lines = 0;
    for (const InputLine& line : layout.inputs)
      if (line.symbol == field.symbol) lines += field.isInput() ? 1 : 2;
    for (const ResultLine& line : layout.results)
      if (line.symbol == field.symbol) lines += field.isInput() ? 2 : 1;
    if (lines != 1) return false;
  }
  return layout.inputs.size() + layout.results.size() == fieldsOf(layout.panel).size();
}

constexpr bool inDigitOrder() {
  for (std::size_t i = 0; i < layouts.size(); ++i)
    if (panelDigit(layouts[i].panel) != static_cast<int>(i) + 1) return false;
  return true;
}

static_assert(inDigitOrder());
static_assert(showsEachFieldOnce(layouts[0]) && showsEachFieldOnce(layouts[1]) &&
              showsEachFieldOnce(layouts[2]) && showsEachFieldOnce(layouts[3]) &&
              showsEachFieldOnce(layouts[4]) && showsEachFieldOnce(layouts[5]));

}  // namespace

std::span<const PanelLayout> panelLayouts() {
  return layouts;
}

const PanelLayout& panelLayout(StructureId panel) {
  return layouts[static_cast<std::size_t>(panelDigit(panel) - 1)];
}

const InputLine* inputLine(const PanelLayout& layout, std::string_view symbol) {
  for (const InputLine& line : layout.inputs)
    if (line.symbol == symbol) return &line;
  return nullptr;
}

const FieldDescription& fieldShown(const PanelLayout& layout, std::string_view symbol) {
  return *fieldNamed(layout.panel, symbol);
}

std::string panelTitle(const PanelLayout& layout) {
  std::string text(static_cast<std::size_t>(layout.title.blanks), ' ');
  text += static_cast<char>('0' + panelDigit(layout.panel));
  text += ". ";
  text += describe(layout.panel).title;
  text += " :";
  return text;
}

}  // namespace tolm
