// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing's first dialog: the real window shows the results of a finished test, then Ctrl+P is
// pressed, which loads the printing module (from beside this program, as the program finds it)
// and opens the system's print dialog. Prints the time from the key to the dialog's first
// paint, "first-print-dialog-ms X", cancels the dialog and exits. One process per measurement:
// only the first dialog of a run loads the module and Qt Print Support.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeySequence>
#include <QTest>

#include <cstdio>

#include "../inprocess/BenchWindow.h"
#include "window/FileDialogs.h"

namespace {

// Notes the first paint of a dialog's window, and cancels that dialog once the paint is done.
class DialogWatch : public QObject {
public:
    explicit DialogWatch(const QElapsedTimer& sinceKey) : sinceKey_(sinceKey) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && shownMs_ < 0 && watched->isWidgetType()) {
            if (auto* dialog = qobject_cast<QDialog*>(static_cast<QWidget*>(watched)->window())) {
                shownMs_ = static_cast<double>(sinceKey_.nsecsElapsed()) / 1e6;
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        }
        return false;
    }

    double ShownMs() const { return shownMs_; }

private:
    const QElapsedTimer& sinceKey_;
    double shownMs_ = -1;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    window::ModalFileDialogs dialogs;
    bench::BenchWindow w(true, 0, &dialogs);
    w.ToResults();
    QElapsedTimer sinceKey;
    DialogWatch watch(sinceKey);
    application.installEventFilter(&watch);
    sinceKey.start();
    QTest::keySequence(w.form.get(), QKeySequence(QStringLiteral("Ctrl+P")));
    if (watch.ShownMs() < 0) {
        std::fprintf(stderr, "first print dialog: no dialog was shown (%zu boxes)\n", w.boxes.warnings.size());
        for (const QString& box : w.boxes.warnings) std::fprintf(stderr, "  %s\n", qPrintable(box));
        return 1;
    }
    std::printf("first-print-dialog-ms %.3f\n", watch.ShownMs());
    return 0;
}
