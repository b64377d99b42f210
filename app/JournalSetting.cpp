// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/JournalSetting.h"

#include <QDir>
#include <QSettings>

#include "records/Journal.h"
#include "records/PupilIdentity.h"

namespace app {

std::string JournalPath(const StartOptions& options) {
    QString configured;
    if (options.journal) {
        configured = *options.journal;
    } else {
        // On Linux the native format is INI, in radiksa/radiksa.conf; the system's file is the
        // fallback for a key the user's own does not have.
        const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("radiksa"),
                                 QStringLiteral("radiksa"));
        configured = settings.value(QStringLiteral("journal")).toString();
    }
    if (configured.isEmpty()) return {};
    return records::ExpandJournalPath(configured.toStdString(), QDir::homePath().toStdString(), records::LoginName());
}

}  // namespace app
