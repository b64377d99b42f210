// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/FileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>

#include <algorithm>

namespace window {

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

std::unique_ptr<QPrintDialog> MakePrintDialog(QWidget* parent, QPrinter& printer, const QString& suggested) {
    auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
    dialog->setWindowTitle(QCoreApplication::translate("window::ModalFileDialogs", "Spausdinti rezultatus"));
    // Printing to a file suggests the file "Išsaugoti PDF…" does, not one named after the
    // document in the home folder. Qt's own dialog keeps the name in its "filename" field; a
    // dialog of the platform has none and suggests what it suggests.
    if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) file->setText(suggested);
    return dialog;
}

bool ModalFileDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer, const QString& suggested) {
    const WholePlaceNames wholeNames;  // in the dialog that chooses the file to print to
    return MakePrintDialog(parent, printer, suggested)->exec() == QDialog::Accepted;
}

}  // namespace window
