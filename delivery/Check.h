// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What `radiksa --check` finds of a lab machine's way to the school's database, one check after
// another as a test's delivery needs them: the connection, its TLS, the login, the schema's
// version and the right to deliver, the last a dry run of radiksa.deliver with a test of the
// machine's user that is rolled back. A check that fails ends the list. Plain C++.

#include <string>
#include <vector>

#include "delivery/Faults.h"
#include "delivery/Sender.h"
#include "i18n/Message.h"

namespace delivery {

enum class CheckVerdict { kPassed, kNotice, kFailed };

struct CheckLine {
    i18n::Message what;  // the check's name, to translate
    CheckVerdict verdict = CheckVerdict::kPassed;
    i18n::Message found;  // what it found, passwords masked
};

// The checks of `conninfo`; a test could be delivered now when none failed.
std::vector<CheckLine> CheckDelivery(const std::string& conninfo, const Options& options = {});
bool CouldDeliver(const std::vector<CheckLine>& lines);

// The test the dry run delivers: left at the first problem by `who`, just now.
OutboxEntry DryRunTest(const records::Identity& who);

}  // namespace delivery
