// SPDX-License-Identifier: GPL-3.0-or-later
// The statically indeterminate beam's variants: the template's rules over
// its boxes, a golden list for a fixed template and seed, every variant one
// the task's own check admits, the key as the worked solution writes it and
// in equilibrium, and a card that shows the loaded beam only.
#include "beam/beamsheet.h"
#include "beam/modelsheet.h"
#include "draw/colors.h"
#include "indeterminate/indeterminateentries.h"
#include "solution/builtsheet.h"
#include "support/recordingtarget.h"
#include "variants/answerkey.h"
#include "variants/generation.h"
#include "variants/taskcard.h"
#include "variants/variantentries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace krivel {
namespace {

// The build must define this macro as the data folder's path. It carries no trailing slash by
// assumption: callers put the "/" in themselves.
const std::string kData = KRIVEL_VARIANTS_DATA;

// Returns a value, so gtest's ASSERT_ macros cannot be used here. A failed read is recorded with
// its message and an empty template comes back; callers go on and fail at their own ASSERT on the
// number of variants.
VariantTemplate templateAt(const std::string& name)
{
    const TemplateRead t = readTemplateFile(kData + "/" + name, '.');
    EXPECT_TRUE(t.value) << t.error;
    return t.value.value_or(VariantTemplate{});
}

std::string fileText(const std::string& path)
{
    // Binary mode keeps line endings as they are on disk, since the golden list is compared byte
    // for byte. A missing file gives an empty string, which then differs from the generated list
    // instead of throwing.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Must write exactly the golden file's layout: path=key pairs in the order of the template's
// rules, parted by single spaces, one line a variant. Reordering the rules in a template therefore
// changes its golden list too.
std::string entriesList(const VariantTemplate& t, const Variants& v)
{
    std::string out;
    for (const ProblemFile& f : v.variants) {
        for (const VariantRule& r : t.rules)
            out += r.entry.path + "=" + entryKey(f, r.entry) + " ";
        // Turns the space after the last pair into the line end, so "a=1 b=2 " becomes "a=1 b=2"
        // and a newline. The template needs at least one rule, or there is no character to
        // replace.
        out.back() = '\n';
    }
    return out;
}

// A template of the task: its base beam and its rules.
std::string templateText(const std::string& beam, const std::string& rules)
{
    // The beam comes as a whole JSON object with its braces, the rules as bare members without
    // them; the braces round the rules are added here.
    return "{\"format\": \"krivel-problem\", \"version\": 2, \"task\": \"indeterminate\",\n"
           "\"indeterminate\": " +
            beam + ",\n\"variants\": {" + rules + "}}\n";
}

// Three hinges give three vertical reactions against two equations of equilibrium, so one is
// redundant. The three empty strings are unused hinge boxes, which a rule may still fill:
// hinges[4] is the first of them.
const char* const kSmallBeam =
        "{\"length\": \"6\", \"hinges\": [\"0\", \"3\", \"6\", \"\", \"\", \"\"], "
        "\"fixedLeft\": false, \"fixedRight\": false, "
        "\"forces\": [{\"row\": 1, \"at\": \"1\", \"value\": \"2\", \"up\": false}], "
        "\"couples\": [], \"spans\": []}";

TEST(IndeterminateVariantsTest, AFixedTemplateAndSeedGiveTheGoldenList)
{
    const VariantTemplate t = templateAt("indeterminate-template.krivel");
    const Variants v = generateVariants(t, 12, 7);
    ASSERT_EQ(v.variants.size(), 12u) << v.error;
    EXPECT_EQ(entriesList(t, v), fileText(kData + "/indeterminate-seed7.golden"));
    // A second run in the same process must match the first, which catches any state carried over
    // between calls. The next line shows that the seed really takes part.
    EXPECT_EQ(entriesList(t, generateVariants(t, 12, 7)), entriesList(t, v));
    EXPECT_NE(entriesList(t, generateVariants(t, 12, 8)), entriesList(t, v));
}

TEST(IndeterminateVariantsTest, EveryVariantIsDistinctOrdinaryAndAdmittedByTheTask)
{
    const VariantTemplate t = templateAt("indeterminate-template.krivel");
    const Variants v = generateVariants(t, kMaxVariants, 11);
    ASSERT_EQ(v.variants.size(), static_cast<std::size_t>(kMaxVariants)) << v.error;
    // Variants count as different by their whole saved text, so a repeat shows up as a failed
    // insert.
    std::set<std::string> texts;
    for (const ProblemFile& f : v.variants) {
        const std::string text = variantText(f);
        SCOPED_TRACE(text);
        EXPECT_TRUE(texts.insert(text).second);
        const ProblemRead back = readProblem(text, '.');
        ASSERT_TRUE(back.file) << back.error;
        // Writing the file that was read back must give the same bytes; a box lost or reformatted
        // on the way would show here even if the file still read without error.
        EXPECT_EQ(variantText(*back.file), text);
        // The window's own build and check, called here directly.
        const IndeterminateBuild build = indeterminateModel(back.file->indeterminate, '.');
        // Has to stop the test on failure, because the next line dereferences the model.
        ASSERT_TRUE(build.ok()) << build.error;
        EXPECT_TRUE(checkIndeterminateBeam(*build.model).ok());
    }
}

TEST(IndeterminateVariantsTest, CombinationsTheTaskRefusesAreNeverCounted)
{
    // Of length 0, 5, 6 with the hinges at 0?, 3, 6 and the left wall or
    // not: a length of 0 is no beam, at 5 the hinge at 6 is off it, and the
    // wall beside a hinge at 0 puts two supports in one place; three remain.
    const TemplateRead t =
            readTemplate(templateText(kSmallBeam,
                                      "\"length\": {\"choice\": [0, 5, 6]}, "
                                      "\"hinges[1]\": {\"choice\": [0, \"\"]}, "
                                      "\"fixedLeft\": {\"choice\": [true, false]}, "
                                      "\"forces[2].up\": {\"choice\": [true, false]}"),
                         '.');
    ASSERT_TRUE(t.value) << t.error;
    // The rules span 3 x 2 x 2 x 2 = 24 combinations. At length 6 the pairs of hinge and wall left
    // are 0 without the wall, empty with it, and empty without it. Asking for four, one more than
    // exist, makes the generator report its exact count.
    const Variants four = generateVariants(*t.value, 4, 1);
    EXPECT_TRUE(four.variants.empty());
    ASSERT_TRUE(four.possible);
    EXPECT_EQ(*four.possible, 3); // an empty row's direction sets no other task
    // Asking for exactly the reported number must succeed, so the refusal above is neither too
    // strict nor miscounted.
    EXPECT_EQ(generateVariants(*t.value, 3, 1).variants.size(), 3u);
    // q2 equal to q1 is the uniform load an empty q2 gives: 1, "" and 2
    // set two tasks.
    const TemplateRead uniform = readTemplate(
            templateText("{\"length\": \"6\", \"hinges\": [\"0\", \"6\"], \"fixedLeft\": false, "
                         "\"fixedRight\": false, \"forces\": [], \"couples\": [], \"spans\": "
                         "[{\"row\": 1, \"l1\": \"0\", \"l2\": \"3\", \"q1\": \"1\", "
                         "\"q2\": \"\", \"up\": false}]}",
                         "\"spans[1].q2\": {\"choice\": [1, \"\", 2]}"),
            '.');
    ASSERT_TRUE(uniform.value) << uniform.error;
    // Asks for as many variants as the rule lists values. The refusal shows that sameness is
    // judged by the task set, not by the text in the box: "1" and the empty box differ as text
    // only.
    const Variants three = generateVariants(*uniform.value, 3, 1);
    ASSERT_TRUE(three.possible) << three.error;
    EXPECT_EQ(*three.possible, 2);
}

TEST(IndeterminateVariantsTest, RulesNameTheBoxesAndTakeTheirValues)
{
    // Rules count from 1 and may name rows the base beam leaves empty, such as spans[10]. An index
    // past the last row is an unknown field, and so is a field of another task. A hinge box takes
    // "" as a value while the length does not, and a bound may be an expression on another entry,
    // such as length-0.5.
    const struct {
        const char* rules;
        const char* error; // empty: read
    } cases[] = {
            {"\"hinges[6]\": {\"from\": 1, \"to\": 2, \"step\": 0.5}", ""},
            {"\"spans[10].q2\": {\"choice\": [\"\", 1.5]}, \"couples[3].counterClockwise\": "
             "{\"choice\": [true, false]}",
             ""},
            {"\"forces[1].at\": {\"from\": 0, \"to\": \"length-0.5\"}", ""},
            {"\"hinges[7]\": {\"choice\": [1]}",
             "поле «variants.hinges[7]»: такого поля у задачи нет"},
            {"\"hinges[1].at\": {\"choice\": [1]}", "такого поля у задачи нет"},
            {"\"forces[11].at\": {\"choice\": [1]}", "такого поля у задачи нет"},
            {"\"lo\": {\"choice\": [1]}", "такого поля у задачи нет"},
            {"\"hinges[2]\": {\"choice\": [\"x\"]}", "нужно число или \"\" (пустое поле)"},
            {"\"length\": {\"choice\": [\"\"]}", "нужно число"},
            {"\"fixedRight\": {\"choice\": [1]}", "нужно true или false"},
            {"\"fixedRight\": {\"from\": 0, \"to\": 1}", "это поле не число"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rules);
        const TemplateRead t = readTemplate(templateText(kSmallBeam, c.rules), '.');
        if (*c.error == '\0') {
            EXPECT_TRUE(t.value) << t.error;
        } else {
            EXPECT_FALSE(t.value);
            // The expected text is searched for inside the message, so most cases give just the
            // reason and leave out the field's name that stands before it.
            EXPECT_NE(t.error.find(c.error), std::string::npos) << t.error;
        }
    }
}

// Numbers in the template's JSON keep their point whatever the separator; the separator governs
// the text put into the boxes, so 1.5 becomes "1,5".
TEST(IndeterminateVariantsTest, BoxesAreWrittenWithTheRunningSeparator)
{
    const TemplateRead t = readTemplate(templateText(kSmallBeam,
                                                     "\"forces[1].at\": {\"choice\": [1.5]}, "
                                                     "\"hinges[4]\": {\"choice\": [4.25]}"),
                                        ',');
    ASSERT_TRUE(t.value) << t.error;
    const Variants v = generateVariants(*t.value, 1, 1);
    ASSERT_EQ(v.variants.size(), 1u) << v.error;
    // Rules count rows from 1 and the vectors from 0: forces[1] is element 0 here, and hinges[4]
    // is element 3 below.
    EXPECT_EQ(v.variants[0].indeterminate.forces[0].at, "1,5");
    EXPECT_EQ(v.variants[0].indeterminate.hinges[3], "4,25");
    // The check must get the same separator the boxes were written with, or "1,5" would not be
    // read as the number meant.
    EXPECT_EQ(buildRefusal(v.variants[0], ','), "");
}

// ---- the key --------------------------------------------------------------

// A random template: a beam of 6..12 L on two to four hinges and a wall or
// two, a force, a couple and a distributed load, each varied.
std::string randomTemplate(std::mt19937& rng)
{
    // Both ends are included: pick(6, 12) is 6 plus a remainder of 0 to 6. The standard fixes the
    // output of mt19937 but not that of its distributions, so taking the remainder directly gives
    // the same templates with every standard library. Needs lo <= hi.
    const auto pick = [&rng](int lo, int hi) {
        return lo + static_cast<int>(rng() % (hi - lo + 1));
    };
    const int l = pick(6, 12);
    const std::string L = std::to_string(l);
    // The middle hinge keeps at least 2 from either end: for a length of 6 it stands at 2, 3 or 4.
    // It is not varied, so it is a support in each variant.
    const std::string beam = "{\"length\": \"" + L + "\", \"hinges\": [\"0\", \"" +
            std::to_string(pick(2, l - 2)) + "\", \"" + L + "\", \"\", \"\", \"\"], " +
            "\"fixedLeft\": false, \"fixedRight\": false, " +
            "\"forces\": [{\"row\": 1, \"at\": \"1\", \"value\": \"2\", \"up\": false}], " +
            "\"couples\": [{\"row\": 2, \"at\": \"2\", \"value\": \"1\", "
            "\"counterClockwise\": true}], " +
            "\"spans\": [{\"row\": 1, \"l1\": \"0\", \"l2\": \"1\", \"q1\": \"1\", \"q2\": \"\", "
            "\"up\": false}]}";
    // The fourth hinge lies at a half, such as 2.5, so it cannot meet another support, as those
    // stand at whole numbers. A wall can still meet the hinge at its end, which leaves the
    // generator combinations to pass over. The load's l2 starts from l1+1, so its length is at
    // least 1; with l1 at most 3 and a length of at least 6 there is room for it.
    const std::string rules = "\"fixedLeft\": {\"choice\": [true, false]}, "
                              "\"fixedRight\": {\"choice\": [true, false]}, "
                              "\"hinges[1]\": {\"choice\": [0, \"\"]}, "
                              "\"hinges[3]\": {\"choice\": [" +
            L +
            ", \"\"]}, "
            "\"hinges[4]\": {\"choice\": [\"\", " +
            std::to_string(pick(1, l - 1)) +
            ".5]}, "
            "\"forces[1].at\": {\"from\": 0, \"to\": \"length\", \"step\": 0.5}, "
            "\"forces[1].value\": {\"choice\": [1, 2, 3.5, -4]}, "
            "\"forces[1].up\": {\"choice\": [true, false]}, "
            "\"couples[2].at\": {\"from\": 0, \"to\": \"length\"}, "
            "\"couples[2].value\": {\"choice\": [1, 2, 5]}, "
            "\"spans[1].l1\": {\"from\": 0, \"to\": 3}, "
            "\"spans[1].l2\": {\"from\": \"spans[1].l1+1\", \"to\": \"length\"}, "
            "\"spans[1].q1\": {\"choice\": [1, 2]}, "
            "\"spans[1].q2\": {\"choice\": [\"\", 0, 3]}, "
            "\"spans[1].up\": {\"choice\": [true, false]}";
    return templateText(beam, rules);
}

// The key prints a typographic minus, which std::stod does not understand, so each one becomes a
// plain hyphen first. The key must have been made with a point as separator: stod would stop at a
// comma and drop the fraction.
double number(const std::string& text)
{
    std::string t = text;
    for (std::size_t at; (at = t.find("−")) != std::string::npos;)
        t.replace(at, std::string("−").size(), "-");
    return std::stod(t);
}

// Row 0 holds the column names, so variant 1 is row 1. Empty cells are left out: the columns serve
// the whole set of variants, and a missing name here means that this variant has no such answer,
// which the count of answers in expectRowIsTheSolution relies on.
std::map<std::string, std::string> keyRow(const CsvTable& key, std::size_t variant)
{
    std::map<std::string, std::string> row;
    for (std::size_t c = 0; c < key.rows[0].size(); ++c)
        if (!key.rows[variant][c].empty())
            row[key.rows[0][c]] = key.rows[variant][c];
    return row;
}

// Each answer is the line the worked solution writes, and the reactions
// hold the loads in equilibrium (the sums worked here from the loads).
void expectRowIsTheSolution(const ProblemFile& f, const std::map<std::string, std::string>& row)
{
    const std::string doc = solutionDocument(builtSheetOf(f, '.'), {}).plainText();
    // The leading newline ties the match to the start of a line. Since callers include the unit
    // after the number, "1 q·L" cannot match a line that says "1.25 q·L".
    const auto line = [&doc](const std::string& text) {
        return doc.find("\n" + text) != std::string::npos;
    };
    // The model is taken without a check, so the file passed in must be one the task can build, as
    // those from generateVariants are.
    const BeamModel model = *indeterminateModel(f.indeterminate, '.').model;
    std::vector<BeamSupport> supports = model.supports;
    // Support letters run from left to right, whatever order the model stores the supports in, so
    // they are sorted before A, B, C are given out.
    std::stable_sort(supports.begin(), supports.end(),
                     [](const BeamSupport& a, const BeamSupport& b) { return a.at < b.at; });
    double sumY = 0, sumM = 0, magnitude = 0;
    // Adds one vertical force and its moment about z = 0, and gathers the absolute sizes that
    // later scale the tolerance. Reactions and loads go in with their own signs, so both sums
    // should come to zero.
    const auto term = [&](double y, double m) {
        sumY += y;
        sumM += m;
        magnitude += std::abs(y) + std::abs(m);
    };
    // Counts the answers expected for this beam, to be compared with the size of the row at the
    // end.
    std::size_t answers = 1; // the variant's number
    for (std::size_t i = 0; i < supports.size(); ++i) {
        const std::string letter(1, char('A' + i));
        // A missing reaction makes at() throw, which fails the test.
        const std::string R = row.at("R" + letter + " [q·L]");
        EXPECT_TRUE(line("R" + letter + " = " + R + " q·L")) << R;
        term(number(R), number(R) * supports[i].at);
        ++answers;
        if (supports[i].kind == SupportKind::Fixed) {
            const std::string M = row.at("M" + letter + " [q·L²]");
            EXPECT_TRUE(line("M" + letter + " = " + M + " q·L2")) << M;
            // A wall's moment is a pure couple: it adds nothing to the vertical sum and its moment
            // does not depend on where the wall stands.
            term(0, number(M));
            ++answers;
        }
    }
    // The number of X values depends on the beam, so the loop runs until the next name is missing.
    // A gap in the numbering would leave later ones uncounted and fail the size check below.
    for (int i = 1; row.count("X" + std::to_string(i) + " [q·L²]"); ++i, ++answers)
        EXPECT_TRUE(line("X" + std::to_string(i) + " = " +
                         row.at("X" + std::to_string(i) + " [q·L²]") + " q·L2"));
    EXPECT_TRUE(line("|Q|max = " + row.at("|Q|max [q·L]") +
                     " q·L при z = " + row.at("z(|Q|max) [L]") + " L"));
    EXPECT_TRUE(line("|M|max = " + row.at("|M|max [q·L²]") +
                     " q·L2 при z = " + row.at("z(|M|max) [L]") + " L"));
    // The four are the two extremes and the places where they occur. Equality also catches a
    // filled column that this beam should not have.
    EXPECT_EQ(row.size(), answers + 4);
    for (const BeamForce& F : model.forces)
        term(F.value, F.value * F.at);
    for (const BeamCouple& c : model.couples)
        term(0, c.value);
    for (const BeamSpan& d : model.spans) {
        const double a = d.l1, b = d.l2;
        // The resultant of a linearly changing load and its moment about z = 0. For q1 = 0 and q2
        // = 3 from 0 to 2 the force is 3 and the moment 2 * (3 * 4) / 6 = 4, that is 3 at 4/3, two
        // thirds of the way along.
        term((d.q1 + d.q2) / 2 * (b - a), (b - a) * (d.q1 * (2 * a + b) + d.q2 * (a + 2 * b)) / 6);
    }
    // The reactions are read back from printed, rounded text, so the sums cannot vanish exactly.
    // The tolerance follows the size of the terms: 2e-4 when they add up to 20.
    EXPECT_NEAR(sumY, 0, 1e-5 * magnitude) << doc;
    EXPECT_NEAR(sumM, 0, 1e-5 * magnitude) << doc;
}

TEST(IndeterminateVariantsTest, TheKeyIsTheSolutionOverManyTemplates)
{
    // A fixed seed makes the templates the same in each run, so a failure can be repeated from the
    // template and variant numbers in its trace.
    std::mt19937 rng(20261226);
    int rows = 0;
    for (int k = 0; k < 25; ++k) {
        const TemplateRead t = readTemplate(randomTemplate(rng), '.');
        ASSERT_TRUE(t.value) << t.error;
        const Variants v = generateVariants(*t.value, 12, static_cast<std::uint64_t>(k));
        ASSERT_EQ(v.variants.size(), 12u) << v.error;
        const CsvTable key = answerKey(v.variants, '.');
        // The row of names and one row for each of the 12 variants.
        ASSERT_EQ(key.rows.size(), 13u);
        for (std::size_t i = 0; i < v.variants.size(); ++i) {
            SCOPED_TRACE("template " + std::to_string(k) + ", variant " + std::to_string(i + 1) +
                         "\n" + variantText(v.variants[i]));
            expectRowIsTheSolution(v.variants[i], keyRow(key, i + 1));
            ++rows;
        }
    }
    EXPECT_EQ(rows, 300);
}

TEST(IndeterminateVariantsTest, TheKeyWritesTheLocalesSeparator)
{
    const TemplateRead t =
            readTemplate(templateText(kSmallBeam, "\"forces[1].at\": {\"choice\": [1.5]}"), ',');
    ASSERT_TRUE(t.value) << t.error;
    const Variants v = generateVariants(*t.value, 1, 1);
    ASSERT_EQ(v.variants.size(), 1u) << v.error;
    const Answers a = problemAnswers(v.variants[0], ',');
    ASSERT_FALSE(a.answers.empty()) << a.error;
    EXPECT_EQ(a.answers.back().name, "z(|M|max) [L]");
    // The force 2 stands at the middle of a span of 3. The moment under it is 13/64 * 2 * 3, about
    // 1.22, against 3/32 * 2 * 3, about 0.56, over the middle hinge, so the greatest one lies at
    // 1.5.
    EXPECT_EQ(a.answers.back().text, "1,5"); // under the force, on a beam 0..3..6
}

// ---- the card -------------------------------------------------------------

TEST(IndeterminateVariantsTest, TheCardDrawsTheLoadedBeamOnlyAndNoAnswer)
{
    const VariantTemplate t = templateAt("indeterminate-template.krivel");
    const Variants v = generateVariants(t, 12, 7);
    ASSERT_EQ(v.variants.size(), 12u) << v.error;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i + 1);
        const ProblemFile& f = v.variants[static_cast<std::size_t>(i)];
        // The place wraps round at the end of a page, while the number on the card runs on.
        const CardPlace place = cardPlace(i % kCardsPerPage);
        RecordingTarget card;
        drawTaskCard(card, f, i + 1, place, '.');
        std::string all;
        for (const DrawOp& op : card.ops()) {
            if (op.kind == DrawOp::Kind::Text)
                all += op.text + "\n";
            // Nothing red (the sheet's extremes), nothing outside the card.
            if (op.kind == DrawOp::Kind::Color) {
                EXPECT_NE(op.value, static_cast<long long>(kRed)) << op.str();
            }
            if (op.kind == DrawOp::Kind::Line) {
                // A stroke may be recorded in either direction, so the smaller and larger ends are
                // compared, not the first and second.
                EXPECT_GE(std::min(op.a, op.c), place.left) << op.str();
                EXPECT_LE(std::max(op.a, op.c), place.left + kCardWidth) << op.str();
                EXPECT_GE(std::min(op.b, op.d), place.top) << op.str();
                EXPECT_LE(std::max(op.b, op.d), place.top + kCardHeight) << op.str();
            }
        }
        // Position 0 means the heading is the first text drawn. The newline closes the number, so
        // "Вариант 1" does not pass for "Вариант 12".
        EXPECT_EQ(all.find("Вариант " + std::to_string(i + 1) + "\n"), 0u);
        EXPECT_NE(all.find("Статически неопределимая балка"), std::string::npos);
        // size() counts bytes, and a Cyrillic letter takes two in UTF-8, so the limit is about 30
        // such letters.
        for (const std::string& line : cardLines(f, '.'))
            if (line.size() < 60) { // a longer one is cut into lines
                EXPECT_NE(all.find(line), std::string::npos) << line;
            }
        for (const Answer& a : problemAnswers(f, '.').answers)
            if (a.text.size() > 3) { // a short one ("0", "4") may be a given too
                EXPECT_EQ(all.find(a.text), std::string::npos) << a.name << " " << a.text;
            }
        // The sheet's reactions and diagrams stand 1500 twips and more below
        // its beam (some 900 on the card's scale): below the length under
        // the beam, down to the card's foot, no stroke but the frame's sides.
        const double beamY = place.top + 550 + 1050;
        for (const DrawOp& op : card.ops()) {
            // The frame's sides run through the whole height and have to be told apart by their
            // exact x. The foot of the frame needs no exception: the comparisons below are strict,
            // so a stroke lying on the foot passes.
            const bool side = op.a == op.c &&
                    (op.a == float(place.left) || op.a == float(place.left + kCardWidth));
            if (op.kind == DrawOp::Kind::Line && !side) {
                EXPECT_FALSE(op.b > beamY + 860 && op.b < place.top + kCardHeight) << op.str();
                EXPECT_FALSE(op.d > beamY + 860 && op.d < place.top + kCardHeight) << op.str();
            }
        }
    }
}

TEST(IndeterminateVariantsTest, AnInputsOnlySheetDrawsRowOneAloneAndTheFullSheetIsUnchanged)
{
    const TemplateRead t = readTemplateFile(kData + "/indeterminate-template.krivel", '.');
    ASSERT_TRUE(t.value) << t.error;
    const ProblemFile& f = t.value->base;
    const BuiltSheet built = builtSheetOf(f, '.');
    RecordingTarget full;
    redrawSheet(built, full);
    // The same sheet with the flag: only the loaded beam, no text, no red.
    const SolvedSheet solved = solveSheet(built);
    // Filled by hand with the solved reactions and support moments, so that the sheet has
    // everything to draw and the flag alone must hold the results back.
    ModelSheet sheet;
    sheet.model = built.indeterminate;
    for (const SupportResult& s : solved.indeterminate.supports)
        sheet.supports.push_back({s.kind, s.at, s.number, s.reaction, s.moment});
    sheet.supportMoments = solved.indeterminate.X;
    sheet.inputsOnly = true;
    RecordingTarget inputs;
    drawModelSheet(inputs, sheet);
    // Without a stroke the loop below would pass without checking anything.
    ASSERT_FALSE(inputs.ops().empty());
    for (const DrawOp& op : inputs.ops()) {
        EXPECT_NE(op.kind, DrawOp::Kind::Text) << op.str();
        if (op.kind == DrawOp::Kind::Line) {
            EXPECT_LT(std::max(op.b, op.d), kSheetY0 + 1000) << op.str();
        }
    }
    // Row 1 of the full sheet is these very strokes, first.
    ASSERT_GT(full.ops().size(), inputs.ops().size());
    for (std::size_t i = 0; i < inputs.ops().size(); ++i)
        EXPECT_EQ(full.ops()[i].str(), inputs.ops()[i].str());
}

} // namespace
} // namespace krivel
