// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLibrary>
#include <QListView>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace window {

QString PrintingModulePath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String("/" RADIKSA_PRINTING_MODULE));
}

ModalFileDialogs::ModalFileDialogs(QString printingModule) : printingModule_(std::move(printingModule)) {}

WholePlaceNames::WholePlaceNames() { QCoreApplication::instance()->installEventFilter(this); }

WholePlaceNames::~WholePlaceNames() { QCoreApplication::instance()->removeEventFilter(this); }

bool WholePlaceNames::eventFilter(QObject* watched, QEvent* event) {
    // Once shown: the dialog sets the sizes it keeps from its last use as it is shown.
    if (event->type() == QEvent::Show)
        if (auto* dialog = qobject_cast<QFileDialog*>(watched))
            QTimer::singleShot(0, dialog, [dialog] { Fit(dialog); });
    return QObject::eventFilter(watched, event);
}

void WholePlaceNames::Fit(QFileDialog* dialog) {
    // Qt's own dialog names them in its form; a dialog of the platform has neither.
    auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog->findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!places || !splitter || splitter->count() < 2 || splitter->indexOf(places) != 0) return;
    const int needed = places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                       (places->verticalScrollBar()->isVisible() ? places->verticalScrollBar()->width() : 0);
    const QList<int> sizes = splitter->sizes();
    const int more = needed - sizes[0];
    if (more <= 0) return;
    // The list of files, the wider, gives the places what they need.
    splitter->setSizes({needed, std::max(0, sizes[1] - more)});
}

std::unique_ptr<QFileDialog> MakePdfFileDialog(QWidget* parent, const QString& suggested) {
    auto dialog =
        std::make_unique<QFileDialog>(parent, QCoreApplication::translate("window::ModalFileDialogs", "Išsaugoti PDF"),
                                      QString(), QStringLiteral("PDF (*.pdf)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(suggested);
    return dialog;
}

std::optional<QString> ModalFileDialogs::PdfFileName(QWidget* parent, const QString& suggested) {
    const WholePlaceNames wholeNames;
    const std::unique_ptr<QFileDialog> dialog = MakePdfFileDialog(parent, suggested);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog->selectedFiles().constFirst();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

std::optional<QString> ModalFileDialogs::Print(QWidget* parent, const QString& suggested,
                                               const std::function<void(QPagedPaintDevice&)>& paint) {
    if (!print_) {
        // The library stays loaded for the rest of the run; a failure is tried again next time.
        QLibrary module(printingModule_);
        if (!module.load()) return module.errorString();
        print_ = reinterpret_cast<PrintFunction>(module.resolve(kPrintFunction));
        if (!print_) return module.errorString();
    }
    const WholePlaceNames wholeNames;  // in the dialog that chooses the file to print to
    print_(parent, {QCoreApplication::translate("window::ModalFileDialogs", "Spausdinti rezultatus"),
                    QStringLiteral("Radiksa"), suggested, paint});
    return std::nullopt;
}

}  // namespace window
