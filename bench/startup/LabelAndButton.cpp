// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up probe: the floor of any window that shows text. A window of the program's size and
// title with one label and one button in the program's default font, opened the way the
// program opens its own: it pays fontconfig, the first glyphs and the style's first button,
// as the program does.
#include <QApplication>

#include <QFont>
#include <QLabel>
#include <QPushButton>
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
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    form.setFont(font);
    QLabel label(QStringLiteral("Dešimtainį skaičių užrašykite dvejetaine sistema."), &form);
    label.setGeometry(40, 120, 400, 24);
    QPushButton button(QStringLiteral("&Baigti"), &form);
    button.setGeometry(576, 448, 105, 41);
    form.show();
    form.activateWindow();
    return application.exec();
}
