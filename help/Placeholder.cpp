// Placeholder until the information pages are built: shows nothing.
#include "help/InformationPages.h"

namespace tolm {

void showInformationPages(TextConsole&) {}

}  // namespace tolm
