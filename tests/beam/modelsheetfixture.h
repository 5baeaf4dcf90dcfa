// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sheets of textbook statically indeterminate beams, filled by hand from
// their closed forms (every span L = 1, q = 1 downwards), as the task's
// window fills them from its solver.
#include "beam/modelsheet.h"

#include <cmath>
#include <functional>

namespace krivel::test {

inline ModelSheetSupport support(SupportKind kind, double at, int number, double reaction,
                                 double moment = 0)
{
    return {kind, at, number, reaction, moment};
}

// count samples of Q and M over the beam (at a jump the value left of it).
inline void sampleSheet(ModelSheet& s, int count, const std::function<double(double)>& Q,
                        const std::function<double(double)>& M)
{
    s.at.clear();
    s.shear.clear();
    s.moment.clear();
    for (int i = 0; i < count; ++i) {
        const double z = s.model.length * i / (count - 1);
        s.at.push_back(z);
        s.shear.push_back(Q(z));
        s.moment.push_back(M(z));
    }
}

inline BeamModel udl(double length)
{
    BeamModel m;
    m.length = length;
    m.spans.push_back({1, 0, length, -1, -1});
    return m;
}

// Two equal spans: R = 3qL/8, 5qL/4, 3qL/8; M = -qL^2/8 over the middle.
inline ModelSheet twoSpans(int count = 201)
{
    ModelSheet s;
    s.model = udl(2);
    s.model.supports = {{SupportKind::Hinge, 0}, {SupportKind::Hinge, 1}, {SupportKind::Hinge, 2}};
    s.supports = {support(SupportKind::Hinge, 0, 1, 0.375), support(SupportKind::Hinge, 1, 2, 1.25),
                  support(SupportKind::Hinge, 2, 3, 0.375)};
    s.supportMoments = {-0.125};
    const auto M = [](double z) {
        const double u = z <= 1 ? z : 2 - z;
        return 0.375 * u - u * u / 2;
    };
    const auto Q = [](double z) { return z <= 1 ? 0.375 - z : (2 - z) - 0.375; };
    sampleSheet(s, count, Q, M);
    s.Qext = {-0.625, 1};
    s.Mext = {-0.125, 1};
    s.degree = 1;
    return s;
}

// A propped cantilever, the wall at the left: R = 5qL/8 there, 3qL/8 at the
// prop, the wall's moment qL^2/8 (counter-clockwise).
inline ModelSheet proppedCantilever()
{
    ModelSheet s;
    s.model = udl(1);
    s.model.supports = {{SupportKind::Fixed, 0}, {SupportKind::Hinge, 1}};
    s.supports = {support(SupportKind::Fixed, 0, 1, 0.625, 0.125),
                  support(SupportKind::Hinge, 1, 2, 0.375)};
    s.supportMoments = {-0.125};
    sampleSheet(
            s, 201, [](double z) { return 0.625 - z; },
            [](double z) { return -0.125 + 0.625 * z - z * z / 2; });
    s.Qext = {0.625, 0};
    s.Mext = {-0.125, 0};
    s.degree = 1;
    return s;
}

// Fixed at both ends: R = qL/2 each, the walls' moments qL^2/12.
inline ModelSheet fixedFixed()
{
    ModelSheet s;
    s.model = udl(1);
    s.model.supports = {{SupportKind::Fixed, 0}, {SupportKind::Fixed, 1}};
    s.supports = {support(SupportKind::Fixed, 0, 1, 0.5, 1.0 / 12),
                  support(SupportKind::Fixed, 1, 2, 0.5, -1.0 / 12)};
    s.supportMoments = {-1.0 / 12, -1.0 / 12};
    sampleSheet(
            s, 201, [](double z) { return 0.5 - z; },
            [](double z) { return -1.0 / 12 + z / 2 - z * z / 2; });
    s.Qext = {0.5, 0};
    s.Mext = {-1.0 / 12, 0};
    s.degree = 2;
    return s;
}

} // namespace krivel::test
