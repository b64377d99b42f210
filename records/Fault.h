// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one error type of the records and the delivery: what went wrong, as a value. Its kind is
// an enum class of the module that reports it (records::JournalFault, delivery::FaultKind),
// whose first enumerator, kNone, means nothing went wrong; the callers decide on the kind,
// never on a text. Each kind has one sentence, marked for translation in its module, which
// FaultMessage(kind, details) of the kind's namespace gives; the details are what it puts in
// (the server's or the system's own words, a path, a number).

#include <string>
#include <vector>

#include "i18n/Message.h"

namespace records {

template <typename Kind>
struct Fault {
    Kind kind{};
    std::vector<std::string> details{};
    int errorNumber = 0;  // the errno of the file step that failed; 0 when none did

    explicit operator bool() const { return kind != Kind{}; }
    bool operator==(const Fault&) const = default;

    // The kind's sentence with the details, to translate; and in Lithuanian.
    i18n::Message Message() const { return FaultMessage(kind, details); }
    std::string Text() const { return Message().Lithuanian(); }
};

}  // namespace records
