// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/Bases.h"

#include <array>

#include "i18n/Marked.h"

namespace drill {

namespace {

// The power tables exactly as Label9 shows them in its monospaced font: one
// line per carriage return, nothing after the last line. The columns are not
// all aligned (the wider powers stick out by a character or two) and some
// words are misspelt; that is how the pupils know them, so leave them as they
// are.

// clang-format off
constexpr std::array kBases{
    BaseWords{2,
              RADIKSA_TEXT("drill", "Dešimtainį skaičių užrašykite dvejetaine sistema."),
              RADIKSA_TEXT("drill", "Dvejetainį skaičių užrašykite dešimtaine sistema."),
              RADIKSA_TEXT("drill", "Į dvejetainę"),
              RADIKSA_TEXT("drill", "Iš dvejetainio"),
              RADIKSA_TEXT("drill", "Dvejetainėje sistemoje skaitmenys mažesni už 2!"),
              //: The table of the powers of the base, one line a power, lines ended by \r; in a
              //: monospaced font, 20 characters a line fit the panel.
              RADIKSA_TEXT("drill",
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
              "2 dešitame  = 1024"),
              180},
    BaseWords{4,
              RADIKSA_TEXT("drill", "Dešimtainį skaičių užrašykite ketvirtaine sistema."),
              RADIKSA_TEXT("drill", "Ketvirtainį skaičių užrašykite dešimtaine sistema."),
              RADIKSA_TEXT("drill", "Į ketvirtainę"),
              RADIKSA_TEXT("drill", "Iš ketvirtainio"),
              RADIKSA_TEXT("drill", "Ketvirtainėje sistemoje skaitmenys mažesni už 4!"),
              //: The table of the powers of the base, one line a power, lines ended by \r; in a
              //: monospaced font, 20 characters a line fit the panel.
              RADIKSA_TEXT("drill",
              "4 nuliniame =    1\r"
              "4 pirmame   =    4\r"
              "4 kvadratu  =   16\r"
              "4 kubu      =   64\r"
              "4 ketvirtame=  256\r"
              "4 penktame  = 1024"),
              100},
    BaseWords{8,
              RADIKSA_TEXT("drill", "Dešimtainį skaičių užrašykite aštuntaine sistema."),
              RADIKSA_TEXT("drill", "Aštuntainį skaičių užrašykite dešimtaine sistema."),
              RADIKSA_TEXT("drill", "Į aštuntainę"),
              RADIKSA_TEXT("drill", "Iš aštuntainio"),
              RADIKSA_TEXT("drill", "Aštuntainėje sistemoje skaitmenys mažesni už 8!"),
              //: The table of the powers of the base, one line a power, lines ended by \r; in a
              //: monospaced font, 20 characters a line fit the panel.
              RADIKSA_TEXT("drill",
              "8 nuliniame =    1\r"
              "8 pirmame   =    8\r"
              "8 kvadratu  =   64\r"
              "8 kubu      =   512\r"
              "8 ketvirtame=  4096"),
              100},
    BaseWords{9,
              RADIKSA_TEXT("drill", "Dešimtainį skaičių užrašykite devintaine sistema."),
              RADIKSA_TEXT("drill", "Devintainį skaičių užrašykite dešimtaine sistema."),
              RADIKSA_TEXT("drill", "Į devintainę"),
              RADIKSA_TEXT("drill", "Iš devintainio"),
              RADIKSA_TEXT("drill", "Devintainėje sistemoje skaitmenys mažesni už 9!"),
              //: The table of the powers of the base, one line a power, lines ended by \r; in a
              //: monospaced font, 20 characters a line fit the panel.
              RADIKSA_TEXT("drill",
              "9 nuliniame =    1\r"
              "9 pirmame   =    9\r"
              "9 kvadratu  =   81\r"
              "9 kubu      =   729"),
              80},
    BaseWords{16,
              RADIKSA_TEXT("drill", "Dešimtainį skaičių užrašykite šešioliktaine sistema."),
              RADIKSA_TEXT("drill", "Šešioliktainį skaičių užrašykite dešimtaine sistema."),
              RADIKSA_TEXT("drill", "Į šešioliktainę"),
              RADIKSA_TEXT("drill", "Iš šešioliktainio"),
              // Letters are digits here, so the box names what may be typed.
              RADIKSA_TEXT("drill", "Atsakyme turėrų būti skaičius arba didžiosios raidės A, B, C, D, E, F."),
              //: The table of the powers of the base, one line a power, lines ended by \r; in a
              //: monospaced font, 20 characters a line fit the panel.
              RADIKSA_TEXT("drill",
              "16 nuliniame =   1\r"
              "16 pirmame   =  16\r"
              "16 kvadratu  =   256"),
              60},
};
// clang-format on

// Index into kBases by position; position 0 and 11 have none.
constexpr std::array<int, 12> kRowOfPosition{-1, 0, 0, 0, 0, 0, 1, 2, 3, 4, 4, -1};

}  // namespace

const BaseWords* WordsAtPosition(int position) {
    if (position < 1 || position > 10) return nullptr;
    return &kBases[kRowOfPosition[position]];
}

int BaseOfPosition(int position) {
    const BaseWords* words = WordsAtPosition(position);
    return words ? words->base : 0;
}

}  // namespace drill
