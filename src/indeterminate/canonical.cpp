// SPDX-License-Identifier: GPL-3.0-or-later
#include "indeterminate/canonical.h"

#include <cmath>
#include <utility>

namespace krivel {

// Works on its own copies of the matrix and the right side: elimination clears each column below
// its pivot, then the unknowns are found from the last one back. With no equations both passes are
// skipped and the result is an empty vector, not nullopt.
std::optional<std::vector<double>> solveCanonical(Matrix a, std::vector<double> Delta)
{
    const std::size_t n = Delta.size();
    std::vector<double> b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = -Delta[i];
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < n; ++r)
            if (std::abs(a[r][col]) > std::abs(a[pivot][col]))
                pivot = r;
        if (a[pivot][col] == 0)
            return std::nullopt;
        // Whole rows trade places together with their right sides, so the unknowns keep their
        // order.
        std::swap(a[pivot], a[col]);
        std::swap(b[pivot], b[col]);
        for (std::size_t r = col + 1; r < n; ++r) {
            const double f = a[r][col] / a[col][col];
            if (f == 0)
                continue;
            for (std::size_t c = col; c < n; ++c)
                a[r][c] -= f * a[col][c];
            b[r] -= f * b[col];
        }
    }
    std::vector<double> x(n);
    for (std::size_t i = n; i-- > 0;) {
        double s = b[i];
        for (std::size_t c = i + 1; c < n; ++c)
            s -= a[i][c] * x[c];
        x[i] = s / a[i][i];
    }
    return x;
}

} // namespace krivel
