// SPDX-License-Identifier: GPL-3.0-or-later
#include "indeterminate/indeterminatesheetdata.h"

namespace krivel {

// Copies a solved beam into the sheet that is drawn and printed, sampling Q and M on the way.
// Supports are numbered afresh from left to right, not by their numbers in the model's list. The
// sample vectors are moved, so the local samples are spent afterwards.
ModelSheet indeterminateSheet(const BeamModel& model, const IndeterminateSolution& solved,
                              char separator)
{
    ModelSheet sheet;
    sheet.model = model;
    sheet.separator = separator;
    sheet.degree = solved.degree;
    int number = 0;
    for (const SupportResult& s : solved.supports)
        sheet.supports.push_back({s.kind, s.at, ++number, s.reaction, s.moment});
    // Every redundant is the bending moment at its node (basicsystem.h).
    sheet.supportMoments = solved.X;
    DiagramSamples samples;
    sampleDiagrams(solved, kSheetSamples, samples);
    sheet.at = std::move(samples.at);
    sheet.shear = std::move(samples.shear);
    sheet.moment = std::move(samples.moment);
    sheet.Qext = {solved.Qext.value, solved.Qext.at};
    sheet.Mext = {solved.Mext.value, solved.Mext.at};
    return sheet;
}

} // namespace krivel
