// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up probe: the real main window with all its controls but without the background
// picture, opened the way the program opens it.
#include <QApplication>

#include "app/AppInfo.h"

#include "window/Unit1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Radiksa"));
    QApplication::setDesktopFileName(QStringLiteral(RADIKSA_APP_ID));
    TForm1 form(TForm1::Seams{.picture = false});
    form.show();
    form.activateWindow();
    return application.exec();
}
