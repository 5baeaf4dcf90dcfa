// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Section selection by the standard tables: the smallest I-beam or channel
// whose section modulus Wx is at least the required W (cm³), as the
// strength condition σmax = Mmax / Wx ≤ [σ] asks. Among the rows with
// Wx ≥ W the one of least Wx is taken, and of equal Wx the first in the
// table's order.
#include "profiles/profile.h"

#include <cmath>
#include <vector>

namespace krivel {

enum class SelectionOutcome {
    Found,          // row is the chosen profile
    BeyondTable,    // W exceeds the largest Wx of the table: no profile will do
    InvalidModulus, // W is not a positive finite number: nothing was chosen
};

template <class Row>
struct Selection {
    SelectionOutcome outcome;
    const Row* row; // a row of rows (for the tables: lives for the run) when Found, else nullptr
};

// The rule above over any table whose rows have a Wx.
template <class Row>
Selection<Row> smallestByModulus(const std::vector<Row>& rows, double requiredWx)
{
    // Also false for NaN; an infinite W is no requirement a profile can meet.
    if (!(requiredWx > 0) || !std::isfinite(requiredWx))
        return {SelectionOutcome::InvalidModulus, nullptr};
    const Row* best = nullptr;
    for (const Row& r : rows) {
        // Strictly less keeps the first of equal Wx.
        if (r.Wx >= requiredWx && (!best || r.Wx < best->Wx))
            best = &r;
    }
    if (!best)
        return {SelectionOutcome::BeyondTable, nullptr};
    return {SelectionOutcome::Found, best};
}

// Over ГОСТ 8239-89 and ГОСТ 8240-97 (profiletables.h).
Selection<IBeam> smallestIBeam(double requiredWx);
Selection<Channel> smallestChannel(double requiredWx);

} // namespace krivel
