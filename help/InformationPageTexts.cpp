#include "help/InformationPageTexts.h"

#include <array>

namespace tolm {
namespace {

// These texts are the program's own, trailing spaces and spellings included: keep them as they
// stand.
constexpr std::string_view page1[] = {
    "    ****   Information of TOLM program   ****",
    "",
    "           1996-04-26  by  Varnholm",
    "",
    "    The program calculates inductances for various structures",
    "    made of round wire located in free air.       ",
    "",
    "    A specific inductor is chosen by number, space bar back to menu level.",
    "    Arrow keys can also be used to change a calculation.",
    "",
    "    Keys:                F1: This info",
    "                         F5: Report heading      (LPT1)",
    "                         F6: Report              (LPT1)",
    "                         F7: Exit   ",
    "",
    "                         \x15 : Screen saver on     ( any key off )",
    "     ",
    "",
    "     ",
    "     ",
    "    Input values  are entered by the respective letter",
    "    as described in the following.",
    "",
    "",
    "                                          (esc out  space bar more)",
};

constexpr std::string_view page2[] = {
    "    1. Wire             Key:",
    "                                         - straight round wire",
    "    - wire length:      <l>              - free space is assumed",
    "    - wire diameter:    <d>",
    "     ",
    "     ",
    "    2. Stub",
    "",
    "    - inner length:     <l>              - a shorted stub made of round wire",
    "    - inner spacing:    <s>                with rectancular pendings.",
    "    - wire diameter:    <d>",
    "",
    "",
    "    3. Loop                              - one turn or many turn loop",
    "                                           ",
    "    - inner diameter:   <i>                The formula is valid for a circular",
    "    - wire diameter:    <d>                loop, where the diameter of the wire",
    "    - turns number:     <n>                bunch is much smaller than the ",
    "                                           diameter of the loop",
    "    Calculates: L = inductance",
    "                t = thickness of the wire bunch = d * sqrt (N)",
    "",
    "",
    "",
    "                                           (esc out  space bar more)",
};

constexpr std::string_view page3[] = {
    "    4. Spiral coil      Key:",
    "",
    "    - outer diameter:   <o>     ",
    "    - wire diameter:    <d>",
    "    - wire spacing:     <s>",
    "    - turns number:     <n>",
    "",
    "",
    "    5. Cyl. coil 1                       - one layer cylinder coil",
    "",
    "    - inner diameter    <i>              - Di = coil former diameter",
    "    - wire diameter:    <d>              - give d = wire diameter +",
    "    - turns number:     <n>                         wire spacing",
    "",
    "    Calculates: L = inductance, l = coil lenght",
    "",
    "",
    "    6. Cyl. coil 2                       - multilayer cylinder coil",
    "",
    "    - inner diameter:   <i>              ",
    "    - wire diameter:    <d>",
    "    - coil length:      <l>",
    "    - turns number:     <n>",
    "",
    "    Calculates: L = inductance",
    "                k = layers                 (esc out  space bar more)",
};

// A notice to the user; the contact lines are indented by 19 spaces.
constexpr std::string_view page4[] = {
    "             ****         A note to the user           ****",
    "",
    "    You may use this program for your own work and copy it for a friend.",
    "",
    "    Pass it on only whole and unchanged, with this note, and free of charge.",
    "    It may not be sold, nor bundled with goods or services that are sold.",
    "",
    "    Businesses and institutions that want to use the program at more than",
    "    one place, hand it on to their customers or build it into a product",
    "    can ask the author for terms that fit their use. The author can also",
    "    tailor the program to a company's own structures, units and reports,",
    "    or add further calculations on request.",
    "",
    "    The formulas are approximations, and the program is given as it is,",
    "    without any warranty that its results are correct or fit a purpose.",
    "    The author takes no responsibility for any loss or damage that comes",
    "    from using the program or from relying on its results.",
    "",
    "                   Varnholm, call sign XX0XXX",
    "                   Street address withheld",
    "                   00000 Sometown, Nowhereland",
    "",
    "    The latest version can be downloaded from the project's home page.",
    "",
    "                                        (esc. out   spacebar back)",
};

constexpr std::array<std::span<const std::string_view>, informationPageCount> pages = {
    page1, page2, page3, page4};

}  // namespace

std::span<const std::string_view> informationPageLines(int page) {
  return pages.at(page - 1);
}

}  // namespace tolm
