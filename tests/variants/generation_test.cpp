// SPDX-License-Identifier: GPL-3.0-or-later
// Variants: the same template, count and seed give the same variants (a
// golden list, byte for byte); no two are the same; every one is an
// ordinary problem file its task window builds; a count the template cannot
// give is refused with the number it can.
#include "variants/generation.h"

#include "beam/beamsolver.h"
#include "section/sectionsolver.h"
#include "variants/variantentries.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace krivel {
namespace {

const std::string kData = KRIVEL_VARIANTS_DATA;

VariantTemplate templateAt(const std::string& name)
{
    const TemplateRead t = readTemplateFile(kData + "/" + name, '.');
    EXPECT_TRUE(t.value) << t.error;
    return t.value.value_or(VariantTemplate{});
}

// The varied entries of each variant, one line a variant.
std::string entriesList(const VariantTemplate& t, const Variants& v)
{
    std::string out;
    for (const ProblemFile& f : v.variants) {
        for (const VariantRule& r : t.rules)
            out += r.entry.path + "=" + entryKey(f, r.entry) + " ";
        out.back() = '\n';
    }
    return out;
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every variant reads back as the same problem file and its task builds it.
void expectOrdinaryAndBuildable(const Variants& v)
{
    std::set<std::string> texts;
    for (std::size_t i = 0; i < v.variants.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const std::string text = variantText(v.variants[i]);
        EXPECT_TRUE(texts.insert(text).second) << "a second variant like this one:\n" << text;
        const ProblemRead back = readProblem(text, '.');
        ASSERT_TRUE(back.file) << back.error;
        EXPECT_EQ(variantText(*back.file), text);
        EXPECT_EQ(buildRefusal(*back.file), "");
        if (back.file->task == ProblemTask::Beam)
            EXPECT_EQ(beamRefusal(back.file->beam.problem), BeamRefusal::None);
        else
            EXPECT_EQ(solveSection(back.file->section.problem).refusal, SectionRefusal::None);
    }
}

TEST(GenerationTest, AFixedTemplateAndSeedGiveTheGoldenList)
{
    for (const char* name : {"beam", "section", "composite-shapes"}) {
        SCOPED_TRACE(name);
        const VariantTemplate t = templateAt(std::string(name) + "-template.krivel");
        const Variants v = generateVariants(t, 12, 7);
        ASSERT_EQ(v.variants.size(), 12u) << v.error;
        EXPECT_EQ(entriesList(t, v), fileText(kData + "/" + name + "-seed7.golden"));
    }
}

TEST(GenerationTest, TheSameSeedGivesTheSameVariantsAndAnotherSeedOthers)
{
    const VariantTemplate t = templateAt("beam-template.krivel");
    const std::string first = entriesList(t, generateVariants(t, 30, 2026));
    EXPECT_EQ(entriesList(t, generateVariants(t, 30, 2026)), first);
    EXPECT_NE(entriesList(t, generateVariants(t, 30, 2027)), first);
    // The first variants of a larger count are not those of a smaller one
    // cut short, but each count is reproducible on its own.
    EXPECT_EQ(entriesList(t, generateVariants(t, 31, 2026)),
              entriesList(t, generateVariants(t, 31, 2026)));
}

TEST(GenerationTest, EveryVariantIsDistinctOrdinaryAndBuilds)
{
    for (const char* name :
         {"beam-template.krivel", "section-template.krivel", "beam-wide-template.krivel"}) {
        SCOPED_TRACE(name);
        const VariantTemplate t = templateAt(name);
        const Variants v = generateVariants(t, kMaxVariants, 11);
        ASSERT_EQ(v.variants.size(), static_cast<std::size_t>(kMaxVariants)) << v.error;
        expectOrdinaryAndBuildable(v);
    }
}

// Two hinges on a beam of 2 L under one force at 1 L: ps and vs each 0..2.
// The beam refuses hinges in one point unless the loads' moment about it
// vanishes, which only the point under the force gives.
VariantTemplate hingesTemplate()
{
    const std::string file =
            "{\"format\": \"krivel-problem\", \"version\": 1, \"task\": \"beam\",\n"
            "\"beam\": {\"lo\": \"2\", \"ps\": \"0\", \"vs\": \"2\", \"twoHinges\": true, "
            "\"fixedEnd\": false, \"ks\": \"1\", \"km\": \"0\", \"krn\": \"0\", \"zoom\": 0, "
            "\"forces\": [{\"slot\": 1, \"pos\": 1, \"value\": 2, \"dir\": 0}], \"moments\": [], "
            "\"spanLoads\": []},\n"
            "\"variants\": {\"ps\": {\"from\": 0, \"to\": 2}, \"vs\": {\"from\": 0, \"to\": 2}}}\n";
    const TemplateRead t = readTemplate(file, '.');
    EXPECT_TRUE(t.value) << t.error;
    return t.value.value_or(VariantTemplate{});
}

TEST(GenerationTest, ATemplateThatCannotGiveTheCountIsRefusedWithWhatItCan)
{
    int buildable = 0; // counted here by the beam's rule, hinge pair by hinge pair
    for (int ps = 0; ps <= 2; ++ps)
        for (int vs = 0; vs <= 2; ++vs)
            buildable += ps != vs || ps == 1;
    ASSERT_EQ(buildable, 7);

    const VariantTemplate t = hingesTemplate();
    const Variants all = generateVariants(t, buildable, 3);
    ASSERT_EQ(all.variants.size(), 7u) << all.error;
    expectOrdinaryAndBuildable(all);

    const Variants refused = generateVariants(t, buildable + 1, 3);
    EXPECT_TRUE(refused.variants.empty());
    EXPECT_EQ(refused.possible, 7);
    EXPECT_FALSE(refused.possibleAtLeast);
    EXPECT_EQ(refused.error,
              "Шаблон не даёт столько вариантов (8): различных вариантов у него "
              "всего 7. Расширьте диапазоны или уменьшите число вариантов.");
}

TEST(GenerationTest, EntriesThatTakeNoPartMakeNoNewVariant)
{
    // A circle's B and H, a slot beyond the count: only D and the first
    // force's F set different tasks, 2 x 2 of them.
    const std::string file =
            "{\"format\": \"krivel-problem\", \"version\": 1, \"task\": \"section\",\n"
            "\"section\": {\"shape\": \"Круг\", \"ks\": \"1\", \"ixText\": \"0\", "
            "\"iyText\": \"0\", \"sText\": \"0\", \"B\": 1, \"H\": 1, \"D\": 2, \"Ix\": 0, "
            "\"Iy\": 0, \"S\": 0, \"forces\": [{\"slot\": 1, \"F\": 5, \"X\": 0.5, \"Y\": 0, "
            "\"dir\": 1}]},\n"
            "\"variants\": {\"B\": {\"from\": 1, \"to\": 9}, \"H\": {\"from\": 1, \"to\": 9}, "
            "\"D\": {\"choice\": [2, 3]}, \"forces[1].F\": {\"choice\": [5, 6]}, "
            "\"forces[2].F\": {\"from\": 1, \"to\": 50}}}\n";
    const TemplateRead t = readTemplate(file, '.');
    ASSERT_TRUE(t.value) << t.error;
    const Variants four = generateVariants(*t.value, 4, 1);
    ASSERT_EQ(four.variants.size(), 4u) << four.error;
    std::set<std::string> tasks;
    for (const ProblemFile& f : four.variants)
        tasks.insert(std::to_string(f.section.problem.D) + "/" +
                     std::to_string(f.section.problem.forces.at(1).F));
    EXPECT_EQ(tasks.size(), 4u);
    EXPECT_EQ(generateVariants(*t.value, 5, 1).possible, 4);
}

TEST(GenerationTest, ATemplateOfNoBuildableVariantSaysSo)
{
    // The hinges at 0 and 2 only in one point: the beam refuses both.
    VariantTemplate t = hingesTemplate();
    t.rules[0].to.offset = Decimal{0, 0};
    t.rules[1].to.offset = Decimal{0, 0};
    t.base.beam.problem.vs = "0";
    const Variants none = generateVariants(t, 1, 1);
    EXPECT_EQ(none.possible, 0);
    EXPECT_EQ(none.error, "Шаблон не даёт ни одного варианта, который строит окно задачи: "
                          "проверьте задачу и диапазоны.");
}

TEST(GenerationTest, AnOrdinaryProblemIsItsOnlyVariant)
{
    VariantTemplate t = hingesTemplate();
    t.rules.clear();
    const Variants one = generateVariants(t, 1, 5);
    ASSERT_EQ(one.variants.size(), 1u) << one.error;
    EXPECT_EQ(variantText(one.variants[0]), variantText(t.base));
    EXPECT_EQ(generateVariants(t, 2, 5).possible, 1);
}

TEST(GenerationTest, TheCountIsOneToThreeHundred)
{
    const VariantTemplate t = templateAt("beam-template.krivel");
    for (const int count : {0, -1, kMaxVariants + 1}) {
        SCOPED_TRACE(count);
        const Variants v = generateVariants(t, count, 1);
        EXPECT_TRUE(v.variants.empty());
        EXPECT_EQ(v.error,
                  "Число вариантов должно быть от 1 до 300, а не " + std::to_string(count) + ".");
    }
}

} // namespace
} // namespace krivel
