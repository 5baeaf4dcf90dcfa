// SPDX-License-Identifier: GPL-3.0-or-later
// The rolled profiles as parts of a section: every row of the four tables
// solved alone gives back the table's own A and moments, an angle's
// principal moments and (unequal) its tg α, and an outline whose plate area
// stands within the fillets' share of the table's A.
#include "composite/compositeprofiles.h"
#include "composite/compositesolver.h"
#include "profiles/profiletables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace krivel {
namespace {

// The shoelace area of a closed polygon: an independent count of the outline.
double shoelace(const std::vector<PlanePoint>& p)
{
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const PlanePoint a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2;
}

CompositeResult alone(const GivenSection& g)
{
    CompositePart part;
    part.kind = PartKind::Given;
    part.given = g;
    const CompositeSolution s = solveComposite(CompositeProblem{{part}});
    EXPECT_TRUE(s.ok()) << g.name << ": " << refusalMessage(s.refusal);
    return s.result;
}

struct Expect {
    double A, Ix, Iy, Imax, Imin;
};

void checkRow(ProfileKind kind, const std::string& row, const Expect& e, double tgAlpha = 0)
{
    SCOPED_TRACE(row);
    const auto g = profileSection(kind, row);
    ASSERT_TRUE(g);
    const CompositeResult r = alone(*g);
    EXPECT_NEAR(r.A, e.A, 1e-12);
    EXPECT_NEAR(r.Ix, e.Ix, 1e-9 * e.Ix);
    EXPECT_NEAR(r.Iy, e.Iy, 1e-9 * e.Ix);
    // The table rounds its principal moments on their own: their sum keeps
    // Ix + Iy to the last printed digits only.
    EXPECT_NEAR(r.Iu, e.Imax, 0.005 * e.Imax + 0.01);
    EXPECT_NEAR(r.Iv, e.Imin, 0.005 * e.Imax + 0.01);
    // The centroid from the reference point, as the table puts it, inside
    // the outline's box; the plates' area a few per cent from A (fillets,
    // sloped flanges).
    EXPECT_NEAR(r.centroid.x, g->centroid.x, 1e-12);
    EXPECT_NEAR(r.centroid.y, g->centroid.y, 1e-12);
    EXPECT_NEAR(shoelace(g->outline), e.A, 0.09 * e.A);
    if (tgAlpha != 0) {
        EXPECT_NEAR(std::tan(r.alpha0), tgAlpha, 0.03);
    }
}

TEST(CompositeProfiles, EveryRowSolvesToItsTable)
{
    for (const IBeam& b : iBeamTable())
        checkRow(ProfileKind::IBeam, std::string(b.number), {b.A, b.Ix, b.Iy, b.Ix, b.Iy});
    for (const Channel& c : channelTable())
        checkRow(ProfileKind::Channel, std::string(c.number), {c.A, c.Ix, c.Iy, c.Ix, c.Iy});
    const auto equal = profileRowNames(ProfileKind::EqualAngle);
    ASSERT_EQ(equal.size(), equalAngleTable().size());
    for (std::size_t i = 0; i < equal.size(); ++i) {
        const EqualAngle& a = equalAngleTable()[i];
        checkRow(ProfileKind::EqualAngle, equal[i], {a.A, a.Ix, a.Ix, a.Ix0, a.Iy0});
    }
    const auto unequal = profileRowNames(ProfileKind::UnequalAngle);
    ASSERT_EQ(unequal.size(), unequalAngleTable().size());
    for (std::size_t i = 0; i < unequal.size(); ++i) {
        const UnequalAngle& a = unequalAngleTable()[i];
        checkRow(ProfileKind::UnequalAngle, unequal[i],
                 {a.A, a.Ix, a.Iy, principalMaximum(a), a.Iu}, a.tgAlpha);
    }
}

TEST(CompositeProfiles, EqualAngleMaximumAlongTheBisector)
{
    // Legs along +x and +y from the corner: the axis of symmetry y = x
    // carries the maximum, alpha0 = +45°.
    const auto g = profileSection(ProfileKind::EqualAngle, "63×63×5");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->name, "Уголок 63×63×5");
    EXPECT_NEAR(alone(*g).alpha0, std::atan(1.0), 1e-12);
}

TEST(CompositeProfiles, NamesAndUnknownRows)
{
    EXPECT_EQ(profileSection(ProfileKind::IBeam, "20")->name, "Двутавр № 20");
    EXPECT_EQ(profileSection(ProfileKind::Channel, "16аУ")->name, "Швеллер № 16аУ");
    EXPECT_EQ(profileRowNames(ProfileKind::UnequalAngle).front(), "25×16×3");
    EXPECT_FALSE(profileSection(ProfileKind::IBeam, "21"));
    EXPECT_FALSE(profileSection(ProfileKind::Channel, "20")); // the series' «20У»
    EXPECT_EQ(profileStandard(ProfileKind::EqualAngle), "ГОСТ 8509-93");
}

} // namespace
} // namespace krivel
