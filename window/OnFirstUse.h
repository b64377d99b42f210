// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A control of the main window that is made the first time it is used rather than with the
// window: it stands where a pointer to the control would, and any use of it as that pointer
// makes the control first (with the controls made together with it). IfMade() looks without
// making, for what need not make it: hiding it, for instance.

#include <QtGlobal>

#include <functional>
#include <utility>

namespace window {

template <class Control>
class OnFirstUse {
public:
    // `make` makes the control and hands it to Set().
    explicit OnFirstUse(std::function<void()> make) : make_(std::move(make)) {}
    OnFirstUse(const OnFirstUse&) = delete;
    OnFirstUse& operator=(const OnFirstUse&) = delete;

    Control* get() const {
        if (!control_) {
            make_();
            Q_ASSERT(control_);
        }
        return control_;
    }
    Control* operator->() const { return get(); }
    Control& operator*() const { return *get(); }
    operator Control*() const { return get(); }  // NOLINT: it stands for the pointer

    Control* IfMade() const { return control_; }
    void Set(Control* control) { control_ = control; }

private:
    std::function<void()> make_;
    Control* control_ = nullptr;
};

}  // namespace window
