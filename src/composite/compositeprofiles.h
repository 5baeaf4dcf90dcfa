// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rolled profiles of the standard tables (profiles/) as given parts of a
// composite section: the table's A, Ix, Iy (and an angle's product of
// inertia from its principal moments), its centroid, and its outline drawn
// with straight plates (the fillets and the flanges' slopes left out: the
// outline only shows the profile and bounds it; the moments are the
// table's).
//
// Lengths in cm, as the tables give A (cm²) and I (cm⁴); the table's mm of
// the dimensions are divided by 10. The own frame and its reference point,
// the lower left corner of the profile's bounding box:
//   I-beam    h along y, b along x; the centroid (b/2, h/2)
//   Channel   the web's back on the y axis, the flanges towards +x;
//             the centroid (z0, h/2)
//   Angle     the legs' backs on the axes, from the corner (0, 0): an equal
//             angle's legs b along +x and +y, the centroid (z0, z0); an
//             unequal angle's short leg b along +x and long leg B along +y
//             (the table's x parallel to the short leg), the centroid
//             (x0, y0)
// An angle so placed has Ixy < 0 (its legs lie in the quarters where x*y
// about the centroid is negative): |Ixy| = sqrt(((Imax - Imin)/2)^2 -
// ((Ix - Iy)/2)^2), which for an equal angle is (Ix0 - Iy0)/2.
#include "composite/compositeproblem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krivel {

enum class ProfileKind { IBeam, Channel, EqualAngle, UnequalAngle };

// The rows of a kind's table as the window lists them, in the table's order:
// the I-beam's and the channel's number («20», «20У»), an angle's legs and
// thickness in mm («63×63×5», «100×63×6»).
std::vector<std::string> profileRowNames(ProfileKind kind);

// The row named `row` of the kind's table as a given part; nullopt for a
// name the table does not hold. The part's name says the kind and the row
// («Двутавр № 20», «Уголок 63×63×5»), with the standard in
// profileStandard().
std::optional<GivenSection> profileSection(ProfileKind kind, std::string_view row);

// The standard the kind's table follows («ГОСТ 8239-89»).
std::string_view profileStandard(ProfileKind kind);

} // namespace krivel
