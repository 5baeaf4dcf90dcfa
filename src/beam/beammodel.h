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
#include <optional>
#include <vector>

namespace krivel {

struct BeamProblem;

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
    std::vector<BeamSupport> supports; // left to right (the bending task's two
                                       // hinges: A at ps, then B at vs, as it names them)
    std::vector<BeamForce> forces;     // those that take part, in slot order
    std::vector<BeamCouple> couples;
    std::vector<BeamSpan> spans;
};

// The bending task's problem as a model, read once: lo, ps and vs as numbers
// (ps and vs only where the scheme has hinges, beam/beamscheme.h), the
// supports of its scheme, and of the counted slots the loads that take part
// exactly as the sheet counts them: a force or a distributed load of value
// or q 0, of l1 == l2 or of a dir other than 0 (down) / 1 (up) is left out,
// so is a couple of value 0 or another dir. Every load keeps its slot number
// as `index`; a distributed load is uniform (q1 == q2) and keeps l1 > l2 when
// so entered. nullopt when lo (or a hinge's place the scheme reads) is no
// number or a count text is not 0..25; whether the sheet builds is the
// sheet's own verdict (beamRefusal).
std::optional<BeamModel> beamModel(const BeamProblem& problem);

} // namespace krivel
