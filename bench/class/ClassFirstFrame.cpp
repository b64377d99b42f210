// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into radiksa-class, its own main included, for bench_class_window. It watches the paint
// events from the moment the application object is made, and prints on stdout
//   first-frame-ns T   once the window's first complete frame with data has been painted: every
//                      widget of the window that can be seen has been painted, the class's table
//                      since it holds RADIKSA_BENCH_PUPILS rows, and the paint pass has returned;
//   view-ns T          (RADIKSA_BENCH_LIVE=1) each time a test the school's database announced
//                      has been painted into the class's table.
// T is std::chrono::steady_clock (CLOCK_MONOTONIC) in nanoseconds, so that the driver can
// subtract its own readings. Without RADIKSA_BENCH_LIVE the program quits after the first frame.
// With RADIKSA_BENCH_CLASS=NAME the probe does what a teacher does first when the view reads the
// school's database: once the database's classes are in, it chooses the class NAME and the
// period "all".

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "classwindow/ClassWindow.h"
#include "classwindow/ServerLink.h"

namespace {

constexpr int kGiveUpMs = 30000;

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class ClassFrameProbe : public QObject {
public:
    explicit ClassFrameProbe(QObject* parent) : QObject(parent) {
        const char* pupils = std::getenv("RADIKSA_BENCH_PUPILS");
        pupils_ = pupils ? std::atoi(pupils) : 1;
        live_ = std::getenv("RADIKSA_BENCH_LIVE") != nullptr;
        if (const char* name = std::getenv("RADIKSA_BENCH_CLASS")) className_ = QString::fromLocal8Bit(name);
        // The window is made and shown before the event loop runs its first turn.
        QTimer::singleShot(0, this, [this] { Attach(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            painted_.insert(static_cast<QWidget*>(watched));
            if (window_ && watched == window_->views().overview->viewport()) {
                if (window_->views().overview->rowCount() >= pupils_) dataPainted_ = true;
                if (announced_) newPainted_ = true;
            }
        }
        if (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose)
            Schedule();
        return false;
    }

    void GiveUp() {
        if (done_) return;
        std::fprintf(stderr, "class frame probe: no frame with %d pupils within %d ms (the table has %d rows)\n",
                     pupils_, kGiveUpMs, window_ ? window_->views().overview->rowCount() : -1);
        QCoreApplication::exit(2);
    }

private:
    void Attach() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<classwindow::ClassWindow*>(w)) window_ = window;
        if (!window_) return;
        auto* link = window_->findChild<classwindow::ServerLink*>();
        if (!link) return;
        // Connected after the window's own handlers, so these run once the window has the news.
        if (!className_.isEmpty())
            connect(link, &classwindow::ServerLink::ClassesLoaded, this, [this] {
                if (chosen_) return;
                chosen_ = true;
                window_->SetClass(className_);
                window_->SetPeriod(classview::Period::kAll);
            });
        connect(link, &classwindow::ServerLink::NewTests, this, [this] {
            announced_ = true;
            newPainted_ = false;
        });
    }

    void Schedule() {
        if (scheduled_) return;
        scheduled_ = true;
        QMetaObject::invokeMethod(this, &ClassFrameProbe::Check, Qt::QueuedConnection);
    }

    bool Complete() const {
        QList<QWidget*> all = window_->findChildren<QWidget*>();
        all.prepend(window_);
        for (QWidget* w : all)
            if (w->window() == window_ && w->isVisible() && !w->visibleRegion().isEmpty() && !painted_.contains(w) &&
                !CoveredByOpaqueChild(w))
                return false;
        return true;
    }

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

    void Check() {
        scheduled_ = false;
        const long long now = NowNs();
        if (!window_) return;
        if (!done_) {
            if (!dataPainted_ || !Complete()) return;
            done_ = true;
            std::printf("first-frame-ns %lld\n", now);
            std::fflush(stdout);
            if (!live_) QCoreApplication::exit(0);
            return;
        }
        if (announced_ && newPainted_) {
            announced_ = newPainted_ = false;
            std::printf("view-ns %lld\n", now);
            std::fflush(stdout);
        }
    }

    int pupils_ = 1;
    bool live_ = false;
    QString className_;
    classwindow::ClassWindow* window_ = nullptr;
    QSet<QWidget*> painted_;
    bool scheduled_ = false;
    bool chosen_ = false;
    bool dataPainted_ = false;
    bool done_ = false;
    bool announced_ = false;
    bool newPainted_ = false;
};

void InstallProbe() {
    auto* probe = new ClassFrameProbe(qApp);
    qApp->installEventFilter(probe);
    QTimer::singleShot(kGiveUpMs, probe, [probe] { probe->GiveUp(); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
