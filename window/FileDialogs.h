// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The file and print dialogs go through this seam, like the message boxes, so that tests can
// answer them instead of blocking on them.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "window/Printing.h"

class QFileDialog;
class QWidget;

namespace window {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The file to save a PDF in, starting from `suggested`; nothing when cancelled.
    virtual std::optional<QString> PdfFileName(QWidget* parent, const QString& suggested) = 0;
    // The system's print dialog for an A4 printer, whose printing to a file suggests the file
    // `suggested`; once it is accepted, `paint` lays the document out on the printer. Nothing
    // when it was printed or cancelled; why not, when printing cannot be had at all.
    virtual std::optional<QString> Print(QWidget* parent, const QString& suggested,
                                         const std::function<void(QPagedPaintDevice&)>& paint) = 0;
};

// The real, modal dialogs. The print dialog comes from the printing module (window/Printing.h),
// loaded from `printingModule` the first time it is asked for.
class ModalFileDialogs final : public FileDialogs {
public:
    explicit ModalFileDialogs(QString printingModule = PrintingModulePath());
    std::optional<QString> PdfFileName(QWidget* parent, const QString& suggested) override;
    std::optional<QString> Print(QWidget* parent, const QString& suggested,
                                 const std::function<void(QPagedPaintDevice&)>& paint) override;

private:
    QString printingModule_;
    PrintFunction print_ = nullptr;  // once the module is loaded
};

// While one lives, every file dialog of Qt's own that opens, the program's or one that Qt's print
// dialog opens to choose its file, widens its list of places to the names in it ("Kompiuteris"
// is cut short in a desktop font of 12 points). ModalFileDialogs keeps one while it shows a dialog.
class WholePlaceNames : public QObject {
public:
    WholePlaceNames();
    ~WholePlaceNames() override;
    // Widens the list of places of a file dialog that is shown.
    static void Fit(QFileDialog* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The dialog that ModalFileDialogs opens to save a PDF, made but not yet shown.
std::unique_ptr<QFileDialog> MakePdfFileDialog(QWidget* parent, const QString& suggested);

}  // namespace window
