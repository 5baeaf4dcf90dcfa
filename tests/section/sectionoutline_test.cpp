// SPDX-License-Identifier: GPL-3.0-or-later
// The own kind with a handed-over outline: its convex hull, the sheet that
// draws the outline in place of the unit square, and the window that takes
// the section in.
#include "section/sectionoutline.h"
#include "section/sectionsheet.h"
#include "section/sectionsolver.h"
#include "section/sectionwindow.h"

#include "support/recordingtarget.h"
#include "support/testshell.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace krivel {
namespace {

SectionOutline outlineOf(const std::vector<std::pair<double, double>>& vertices, bool hole = false)
{
    OutlineContour c;
    c.hole = hole;
    for (const auto& [x, y] : vertices)
        c.points.push_back({x, y, true});
    return {{c}};
}

TEST(SectionOutlineHull, IsCounterclockwiseFromTheUpperRightWithoutConcaveOrStraightPoints)
{
    // An L with a point on its bottom edge, and a hole outside it that the hull ignores.
    SectionOutline o = outlineOf({{0, 0}, {2, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 6}, {0, 6}});
    o.contours.push_back(outlineOf({{10, 10}, {11, 10}, {11, 11}}, true).contours[0]);
    const std::vector<OutlinePoint> hull = convexHull(o);
    const std::vector<std::pair<double, double>> expected = {
            {1, 6}, {0, 6}, {0, 0}, {4, 0}, {4, 1}};
    ASSERT_EQ(hull.size(), expected.size());
    for (std::size_t i = 0; i < hull.size(); ++i) {
        EXPECT_EQ(hull[i].x, expected[i].first) << i;
        EXPECT_EQ(hull[i].y, expected[i].second) << i;
    }
    EXPECT_EQ(outlineReach(o), 6);
    EXPECT_TRUE(convexHull(outlineOf({{0, 0}, {1, 1}, {2, 2}})).empty()); // no area
}

SectionOutline contours(std::initializer_list<SectionOutline> parts)
{
    SectionOutline o;
    for (const SectionOutline& part : parts)
        o.contours.push_back(part.contours[0]);
    return o;
}

SectionOutline box(double x, double y, double b, double h, bool hole = false)
{
    return outlineOf({{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}}, hole);
}

TEST(SectionOutlineCorners, AreWhereTheSolidsBoundaryTurns)
{
    const struct {
        const char* name;
        SectionOutline outline;
        std::vector<std::pair<double, double>> corners;
    } cases[] = {
            // Two parts of an L meet along the left side: (0, 1) is no corner.
            {"L",
             contours({box(0, 0, 4, 1), box(0, 1, 1, 5)}),
             {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 6}, {0, 6}}},
            // The web's top corners on the flange's underside are corners (concave).
            {"T",
             contours({box(-1, 0, 2, 10), box(-6, 10, 12, 2)}),
             {{-1, 0}, {1, 0}, {1, 10}, {-1, 10}, {-6, 10}, {6, 10}, {6, 12}, {-6, 12}}},
            // Two halves of one rectangle: the seam's ends lie on straight sides.
            {"halves",
             contours({box(0, 0, 2, 1), box(2, 0, 2, 1)}),
             {{0, 0}, {0, 1}, {4, 0}, {4, 1}}},
            // Two squares touching at a point: there the boundary turns twice.
            {"touching",
             contours({box(0, 0, 1, 1), box(1, 1, 1, 1)}),
             {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 1}, {2, 2}, {1, 2}}},
            // A hole's corners are inside the solid, not on its outline.
            {"hole",
             contours({box(0, 0, 4, 4), box(1, 1, 2, 2, true)}),
             {{0, 0}, {4, 0}, {4, 4}, {0, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        using Points = std::set<std::pair<double, double>>;
        Points found;
        for (const OutlinePoint& p : outlineCorners(c.outline))
            EXPECT_TRUE(found.insert({p.x, p.y}).second) << "twice: " << p.x << " " << p.y;
        EXPECT_EQ(found, Points(c.corners.begin(), c.corners.end()));
    }
}

std::vector<std::string> sheet(const SectionProblem& p)
{
    RecordingTarget t;
    EXPECT_EQ(drawSectionScreen(p, solveSection(p), t), SectionRefusal::None);
    return t.strs();
}

TEST(SectionOutlineSheet, ARectangleOutlineIsDrawnAsTheRectangleKindDrawsIt)
{
    SectionProblem rect;
    rect.comboText = "Прямоугольник";
    rect.B = 2;
    rect.H = 4;
    SectionProblem own;
    own.comboText = "Свой Ix";
    own.S = 8;
    own.Ix = 32.0f / 3;
    own.Iy = 8.0f / 3;
    own.outline = outlineOf({{1, 2}, {-1, 2}, {-1, -2}, {1, -2}});
    for (SectionProblem* p : {&rect, &own}) {
        p->ksText = "2";
        p->force(1) = {100, 0.3f, 0.5f, 1};
        p->force(2) = {50, -0.2f, 1.5f, 0};
    }
    const std::vector<std::string> r = sheet(rect), o = sheet(own);
    ASSERT_GT(o.size(), 10u);
    // The four sides, each drawn once whichever way round.
    const std::set<std::string> ownSides(o.begin(), o.begin() + 4);
    for (const char* edge : {"line 4500 3000 3500 3000", "line 3500 3000 3500 5000",
                             "line 3500 5000 4500 5000", "line 4500 5000 4500 3000"})
        EXPECT_EQ(ownSides.count(edge), 1u) << edge;
    // Then the axes, the marks, the labels and the neutral line as the rectangle's.
    EXPECT_TRUE(std::equal(o.begin() + 4, o.end(), r.begin() + 4)) << ::testing::PrintToString(o);
    // Without its outline the own section is the unit square again.
    own.outline.reset();
    EXPECT_EQ(sheet(own)[0], "line 3000 3000 5000 3000");
}

class SectionOutlineWindow : public ::testing::Test {
protected:
    SectionOutlineWindow() : window(new SectionWindow(shell)) { }
    ~SectionOutlineWindow() override { delete window; }
    template <typename T>
    T* child(const char* name)
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    test::TestShell shell;
    SectionWindow* window;
};

TEST_F(SectionOutlineWindow, TakesTheHandedSectionIntoTheOwnKind)
{
    shell.separator = ',';
    child<QLineEdit>("ks")->setText("3");
    OwnSection s;
    s.A = 0.0044;
    s.Iu = 5.673939e-6;
    s.Iv = 2.946667e-6;
    s.outline = outlineOf({{0.06, 0.0372}, {-0.06, 0.0372}, {-0.06, -0.0827}, {0.06, -0.0827}});
    window->receiveSection(s);
    EXPECT_EQ(child<QComboBox>("Combo1")->currentText().toStdString(), "Свой Ix");
    EXPECT_EQ(child<QLineEdit>("Text1")->text().toStdString(), "5,673939E-06");
    EXPECT_EQ(child<QLineEdit>("Text2")->text().toStdString(), "2,946667E-06");
    EXPECT_EQ(child<QLineEdit>("Text3")->text().toStdString(), "0,0044");
    EXPECT_EQ(child<QLineEdit>("ks")->text().toStdString(), "3"); // the forces stay
    EXPECT_EQ(window->problem().Ix, 5.673939e-6f);
    EXPECT_EQ(window->problem().S, 0.0044f);
    ASSERT_TRUE(window->problem().outline);
    EXPECT_EQ(window->problem().outline->contours[0].points.size(), 4u);

    // The build draws without a word but the print question.
    shell.scripted.no();
    QTest::mouseClick(child<QPushButton>("Command6"), Qt::LeftButton);
    EXPECT_EQ(shell.scripted.log(), std::vector<std::string>{"question: Распечатать ?"});

    // Another Ix typed by hand is no longer the handed section's.
    QLineEdit* text1 = child<QLineEdit>("Text1");
    text1->selectAll();
    QTest::keyClicks(text1, "7");
    EXPECT_EQ(window->problem().Ix, 7.0f);
    EXPECT_FALSE(window->problem().outline);
}

} // namespace
} // namespace krivel
