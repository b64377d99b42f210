// Radiksa: a drill in positional number systems for school pupils.

#include <QApplication>

#include "app/AppInfo.h"
#include "window/Unit1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Radiksa"));
    // The name of the installed desktop entry, which a desktop matches to the window.
    QApplication::setDesktopFileName(QStringLiteral(RADIKSA_APP_ID));
    TForm1 form;
    form.show();
    form.activateWindow();
    return application.exec();
}
