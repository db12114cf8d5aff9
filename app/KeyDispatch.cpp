#include "app/KeyDispatch.h"

#include <string>
#include <string_view>

#include "app/MainScreen.h"
#include "app/ScreenSaver.h"
#include "app/ValueEntry.h"
#include "app/ValuesFile.h"
#include "help/InformationPages.h"
#include "report/ReportHeading.h"
#include "report/ReportSections.h"

namespace tolm {
namespace {

// Special keys are told by their last character alone, so an ordinary key with the same code
// (capital A, ";", "?", "@", H, K, M, P) acts as the special key does.
constexpr unsigned char saveKey = scan::F7, pagesKey = scan::F1, headingKey = scan::F5,
                        sectionKey = scan::F6, rightKey = scan::Right, leftKey = scan::Left,
                        downKey = scan::Down, upKey = scan::Up, saverKey = chr::SectionSign;

struct Marker {
  int row, column;
  std::string_view text;
};
constexpr Marker markers[] = {
    {5, 6, " ------------- "},  {5, 29, "   -------------   "},  {5, 56, "  -------------- "},
    {16, 6, " --------------"}, {16, 29, "  ---------------- "}, {16, 56, "  ---------------- "},
};

struct Neighbours {
  PanelId right, left;
};
constexpr Neighbours neighbours[] = {
    {PanelId::Stub, PanelId::Loop},    {PanelId::Loop, PanelId::Wire},
    {PanelId::Wire, PanelId::Stub},    {PanelId::Coil1, PanelId::Coil2},
    {PanelId::Coil2, PanelId::Spiral}, {PanelId::Spiral, PanelId::Coil1},
};

int indexOf(PanelId panel) {
  return static_cast<int>(panel) - 1;
}
bool inTopRow(PanelId panel) {
  return static_cast<int>(panel) <= 3;
}
PanelId panelAt(int number) {
  return static_cast<PanelId>(number);
}

DispatchLevel enterPanel(TextConsole& console, PanelId panel) {
  clearSelectionMarkers(console);
  const Marker& marker = markers[indexOf(panel)];
  console.moveCursor(marker.row, marker.column);
  console.printText(marker.text);
  console.endLine();
  return PanelLevel{panel};
}

DispatchLevel rebuild(Services& services, const DesignValues& values) {
  rebuildMainScreen(services.console, values);
  return MenuLevel{};
}

DispatchLevel showPages(Services& services, const DesignValues& values) {
  showInformationPages(services.console);
  services.console.clearScreen(ClearForm::Whole);
  return rebuild(services, values);
}

DispatchLevel saveScreen(Services& services, const DesignValues& values) {
  runScreenSaver(services.console);
  return rebuild(services, values);
}

void printSection(ReportPrinter& printer, const DesignValues& v, PanelId panel) {
  switch (panel) {
    case PanelId::Wire:
      return printWireSection(printer, v.wire.l, v.wire.d, v.wire.L);
    case PanelId::Stub:
      return printStubSection(printer, v.stub.l, v.stub.s, v.stub.d, v.stub.L);
    case PanelId::Loop:
      return printLoopSection(printer, v.loop.Di, v.loop.d, v.loop.t, v.loop.N, v.loop.L);
    case PanelId::Spiral:
      return printSpiralSection(printer, v.spiral.Do, v.spiral.s, v.spiral.d, v.spiral.Di,
                                v.spiral.N, v.spiral.L);
    case PanelId::Coil1:
      return printCoil1Section(printer, v.coil1.Di, v.coil1.d, v.coil1.N, v.coil1.l, v.coil1.L);
    case PanelId::Coil2:
      return printCoil2Section(printer, v.coil2.Di, v.coil2.d, v.coil2.N, v.coil2.l, v.coil2.k,
                               v.coil2.L);
  }
}

DispatchLevel atMenu(Services& services, DesignValues& values, const KeyCode& key) {
  const unsigned char last = lastCharacter(key);
  if (last == saveKey) saveValuesAndExit(values, services.valuesFile);
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '6')
    return enterPanel(services.console, panelAt(key[0] - '0'));
  if (last == pagesKey) return showPages(services, values);
  if (last == saverKey) return saveScreen(services, values);
  return MenuLevel{};
}

DispatchLevel atPanel(Services& services, DesignValues& values, PanelId panel, const KeyCode& key) {
  TextConsole& console = services.console;
  const unsigned char last = lastCharacter(key);
  if (last == saveKey) saveValuesAndExit(values, services.valuesFile);
  if (key == " ") {
    console.moveCursor(inTopRow(panel) ? 5 : 16, 1);
    console.printText(std::string(TextConsole::columns, ' '));
    console.endLine();
    redrawMenu(console, values);
    return MenuLevel{};
  }
  if (last == pagesKey) return showPages(services, values);
  if (last == headingKey) {
    printReportHeading(services.printer, services.clock);
    return PanelLevel{panel};
  }
  if (last == sectionKey) {
    printSection(services.printer, values, panel);
    return PanelLevel{panel};
  }
  if (last == rightKey) return enterPanel(console, neighbours[indexOf(panel)].right);
  if (last == leftKey) return enterPanel(console, neighbours[indexOf(panel)].left);
  if (inTopRow(panel) && last == downKey)
    return enterPanel(console, panelAt(static_cast<int>(panel) + 3));
  if (!inTopRow(panel) && last == upKey)
    return enterPanel(console, panelAt(static_cast<int>(panel) - 3));
  if (findEntryField(panel, key) != nullptr) {
    enterValue(console, values, panel, key);
    return PanelLevel{panel};
  }
  if (last == saverKey) return saveScreen(services, values);
  return PanelLevel{panel};
}

}  // namespace

DispatchLevel dispatchKey(Services& services, DesignValues& values, DispatchLevel level,
                          const KeyCode& key) {
  if (const auto* atPanelLevel = std::get_if<PanelLevel>(&level))
    return atPanel(services, values, atPanelLevel->panel, key);
  return atMenu(services, values, key);
}

void runKeyDispatch(Services& services, DesignValues& values) {
  DispatchLevel level = MenuLevel{};
  for (;;) level = dispatchKey(services, values, level, services.console.nextKey());
}

}  // namespace tolm
