// SPDX-License-Identifier: GPL-3.0-or-later
// A section handed over from the composite task keeps its outline in its
// problem file: written as version 2 and read back bit for bit, it draws the
// same sheet and gives the same worked solution; a section without one stays
// a version 1 file; a malformed outline is refused with its line and field.
#include "problemfile/problemfile.h"

#include "basic/numbertext.h"
#include "composite/compositesolver.h"
#include "section/sectionsheet.h"
#include "section/sectionsolver.h"
#include "solution/compositehandover.h"
#include "solution/sectiondocument.h"
#include "solution/sectionsolution.h"
#include "support/recordingtarget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace krivel {
namespace {

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void expectSameOutline(const SectionOutline& a, const SectionOutline& b)
{
    ASSERT_EQ(a.contours.size(), b.contours.size());
    for (std::size_t i = 0; i < a.contours.size(); ++i) {
        const OutlineContour &p = a.contours[i], &q = b.contours[i];
        EXPECT_EQ(p.hole, q.hole) << i;
        ASSERT_EQ(p.points.size(), q.points.size()) << i;
        for (std::size_t j = 0; j < p.points.size(); ++j) {
            EXPECT_TRUE(sameBits(p.points[j].x, q.points[j].x)) << i << " " << j;
            EXPECT_TRUE(sameBits(p.points[j].y, q.points[j].y)) << i << " " << j;
            EXPECT_EQ(p.points[j].corner, q.points[j].corner) << i << " " << j;
        }
    }
}

// A plate 6 x 10 cm with a half circle on top and a rectangular hole, handed
// over as the window takes it: the record's Ix, Iy, S, the boxes' texts and
// the outline, in metres; one force beside it.
SectionEntries handedOverPlate()
{
    CompositePart plate, half, hole;
    plate.b = 6;
    plate.h = 10;
    half.kind = PartKind::HalfCircle;
    half.d = 6;
    half.at = {3, 10};
    hole.b = 2;
    hole.h = 3;
    hole.at = {1, 2};
    hole.hole = true;
    CompositeProblem problem;
    problem.parts = {plate, half, hole};
    const CompositeSolution solved = solveComposite(problem);
    EXPECT_TRUE(solved.ok());
    const OwnSection own = handOverComposite(solved.result, 0.01);

    SectionEntries e;
    SectionProblem& p = e.problem;
    p.comboText = "Свой Ix";
    p.Ix = static_cast<float>(own.Iu);
    p.Iy = static_cast<float>(own.Iv);
    p.S = static_cast<float>(own.A);
    p.outline = own.outline;
    e.ixText = singleText(p.Ix, ',');
    e.iyText = singleText(p.Iy, ',');
    e.sText = singleText(p.S, ',');
    p.ksText = "1";
    p.force(1) = {100, 0.01f, -0.02f, 1};
    return e;
}

SectionEntries readSection(const std::string& text, char sep)
{
    const ProblemRead r = readProblem(text, sep);
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.file && r.file->task == ProblemTask::Section);
    return r.file ? r.file->section : SectionEntries{};
}

// The screen sheet and the printed page as a build draws them, and the
// worked solution's text.
std::vector<std::string> sheetAndSolution(SectionProblem p)
{
    RecordingTarget screen, page;
    const SectionSolution solution = solveSection(p);
    if (!solution.ok())
        return {"refused"};
    const SectionWorked worked = solveSectionExactly(p, SectionShape::Own);
    std::vector<std::string> all = {sectionDocument(worked, p, {}, '.').plainText()};
    applySolution(p, solution);
    drawSectionScreen(p, solution, screen);
    drawSectionPage(p, solution, page, screen.labelSlots());
    for (const auto* target : {&screen, &page})
        for (const std::string& s : target->strs())
            all.push_back(s);
    return all;
}

TEST(SectionOutlineFile, AHandedOverOutlineComesBackBitForBitWithItsSheetAndSolution)
{
    const SectionEntries e = handedOverPlate();
    ASSERT_EQ(e.problem.outline->contours.size(), 3u);
    const std::string text = writeProblem(e);
    EXPECT_NE(text.find("\"version\": 2,"), std::string::npos);
    const SectionEntries back = readSection(text, ',');
    ASSERT_TRUE(back.problem.outline.has_value());
    expectSameOutline(*e.problem.outline, *back.problem.outline);
    EXPECT_EQ(back.problem.comboText, e.problem.comboText);
    // The boxes hold what the hand-over showed, an area no whole-number
    // check accepts; read where the separator is '.', they show it so.
    EXPECT_EQ(back.ixText, e.ixText);
    EXPECT_EQ(back.sText, e.sText);
    EXPECT_EQ(readSection(text, '.').sText, singleText(e.problem.S, '.'));
    EXPECT_EQ(back.problem.Ix, e.problem.Ix);
    EXPECT_EQ(back.problem.S, e.problem.S);
    EXPECT_EQ(writeProblem(back), text);

    // The outline gives the solution its corners (an own section without
    // one has none), and the sheet, the page and the solution are the same.
    EXPECT_FALSE(solveSectionExactly(back.problem, SectionShape::Own).points.empty());
    const auto shown = sheetAndSolution(e.problem);
    EXPECT_GT(shown.size(), 20u);
    EXPECT_EQ(sheetAndSolution(back.problem), shown);
}

TEST(SectionOutlineFile, ASectionWithoutAnOutlineStaysVersionOne)
{
    SectionEntries without = handedOverPlate();
    without.problem.outline.reset();
    const std::string text = writeProblem(without);
    EXPECT_EQ(text.find("\"outline\""), std::string::npos);
    EXPECT_NE(text.find("\"version\": 1,"), std::string::npos);
    // An outline of no contour is none: the same version 1 bytes.
    SectionEntries empty = without;
    empty.problem.outline = SectionOutline{};
    EXPECT_EQ(writeProblem(empty), text);
    // Its boxes still show the handed-over values, and the file opens.
    EXPECT_FALSE(readSection(text, ',').problem.outline.has_value());
}

// A small outline: a triangle and a hole in it, so that the lines are few.
std::string smallOutlineFile()
{
    SectionEntries e;
    e.problem.comboText = "Свой Ix";
    OutlineContour solid, hole;
    solid.points = {{-0.1, -0.05, true}, {0.2, -0.05, true}, {-0.1, 0.1, true}};
    hole.hole = true;
    hole.points = {{0, 0, false}, {0.01, 0, false}, {0, 0.01, false}};
    e.problem.outline = SectionOutline{{solid, hole}};
    return writeProblem(e);
}

std::string edited(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

TEST(SectionOutlineFile, AMalformedOutlineIsRefusedWithItsLineAndField)
{
    const std::string file = smallOutlineFile();
    ASSERT_EQ(file.substr(file.find("\"outline\"")), R"("outline": [
      {"hole": false, "points": [
        {"u": -0.1, "v": -0.05, "corner": true},
        {"u": 0.2, "v": -0.05, "corner": true},
        {"u": -0.1, "v": 0.1, "corner": true}
      ]},
      {"hole": true, "points": [
        {"u": 0, "v": 0, "corner": false},
        {"u": 0.01, "v": 0, "corner": false},
        {"u": 0, "v": 0.01, "corner": false}
      ]}
    ]
  }
}
)");
    const std::string firstPoint = R"({"u": -0.1, "v": -0.05, "corner": true})";
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
            {"in_version_1", edited(file, "\"version\": 2", "\"version\": 1"),
             "Строка 18, поле «section.outline»: контур сечения бывает только в файлах версии 2."},
            {"not_a_list", file.substr(0, file.find("\"outline\"")) + "\"outline\": {}\n  }\n}\n",
             "Строка 18, поле «section.outline»: должно быть списком контуров [ ... ]."},
            {"no_contour", file.substr(0, file.find("\"outline\"")) + "\"outline\": []\n  }\n}\n",
             "Строка 18, поле «section.outline»: в контуре сечения нет ни одного контура."},
            {"contour_not_an_object",
             edited(edited(file, "{\"hole\": true, \"points\": [", "[true, ["), "]}\n    ]",
                    "]]\n    ]"),
             "Строка 24, поле «section.outline[1]»: контур должен быть объектом { ... }."},
            {"unknown_contour_field",
             edited(file, "{\"hole\": true,", "{\"hole\": true, \"w\": 1,"),
             "Строка 24, поле «section.outline[1].w»: такого поля в файле задачи нет."},
            {"hole_missing", edited(file, "{\"hole\": true, ", "{"),
             "Строка 24: нет поля «section.outline[1].hole»."},
            {"two_points",
             edited(file, ",\n        {\"u\": 0.2, \"v\": -0.05, \"corner\": true}", ""),
             "Строка 19, поле «section.outline[0].points»: у контура должно быть не меньше трёх "
             "точек, а не 2."},
            {"point_not_an_object", edited(file, firstPoint, "[-0.1, -0.05]"),
             "Строка 20, поле «section.outline[0].points[0]»: точка должна быть объектом { ... }."},
            {"unknown_point_field", edited(file, "{\"u\": 0.2,", "{\"x\": 0.2,"),
             "Строка 21, поле «section.outline[0].points[1].x»: такого поля в файле задачи нет."},
            {"coordinate_as_text",
             edited(file, "\"v\": -0.05, \"corner\": true},\n        {\"u\": 0.2",
                    "\"v\": \"-0.05\", \"corner\": true},\n        {\"u\": 0.2"),
             "Строка 20, поле «section.outline[0].points[0].v»: должно быть числом."},
            {"coordinate_infinite", edited(file, "{\"u\": 0.01,", "{\"u\": 1e999,"),
             "Строка 26, поле «section.outline[1].points[1].u»: число 1e999 не умещается в число "
             "двойной точности."},
            {"corner_missing", edited(file, ", \"corner\": true}\n      ]}", "}\n      ]}"),
             "Строка 22: нет поля «section.outline[0].points[2].corner»."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProblemRead r = readProblem(c.text, '.');
        EXPECT_FALSE(r.file);
        EXPECT_EQ(r.error, c.message);
    }
}

} // namespace
} // namespace krivel
