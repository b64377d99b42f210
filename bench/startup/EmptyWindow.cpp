// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up probe: the toolkit's floor. An empty window of the program's size and title,
// opened the way the program opens its own.
#include <QApplication>

#include <QWidget>
#include "app/AppInfo.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Radiksa"));
    QApplication::setDesktopFileName(QStringLiteral(RADIKSA_APP_ID));
    QWidget form;
    form.setWindowTitle(QStringLiteral("Radiksa"));
    form.move(115, 124);
    form.resize(810, 490);
    form.show();
    form.activateWindow();
    return application.exec();
}
