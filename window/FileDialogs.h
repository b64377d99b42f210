// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The file and print dialogs go through this seam, like the message boxes, so that tests can
// answer them instead of blocking on them.

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QFileDialog;
class QPrintDialog;
class QPrinter;
class QWidget;

namespace window {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The file to save a PDF in, starting from `suggested`; nothing when cancelled.
    virtual std::optional<QString> PdfFileName(QWidget* parent, const QString& suggested) = 0;
    // The system's print dialog for `printer`, whose printing to a file suggests the file
    // `suggested`; false when cancelled.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer, const QString& suggested) = 0;
};

// The real, modal dialogs.
class ModalFileDialogs final : public FileDialogs {
public:
    std::optional<QString> PdfFileName(QWidget* parent, const QString& suggested) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer, const QString& suggested) override;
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

// The dialogs ModalFileDialogs opens, made but not yet shown.
std::unique_ptr<QFileDialog> MakePdfFileDialog(QWidget* parent, const QString& suggested);
std::unique_ptr<QPrintDialog> MakePrintDialog(QWidget* parent, QPrinter& printer, const QString& suggested);

}  // namespace window
