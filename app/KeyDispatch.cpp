#include "app/KeyDispatch.h"

#include "app/MainScreen.h"
#include "app/PanelLayout.h"
#include "app/ScreenLines.h"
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

struct Neighbours {
  StructureId right, left;
};
constexpr Neighbours neighbours[] = {
    {StructureId::Stub, StructureId::Loop},    {StructureId::Loop, StructureId::Wire},
    {StructureId::Wire, StructureId::Stub},    {StructureId::Coil1, StructureId::Coil2},
    {StructureId::Coil2, StructureId::Spiral}, {StructureId::Spiral, StructureId::Coil1},
};

int indexOf(StructureId panel) {
  return static_cast<int>(panel) - 1;
}
bool inTopRow(StructureId panel) {
  return static_cast<int>(panel) <= 3;
}
StructureId panelAt(int number) {
  return static_cast<StructureId>(number);
}

DispatchLevel enterPanel(TextConsole& console, StructureId panel) {
  clearSelectionMarkers(console);
  const ScreenText& marker = panelLayout(panel).marker;
  showText(console, marker.row, marker.column, marker.text);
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

DispatchLevel atMenu(Services& services, DesignValues& values, const KeyCode& key) {
  const unsigned char last = lastCharacter(key);
  if (last == saveKey) saveValuesAndExit(values, services.valuesFile, services.files);
  if (key.isCharacter() && last >= '1' && last <= '6')
    return enterPanel(services.console, panelAt(last - '0'));
  if (last == pagesKey) return showPages(services, values);
  if (last == saverKey) return saveScreen(services, values);
  return MenuLevel{};
}

DispatchLevel atPanel(Services& services, DesignValues& values, StructureId panel,
                      const KeyCode& key) {
  TextConsole& console = services.console;
  const unsigned char last = lastCharacter(key);
  if (last == saveKey) saveValuesAndExit(values, services.valuesFile, services.files);
  if (key == characterKey(chr::Space)) {
    blankRow(console, panelLayout(panel).marker.row);
    redrawMenu(console, values);
    return MenuLevel{};
  }
  if (last == pagesKey) return showPages(services, values);
  if (last == headingKey) {
    printReportHeading(services.printer, services.clock);
    return PanelLevel{panel};
  }
  if (last == sectionKey) {
    printReportSection(services.printer, panel, values);
    return PanelLevel{panel};
  }
  if (last == rightKey) return enterPanel(console, neighbours[indexOf(panel)].right);
  if (last == leftKey) return enterPanel(console, neighbours[indexOf(panel)].left);
  if (inTopRow(panel) && last == downKey)
    return enterPanel(console, panelAt(static_cast<int>(panel) + 3));
  if (!inTopRow(panel) && last == upKey)
    return enterPanel(console, panelAt(static_cast<int>(panel) - 3));
  if (fieldEnteredBy(panel, key) != nullptr) {
    enterValue(console, values, panel, key, services.accurateLine);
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
