// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SectionProblem: the eccentric tension-compression problem as the section
// window (Form6) holds it for the whole run. It starts with every number 0 and
// is never reset; a value stays until it is overwritten.
//
// Units: lengths and coordinates in metres, forces in newtons, moments of
// inertia in m^4, areas in m^2. Force coordinates are measured from the centre
// the sheet draws for the kind, x to the right, y upwards.
#include "basic/slots.h"
#include "section/sectionoutline.h"

#include <cstdint>
#include <optional>
#include <string>

namespace krivel {

// The kind of cross-section, chosen by the exact text of the combo box
// (case-sensitive; any other text selects no kind).
enum class SectionShape {
    Rectangle, // "Прямоугольник": B base (width), H height
    Triangle,  // "Пр. треугольник": right triangle, B base length, H height
    Circle,    // "Круг": D diameter
    Own        // "Свой Ix": the student's own Ix, Iy and area S
};

// The combo text of a kind, and the kind of a combo text (nullopt: none).
const char* shapeText(SectionShape shape);
std::optional<SectionShape> shapeFromText(const std::string& comboText);

// One force parallel to the bar axis.
struct SectionForce {
    int16_t F = 0;   // magnitude, N
    float X = 0;     // point of application, m, from the centre, x to the right
    float Y = 0;     // m, y upwards
    int16_t dir = 0; // 1 into the section, 0 out of it; any other value: ignored
};

constexpr int kSectionForceSlots = kSlots;

struct SectionProblem {
    int16_t B = 0; // Rectangle: base; Triangle: base length
    int16_t H = 0; // Rectangle, Triangle: height
    int16_t D = 0; // Circle: diameter
    float Ix = 0;  // moment of inertia about the x axis, m^4 (Text1, or a build's write-back)
    float Iy = 0;  // about the y axis (Text2, or a build's write-back)
    float S = 0;   // area of an Own section (Text3)
    // Own: the outline handed over with Ix, Iy and S (in the principal axes
    // from the centroid); without it the own section has no known shape.
    std::optional<SectionOutline> outline;

    // The two controls every command reads afresh, as typed.
    std::string comboText = "Прямоугольник";
    std::string ksText = "0";
    char decimalSeparator = '.'; // the locale's, for reading ks and writing numbers

    std::optional<SectionShape> shape() const { return shapeFromText(comboText); }

    // Slot i, numbered 1..25; throws std::out_of_range outside.
    SectionForce& force(int i) { return forces.at(i); }
    const SectionForce& force(int i) const { return forces.at(i); }

    Slots<SectionForce> forces;
};

// The number of forces in use as the commands read it from the ks text:
// exactly "0" -> 0; otherwise the text as a 16-bit integer (rounded half to
// even). nullopt when the text is not such a number or the count is outside
// 0..25 (the force slots).
std::optional<int> forceCount(const SectionProblem& problem);

} // namespace krivel
