// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings' reader on any text: every key it finds is trimmed and of one line, every value
// of one line, and the keys written back as key="value" (quotes and backslashes escaped) read
// as the same keys and values.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "app/Configuration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::map<std::string, std::string> keys = app::ReadIni(text);
    std::string written = "[General]\n";
    for (const auto& [key, value] : keys) {
        fuzz::Require(!key.empty() && key.find_first_of("=\n") == std::string::npos, "a key of one line, no =", key);
        fuzz::Require(key.front() != ' ' && key.front() != '\t' && key.back() != ' ' && key.back() != '\t',
                      "a key trimmed", key);
        fuzz::Require(key.front() != '#' && key.front() != ';' && key.front() != '[', "not a comment nor a section",
                      key);
        fuzz::Require(value.find('\n') == std::string::npos, "a value of one line", value);
        written += key + "=\"";
        for (const char c : value) {
            if (c == '"' || c == '\\') written += '\\';
            written += c;
        }
        written += "\"\n";
    }
    fuzz::Require(app::ReadIni(written) == keys, "written back, the same keys and values", written);
    return 0;
}
