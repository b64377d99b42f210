// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delivery/Faults.h"

#include <array>
#include <cstring>

#include "i18n/Marked.h"

namespace delivery {

namespace {

struct KindRow {
    FaultKind kind;
    std::string_view name;
    const char* sentence;
};

// Every kind: its name in a reason file, and its sentence with the details as %1, %2.
constexpr std::array kKinds{
    KindRow{FaultKind::kNone, "none", ""},
    //: libpq, the PostgreSQL client library, could not be loaded: the loader's words.
    KindRow{FaultKind::kLibraryMissing, "library-missing",
            RADIKSA_TEXT("delivery", "nepavyko įkelti PostgreSQL kliento bibliotekos: %1")},
    //: No connection to the school's database, or it broke: libpq's words, in English.
    KindRow{FaultKind::kConnectionFailed, "connection-failed",
            RADIKSA_TEXT("delivery", "nepavyko prisijungti prie duomenų bazės: %1")},
    //: The school's database server did not answer within %1 seconds.
    KindRow{FaultKind::kTimedOut, "timed-out", RADIKSA_TEXT("delivery", "duomenų bazės serveris neatsakė per %1 s")},
    KindRow{FaultKind::kCancelled, "cancelled",
            RADIKSA_TEXT("delivery", "siuntimas nutrauktas: programa baigia darbą")},
    KindRow{FaultKind::kSenderBusy, "sender-busy",
            RADIKSA_TEXT("delivery", "rezultatus siunčia kita šio naudotojo programa")},
    KindRow{FaultKind::kSchemaMissing, "schema-missing",
            RADIKSA_TEXT("delivery",
                         "duomenų bazėje nėra Radiksos schemos (radiksa.schema_version): administratorius turi joje "
                         "paleisti schema.sql")},
    KindRow{FaultKind::kSchemaBroken, "schema-broken",
            RADIKSA_TEXT("delivery", "duomenų bazės lentelėje radiksa.schema_version turi būti viena eilutė")},
    //: %1 the database's schema version, %2 the one this program writes to.
    KindRow{FaultKind::kSchemaOlder, "schema-older",
            RADIKSA_TEXT("delivery",
                         "duomenų bazės Radiksos schema yra %1 versijos, senesnė nei šios programos (%2): "
                         "administratorius turi paleisti šios Radiksos schema.sql")},
    //: %1 the database's schema version, %2 the one this program writes to.
    KindRow{FaultKind::kSchemaNewer, "schema-newer",
            RADIKSA_TEXT("delivery",
                         "duomenų bazės Radiksos schema yra %1 versijos, naujesnė nei šios programos (%2): reikia "
                         "atnaujinti Radiksą")},
    //: The server refused a statement: its own words, in English.
    KindRow{FaultKind::kRefused, "refused", RADIKSA_TEXT("delivery", "duomenų bazė atsisakė: %1")},
    //: The server refused one test for its values and it was set aside: the server's words.
    KindRow{FaultKind::kRefusedRow, "refused-row", RADIKSA_TEXT("delivery", "duomenų bazė atmetė: %1")},
    KindRow{FaultKind::kRolledBack, "rolled-back", RADIKSA_TEXT("delivery", "duomenų bazė atšaukė siuntimą")},
    //: No outbox can be made: neither $XDG_STATE_HOME nor $HOME is set.
    KindRow{FaultKind::kNoFolder, "no-folder", RADIKSA_TEXT("delivery", "nežinomas namų aplankas")},
    //: A file step failed: the file's path, then the system's description of the error.
    KindRow{FaultKind::kFile, "file", RADIKSA_TEXT("delivery", "„%1“: %2")},
    //: The tests reached the database but their files could not be removed: the file's fault.
    KindRow{FaultKind::kNotRemoved, "not-removed", RADIKSA_TEXT("delivery", "nepavyko pašalinti nusiųstų testų: %1")},
    //: A file in the outbox that holds no readable test: what is wrong with it.
    KindRow{FaultKind::kDamagedFile, "damaged-file", RADIKSA_TEXT("delivery", "sugadintas failas: %1")},
    KindRow{FaultKind::kNewerFormat, "newer-format",
            RADIKSA_TEXT("delivery", "laukia testų, įrašytų naujesnės Radiksos versijos: juos nusiųs tik ji")},
};

const KindRow& RowOf(FaultKind kind) {
    for (const KindRow& row : kKinds)
        if (row.kind == kind) return row;
    return kKinds[0];
}

}  // namespace

i18n::Message FaultMessage(FaultKind kind, const std::vector<std::string>& details) {
    if (kind == FaultKind::kDamagedFile && !details.empty())
        return {i18n::kDelivery, RowOf(kind).sentence, {i18n::Fill(details[0], {details.begin() + 1, details.end()})}};
    return {i18n::kDelivery, RowOf(kind).sentence, details};
}

std::string FaultText(const Fault& fault, const Translate& translate) {
    if (fault.kind != FaultKind::kDamagedFile || fault.details.empty()) return translate(fault.Message());
    const std::vector<std::string> rest(fault.details.begin() + 1, fault.details.end());
    const std::string why = translate({i18n::kDelivery, fault.details[0].c_str(), rest});
    return translate({i18n::kDelivery, RowOf(fault.kind).sentence, {why}});
}

Fault FileFault(const std::string& path, int error) { return {FaultKind::kFile, {path, std::strerror(error)}, error}; }

FaultKind Classify(std::string_view sqlstate, bool connectionBroken) {
    if (connectionBroken) return FaultKind::kConnectionFailed;
    if (sqlstate == "3F000" || sqlstate == "42P01") return FaultKind::kSchemaMissing;
    if (sqlstate.size() == 5 && (sqlstate.substr(0, 2) == "22" || sqlstate.substr(0, 2) == "23"))
        return FaultKind::kRefusedRow;
    return FaultKind::kRefused;
}

std::string OneLine(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::string line;
    line.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (const char c = text[at]; c != '\n' && c != '\r') {
            line += c == '\t' ? ' ' : c;
            ++at;
            continue;
        }
        while (!line.empty() && blank(line.back())) line.pop_back();
        while (at < text.size() && blank(text[at])) ++at;
        if (!line.empty() && at < text.size()) line += "; ";
    }
    while (!line.empty() && blank(line.back())) line.pop_back();
    return line;
}

std::string_view KindName(FaultKind kind) { return RowOf(kind).name; }

FaultKind KindNamed(std::string_view name) {
    for (const KindRow& row : kKinds)
        if (row.name == name) return row.kind;
    return FaultKind::kNone;
}

}  // namespace delivery
