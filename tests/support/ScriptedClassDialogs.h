// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's window's dialogs answered by a test instead of a person.

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "classwindow/Dialogs.h"

namespace testing_support {

// Answers every dialog as the test says; one it has no answer for left is cancelled.
class ScriptedClassDialogs : public classwindow::Dialogs {
public:
    QStringList journals;
    std::optional<QString> saveAs;
    std::vector<QString> lines, texts;
    QStringList told;
    QStringList JournalFiles(QWidget*) override { return journals; }
    std::optional<QString> SaveFileName(QWidget*, const QString&, const QString&) override { return saveAs; }
    // A print job accepted: laid out on a PDF in memory, as a printer would be.
    QByteArray printed;
    std::optional<QString> Print(QWidget*, const QString&,
                                 const std::function<void(QPagedPaintDevice&)>& paint) override {
        QBuffer buffer(&printed);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter printer(&buffer);
        printer.setPageSize(QPageSize(QPageSize::A4));
        paint(printer);
        return std::nullopt;
    }
    std::optional<QString> Line(QWidget*, const QString&, const QString&) override { return Next(lines); }
    std::optional<QString> Text(QWidget*, const QString&, const QString&) override { return Next(texts); }
    void Tell(QWidget*, const QString& text) override { told << text; }
    // The passwords typed, in turn; each prompt is kept.
    std::vector<QString> passwords;
    QStringList passwordPrompts;
    std::optional<QString> Password(QWidget*, const QString& prompt) override {
        passwordPrompts << prompt;
        return Next(passwords);
    }

private:
    static std::optional<QString> Next(std::vector<QString>& answers) {
        if (answers.empty()) return std::nullopt;
        QString answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
};

}  // namespace testing_support
