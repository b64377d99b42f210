// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delivery/Passwords.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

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

// `text` with its valid %XX escapes decoded, the rest as it is.
std::string PercentDecoded(std::string_view text) {
    const auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The values after "password" and "=" in a key=value string: as written (quotes and
// backslashes too) and as libpq reads them.
void KeywordPasswords(std::string_view conninfo, std::vector<std::string>& passwords) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = conninfo.find("password"); at != std::string_view::npos;
         at = conninfo.find("password", at + 1)) {
        std::size_t value = at + 8;
        while (value < conninfo.size() && space(conninfo[value])) ++value;
        if (value >= conninfo.size() || conninfo[value] != '=') continue;
        ++value;
        while (value < conninfo.size() && space(conninfo[value])) ++value;
        const bool quoted = value < conninfo.size() && conninfo[value] == '\'';
        std::size_t end = value + (quoted ? 1 : 0);
        std::string read;
        for (; end < conninfo.size(); ++end) {
            const char c = conninfo[end];
            if (quoted ? c == '\'' : space(c)) break;
            if (c == '\\' && end + 1 < conninfo.size()) ++end;
            read += conninfo[end];
        }
        passwords.emplace_back(conninfo.substr(value, std::min(end + (quoted ? 1 : 0), conninfo.size()) - value));
        passwords.push_back(read);
    }
}

// The password a URI's user information gives, as written and decoded: up to the first "@" or
// "/", as libpq reads it, and up to the last "@", as someone who wrote an "@" or a "/" in it
// meant it (libpq then quotes the whole URI in its error).
void UriPasswords(std::string_view conninfo, std::vector<std::string>& passwords) {
    for (const std::string_view scheme : {"postgresql://", "postgres://"}) {
        if (conninfo.substr(0, scheme.size()) != scheme) continue;
        const std::string_view rest = conninfo.substr(scheme.size());
        for (const std::size_t end : {rest.find_first_of("@/"), rest.rfind('@')}) {
            if (end == std::string_view::npos || rest[end] != '@') continue;
            const std::size_t colon = rest.find(':');
            if (colon == std::string_view::npos || colon > end) continue;
            const std::string_view written = rest.substr(colon + 1, end - colon - 1);
            passwords.emplace_back(written);
            passwords.push_back(PercentDecoded(written));
            // libpq, ending the user information at a "/" or an "@" of the password, takes the
            // pieces for a host, a port, a path: any may come back in its words.
            for (std::size_t at = 0; at < written.size();) {
                const std::size_t stop = std::min(written.find_first_of("/@?#[],:", at), written.size());
                passwords.emplace_back(written.substr(at, stop - at));
                at = stop + 1;
            }
        }
    }
    // A query's password=…: up to the next "&", as written and decoded.
    for (std::size_t at = conninfo.find("password="); at != std::string_view::npos;
         at = conninfo.find("password=", at + 1)) {
        const std::string_view written = conninfo.substr(at + 9, conninfo.find('&', at + 9) - (at + 9));
        passwords.emplace_back(written);
        passwords.push_back(PercentDecoded(written));
    }
}

}  // namespace

std::vector<std::string> WrittenPasswords(std::string_view conninfo) {
    std::vector<std::string> passwords;
    KeywordPasswords(conninfo, passwords);
    UriPasswords(conninfo, passwords);
    std::erase_if(passwords, [](const std::string& p) { return p.empty(); });
    return passwords;
}

std::string MaskPasswords(std::string_view text, std::string_view conninfo) {
    std::string masked(text);
    std::vector<std::string> passwords = WrittenPasswords(conninfo);
    // Without libpq there is no connection either, and so no password of its to show.
    if (LibPqProblem().empty()) {
        const LibPqFunctions& pq = Pq();
        char* error = nullptr;
        if (PQconninfoOption* options = pq.PQconninfoParse(std::string(conninfo).c_str(), &error)) {
            for (const PQconninfoOption* o = options; o->keyword; ++o)
                if (std::strcmp(o->keyword, "password") == 0 && o->val && *o->val) passwords.emplace_back(o->val);
            pq.PQconninfoFree(options);
        }
        if (error) pq.PQfreemem(error);
    }
    // A message on one line shows a password's line breaks as OneLine does.
    for (std::size_t i = 0, n = passwords.size(); i < n; ++i) passwords.push_back(OneLine(passwords[i]));
    // A password of stars alone is hidden among the mask's; any other is replaced until no copy
    // is left, a copy the mask and its neighbours make up too: each replacement takes at least
    // one character that is not a star, so this ends.
    std::erase_if(passwords, [](const std::string& p) { return p.find_first_not_of('*') == std::string::npos; });
    std::sort(passwords.begin(), passwords.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (bool found = true; found;) {
        found = false;
        for (const std::string& password : passwords)
            if (masked.find(password) != std::string::npos) {
                ReplaceAll(masked, password, kMask);
                found = true;
            }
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
