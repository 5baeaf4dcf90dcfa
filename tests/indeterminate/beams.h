// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small beam models for the indeterminate tests, written as a textbook states
// them: supports, then loads (+ upwards, couples + counter-clockwise).
#include "beam/beammodel.h"

#include <initializer_list>

namespace krivel::test {

inline BeamSupport hinge(double at) { return {SupportKind::Hinge, at}; }
inline BeamSupport fixed(double at) { return {SupportKind::Fixed, at}; }

struct Beam {
    BeamModel m;
    explicit Beam(double length, std::initializer_list<BeamSupport> supports)
    {
        m.length = length;
        m.supports = supports;
    }
    Beam& force(double at, double value)
    {
        m.forces.push_back({int(m.forces.size()) + 1, at, value});
        return *this;
    }
    Beam& couple(double at, double value)
    {
        m.couples.push_back({int(m.couples.size()) + 1, at, value});
        return *this;
    }
    Beam& span(double l1, double l2, double q1, double q2)
    {
        m.spans.push_back({int(m.spans.size()) + 1, l1, l2, q1, q2});
        return *this;
    }
    Beam& uniform(double l1, double l2, double q) { return span(l1, l2, q, q); }
    operator const BeamModel&() const { return m; }
};

} // namespace krivel::test
