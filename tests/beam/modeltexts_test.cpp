// SPDX-License-Identifier: GPL-3.0-or-later
// The load listing and the report of a beam on any supports, to the
// character, on textbook beams filled from their closed forms.
#include "beam/modelsheet.h"

#include "modelsheetfixture.h"
#include "support/faketable.h"

#include <gtest/gtest.h>

namespace krivel {
namespace {

const char* const kNoPointLoads = "     Расположение сил: \r\n"
                                  "     Величины сил: \r\n"
                                  "     Направления сил: \r\n"
                                  "     Расположение моментов: \r\n"
                                  "     Величины моментов: \r\n"
                                  "     Направление моментов: \r\n";

TEST(ModelTexts, TwoEqualSpansListingAndReportWithTheCommaSeparator)
{
    const ModelSheet s = test::twoSpans();
    EXPECT_EQ(modelLoadListing(s, ','),
              std::string("     Длина балки: 2L\r\n"
                          "     Расположение опор:  1) 0L 2) 1L 3) 2L\r\n"
                          "     Виды опор:  1) шарнир 2) шарнир 3) шарнир\r\n") +
                      kNoPointLoads +
                      "     Расположение распр. нагрузок:  1) 0L - 2L\r\n"
                      "     Величины распр. нагрузок:  1) 1q\r\n"
                      "     Направление распр. нагрузок:  1) 0");
    // 3qL/8, 5qL/4, 3qL/8; -qL^2/8 over support 2; |Q| = 5qL/8 beside it.
    EXPECT_EQ(modelReportLines(s, ','),
              "\r\n\r\n"
              "     Степень статической неопределимости: n= 1\r\n"
              "     Реакции опор (+ вверх):  1) 0,375q*L 2) 1,25q*L 3) 0,375q*L\r\n"
              "     Опорные моменты:  2) -0,125q*(L^2)\r\n"
              "    Максимальное Qy: 0,625q*L при z= 1L\r\n"
              "     Максимальное Mx: 0,125q*(L^2) при z= 1L");
    test::FakeTable table;
    modelOtchet(table, s, ',');
    EXPECT_EQ(table.text, modelLoadListing(s, ',') + modelReportLines(s, ','));
}

TEST(ModelTexts, WallsTheirMomentsAndEveryKindOfLoad)
{
    ModelSheet s = test::proppedCantilever();
    s.model.forces = {{2, 0.5, -1}};
    s.model.couples = {{1, 0.25, 0.5}};
    // A uniform load, and one turning from 1q upwards to 1q downwards.
    s.model.spans.push_back({3, 0.2, 0.8, 1, -1});
    EXPECT_EQ(modelLoadListing(s, '.'),
              "     Длина балки: 1L\r\n"
              "     Расположение опор:  1) 0L 2) 1L\r\n"
              "     Виды опор:  1) заделка 2) шарнир\r\n"
              "     Расположение сил:  2) 0.5L\r\n"
              "     Величины сил:  2) 1q*L\r\n"
              "     Направления сил:  2) 0\r\n"
              "     Расположение моментов:  1) 0.25L\r\n"
              "     Величины моментов:  1) 0.5q*(L^2)\r\n"
              "     Направление моментов:  1) 1\r\n"
              "     Расположение распр. нагрузок:  1) 0L - 1L 3) 0.2L - 0.8L\r\n"
              "     Величины распр. нагрузок:  1) 1q 3) 1q - 1q\r\n"
              "     Направление распр. нагрузок:  1) 0 3) 1 - 0");

    // Fixed at both ends: qL/2 each, the walls' moments +-qL^2/12, which
    // are the support moments -qL^2/12 too.
    EXPECT_EQ(modelReportLines(test::fixedFixed(), '.'),
              "\r\n\r\n"
              "     Степень статической неопределимости: n= 2\r\n"
              "     Реакции опор (+ вверх):  1) 0.5q*L 2) 0.5q*L\r\n"
              "     Моменты заделок (+ против часовой стрелки):  1) 0.08333333q*(L^2) 2) "
              "-0.08333333q*(L^2)\r\n"
              "     Опорные моменты:  1) -0.08333333q*(L^2) 2) -0.08333333q*(L^2)\r\n"
              "    Максимальное Qy: 0.5q*L при z= 0L\r\n"
              "     Максимальное Mx: 0.08333333q*(L^2) при z= 0L");
}

} // namespace
} // namespace krivel
