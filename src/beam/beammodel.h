// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BeamModel: a beam as the exact consumers read it — the worked solution, the
// deflections, the report, the problem file and every beam task built on it.
// It is parsed once from a window's entries; lengths are numbers, supports
// and loads are lists, and no consumer reads the typed texts again.
//
// Units as everywhere in the beam tasks: lengths and places in L from the
// left end, forces in q*L, moments in q*L^2, distributed loads in q.
// Signs: forces and distributed loads + upwards, couples + counter-clockwise.
//
// The model admits any number of supports, each a hinge anywhere or a fixed
// end at either end of the beam; the bending task's two schemes are two
// shapes of it (two hinges; one fixed end at the left). What a task admits
// is that task's own rule, not the model's.
#include <vector>

namespace krivel {

enum class SupportKind {
    Hinge, // a pin or a roller: takes a vertical reaction only
    Fixed, // a clamped end: a vertical reaction and a moment; at 0 or at length
};

struct BeamSupport {
    SupportKind kind = SupportKind::Hinge;
    double at = 0; // L
};

struct BeamForce {
    int index = 0;    // the load's number as the student sees it (F1, F2...)
    double at = 0;    // L
    double value = 0; // q*L, + upwards
};

struct BeamCouple {
    int index = 0;
    double at = 0;
    double value = 0; // q*L^2, + counter-clockwise
};

// A distributed load from l1 to l2, varying linearly from q1 at l1 to q2 at
// l2 (a uniform load has q1 == q2). l1 and l2 stand as the entries give them.
struct BeamSpan {
    int index = 0;
    double l1 = 0, l2 = 0; // L
    double q1 = 0, q2 = 0; // q, + upwards
};

struct BeamModel {
    double length = 0;                 // L
    std::vector<BeamSupport> supports; // left to right
    std::vector<BeamForce> forces;     // those that take part, in slot order
    std::vector<BeamCouple> couples;
    std::vector<BeamSpan> spans;
};

} // namespace krivel
