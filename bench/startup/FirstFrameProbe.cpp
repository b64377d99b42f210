// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into each start-up probe. When the application object is created it starts watching
// the paint events, and once the main window's first complete frame has been painted (every
// widget of the window that can be seen has had its paint event, and the paint pass that
// flushes the frame to the window system has returned) it prints that moment on stdout and
// quits. The moment is std::chrono::steady_clock (CLOCK_MONOTONIC) in nanoseconds, so the
// driver that started the process can subtract its own reading from it. Lines
// "extra NAME VALUE" add figures of the run that the driver reports beside it.

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

#include "window/BackgroundPicture.h"

namespace {

constexpr int kGiveUpMs = 20000;

class FirstFrameProbe : public QObject {
public:
    explicit FirstFrameProbe(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Paint:
                if (watched->isWidgetType()) painted_.insert(static_cast<QWidget*>(watched));
                Schedule();
                break;
            case QEvent::Expose:
            case QEvent::UpdateRequest: Schedule(); break;
            default: break;
        }
        return false;
    }

    void GiveUp() {
        if (done_) return;
        std::fprintf(stderr, "first-frame probe: no complete frame within %d ms; not painted:", kGiveUpMs);
        if (QWidget* window = MainWindow())
            for (QWidget* w : Unpainted(window))
                std::fprintf(stderr, " %s(%s)", w->metaObject()->className(), qPrintable(w->objectName()));
        std::fprintf(stderr, "\n");
        QCoreApplication::exit(2);
    }

private:
    // Runs once the event that caused a paint pass has been handled completely.
    void Schedule() {
        if (scheduled_ || done_) return;
        scheduled_ = true;
        QMetaObject::invokeMethod(this, &FirstFrameProbe::Check, Qt::QueuedConnection);
    }

    static QWidget* MainWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() == Qt::Window) return w;
        return nullptr;
    }

    // A widget that an opaque child covers completely is never painted itself.
    static bool CoveredByOpaqueChild(const QWidget* w) {
        for (const QObject* object : w->children()) {
            if (!object->isWidgetType()) continue;
            const auto* child = static_cast<const QWidget*>(object);
            if (child->isVisible() && !child->isWindow() && child->testAttribute(Qt::WA_OpaquePaintEvent) &&
                child->geometry().contains(w->rect()))
                return true;
        }
        return false;
    }

    QList<QWidget*> Unpainted(QWidget* window) const {
        QList<QWidget*> missing;
        QList<QWidget*> all = window->findChildren<QWidget*>();
        all.prepend(window);
        for (QWidget* w : all)
            if (w->window() == window && w->isVisible() && !w->visibleRegion().isEmpty() && !CoveredByOpaqueChild(w) &&
                !painted_.contains(w))
                missing << w;
        return missing;
    }

    void Check() {
        scheduled_ = false;
        const auto now = std::chrono::steady_clock::now();
        QWidget* window = MainWindow();
        if (done_ || !window || painted_.isEmpty() || !Unpainted(window).isEmpty()) return;
        done_ = true;
        const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
        std::printf("first-frame-ns %lld\n", ns);
        // How long the first paint waited for the picture's worker: zero if the decode was
        // done while the controls were built and the window shown.
        if (const auto* picture = window->findChild<window::BackgroundPicture*>())
            std::printf("extra picture-wait-ms %.3f\n",
                        std::chrono::duration<double, std::milli>(picture->WaitedForWorker()).count());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QSet<QWidget*> painted_;
    bool scheduled_ = false;
    bool done_ = false;
};

void InstallProbe() {
    auto* probe = new FirstFrameProbe(qApp);
    qApp->installEventFilter(probe);
    QTimer::singleShot(kGiveUpMs, probe, [probe] { probe->GiveUp(); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
