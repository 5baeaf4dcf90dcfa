// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet filled from a solution: a two-span beam (spans of 1, a force P = 1
// down at the middle of the first), whose textbook values are R_A = 13P/32,
// R_B = 11P/16, R_C = -3P/32, the support moment M_B = -3PL/32 and the
// largest moment 13PL/64 under the force.
#include "indeterminate/indeterminatesheetdata.h"

#include <gtest/gtest.h>

#include <cmath>

namespace krivel {
namespace {

TEST(IndeterminateSheetData, TheSheetCarriesTheSolutionsValues)
{
    BeamModel m;
    m.length = 2;
    m.supports = {{SupportKind::Hinge, 2}, {SupportKind::Hinge, 0}, {SupportKind::Hinge, 1}};
    m.forces = {{1, 0.5, -1}};
    const IndeterminateSolution s = solveIndeterminate(m);
    ASSERT_TRUE(s.ok());
    const ModelSheet sheet = indeterminateSheet(m, s, ',');
    EXPECT_EQ(sheet.degree, 1);
    EXPECT_EQ(sheet.separator, ','); // the sheet's numbers as the program writes them
    EXPECT_EQ(sheet.model.supports.size(), 3u); // as entered
    ASSERT_EQ(sheet.supports.size(), 3u);       // left to right, numbered so
    const double reactions[] = {13.0 / 32, 11.0 / 16, -3.0 / 32};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sheet.supports[i].number, i + 1);
        EXPECT_EQ(sheet.supports[i].at, i);
        EXPECT_NEAR(sheet.supports[i].reaction, reactions[i], 1e-12);
    }
    ASSERT_EQ(sheet.supportMoments.size(), 1u);
    EXPECT_NEAR(sheet.supportMoments[0], -3.0 / 32, 1e-12);
    ASSERT_EQ(sheet.at.size(), std::size_t(kSheetSamples));
    ASSERT_EQ(sheet.shear.size(), sheet.at.size());
    ASSERT_EQ(sheet.moment.size(), sheet.at.size());
    EXPECT_EQ(sheet.at.front(), 0);
    EXPECT_EQ(sheet.at.back(), 2);
    // The sample at the middle support and under the force, by statics.
    EXPECT_NEAR(sheet.moment[3500], -3.0 / 32, 1e-12);
    EXPECT_NEAR(sheet.moment[1750], 13.0 / 64, 1e-12);
    EXPECT_NEAR(sheet.Mext.value, 13.0 / 64, 1e-12);
    EXPECT_NEAR(sheet.Mext.at, 0.5, 1e-12);
    EXPECT_NEAR(std::fabs(sheet.Qext.value), 19.0 / 32, 1e-12);
}

} // namespace
} // namespace krivel
