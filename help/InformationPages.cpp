#include "help/InformationPages.h"

#include "console/KeyCode.h"
#include "help/InformationPageTexts.h"

namespace tolm {
namespace {

constexpr int noticePage = 4;
constexpr int noticeColour = 7;

void showPage(TextConsole& console, int page) {
  console.clearScreen();
  console.moveCursor(2, 1);
  if (page == noticePage) console.setTextColour(noticeColour);
  for (std::string_view line : informationPageLines(page)) {
    console.printText(line);
    console.endLine();
  }
}

enum class PageKey { Leave, Turn, Ignore };

// Keys are told apart by their last character, so capital A leaves as F7 does and capital Q
// turns the page as PgDn does.
PageKey classifyPageKey(const KeyCode& key) {
  switch (lastCharacter(key)) {
    case scan::F7:
    case chr::Escape:
      return PageKey::Leave;
    case scan::PageDown:
      return PageKey::Turn;
    default:
      return key == characterKey(chr::Space) ? PageKey::Turn : PageKey::Ignore;
  }
}

}  // namespace

void showInformationPages(TextConsole& console) {
  int page = 1;
  showPage(console, page);
  for (;;) {
    switch (classifyPageKey(console.nextKey())) {
      case PageKey::Leave:
        console.clearScreen();
        return;
      case PageKey::Turn:
        page = page % informationPageCount + 1;
        showPage(console, page);
        break;
      case PageKey::Ignore:
        break;
    }
  }
}

}  // namespace tolm
