// SPDX-License-Identifier: GPL-3.0-or-later
// The composite section's variants: its parts' entries by path, variants the
// window builds and distinct by what the section is, the key against the
// worked solution's text and against the section's integrals computed here
// for rectangles, and the card's picture of the parts alone.
#include "draw/colors.h"
#include "problemfile/problemfile.h"
#include "solution/builtsheet.h"
#include "support/recordingtarget.h"
#include "variants/answerkey.h"
#include "variants/generation.h"
#include "variants/taskcard.h"
#include "variants/variantentries.h"
#include "variants/varianttemplate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace krivel {
namespace {

const std::string kData = KRIVEL_VARIANTS_DATA;

// A composite template of the given parts (rows from 1) and rules.
std::string compositeTemplate(const std::vector<std::string>& parts, const std::string& rules)
{
    std::string text = "{\"format\": \"krivel-problem\", \"version\": 2, \"task\": \"composite\",\n"
                       "\"composite\": {\"parts\": [";
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += std::string(i ? ",\n" : "\n") + "{\"row\": " + std::to_string(i + 1) +
                ", \"corner\": \"lower-left\", \"flat\": \"below\", \"d\": \"\", " + parts[i] + "}";
    return text + "]},\n\"variants\": {" + rules + "}}\n";
}

std::string rectangle(const std::string& b, const std::string& h, const std::string& x,
                      const std::string& y, int turn = 0, bool hole = false)
{
    return "\"shape\": \"rectangle\", \"profile\": \"\", \"b\": \"" + b + "\", \"h\": \"" + h +
            "\", \"x\": \"" + x + "\", \"y\": \"" + y + "\", \"turn\": " + std::to_string(turn) +
            ", \"mirrored\": false, \"hole\": " + (hole ? "true" : "false");
}

TEST(CompositeVariantsTest, RulesOfPartsAreReadAndBadOnesRefusedByField)
{
    const std::string two[] = {rectangle("4", "2", "0", "0"), rectangle("2", "6", "0", "2")};
    struct Case {
        const char* rules;
        const char* refusal; // "" when the template is read
    };
    const Case cases[] = {
            {"\"parts[1].b\": {\"from\": 1, \"to\": 3, \"step\": 0.5}, "
             "\"parts[2].turn\": {\"choice\": [0, 90, 180, 270]}, "
             "\"parts[2].hole\": {\"choice\": [true, false]}, "
             "\"parts[1].y\": {\"from\": \"parts[2].h-8\", \"to\": \"parts[2].h\"}",
             ""},
            {"\"parts[11].b\": {\"from\": 1, \"to\": 3}", "такого поля у задачи нет"},
            {"\"lo\": {\"from\": 1, \"to\": 3}", "такого поля у задачи нет"},
            {"\"parts[1].turn\": {\"choice\": [0, 45]}", "поворот 0, 90, 180 или 270"},
            {"\"parts[1].profile\": {\"choice\": [\"20\", \"21\"]}", "номер профиля"},
            {"\"parts[1].b\": {\"choice\": [\"x\"]}", "нужно число"},
            {"\"parts[1].mirrored\": {\"choice\": [1]}", "нужно true или false"},
            {"\"parts[1].shape\": {\"choice\": [\"rectangle\", \"half-circle\", \"none\"]}, "
             "\"parts[1].corner\": {\"choice\": [\"lower-left\", \"upper-left\"]}, "
             "\"parts[2].flat\": {\"choice\": [\"above\", \"right\"]}",
             ""},
            {"\"parts[1].shape\": {\"choice\": [\"square\"]}", "нужна фигура: «none»"},
            {"\"parts[1].shape\": {\"from\": 1, \"to\": 2}", "задаются списком «choice»"},
            {"\"parts[1].corner\": {\"choice\": [\"left\"]}", "нужен угол: «lower-left»"},
            {"\"parts[1].flat\": {\"choice\": [0]}", "нужна сторона: «below»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules);
        const TemplateRead t = readTemplate(compositeTemplate({two[0], two[1]}, c.rules), '.');
        if (*c.refusal == '\0') {
            EXPECT_TRUE(t.value) << t.error;
        } else {
            EXPECT_FALSE(t.value);
            EXPECT_NE(t.error.find(c.refusal), std::string::npos) << t.error;
        }
    }
}

TEST(CompositeVariantsTest, VariantsBuildAndDifferInWhatTheSectionIs)
{
    // b from 0: b = 0 makes no section and is never a variant; a rectangle's
    // d takes no part, so its three values make no more variants.
    const std::string one = rectangle("4", "2", "0", "0");
    const TemplateRead t = readTemplate(
            compositeTemplate({one},
                              "\"parts[1].b\": {\"from\": 0, \"to\": 2, \"step\": 0.5}, "
                              "\"parts[1].d\": {\"choice\": [1, 2, 3]}"),
            '.');
    ASSERT_TRUE(t.value) << t.error;
    const Variants all = generateVariants(*t.value, 4, 3);
    ASSERT_EQ(all.variants.size(), 4u) << all.error;
    std::set<std::string> bs;
    for (const ProblemFile& v : all.variants) {
        EXPECT_TRUE(buildRefusal(v, '.').empty());
        bs.insert(v.composite.parts[0].b);
    }
    EXPECT_EQ(bs, (std::set<std::string>{"0.5", "1", "1.5", "2"}));
    const Variants five = generateVariants(*t.value, 5, 3);
    EXPECT_TRUE(five.variants.empty());
    EXPECT_NE(five.error.find("всего 4"), std::string::npos) << five.error;

    // The hole that takes away all the solid is refused by the solver.
    const TemplateRead holes =
            readTemplate(compositeTemplate({one, rectangle("4", "2", "0", "0", 0, true)},
                                           "\"parts[2].hole\": {\"choice\": [true, false]}"),
                         '.');
    ASSERT_TRUE(holes.value) << holes.error;
    const Variants left = generateVariants(*holes.value, 1, 1);
    ASSERT_EQ(left.variants.size(), 1u) << left.error;
    EXPECT_FALSE(left.variants[0].composite.parts[1].hole);
    EXPECT_FALSE(generateVariants(*holes.value, 2, 1).error.empty());
}

// The section's integrals over axis-parallel rectangles [x0, x1] × [y0, y1]
// (a hole negative), then the central and principal moments, with the
// principal axis found as the angle where I(α) is largest.
struct Integrals {
    double A = 0, Sx = 0, Sy = 0, Jxx = 0, Jyy = 0, Jxy = 0;
    void add(double x0, double x1, double y0, double y1, double sign)
    {
        const double w = x1 - x0, h = y1 - y0;
        A += sign * w * h;
        Sy += sign * (x1 * x1 - x0 * x0) / 2 * h;
        Sx += sign * (y1 * y1 - y0 * y0) / 2 * w;
        Jyy += sign * (x1 * x1 * x1 - x0 * x0 * x0) / 3 * h;
        Jxx += sign * (y1 * y1 * y1 - y0 * y0 * y0) / 3 * w;
        Jxy += sign * (x1 * x1 - x0 * x0) * (y1 * y1 - y0 * y0) / 4;
    }
};

double number(const std::string& text)
{
    std::string s = text;
    for (std::size_t at; (at = s.find("−")) != std::string::npos;)
        s.replace(at, std::string("−").size(), "-");
    for (char& c : s)
        if (c == ',')
            c = '.';
    return std::stod(s);
}

// The line of the text that begins with `start`.
std::string lineOf(const std::string& text, const std::string& start)
{
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        if (text.compare(at, start.size(), start) == 0)
            return text.substr(at, end - at);
        at = end + 1;
    }
    return {};
}

TEST(CompositeVariantsTest, TheKeyIsTheWorkedSolutionAndTheSectionsIntegrals)
{
    // A T of two rectangles (the stem turned or not) less a hole in the
    // flange: tilted principal axes for the unsymmetric ones.
    const TemplateRead t = readTemplate(
            compositeTemplate({rectangle("12", "2", "-6", "10"), rectangle("2", "10", "-1", "0"),
                               rectangle("1", "1", "2", "10,5", 0, true)},
                              "\"parts[1].x\": {\"from\": -9, \"to\": -3, \"step\": 1.5}, "
                              "\"parts[2].h\": {\"from\": 6, \"to\": 9}, "
                              "\"parts[2].turn\": {\"choice\": [0, 90]}"),
            ',');
    ASSERT_TRUE(t.value) << t.error;
    const Variants v = generateVariants(*t.value, 40, 11);
    ASSERT_EQ(v.variants.size(), 40u) << v.error;
    const char* const names[] = {"A [см²]",   "x_C [см]", "y_C [см]",  "Ix [см⁴]", "Iy [см⁴]",
                                 "Ixy [см⁴]", "α0 [°]",   "I_u [см⁴]", "I_v [см⁴]"};
    bool tilted = false;
    for (const ProblemFile& file : v.variants) {
        const Answers a = problemAnswers(file, ',');
        ASSERT_TRUE(a.error.empty()) << a.error;
        ASSERT_EQ(a.answers.size(), 9u);
        for (std::size_t i = 0; i < 9; ++i)
            EXPECT_EQ(a.answers[i].name, names[i]);
        const auto text = [&a](std::size_t i) { return a.answers[i].text; };

        // The worked solution shows the very texts.
        const std::string doc = solutionDocument(builtSheetOf(file, ','), {}).plainText();
        EXPECT_NE(lineOf(doc, "A = ΣAi = ").find(" = " + text(0) + " см2"), std::string::npos);
        const std::string centre = lineOf(doc, "xC = Sy/A = ");
        EXPECT_NE(centre.find(" = " + text(1) + " см,"), std::string::npos) << centre;
        EXPECT_NE(centre.find(" = " + text(2) + " см"), std::string::npos) << centre;
        EXPECT_NE(lineOf(doc, "Ix = Σ(").find(" = " + text(3) + " см4"), std::string::npos);
        EXPECT_NE(lineOf(doc, "Iy = Σ(").find(" = " + text(4) + " см4"), std::string::npos);
        EXPECT_NE(lineOf(doc, "Ixy = Σ(").find(" = " + text(5) + " см4"), std::string::npos);
        EXPECT_NE(doc.find("α0 = " + text(6) + "°."), std::string::npos) << text(6);
        EXPECT_EQ(lineOf(doc, "Iu = Imax = "),
                  "Iu = Imax = " + text(7) + " см4,  Iv = Imin = " + text(8) + " см4");

        // The same from the integrals over the rectangles.
        Integrals s;
        const auto& p = file.composite.parts;
        const double fx = number(p[0].x), stem = number(p[1].h);
        s.add(fx, fx + 12, 10, 12, 1);
        if (p[1].turn == PartTurn::Deg0)
            s.add(-1, 1, 0, stem, 1);
        else // turned about its lower left corner (−1; 0): x from −1 − h to −1
            s.add(-1 - stem, -1, 0, 2, 1);
        s.add(2, 3, 10.5, 11.5, -1);
        const double xc = s.Sy / s.A, yc = s.Sx / s.A;
        const double Ix = s.Jxx - s.A * yc * yc, Iy = s.Jyy - s.A * xc * xc;
        const double Ixy = s.Jxy - s.A * xc * yc;
        const double mid = (Ix + Iy) / 2, r = std::hypot((Ix - Iy) / 2, Ixy);
        const double want[] = {s.A, xc, yc, Ix, Iy, Ixy, 0, mid + r, mid - r};
        for (std::size_t i = 0; i < 9; ++i) {
            if (i == 6)
                continue;
            EXPECT_NEAR(a.answers[i].value, want[i], 1e-9 * (std::abs(want[i]) + Ix + Iy))
                    << names[i];
            EXPECT_NEAR(number(text(i)), want[i], 1e-6 * std::abs(want[i]) + 1e-9) << names[i];
        }
        // α0 turns x to the axis of the maximum: I(α0) = I_u.
        const double al = a.answers[6].value * 3.14159265358979323846 / 180;
        const double Ia = Ix * std::cos(al) * std::cos(al) + Iy * std::sin(al) * std::sin(al) -
                Ixy * std::sin(2 * al);
        EXPECT_NEAR(Ia, mid + r, 1e-9 * (Ix + Iy));
        EXPECT_NEAR(number(text(6)), a.answers[6].value, 0.005 + 1e-12);
        tilted = tilted || std::abs(Ixy) > 1;
    }
    EXPECT_TRUE(tilted);
}

// A part's shape, the right triangle's corner and the half circle's side
// varied: the corner counts for a triangle only and the side for a half
// circle only, so rectangle, 4 triangles and 4 half circles make 9 sections
// of each b; each keeps its choices through its file, and its key is the
// textbook's: a right triangle's centroid b/3, h/3 from the right angle
// into the legs and Ixy = ∓b²h²/72, a half circle's 4r/3π from the
// diameter into the arc.
TEST(CompositeVariantsTest, ShapeCornerAndSideVaryAsTheWindowOffersThem)
{
    const std::string part = "\"shape\": \"rectangle\", \"profile\": \"\", \"b\": \"6\", "
                             "\"h\": \"3\", \"x\": \"0\", \"y\": \"0\", \"turn\": 0, "
                             "\"mirrored\": false, \"hole\": false";
    std::string one = compositeTemplate(
            {part},
            "\"parts[1].shape\": {\"choice\": [\"rectangle\", \"right-triangle\", "
            "\"half-circle\"]}, "
            "\"parts[1].corner\": {\"choice\": [\"lower-left\", \"lower-right\", "
            "\"upper-right\", \"upper-left\"]}, "
            "\"parts[1].flat\": {\"choice\": [\"below\", \"above\", \"left\", \"right\"]}");
    one.replace(one.find("\"d\": \"\""), 7, "\"d\": \"4\"");
    const TemplateRead t = readTemplate(one, '.');
    ASSERT_TRUE(t.value) << t.error;
    const Variants none = generateVariants(*t.value, 10, 5);
    EXPECT_TRUE(none.variants.empty());
    EXPECT_NE(none.error.find("всего 9"), std::string::npos) << none.error;
    const Variants v = generateVariants(*t.value, 9, 5);
    ASSERT_EQ(v.variants.size(), 9u) << v.error;

    const double b = 6, h = 3, r = 2, pi = 3.14159265358979323846;
    std::set<std::string> seen;
    for (const ProblemFile& file : v.variants) {
        const PartEntry& p = file.composite.parts[0];
        const ProblemRead back = readProblem(variantText(file), '.');
        ASSERT_TRUE(back.file) << back.error;
        const PartEntry& q = back.file->composite.parts[0];
        EXPECT_EQ(q.shape, p.shape);
        EXPECT_EQ(q.corner, p.corner);
        EXPECT_EQ(q.flatSide, p.flatSide);

        double A = b * h, xc = b / 2, yc = h / 2, Ixy = 0;
        std::string what = "rectangle";
        if (p.shape == EntryShape::RightTriangle) {
            // The legs run from the right angle: right and up from the
            // lower left corner, left and up from the lower right, ...
            const int sx[] = {1, -1, -1, 1}, sy[] = {1, 1, -1, -1};
            const int c = static_cast<int>(p.corner);
            A = b * h / 2;
            xc = sx[c] * b / 3;
            yc = sy[c] * h / 3;
            Ixy = -sx[c] * sy[c] * b * b * h * h / 72;
            what = "triangle " + std::to_string(c);
        } else if (p.shape == EntryShape::HalfCircle) {
            // The arc lies away from the diameter's side: above a diameter
            // below, and so on.
            const double off = 4 * r / (3 * pi);
            const double ox[] = {0, 0, 1, -1}, oy[] = {1, -1, 0, 0};
            const int f = static_cast<int>(p.flatSide);
            A = pi * r * r / 2;
            xc = ox[f] * off;
            yc = oy[f] * off;
            what = "half circle " + std::to_string(f);
        } else {
            EXPECT_EQ(p.shape, EntryShape::Rectangle);
        }
        SCOPED_TRACE(what);
        EXPECT_TRUE(seen.insert(what).second);
        const Answers a = problemAnswers(file, '.');
        ASSERT_TRUE(a.error.empty()) << a.error;
        const auto value = [&a](const char* name) {
            for (const Answer& x : a.answers)
                if (x.name == name)
                    return x.value;
            ADD_FAILURE() << name;
            return 0.0;
        };
        EXPECT_NEAR(value("A [см²]"), A, 1e-9 * A);
        EXPECT_NEAR(value("x_C [см]"), xc, 1e-9);
        EXPECT_NEAR(value("y_C [см]"), yc, 1e-9);
        EXPECT_NEAR(value("Ixy [см⁴]"), Ixy, 1e-9);
    }
}

TEST(CompositeVariantsTest, TheCardDrawsThePartsAndNoAxisTheSolutionFinds)
{
    const TemplateRead t = readTemplateFile(kData + "/composite-template.krivel", '.');
    ASSERT_TRUE(t.value) << t.error;
    const Variants v = generateVariants(*t.value, 1, 2);
    ASSERT_EQ(v.variants.size(), 1u) << v.error;
    RecordingTarget card;
    drawTaskCard(card, v.variants[0], 1, cardPlace(0), '.');
    // The composite sheet alone draws C's circle (radius 80 twips) and the
    // red principal axes; the card draws the outlines and hatching, the
    // given axes, no red and no circle.
    int lines = 0;
    for (const DrawOp& op : card.ops()) {
        EXPECT_NE(op.kind, DrawOp::Kind::Circle) << op.str();
        if (op.kind == DrawOp::Kind::Color) {
            EXPECT_EQ(op.value, kBlack) << op.str();
        }
        lines += op.kind == DrawOp::Kind::Line;
    }
    EXPECT_GT(lines, 20);
    const std::vector<std::string> data = cardLines(v.variants[0], '.');
    ASSERT_GE(data.size(), 3u);
    EXPECT_EQ(data[0].rfind("Часть 1: прямоугольник b = ", 0), 0u) << data[0];
}

} // namespace
} // namespace krivel
