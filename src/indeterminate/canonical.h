// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The canonical equations of the method of forces, delta*X + Delta = 0,
// solved by Gaussian elimination with partial pivoting (n is 8 at most: six
// hinges between two fixed ends). delta is symmetric and positive definite
// for every basic system the task builds, so a pivot of 0 means a fault in
// the matrix, reported as no solution.
#include <optional>
#include <vector>

namespace krivel {

using Matrix = std::vector<std::vector<double>>;

// X with delta*X = -Delta, or nothing when the matrix is singular.
std::optional<std::vector<double>> solveCanonical(Matrix delta, std::vector<double> Delta);

} // namespace krivel
