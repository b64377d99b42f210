// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The mark of a text shown translated. The plain modules keep their texts in Lithuanian, the
// source language, and return them as they are; the window (window/Translated.h) and the
// terminal's lines (app/TerminalTexts.h) look each up under the same context. lupdate reads the mark as
// QT_TRANSLATE_NOOP (-tr-function-alias QT_TRANSLATE_NOOP+=RADIKSA_TEXT), so a translator sees
// the text with its context and the //: comment above it.
//
// The context names the module the text comes from, "drill", "aids", "records", "delivery" or
// "settings"; the code that shows the text passes the same name (i18n::kDrill, …) when it
// translates.

#define RADIKSA_TEXT(context, text) text

namespace i18n {

inline constexpr const char* kDrill = "drill";
inline constexpr const char* kAids = "aids";
inline constexpr const char* kRecords = "records";
inline constexpr const char* kDelivery = "delivery";
inline constexpr const char* kSettings = "settings";

}  // namespace i18n
