// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A fault's kind from the server's SQLSTATE and the connection's state; each kind's name, which
// the outbox's reason files keep, and its sentence.

#include "delivery/Faults.h"

#include <gtest/gtest.h>

#include <set>

#include "delivery/Sender.h"

namespace {

using delivery::FaultKind;

struct StateCase {
    const char* state;
    bool broken;
    FaultKind kind;
};

class Classified : public ::testing::TestWithParam<StateCase> {};

TEST_P(Classified, ByItsStateAlone) {
    EXPECT_EQ(delivery::Classify(GetParam().state, GetParam().broken), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Table, Classified,
                         ::testing::Values(StateCase{"23514", false, FaultKind::kRefusedRow},  // a check constraint
                                           StateCase{"23505", false, FaultKind::kRefusedRow},  // a unique one
                                           StateCase{"22003", false, FaultKind::kRefusedRow},  // a number out of range
                                           StateCase{"22P02", false,
                                                     FaultKind::kRefusedRow},               // not a value of the type
                                           StateCase{"42501", false, FaultKind::kRefused},  // no privilege
                                           StateCase{"25P02", false, FaultKind::kRefused},  // a transaction that failed
                                           StateCase{"57P01", false, FaultKind::kRefused},  // the server shuts down
                                           StateCase{"3F000", false, FaultKind::kSchemaMissing},
                                           StateCase{"42P01", false, FaultKind::kSchemaMissing},
                                           StateCase{"", true, FaultKind::kConnectionFailed},
                                           StateCase{"57P01", true, FaultKind::kConnectionFailed},
                                           StateCase{"23514", true, FaultKind::kConnectionFailed},
                                           StateCase{"2", false, FaultKind::kRefused}));

// A reason file names its kind: every kind has a name of its own that reads back, and a sentence.
TEST(FaultKinds, HaveANameThatReadsBackAndASentence) {
    std::set<std::string_view> names;
    for (int k = static_cast<int>(FaultKind::kNone); k <= static_cast<int>(FaultKind::kNewerFormat); ++k) {
        const auto kind = static_cast<FaultKind>(k);
        const std::string_view name = delivery::KindName(kind);
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(delivery::KindNamed(name), kind) << name;
        if (kind != FaultKind::kNone) {
            EXPECT_FALSE(delivery::Fault{kind}.Text().empty()) << name;
        }
    }
    EXPECT_EQ(delivery::KindNamed("no such kind"), FaultKind::kNone);
}

TEST(Fault, PutsItsDetailsIntoItsSentence) {
    EXPECT_EQ((delivery::Fault{FaultKind::kRefusedRow, {"violates check constraint %2"}}.Text()),
              "duomenų bazė atmetė: violates check constraint %2");
    EXPECT_EQ((delivery::Fault{FaultKind::kSchemaOlder, {"0", "1"}}.Text()),
              "duomenų bazės Radiksos schema yra 0 versijos, senesnė nei šios programos (1): administratorius turi "
              "paleisti šios Radiksos schema.sql");
}

// A translation that marks what it translated: every sentence goes through it, a damaged file's
// reason and a report's fault as well as the sentence they are put in.
std::string Marked(const i18n::Message& message) { return "<" + i18n::Fill(message.text, message.arguments) + ">"; }

TEST(FaultText, TranslatesTheSentencesWithinASentence) {
    const delivery::Fault damaged{FaultKind::kDamagedFile, {"netinkama eilutė %1", "5"}};
    EXPECT_EQ(damaged.Text(), "sugadintas failas: netinkama eilutė 5");
    EXPECT_EQ(delivery::FaultText(damaged, Marked), "<sugadintas failas: <netinkama eilutė 5>>");

    delivery::Report report;
    report.tried = true;
    report.error = {FaultKind::kTimedOut, {"2"}};
    report.setAside = 3;
    report.damaged = 1;
    report.waiting = 4;
    EXPECT_EQ(delivery::Summary(report, Marked),
              "<rezultatų nepavyko nusiųsti: <duomenų bazės serveris neatsakė per 2 s>>; <atidėta atmestų testų: 2>; "
              "<atidėta sugadintų failų: 1>; <dar laukia: 4>");
    EXPECT_EQ(delivery::Summary(report),
              "rezultatų nepavyko nusiųsti: duomenų bazės serveris neatsakė per 2 s; atidėta atmestų testų: 2; "
              "atidėta sugadintų failų: 1; dar laukia: 4");
}

}  // namespace
