#include "aids/ReferencePanel.h"

#include <string_view>

namespace aids {

namespace {

// The tables exactly as Label9 shows them in its monospaced font: one line per
// carriage return, nothing after the last line. The columns are not all
// aligned (the wider powers stick out by a character or two) and some words
// are misspelt; that is how the pupils know them, so leave them as they are.

constexpr std::string_view kPowersOf2 =
    "2 nuliniame =    1\r"
    "2 pirmame   =    2\r"
    "2 kvadratu  =    4\r"
    "2 kubu      =    8\r"
    "2 ketvirtame=   16\r"
    "2 penktame  =   32\r"
    "2 šeštame   =   64\r"
    "2 septintme =  128\r"
    "2 ašuntame  =  256\r"
    "2 devintame =  512\r"
    "2 dešitame  = 1024";

constexpr std::string_view kPowersOf4 =
    "4 nuliniame =    1\r"
    "4 pirmame   =    4\r"
    "4 kvadratu  =   16\r"
    "4 kubu      =   64\r"
    "4 ketvirtame=  256\r"
    "4 penktame  = 1024";

constexpr std::string_view kPowersOf8 =
    "8 nuliniame =    1\r"
    "8 pirmame   =    8\r"
    "8 kvadratu  =   64\r"
    "8 kubu      =   512\r"
    "8 ketvirtame=  4096";

constexpr std::string_view kPowersOf9 =
    "9 nuliniame =    1\r"
    "9 pirmame   =    9\r"
    "9 kvadratu  =   81\r"
    "9 kubu      =   729";

constexpr std::string_view kPowersOf16 =
    "16 nuliniame =   1\r"
    "16 pirmame   =  16\r"
    "16 kvadratu  =   256";

constexpr std::string_view kBinaryNumerals =
    "0  dvejetainėje    0\r"
    "1  dvejetainėje    1\r"
    "2  dvejetainėje   10\r"
    "3  dvejetainėje   11\r"
    "4  dvejetainėje  100\r"
    "5  dvejetainėje  101\r"
    "6  dvejetainėje  110\r"
    "7  dvejetainėje  111\r"
    "8  dvejetainėje 1000\r"
    "9  dvejetainėje 1001\r"
    "10 dvejetainėje 1010\r"
    "11 dvejetainėje 1011\r"
    "12 dvejetainėje 1100\r"
    "13 dvejetainėje 1101\r"
    "14 dvejetainėje 1110\r"
    "15 dvejetainėje 1111";

ReferencePanelView View(std::string_view table, int height) { return {std::string(table), height}; }

}  // namespace

std::optional<ReferencePanelView> SetReferencePanel(const drill::DrillState& state) {
    // Test 3 always works in binary, whatever the position.
    if (state.TestKind == 3) return View(kBinaryNumerals, 280);
    if (state.TestKind != 1 && state.TestKind != 2) return std::nullopt;

    // Tests 1 and 2: the powers of the position's base. Past the tenth
    // position (the press that leads to the results) the last table stays.
    switch (drill::BaseOfPosition(state.ProblemNo)) {
        case 2: return View(kPowersOf2, 180);
        case 4: return View(kPowersOf4, 100);
        case 8: return View(kPowersOf8, 100);
        case 9: return View(kPowersOf9, 80);
        case 16: return View(kPowersOf16, 60);
        default: return std::nullopt;
    }
}

}  // namespace aids
