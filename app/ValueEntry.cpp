#include "app/ValueEntry.h"

#include "console/LineInput.h"
#include "formulas/Calculations.h"

namespace tolm {
namespace {

using P = PanelId;

// Panels 1 to 3 ask on row 12, panels 4 to 6 on row 25. The wire and stub echoes are longer than
// their main-screen lines.
// clang-format off
constexpr EntryField entryFields[] = {
    {P::Wire, 'l', 12, 4, "   l / mm  : ", [](DesignValues& v) -> float& { return v.wire.l; }, 6, 4, "   l =#####.## mm      "},
    {P::Wire, 'd', 12, 4, "   d / mm  : ", [](DesignValues& v) -> float& { return v.wire.d; }, 7, 4, "   d =#####.## mm      "},
    {P::Stub, 'l', 12, 29, "   l / mm  : ", [](DesignValues& v) -> float& { return v.stub.l; }, 6, 29, "   l =#####.## mm      "},
    {P::Stub, 's', 12, 29, "   s / mm  : ", [](DesignValues& v) -> float& { return v.stub.s; }, 7, 29, "   s =#####.## mm      "},
    {P::Stub, 'd', 12, 29, "   d / mm  : ", [](DesignValues& v) -> float& { return v.stub.d; }, 8, 29, "   d =#####.## mm      "},
    {P::Loop, 'i', 12, 56, "  Di / mm  : ", [](DesignValues& v) -> float& { return v.loop.Di; }, 6, 56, "  Di =#####.## mm   "},
    {P::Loop, 'd', 12, 56, "   d / mm  : ", [](DesignValues& v) -> float& { return v.loop.d; }, 7, 56, "   d =#####.## mm   "},
    {P::Loop, 'n', 12, 56, "   N  : ", [](DesignValues& v) -> float& { return v.loop.N; }, 8, 56, "   N =#####.#      "},
    {P::Spiral, 'o', 25, 4, "  Do / mm  : ", [](DesignValues& v) -> float& { return v.spiral.Do; }, 17, 4, "   Do =#####.## mm    "},
    {P::Spiral, 's', 25, 4, "  s / mm  : ", [](DesignValues& v) -> float& { return v.spiral.s; }, 18, 4, "    s =#####.## mm    "},
    {P::Spiral, 'd', 25, 4, "  d / mm  : ", [](DesignValues& v) -> float& { return v.spiral.d; }, 19, 4, "    d =#####.## mm    "},
    {P::Spiral, 'n', 25, 4, "  N  : ", [](DesignValues& v) -> float& { return v.spiral.N; }, 20, 4, "    N =#####.#       "},
    {P::Coil1, 'i', 25, 29, "  Di / mm  : ", [](DesignValues& v) -> float& { return v.coil1.Di; }, 17, 29, "  Di =#####.## mm   "},
    {P::Coil1, 'd', 25, 29, "  d / mm  : ", [](DesignValues& v) -> float& { return v.coil1.d; }, 18, 29, "   d =#####.## mm   "},
    {P::Coil1, 'n', 25, 29, "  N  : ", [](DesignValues& v) -> float& { return v.coil1.N; }, 19, 29, "   N =#####.#      "},
    {P::Coil2, 'i', 25, 56, "  Di / mm  : ", [](DesignValues& v) -> float& { return v.coil2.Di; }, 17, 56, "  Di =#####.## mm   "},
    {P::Coil2, 'd', 25, 56, "  d / mm  : ", [](DesignValues& v) -> float& { return v.coil2.d; }, 18, 56, "   d =#####.## mm   "},
    {P::Coil2, 'l', 25, 56, "  l / mm  : ", [](DesignValues& v) -> float& { return v.coil2.l; }, 19, 56, "   l =#####.## mm   "},
    {P::Coil2, 'n', 25, 56, "     N  : ", [](DesignValues& v) -> float& { return v.coil2.N; }, 20, 56, "   N =#####.#      "},
};
// clang-format on

void calculatePanel(TextConsole& console, DesignValues& v, PanelId panel) {
  switch (panel) {
    case P::Wire:
      return calculateWire(console, v.wire.l, v.wire.d, v.wire.L);
    case P::Stub:
      return calculateStub(console, v.stub.l, v.stub.s, v.stub.d, v.stub.L);
    case P::Loop:
      return calculateLoop(console, v.loop.Di, v.loop.d, v.loop.t, v.loop.N, v.loop.L);
    case P::Spiral:
      return calculateSpiral(console, v.spiral.Do, v.spiral.s, v.spiral.d, v.spiral.Di, v.spiral.N,
                             v.spiral.L);
    case P::Coil1:
      return calculateCoil1(console, v.coil1.Di, v.coil1.d, v.coil1.N, v.coil1.l, v.coil1.L);
    case P::Coil2:
      return calculateCoil2(console, v.coil2.Di, v.coil2.l, v.coil2.k, v.coil2.d, v.coil2.N,
                            v.coil2.L);
  }
}

}  // namespace

const EntryField* findEntryField(PanelId panel, const KeyCode& key) {
  if (key.size() != 1) return nullptr;
  for (const EntryField& entry : entryFields)
    if (entry.panel == panel && entry.letter == key[0]) return &entry;
  return nullptr;
}

void enterValue(TextConsole& console, DesignValues& values, PanelId panel, const KeyCode& key) {
  const EntryField* entry = findEntryField(panel, key);
  if (entry == nullptr) return;
  console.moveCursor(entry->promptRow, entry->promptColumn);
  float& field = entry->field(values);
  field = inputNumber(console, entry->prompt);
  console.moveCursor(entry->echoRow, entry->echoColumn);
  console.printFormatted(entry->echoTemplate, {field});
  console.endLine();
  calculatePanel(console, values, panel);
}

}  // namespace tolm
