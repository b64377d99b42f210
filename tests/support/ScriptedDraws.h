// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A draw source whose draws the test decides: queued values are handed out in
// order (each must fit the range asked for); when the queue is empty, every draw
// gives `fallback` clamped into the range. Records what was asked.

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "drill/DrawSource.h"

class ScriptedDraws : public drill::DrawSource {
public:
    void Queue(std::initializer_list<int> values) { queued_.insert(queued_.end(), values); }
    void SetFallback(int value) { fallback_ = value; }

    void Reseed() override { ++reseeds; }
    int Random(int n) override {
        ranges.push_back(n);
        if (queued_.empty()) return std::clamp(fallback_, 0, n - 1);
        const int value = queued_.front();
        queued_.pop_front();
        if (value < 0 || value >= n)
            throw std::logic_error("scripted draw " + std::to_string(value) + " outside 0.." + std::to_string(n - 1));
        return value;
    }

    int reseeds = 0;
    std::vector<int> ranges;  // the n of every Random(n), in order

private:
    std::deque<int> queued_;
    int fallback_ = 0;
};
