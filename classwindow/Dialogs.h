// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's window asks for files, a printer, a text and a name through this seam, so that
// tests answer instead of blocking on a modal dialog.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace window {
class FileDialogs;
}

namespace classwindow {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Journals to open; empty when cancelled.
    virtual QStringList JournalFiles(QWidget* parent) = 0;
    // A file to save in, from `suggested`, of the kind `filter` names; nothing when cancelled.
    virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& suggested, const QString& filter) = 0;
    // The system's print dialog for an A4 printer, the pupil's program's own (window/Printing.h,
    // its module loaded on first use), whose printing to a file suggests `suggested`; once
    // accepted, `paint` lays the report out. Nothing when printed or cancelled; why not, when
    // printing cannot be had.
    virtual std::optional<QString> Print(QWidget* parent, const QString& suggested,
                                         const std::function<void(QPagedPaintDevice&)>& paint) = 0;
    // A line or a longer text the teacher types; nothing when cancelled.
    virtual std::optional<QString> Line(QWidget* parent, const QString& title, const QString& label) = 0;
    virtual std::optional<QString> Text(QWidget* parent, const QString& title, const QString& label) = 0;
    // A message the teacher must see (a file that could not be written).
    virtual void Tell(QWidget* parent, const QString& text) = 0;
    // The database's password, typed hidden; kept in memory only, never written anywhere.
    // Nothing when cancelled.
    virtual std::optional<QString> Password(QWidget* parent, const QString& prompt) = 0;
};

// The real, modal dialogs.
class ModalDialogs final : public Dialogs {
public:
    ModalDialogs();
    ~ModalDialogs() override;
    QStringList JournalFiles(QWidget* parent) override;
    std::optional<QString> SaveFileName(QWidget* parent, const QString& suggested, const QString& filter) override;
    std::optional<QString> Print(QWidget* parent, const QString& suggested,
                                 const std::function<void(QPagedPaintDevice&)>& paint) override;
    std::optional<QString> Line(QWidget* parent, const QString& title, const QString& label) override;
    std::optional<QString> Text(QWidget* parent, const QString& title, const QString& label) override;
    void Tell(QWidget* parent, const QString& text) override;
    std::optional<QString> Password(QWidget* parent, const QString& prompt) override;

private:
    std::unique_ptr<window::FileDialogs> pupils_;  // the printing of the pupil's program
};

}  // namespace classwindow
