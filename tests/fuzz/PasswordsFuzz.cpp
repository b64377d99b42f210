// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Password masking on any connection string: a password of the input's, put into a string in
// one of the forms libpq reads (a URI's user information, as written or percent-encoded, its
// query, a key=value pair bare or quoted) with the rest of the input around it. Neither the
// string itself nor libpq's own refusal of it (which quotes a URI whole), masked, shows the
// password as written or as libpq reads it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "delivery/Faults.h"
#include "delivery/LibPq.h"
#include "delivery/Passwords.h"

namespace {

std::string PercentEncoded(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    return out;
}

std::string Quoted(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const unsigned form = data[0] % 5;
    std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    // The password up to the first NUL (a C string ends there), the rest after it.
    const std::size_t nul = input.find('\0');
    const std::string password(input.substr(0, nul));
    const std::string rest(nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1));
    // A star beside the mask's stars could make the password out of them ("@*" before a host,
    // "password=*"): such a password is judged without its stars by the inputs that have none.
    if (password.empty() || password.find('*') != std::string::npos) return 0;
    if (rest.find('\0') != std::string::npos) return 0;

    // Written bare into a URI, a password of its delimiters alone is no password but the URI's
    // own punctuation, which a masked message keeps; percent-encoded (form 1) it is one.
    if ((form == 0 || form == 2) && password.find_first_not_of("@/?#[]&:=") == std::string::npos) return 0;

    std::string conninfo;
    std::vector<std::string> shown{password};  // the forms none may show
    switch (form) {
        case 0: conninfo = "postgresql://lab:" + password + "@" + rest; break;
        case 1:
            conninfo = "postgresql://lab:" + PercentEncoded(password) + "@" + rest;
            shown.push_back(PercentEncoded(password));
            break;
        case 2: conninfo = "postgresql://" + rest + "?password=" + password; break;
        case 3:
            if (password.find_first_of(" \t\n\r\f\v'\\") != std::string::npos || password.front() == '\'') return 0;
            conninfo = "password=" + password + " " + rest;
            break;
        default:
            conninfo = "password = " + Quoted(password) + " " + rest;
            shown.push_back(Quoted(password));
            break;
    }

    std::vector<std::string> messages{conninfo, "at \"" + conninfo + "\"\n"};
    fuzz::Require(delivery::LibPqProblem().empty(), "libpq could not be loaded");
    const delivery::LibPqFunctions& pq = delivery::Pq();
    char* error = nullptr;
    if (PQconninfoOption* options = pq.PQconninfoParse(conninfo.c_str(), &error)) pq.PQconninfoFree(options);
    if (error) {
        messages.emplace_back(error);
        messages.push_back(delivery::OneLine(error));
        pq.PQfreemem(error);
    }
    for (const std::string& message : messages) {
        const std::string masked = delivery::MaskPasswords(message, conninfo);
        for (const std::string& secret : shown)
            fuzz::Require(masked.find(secret) == std::string::npos, "a masked message shows the password",
                          masked + "\n  the password: " + secret + "\n  the string: " + conninfo);
    }
    return 0;
}
