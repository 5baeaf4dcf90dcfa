// SPDX-License-Identifier: GPL-3.0-or-later
// The task cards: each names its variant and gives its data, never an
// answer, and stays inside its own place on the page, however many loads a
// variant has (what cannot be held is named, not dropped unseen).
#include "variants/taskcard.h"

#include "support/recordingtarget.h"
#include "variants/answerkey.h"
#include "variants/generation.h"

#include <gtest/gtest.h>

#include <string>

namespace krivel {
namespace {

const std::string kData = KRIVEL_VARIANTS_DATA;

std::vector<std::string> texts(const RecordingTarget& t)
{
    std::vector<std::string> out;
    for (const DrawOp& op : t.ops())
        if (op.kind == DrawOp::Kind::Text)
            out.push_back(op.text);
    return out;
}

void expectInside(const RecordingTarget& t, CardPlace place)
{
    const auto inside = [&](float x, float y) {
        return x >= place.left && x <= place.left + kCardWidth && y >= place.top &&
                y <= place.top + kCardHeight;
    };
    for (const DrawOp& op : t.ops()) {
        if (op.kind == DrawOp::Kind::Line) {
            EXPECT_TRUE(inside(op.a, op.b) && inside(op.c, op.d)) << op.str();
        } else if (op.kind == DrawOp::Kind::Circle) {
            EXPECT_TRUE(inside(op.a - op.c, op.b - op.c) && inside(op.a + op.c, op.b + op.c))
                    << op.str();
        } else if (op.kind == DrawOp::Kind::Text) {
            // The top-left corner, and a line's height below it.
            EXPECT_TRUE(inside(op.a, op.b) && inside(op.a, op.b + 200)) << op.str();
        }
    }
}

TEST(TaskCardTest, ACardNamesItsVariantAndItsDataAndNoAnswer)
{
    for (const char* name :
         {"beam-template.krivel", "section-template.krivel", "beam-wide-template.krivel",
          "composite-template.krivel"}) {
        SCOPED_TRACE(name);
        const TemplateRead t = readTemplateFile(kData + "/" + name, ',');
        ASSERT_TRUE(t.value) << t.error;
        const Variants v = generateVariants(*t.value, 24, 5);
        ASSERT_EQ(v.variants.size(), 24u) << v.error;
        for (int i = 0; i < 24; ++i) {
            SCOPED_TRACE(i + 1);
            RecordingTarget target;
            const CardPlace place = cardPlace(i % kCardsPerPage);
            drawTaskCard(target, v.variants[static_cast<std::size_t>(i)], i + 1, place, ',');
            const std::vector<std::string> shown = texts(target);
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown[0], "Вариант " + std::to_string(i + 1));
            std::string all;
            for (const std::string& s : shown)
                all += s + "\n";
            // Every data line is there (cut into lines at blanks).
            for (std::string line : cardLines(v.variants[static_cast<std::size_t>(i)], ',')) {
                std::string joined = all;
                for (std::size_t at; (at = joined.find("\n    ")) != std::string::npos;)
                    joined.replace(at, 5, " ");
                EXPECT_NE(joined.find(line), std::string::npos) << line << "\n" << all;
            }
            // None of the key's answers is on the card.
            for (const Answer& a :
                 problemAnswers(v.variants[static_cast<std::size_t>(i)], ',').answers) {
                if (a.text.size() > 3) { // a short one ("0", "5") may be a given too
                    EXPECT_EQ(all.find("= " + a.text + " "), std::string::npos) << a.name;
                }
            }
            expectInside(target, place);
        }
    }
}

TEST(TaskCardTest, SixCardsFillAPageWithoutOverlapping)
{
    for (int i = 0; i < kCardsPerPage; ++i) {
        const CardPlace a = cardPlace(i);
        EXPECT_LE(a.left + kCardWidth, 11180);
        EXPECT_LE(a.top + kCardHeight, 16120);
        for (int j = i + 1; j < kCardsPerPage; ++j) {
            const CardPlace b = cardPlace(j);
            const bool apart = a.left + kCardWidth <= b.left || b.left + kCardWidth <= a.left ||
                    a.top + kCardHeight <= b.top || b.top + kCardHeight <= a.top;
            EXPECT_TRUE(apart) << i << " " << j;
        }
    }
    EXPECT_EQ(cardPlace(kCardsPerPage).top, cardPlace(0).top);
}

TEST(TaskCardTest, DataBeyondTheCardIsNamedNotDropped)
{
    ProblemFile f;
    BeamProblem& p = f.beam.problem;
    p.lo = "20";
    p.ps = "0";
    p.vs = "20";
    p.ks = p.km = p.krn = "10";
    for (int i = 1; i <= 10; ++i) {
        p.forces.at(i) = {int16_t(i), int16_t(i), 0};
        p.moments.at(i) = {int16_t(i), int16_t(i), 1};
        p.spanLoads.at(i) = {int16_t(i), int16_t(i + 1), 1, 0};
    }
    RecordingTarget target;
    drawTaskCard(target, f, 1, cardPlace(0), '.');
    const std::vector<std::string> shown = texts(target);
    EXPECT_EQ(shown.back().rfind("… и ещё ", 0), 0u) << shown.back();
    expectInside(target, cardPlace(0));
    // A font small enough: more of the 32 data lines are on the card than
    // the 9 the largest font holds.
    EXPECT_GT(shown.size(), 20u);
}

} // namespace
} // namespace krivel
