// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Qt's own texts in Lithuanian, whatever the user's locale: the answer field's context menu
// and the standard dialogs (print, save) speak the language of the rest of the window.

class QCoreApplication;
class QTranslator;

namespace app {

// Loads Qt's Lithuanian translation into the application and makes Lithuanian the default
// locale. Returns the installed translator, owned by the application, or nullptr when the
// translation is not installed and Qt's texts stay in English.
QTranslator* LoadQtTranslation(QCoreApplication& application);

}  // namespace app
