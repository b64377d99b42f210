// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLibrary>

#include <utility>

namespace window {

QString PrintingModulePath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String("/" RADIKSA_PRINTING_MODULE));
}

ModalFileDialogs::ModalFileDialogs(QString printingModule) : printingModule_(std::move(printingModule)) {}

std::optional<QString> ModalFileDialogs::PdfFileName(QWidget* parent, const QString& suggested) {
    const QString chosen =
        QFileDialog::getSaveFileName(parent, QCoreApplication::translate("window::ModalFileDialogs", "Išsaugoti PDF"),
                                     suggested, QStringLiteral("PDF (*.pdf)"));
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

std::optional<QString> ModalFileDialogs::Print(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint) {
    if (!print_) {
        // The library stays loaded for the rest of the run; a failure is tried again next time.
        QLibrary module(printingModule_);
        if (!module.load()) return module.errorString();
        print_ = reinterpret_cast<PrintFunction>(module.resolve(kPrintFunction));
        if (!print_) return module.errorString();
    }
    print_(parent, {QCoreApplication::translate("window::ModalFileDialogs", "Spausdinti rezultatus"),
                    QStringLiteral("Radiksa"), paint});
    return std::nullopt;
}

}  // namespace window
