// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a beam problem as a student can state it — texts typed into the
// boxes and answers given to the prompts (each read as the window reads it,
// an unreadable answer leaving its slot as it was) — solved and drawn on the
// screen and on the page. Every problem must end in a sheet or a refusal,
// with finite coordinates only.
#include "basic/parse.h"
#include "beam/beamsheet.h"
#include "beam/beamtexts.h"
#include "fuzzsupport.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace krivel;

namespace {
std::string text(FuzzedDataProvider& in) { return fuzz::typedText(in, 12); }

void answer(FuzzedDataProvider& in, int16_t& field, char sep)
{
    if (auto v = parseInt16(text(in), sep))
        field = *v;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    BeamProblem p;
    p.separator = in.ConsumeBool() ? '.' : ',';
    p.lo = text(in);
    p.ps = text(in);
    p.vs = text(in);
    p.ks = text(in);
    p.km = text(in);
    p.krn = text(in);
    p.scheme = in.ConsumeBool() ? SupportScheme::TwoHinges : SupportScheme::FixedLeft;
    p.zoom = in.ConsumeIntegralInRange<int16_t>(0, 1000);
    p.uv = p.zoom == 0 ? "Automatic" : std::to_string(p.zoom);
    for (int i = 1; i <= 10; ++i) {
        answer(in, p.forces.at(i).pos, p.separator);
        answer(in, p.forces.at(i).value, p.separator);
        answer(in, p.forces.at(i).dir, p.separator);
        answer(in, p.moments.at(i).pos, p.separator);
        answer(in, p.moments.at(i).value, p.separator);
        answer(in, p.moments.at(i).dir, p.separator);
        answer(in, p.spanLoads.at(i).l1, p.separator);
        answer(in, p.spanLoads.at(i).l2, p.separator);
        answer(in, p.spanLoads.at(i).q, p.separator);
        answer(in, p.spanLoads.at(i).dir, p.separator);
    }

    RecordingTarget screen;
    const bool hinges = p.scheme == SupportScheme::TwoHinges;
    const BeamSolution shown = solveBeam(p);
    (hinges ? sharnir : zadelka)(screen, p, shown);
    fuzz::requireFinite(screen);
    if (!shown.ok()) {
        if (!screen.ops().empty()) // a refusal draws nothing
            std::abort();
        return 0;
    }
    RecordingTarget page;
    test::FakeTable table;
    otchet(table, p, shown.result);
    (hinges ? sharnir1 : zadelka1)(page, p, shown, screen.labelSlots(), table.tableText());
    fuzz::requireFinite(page);
    if (page.ops().empty() || table.tableText().rfind(loadListing(p), 0) != 0)
        std::abort();
    return 0;
}
