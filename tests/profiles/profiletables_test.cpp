// SPDX-License-Identifier: GPL-3.0-or-later
// The rolled-steel tables checked row by row against what the other cells
// of the same row and the drawing's dimensions imply, so that a typing slip
// in any cell fails: the mass against the area and the density of steel,
// each modulus and radius against its moment, the principal moments of an
// angle against their invariant sum, and the area, moments and centroid
// against the same section without its fillets.
#include "profiles/profiletables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace krivel {
namespace {

// kg/m for A in cm²: ρ = 7850 kg/m³ times 1e-4 m² per cm².
constexpr double kMassPerArea = 0.785;
// The fillets between web and flanges add area and moment beyond the section
// of straight plates; the rounded tips take a little away.
constexpr double kFillets = 0.04;

// Half a unit of the last printed digit, relative to the value. The tables
// print three significant digits, and a value below 1 with two decimals
// unless a third is printed (iy 0.954, tg α 0.392). A moment printed whole
// (19062) is allowed a little more than its own rounding.
double rounding(double v)
{
    const double a = std::fabs(v);
    double unit;
    if (a < 1)
        unit = std::fabs(a * 100 - std::round(a * 100)) < 1e-9 ? 0.01 : 0.001;
    else
        unit = std::pow(10.0, std::floor(std::log10(a)) - 2);
    return unit / 2 / a;
}

// The checks one row fails, each named, so that the table test lists them
// and a slipped cell can be shown to fail at least one.
class Checks {
public:
    // A printed cell against its value derived from other printed cells,
    // within tol relative to the derived value.
    void near(const char* what, double printed, double derived, double tol)
    {
        if (!(std::fabs(printed - derived) <= tol * std::fabs(derived) + 1e-12))
            fail(what, printed, derived, "±" + percent(tol));
    }
    // A printed cell against a model of the section: printed / model - 1
    // within [low, high], widened by the cell's own rounding.
    void band(const char* what, double printed, double model, double low, double high)
    {
        const double dev = printed / model - 1, r = rounding(printed);
        if (!(dev >= low - r && dev <= high + r))
            fail(what, printed, model, percent(low - r) + " … " + percent(high + r));
    }
    void truth(const char* what, bool ok)
    {
        if (!ok)
            failures.push_back(what);
    }
    std::vector<std::string> failures;

private:
    static std::string percent(double f)
    {
        std::ostringstream s;
        s << 100 * f << " %";
        return s.str();
    }
    void fail(const char* what, double printed, double derived, const std::string& allowed)
    {
        std::ostringstream s;
        s << what << ": printed " << printed << ", derived " << derived << ", allowed " << allowed;
        failures.push_back(s.str());
    }
};

// i = √(I/A), allowed the rounding of all three.
void radius(Checks& c, const char* what, double i, double I, double A, double extra = 0)
{
    c.near(what, i, std::sqrt(I / A), rounding(i) + (rounding(I) + rounding(A)) / 2 + extra);
}

// The leading number of a profile's number text, written with the decimal
// comma («6,5У» -> 6.5); the text after it is left in rest.
double leadingNumber(std::string_view text, std::string_view& rest)
{
    double v = 0, scale = 0;
    size_t i = 0;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            if (scale == 0) {
                v = v * 10 + (ch - '0');
            } else {
                v += (ch - '0') * scale;
                scale /= 10;
            }
        } else if (ch == ',' && scale == 0 && i > 0) {
            scale = 0.1;
        } else {
            break;
        }
    }
    rest = text.substr(i);
    return i == 0 ? NAN : v;
}

// The number text names the size in cm (mm / 10) followed by one of suffixes.
bool numberNames(std::string_view number, double sizeMm, std::vector<std::string_view> suffixes)
{
    std::string_view rest;
    const double n = leadingNumber(number, rest);
    if (!(std::fabs(n * 10 - sizeMm) < 1e-9))
        return false;
    for (std::string_view s : suffixes) {
        if (rest == s)
            return true;
    }
    return false;
}

// An angle as two straight plates, without fillets: the long leg B × d
// along y at x ∈ [0, d], the rest of the short leg (b - d) × d along x at
// y ∈ [0, d]. Lengths in cm; moments about the centroid.
struct PlateAngle {
    double A, x0, y0, Ix, Iy, Ixy;
    double Imax() const { return (Ix + Iy) / 2 + std::hypot((Ix - Iy) / 2, Ixy); }
    double Imin() const { return (Ix + Iy) / 2 - std::hypot((Ix - Iy) / 2, Ixy); }
};

PlateAngle plateAngle(double B, double b, double d)
{
    struct Plate {
        double w, h, cx, cy;
    };
    const Plate plates[] = {{d, B, d / 2, B / 2}, {b - d, d, d + (b - d) / 2, d / 2}};
    PlateAngle p{};
    for (const Plate& q : plates) {
        p.A += q.w * q.h;
        p.x0 += q.w * q.h * q.cx;
        p.y0 += q.w * q.h * q.cy;
    }
    p.x0 /= p.A;
    p.y0 /= p.A;
    for (const Plate& q : plates) {
        const double a = q.w * q.h, dx = q.cx - p.x0, dy = q.cy - p.y0;
        p.Ix += q.w * q.h * q.h * q.h / 12 + a * dy * dy;
        p.Iy += q.h * q.w * q.w * q.w / 12 + a * dx * dx;
        p.Ixy += a * dx * dy;
    }
    return p;
}

std::vector<std::string> failures(const IBeam& r)
{
    Checks c;
    const double h = r.h / 10, b = r.b / 10, s = r.s / 10, t = r.t / 10;
    c.truth("the number is h / 10, «а» for the wider flanges",
            numberNames(r.number, r.h, {"", "а"}));
    c.near("mass = 0.785 A", r.mass, kMassPerArea * r.A, 0.01);
    c.near("Wx = 2 Ix / h", r.Wx, 2 * r.Ix / h, rounding(r.Wx) + rounding(r.Ix));
    c.near("Wy = Iy / (b / 2)", r.Wy, r.Iy / (b / 2), rounding(r.Wy) + rounding(r.Iy));
    radius(c, "ix = √(Ix / A)", r.ix, r.Ix, r.A);
    // ГОСТ 8239-89 prints iy = 2.37 for № 24, where its own Iy = 198 and
    // A = 34.8 give 2.385 (its Wy = 34.5 agrees with Iy); kept as printed.
    radius(c, "iy = √(Iy / A)", r.iy, r.Iy, r.A, r.number == "24" ? 0.003 : 0);
    c.band("A from the plates", r.A, 2 * b * t + (h - 2 * t) * s, 0, kFillets);
    c.band("Ix from the plates", r.Ix, (b * std::pow(h, 3) - (b - s) * std::pow(h - 2 * t, 3)) / 12,
           0, kFillets);
    c.band("Sx from the plates", r.Sx, b * t * (h - t) / 2 + s * std::pow(h / 2 - t, 2) / 2, 0,
           kFillets);
    return c.failures;
}

std::vector<std::string> failures(const Channel& r)
{
    Checks c;
    const double h = r.h / 10, b = r.b / 10, s = r.s / 10, t = r.t / 10;
    c.truth("the number is h / 10, «а» for the wider flanges, «У» for the series",
            numberNames(r.number, r.h, {"У", "аУ"}));
    c.near("mass = 0.785 A", r.mass, kMassPerArea * r.A, 0.01);
    c.near("Wx = 2 Ix / h", r.Wx, 2 * r.Ix / h, rounding(r.Wx) + rounding(r.Ix));
    c.near("Wy = Iy / (b - z0)", r.Wy, r.Iy / (b - r.z0),
           rounding(r.Wy) + rounding(r.Iy) + rounding(r.z0) * r.z0 / (b - r.z0));
    radius(c, "ix = √(Ix / A)", r.ix, r.Ix, r.A);
    radius(c, "iy = √(Iy / A)", r.iy, r.Iy, r.A);
    const double plates = 2 * b * t + (h - 2 * t) * s;
    c.band("A from the plates", r.A, plates, 0, kFillets);
    c.band("Ix from the plates", r.Ix, (b * std::pow(h, 3) - (b - s) * std::pow(h - 2 * t, 3)) / 12,
           0, kFillets);
    c.band("Sx from the plates", r.Sx, b * t * (h - t) / 2 + s * std::pow(h / 2 - t, 2) / 2, 0,
           kFillets);
    // The series' flanges slope (taken as 10 %; t is their thickness half way out),
    // which draws the centroid towards the web; the fillets draw it further.
    const double w = b - s, thick = t + 0.1 * w / 2, thin = t - 0.1 * w / 2;
    const double flangeCentre = s + w * (thick + 2 * thin) / (3 * (thick + thin));
    const double z0 = (h * s * s / 2 + 2 * w * t * flangeCentre) / plates;
    c.band("z0 from the sloped plates", r.z0, z0, -0.03, 0.01);
    return c.failures;
}

std::vector<std::string> failures(const EqualAngle& r)
{
    Checks c;
    const PlateAngle p = plateAngle(r.b / 10, r.b / 10, r.d / 10);
    c.truth("the number is b / 10", numberNames(r.number, r.b, {""}));
    c.near("mass = 0.785 A", r.mass, kMassPerArea * r.A, 0.01);
    c.near("Ix0 + Iy0 = 2 Ix", r.Ix0 + r.Iy0, 2 * r.Ix,
           (2 * rounding(r.Ix) * r.Ix + rounding(r.Ix0) * r.Ix0 + rounding(r.Iy0) * r.Iy0) /
                   (2 * r.Ix));
    radius(c, "ix = √(Ix / A)", r.ix, r.Ix, r.A);
    radius(c, "ix0 = √(Ix0 / A)", r.ix0, r.Ix0, r.A);
    radius(c, "iy0 = √(Iy0 / A)", r.iy0, r.Iy0, r.A);
    c.band("A = d (2b - d) and the fillet", r.A, p.A, 0, kFillets);
    c.band("z0 from the plates", r.z0, p.x0, -kFillets, kFillets);
    c.band("Ix from the plates", r.Ix, p.Ix, -kFillets, kFillets);
    c.band("Ix0 from the plates", r.Ix0, p.Imax(), -kFillets, kFillets);
    c.band("Iy0 from the plates", r.Iy0, p.Imin(), -kFillets, kFillets);
    return c.failures;
}

std::vector<std::string> failures(const UnequalAngle& r)
{
    Checks c;
    const PlateAngle p = plateAngle(r.B / 10, r.b / 10, r.d / 10);
    std::string_view rest, tail;
    const double long_ = leadingNumber(r.number, rest);
    const double short_ =
            rest.empty() || rest[0] != '/' ? NAN : leadingNumber(rest.substr(1), tail);
    c.truth("the number is B / 10 / b / 10",
            std::fabs(long_ * 10 - r.B) < 1e-9 && std::fabs(short_ * 10 - r.b) < 1e-9 &&
                    tail.empty());
    c.near("mass = 0.785 A", r.mass, kMassPerArea * r.A, 0.01);
    radius(c, "ix = √(Ix / A)", r.ix, r.Ix, r.A);
    radius(c, "iy = √(Iy / A)", r.iy, r.Iy, r.A);
    radius(c, "iu = √(Iu / A)", r.iu, r.Iu, r.A);
    // Turning the central axes to the principal ones: with v (the maximum)
    // at α from x, Ix - Iu = (Iv - Iu) cos²α and Iy - Iu = (Iv - Iu) sin²α.
    const double eIx = rounding(r.Ix) * r.Ix, eIy = rounding(r.Iy) * r.Iy,
                 eIu = rounding(r.Iu) * r.Iu;
    c.near("tg²α = (Iy - Iu) / (Ix - Iu)", r.tgAlpha * r.tgAlpha, (r.Iy - r.Iu) / (r.Ix - r.Iu),
           2 * rounding(r.tgAlpha) + (eIy + eIu) / (r.Iy - r.Iu) + (eIx + eIu) / (r.Ix - r.Iu));
    c.band("A = d (B + b - d) and the fillet", r.A, p.A, 0, kFillets);
    c.band("x0 from the plates", r.x0, p.x0, -kFillets, kFillets);
    c.band("y0 from the plates", r.y0, p.y0, -kFillets, kFillets);
    c.band("Ix from the plates", r.Ix, p.Ix, -kFillets, kFillets);
    c.band("Iy from the plates", r.Iy, p.Iy, -kFillets, kFillets);
    // Ixy = (Ix - Iu) tg α by the same turn; the table prints no Ixy.
    c.band("(Ix - Iu) tg α = |Ixy| of the plates", (r.Ix - r.Iu) * r.tgAlpha, std::fabs(p.Ixy),
           -kFillets, kFillets);
    c.band("Iu = Imin of the plates", r.Iu, p.Imin(), -kFillets, kFillets);
    c.band("Ix + Iy - Iu = Imax of the plates", principalMaximum(r), p.Imax(), -kFillets, kFillets);
    return c.failures;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines)
        s += "\n  " + l;
    return s;
}

template <class Row>
void expectEveryRowConsistent(const std::vector<Row>& rows)
{
    for (const Row& r : rows) {
        const std::vector<std::string> f = failures(r);
        EXPECT_TRUE(f.empty()) << "row «" << r.number << "»" << joined(f);
    }
}

TEST(ProfileTables, EveryIBeamRowIsConsistent) { expectEveryRowConsistent(iBeamTable()); }
TEST(ProfileTables, EveryChannelRowIsConsistent) { expectEveryRowConsistent(channelTable()); }
TEST(ProfileTables, EveryEqualAngleRowIsConsistent) { expectEveryRowConsistent(equalAngleTable()); }
TEST(ProfileTables, EveryUnequalAngleRowIsConsistent)
{
    expectEveryRowConsistent(unequalAngleTable());
}

// The checks above see every cell: a slip of a tenth up or down in any
// cell of any row fails at least one of them.
template <class Row, size_t N>
void expectEverySlipCaught(const std::vector<Row>& rows, double Row::*const (&cells)[N])
{
    for (const Row& r : rows) {
        for (size_t k = 0; k < N; ++k) {
            for (double factor : {1.1, 0.9}) {
                Row slipped = r;
                slipped.*cells[k] *= factor;
                EXPECT_FALSE(failures(slipped).empty())
                        << "row «" << r.number << "», cell " << k << " times " << factor;
            }
        }
    }
}

TEST(ProfileTables, ASlipInAnyCellIsCaught)
{
    double IBeam::*const beam[] = {&IBeam::h,  &IBeam::b,  &IBeam::s,   &IBeam::t,  &IBeam::A,
                                   &IBeam::Ix, &IBeam::Wx, &IBeam::ix,  &IBeam::Sx, &IBeam::Iy,
                                   &IBeam::Wy, &IBeam::iy, &IBeam::mass};
    double Channel::*const channel[] = {&Channel::h,  &Channel::b,   &Channel::s,  &Channel::t,
                                        &Channel::A,  &Channel::Ix,  &Channel::Wx, &Channel::ix,
                                        &Channel::Sx, &Channel::Iy,  &Channel::Wy, &Channel::iy,
                                        &Channel::z0, &Channel::mass};
    double EqualAngle::*const equal[] = {&EqualAngle::b,   &EqualAngle::d,   &EqualAngle::A,
                                         &EqualAngle::Ix,  &EqualAngle::ix,  &EqualAngle::Ix0,
                                         &EqualAngle::ix0, &EqualAngle::Iy0, &EqualAngle::iy0,
                                         &EqualAngle::z0,  &EqualAngle::mass};
    double UnequalAngle::*const unequal[] = {
            &UnequalAngle::B,  &UnequalAngle::b,   &UnequalAngle::d,       &UnequalAngle::A,
            &UnequalAngle::Ix, &UnequalAngle::ix,  &UnequalAngle::Iy,      &UnequalAngle::iy,
            &UnequalAngle::Iu, &UnequalAngle::iu,  &UnequalAngle::tgAlpha, &UnequalAngle::x0,
            &UnequalAngle::y0, &UnequalAngle::mass};
    expectEverySlipCaught(iBeamTable(), beam);
    expectEverySlipCaught(channelTable(), channel);
    expectEverySlipCaught(equalAngleTable(), equal);
    expectEverySlipCaught(unequalAngleTable(), unequal);
}

// I-beams and channels grow row by row: the next number is stiffer and
// stronger, never lower.
template <class Row>
void expectGrowing(const std::vector<Row>& rows)
{
    for (size_t k = 1; k < rows.size(); ++k) {
        const Row &a = rows[k - 1], &b = rows[k];
        SCOPED_TRACE(std::string(a.number) + " -> " + std::string(b.number));
        EXPECT_LE(a.h, b.h);
        EXPECT_LT(a.Ix, b.Ix);
        EXPECT_LT(a.Wx, b.Wx);
        EXPECT_NE(a.number, b.number);
    }
}

TEST(ProfileTables, BeamNumbersGrowWithIxAndWx)
{
    expectGrowing(iBeamTable());
    expectGrowing(channelTable());
}

// Angles run by their legs, then by thickness; of two angles where one is
// nowhere smaller, it has the larger area and moment.
TEST(ProfileTables, AnglesRunByLegsAndThickness)
{
    const auto& equal = equalAngleTable();
    for (size_t i = 0; i < equal.size(); ++i) {
        for (size_t j = i + 1; j < equal.size(); ++j) {
            const EqualAngle &a = equal[i], &b = equal[j];
            SCOPED_TRACE(std::to_string(a.b) + "×" + std::to_string(a.d) + " before " +
                         std::to_string(b.b) + "×" + std::to_string(b.d));
            EXPECT_TRUE(a.b < b.b || (a.b == b.b && a.d < b.d));
            if (a.b <= b.b && a.d <= b.d) {
                EXPECT_LT(a.A, b.A);
                EXPECT_LT(a.Ix, b.Ix);
                EXPECT_LT(a.Ix0, b.Ix0);
            }
        }
    }
    const auto& unequal = unequalAngleTable();
    for (size_t i = 0; i < unequal.size(); ++i) {
        for (size_t j = i + 1; j < unequal.size(); ++j) {
            const UnequalAngle &a = unequal[i], &b = unequal[j];
            SCOPED_TRACE(std::string(a.number) + " d " + std::to_string(a.d) + " before " +
                         std::string(b.number) + " d " + std::to_string(b.d));
            EXPECT_TRUE(a.B < b.B || (a.B == b.B && (a.b < b.b || (a.b == b.b && a.d < b.d))));
            if (a.B <= b.B && a.b <= b.b && a.d <= b.d) {
                EXPECT_LT(a.A, b.A);
                EXPECT_LT(a.Ix, b.Ix);
                EXPECT_LT(a.Iy, b.Iy);
            }
        }
    }
}

TEST(ProfileTables, CoverTheStandardsRanges)
{
    const auto& beams = iBeamTable();
    EXPECT_EQ(iBeamStandardName(), "ГОСТ 8239-89");
    ASSERT_EQ(beams.size(), 23u);
    EXPECT_EQ(beams.front().number, "10");
    EXPECT_EQ(beams.back().number, "60");
    // Every number of the standard, the «а» rows 18а … 30а among them.
    std::string all;
    for (const IBeam& r : beams)
        all += std::string(r.number) + " ";
    EXPECT_EQ(all, "10 12 14 16 18 18а 20 20а 22 22а 24 24а 27 27а 30 30а 33 36 40 45 50 55 60 ");

    const auto& channels = channelTable();
    EXPECT_EQ(channelStandardName(), "ГОСТ 8240-97");
    ASSERT_EQ(channels.size(), 18u);
    EXPECT_EQ(channels.front().number, "5У");
    EXPECT_EQ(channels.back().number, "40У");

    EXPECT_EQ(equalAngleStandardName(), "ГОСТ 8509-93");
    EXPECT_GE(equalAngleTable().size(), 20u);
    EXPECT_EQ(unequalAngleStandardName(), "ГОСТ 8510-86");
    EXPECT_GE(unequalAngleTable().size(), 20u);
}

// The checker itself: the first I-beam as printed passes, and a swap of
// two digits in one cell (Wx 39.7 -> 37.9) is named.
TEST(ProfileTables, TheCheckerNamesASwappedDigit)
{
    IBeam r = iBeamTable().front();
    EXPECT_TRUE(failures(r).empty());
    r.Wx = 37.9;
    const std::vector<std::string> f = failures(r);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].rfind("Wx = 2 Ix / h", 0), 0u) << f[0];
}

} // namespace
} // namespace krivel
