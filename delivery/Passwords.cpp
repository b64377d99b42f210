// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delivery/Passwords.h"

#include <algorithm>
#include <cstring>

#include "delivery/LibPq.h"

namespace delivery {

namespace {

constexpr std::string_view kMask = "********";

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) return;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Masks the value after every "password=" (a key=value string or a URI's query) in `text`.
void MaskPasswordValues(std::string& text) {
    for (std::size_t at = text.find("password"); at != std::string::npos; at = text.find("password", at + 1)) {
        std::size_t value = at + 8;
        while (value < text.size() && text[value] == ' ') ++value;
        if (value >= text.size() || text[value] != '=') continue;
        ++value;
        while (value < text.size() && text[value] == ' ') ++value;
        std::size_t end = value;
        if (end < text.size() && text[end] == '\'') {
            for (++end; end < text.size() && text[end] != '\''; ++end)
                if (text[end] == '\\') ++end;
            end = std::min(end + 1, text.size());
        } else {
            while (end < text.size() && text[end] != ' ' && text[end] != '&' && text[end] != '"' && text[end] != '\n')
                ++end;
        }
        text.replace(value, end - value, kMask);
    }
}

// Masks "scheme://user:secret@" in `text`.
void MaskUriPasswords(std::string& text) {
    for (std::size_t at = text.find("://"); at != std::string::npos; at = text.find("://", at + 3)) {
        const std::size_t start = at + 3;
        const std::size_t end = text.find_first_of("@/? \n\"", start);
        if (end == std::string::npos || text[end] != '@') continue;
        const std::size_t colon = text.find(':', start);
        if (colon == std::string::npos || colon > end) continue;
        text.replace(colon + 1, end - colon - 1, kMask);
    }
}

}  // namespace

std::string MaskPasswords(std::string_view text, std::string_view conninfo) {
    std::string masked(text);
    // Without libpq there is no connection either, and so no password of its to show.
    if (LibPqProblem().empty()) {
        const LibPqFunctions& pq = Pq();
        char* error = nullptr;
        if (PQconninfoOption* options = pq.PQconninfoParse(std::string(conninfo).c_str(), &error)) {
            for (const PQconninfoOption* o = options; o->keyword; ++o)
                if (std::strcmp(o->keyword, "password") == 0 && o->val && *o->val) ReplaceAll(masked, o->val, kMask);
            pq.PQconninfoFree(options);
        }
        if (error) pq.PQfreemem(error);
    }
    MaskPasswordValues(masked);
    MaskUriPasswords(masked);
    return masked;
}

Fault MaskPasswords(Fault fault, std::string_view conninfo) {
    for (std::string& detail : fault.details) detail = MaskPasswords(detail, conninfo);
    return fault;
}

}  // namespace delivery
