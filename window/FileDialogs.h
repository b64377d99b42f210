// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The file and print dialogs go through this seam, like the message boxes, so that tests can
// answer them instead of blocking on them.

#include <QString>
#include <functional>
#include <optional>

#include "window/Printing.h"

namespace window {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The file to save a PDF in, starting from `suggested`; nothing when cancelled.
    virtual std::optional<QString> PdfFileName(QWidget* parent, const QString& suggested) = 0;
    // The system's print dialog for an A4 printer; once it is accepted, `paint` lays the
    // document out on the printer. Nothing when it was printed or cancelled; why not, when
    // printing cannot be had at all.
    virtual std::optional<QString> Print(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint) = 0;
};

// The real, modal dialogs. The print dialog comes from the printing module (window/Printing.h),
// loaded from `printingModule` the first time it is asked for.
class ModalFileDialogs final : public FileDialogs {
public:
    explicit ModalFileDialogs(QString printingModule = PrintingModulePath());
    std::optional<QString> PdfFileName(QWidget* parent, const QString& suggested) override;
    std::optional<QString> Print(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint) override;

private:
    QString printingModule_;
    PrintFunction print_ = nullptr;  // once the module is loaded
};

}  // namespace window
