// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/compositehandover.h"

#include <algorithm>
#include <cmath>

namespace krivel {

namespace {
// Rescales a computed composite section to metres and redraws its parts in the principal central
// axes. Area and moments are already in the result and are only scaled, while each placed part
// becomes a contour of its own through one lambda that shifts to the centroid, turns by alpha0 and
// scales. `placed` and `parts` run in step by index, which is how a contour learns that it is a
// hole.
constexpr double kPi = 3.14159265358979323846;
constexpr int kChordsToACircle = 48;
} // namespace

OwnSection handOverComposite(const CompositeResult& r, double m)
{
    OwnSection out;
    out.A = r.A * m * m;
    // Second moments carry length to the fourth power: with m = 0.01, 1 cm^4 becomes 1e-8 m^4.
    out.Iu = r.Iu * m * m * m * m;
    out.Iv = r.Iv * m * m * m * m;
    const double c = std::cos(r.alpha0), s = std::sin(r.alpha0);
    const auto principal = [&](PlanePoint p, bool corner) {
        const double dx = p.x - r.centroid.x, dy = p.y - r.centroid.y;
        return OutlinePoint{(dx * c + dy * s) * m, (-dx * s + dy * c) * m, corner};
    };
    for (std::size_t i = 0; i < r.placed.size(); ++i) {
        const PlacedPart& part = r.placed[i];
        OutlineContour contour;
        contour.hole = i < r.parts.size() && r.parts[i].hole;
        if (part.arc) {
            const PartArc& a = *part.arc;
            const bool whole = a.sweep >= 2 * kPi - 1E-12;
            const int chords = std::max(
                    2, static_cast<int>(std::lround(kChordsToACircle * a.sweep / (2 * kPi))));
            // A whole circle stops one point short, because point 48 would repeat point 0; a half
            // circle keeps both ends, 25 points for 24 chords.
            for (int j = 0; j < chords + (whole ? 0 : 1); ++j) {
                const double phi = a.start + a.sweep * j / chords;
                const bool end = !whole && (j == 0 || j == chords);
                contour.points.push_back(principal({a.centre.x + a.radius * std::cos(phi),
                                                    a.centre.y + a.radius * std::sin(phi)},
                                                   end));
            }
        } else {
            for (const PlanePoint& p : part.polygon)
                contour.points.push_back(principal(p, true));
        }
        out.outline.contours.push_back(std::move(contour));
    }
    return out;
}

} // namespace krivel
