// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delivery/TestId.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdlib>

namespace delivery {

// Builds ids from 16 kernel random bytes, with six bits overwritten to mark version and variant,
// and checks texts for the same 36-character form.
std::string NewTestId() {
    unsigned char bytes[16];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        // A signal cut the call short with nothing stored; `got` is unchanged, so the same
        // remainder is requested again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) std::abort();  // the kernel has had getrandom since 3.17
        got += static_cast<std::size_t>(n);
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
    // The top two bits become 10, so the digit after the third dash is 8, 9, a or b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // the RFC 4122 variant
    constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 15];
    }
    return id;
}

// Judges form only: capitals are refused, and any lower-case hex digit passes in the version and
// variant places.
bool IsTestId(std::string_view id) {
    if (id.size() != 36) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        // Dashes precede bytes 4, 6, 8 and 10: byte 6 follows 12 digits and one dash, hence 13.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = id[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace delivery
