// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the delivery's tests share: a fault printed by its kind's name and its details.

#include <ostream>

#include "delivery/Faults.h"

namespace delivery {

inline void PrintTo(const Fault& fault, std::ostream* out) {
    *out << KindName(fault.kind);
    for (const std::string& detail : fault.details) *out << " «" << detail << "»";
}

// Whether a step went well.
inline bool Ok(const Fault& fault) { return !fault; }

}  // namespace delivery
