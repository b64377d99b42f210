// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real print dialog, as the program shows it: from the printing module `module`, loaded the
// way the program loads it when it is first asked to print.

#include <QApplication>
#include <QPrintDialog>
#include <QTimer>
#include <functional>
#include <optional>

#include "window/FileDialogs.h"

// Prints through the module, suggesting `suggested` for printing to a file. `answer` gets the
// dialog once it is up and closes it; one it leaves open is cancelled, so that a failed check
// never leaves the test waiting. What Print returns: why printing cannot be had, or nothing.
inline std::optional<QString> PrintThroughModule(const QString& module, QWidget* parent, const QString& suggested,
                                                 const std::function<void(QPrintDialog*)>& answer,
                                                 const std::function<void(QPagedPaintDevice&)>& paint) {
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            poll.stop();
            answer(dialog);
            if (dialog->isVisible()) dialog->reject();
        }
    });
    poll.start();
    window::ModalFileDialogs modal(module);
    return modal.Print(parent, suggested, paint);
}
