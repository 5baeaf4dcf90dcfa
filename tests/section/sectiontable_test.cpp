// SPDX-License-Identifier: GPL-3.0-or-later
// The section data table text, piece by piece.
#include "section/sectiontable.h"

#include "section/sectionsolver.h"

#include <gtest/gtest.h>

namespace krivel {
namespace {

// A 2 by 4 rectangle with two forces, each slot given as value, X, Y and direction. The count is
// set through ksText, because the table lists as many slots as that text says, not as many as are
// filled.
SectionProblem worked()
{
    SectionProblem p;
    p.comboText = "Прямоугольник";
    p.B = 2, p.H = 4;
    p.ksText = "2";
    p.forces.at(1) = {100, 1, 1, 1};
    p.forces.at(2) = {50, -0.5f, 0, 0};
    return p;
}

TEST(SectionTable, WorkedRectangleWithTwoForces)
{
    // The forces are listed in three passes, one each for values, coordinates and directions, with
    // the numbering starting again at 1. Each item ends with a space and each heading begins with
    // one, which gives the double spaces between them.
    const std::string expected = std::string(" Тип сечения: ") + "Прямоугольник" +
            " Размеры сечения: B - " + "2" + "м, Н - " + "4" +
            "м, Действующие силы: " + " а) Величины сил: " + "1" + ") " + "100" + "H " + "2" +
            ") " + "50" + "H " + " б) Координаты сил: " + "1" + ") " + "X= " + "1" + " " +
            "Y= " + "1" + " " + "2" + ") " + "X= " + "-0.5" + " " + "Y= " + "0" + " " +
            " в) Направление сил: " + "1" + ") " + "1" + " " + "2" + ") " + "0" + " ";
    EXPECT_EQ(sectionTableText(worked()), expected);
}

// The two letters look alike in an editor, so a swapped one would go unseen. The escaped bytes pin
// the Cyrillic letter whatever the source shows.
TEST(SectionTable, HeightIsCyrillicAndTheForceUnitLatin)
{
    const std::string text = sectionTableText(worked());
    EXPECT_NE(text.find("м, \xD0\x9D - "), std::string::npos); // Н, U+041D
    EXPECT_NE(text.find("100H "), std::string::npos);          // H, U+0048
}

TEST(SectionTable, ListsWhatTheKindAndTheCountSelect)
{
    struct Case {
        const char* name;
        const char* combo;
        const char* ks;
        char sep;
        std::string expected;
    };
    const std::string rect =
            " Тип сечения: Прямоугольник Размеры сечения: B - 2м, Н - 4м, Действующие силы: ";
    // "0" leaves the force headings out, while "00", also a count of zero, prints them with
    // nothing beneath. An unknown kind ends the text after its name, although ks says 2.
    const Case cases[] = {
            {"no_forces", "Прямоугольник", "0", '.', rect},
            {"two_zeros_list_bare_headings", "Прямоугольник", "00", '.',
             rect + " а) Величины сил:  б) Координаты сил:  в) Направление сил: "},
            {"triangle_in_the_same_words", "Пр. треугольник", "0", '.',
             " Тип сечения: Пр. треугольник Размеры сечения: B - 2м, Н - 4м, Действующие силы: "},
            {"circle", "Круг", "0", '.',
             " Тип сечения: Круг Размеры сечения: D - -3м, Действующие силы: "},
            {"own_lists_Ix_only", "Свой Ix", "0", '.',
             " Тип сечения: Свой Ix Размеры сечения: Ix - 10.66667м^4  Действующие силы: "},
            {"no_kind", "прямоугольник", "2", '.', " Тип сечения: прямоугольник"},
            {"comma_separator", "Прямоугольник", "1", ',',
             rect +
                     " а) Величины сил: 1) 0H  б) Координаты сил: 1) X= -0,5 Y= 2,25  в) "
                     "Направление сил: 1) 7 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionProblem p;
        p.comboText = c.combo;
        p.ksText = c.ks;
        p.decimalSeparator = c.sep;
        // Every field is filled for every kind, so a value the kind should not list would show up:
        // Own must print neither the 99 of Iy nor the 77 of S. The negative D and the direction 7
        // pass through unchecked.
        p.B = 2, p.H = 4, p.D = -3, p.Ix = 10.666667f, p.Iy = 99, p.S = 77;
        p.forces.at(1) = {0, -0.5f, 2.25f, 7}; // listed as stored
        EXPECT_EQ(sectionTableText(p), c.expected);
    }
}

TEST(SectionTable, ShowsWhatTheLastBuildWroteBack)
{
    SectionProblem p = worked();
    p.ksText = "0";
    p.comboText = "Свой Ix";
    // With no forces there are no moments, so Own builds from S alone, with Ix and Iy at zero.
    // Applying it makes B and H 1, which the triangle's table then shows.
    p.S = 1;
    const SectionSolution own = solveSection(p);
    ASSERT_TRUE(own.ok());
    applySolution(p, own);
    p.comboText = "Пр. треугольник";
    EXPECT_EQ(sectionTableText(p),
              " Тип сечения: Пр. треугольник Размеры сечения: B - 1м, Н - 1м, Действующие силы: ");

    // The other way round: the rectangle's computed Ix, 2*64/12, becomes what Own lists as its Ix,
    // printed to seven significant digits.
    p.B = 2, p.H = 4;
    p.comboText = "Прямоугольник";
    const SectionSolution rectangle = solveSection(p);
    ASSERT_TRUE(rectangle.ok());
    applySolution(p, rectangle);
    p.comboText = "Свой Ix";
    EXPECT_EQ(sectionTableText(p),
              " Тип сечения: Свой Ix Размеры сечения: Ix - 10.66667м^4  Действующие силы: ");
}

} // namespace
} // namespace krivel
