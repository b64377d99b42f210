// Radiksa: a drill in positional number systems for school pupils.

#include <QApplication>

#include "window/Unit1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Radiksa"));
    TForm1 form;
    form.show();
    form.activateWindow();
    return application.exec();
}
