// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The outbox's reader on any text: a test it reads, written back, reads as the same test and
// is written the same; and no strict prefix of a test's file reads as a test, whatever a crash
// or a full disk cut it at.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "delivery/OutboxFile.h"

namespace {

void RequireNoPrefixReads(std::string_view text) {
    delivery::FileProblem problem;
    for (std::size_t size = 0; size < text.size(); ++size)
        fuzz::Require(!delivery::ParseOutboxText(text.substr(0, size), problem), "a strict prefix read as a test",
                      text.substr(0, size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    delivery::FileProblem problem;
    const std::optional<delivery::OutboxEntry> entry = delivery::ParseOutboxText(text, problem);
    if (!entry) {
        fuzz::Require(!problem.why.Lithuanian().empty(), "a file refused without a reason", text);
        return 0;
    }
    const std::string written = delivery::OutboxText(*entry);
    const std::optional<delivery::OutboxEntry> again = delivery::ParseOutboxText(written, problem);
    fuzz::Require(again.has_value(), "a test written back does not read", written);
    fuzz::Require(delivery::OutboxText(*again) == written, "a test written back reads as another", written);
    RequireNoPrefixReads(text);
    RequireNoPrefixReads(written);
    return 0;
}
