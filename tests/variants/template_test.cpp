// SPDX-License-Identifier: GPL-3.0-or-later
// Templates: the "variants" field beside an ordinary problem, each rule a
// range or a choice of an entry; a bad rule is refused with its line and
// field; an entry a bound names is drawn before the range that names it.
#include "variants/varianttemplate.h"

#include <gtest/gtest.h>

#include <string>

namespace krivel {
namespace {

// A beam file with `variants` as the template's field (nothing when empty).
std::string beamFile(const std::string& variants)
{
    return std::string("{\n\"format\": \"krivel-problem\", \"version\": 1, \"task\": \"beam\",\n"
                       "\"beam\": {\"lo\": \"10\", \"ps\": \"0\", \"vs\": \"10\", "
                       "\"twoHinges\": true, \"fixedEnd\": false, \"ks\": \"1\", \"km\": \"0\", "
                       "\"krn\": \"0\", \"zoom\": 0, \"forces\": [{\"slot\": 1, \"pos\": 3, "
                       "\"value\": 2, \"dir\": 0}], \"moments\": [], \"spanLoads\": []}") +
            (variants.empty() ? "" : ",\n\"variants\": " + variants) + "\n}\n";
}

// The rules are written as pos, lo, dir, twoHinges and must come back as lo, pos, dir, twoHinges:
// only the rule that depends on another one moves, and the rest keep the order of the file.
TEST(TemplateTest, ReadsRangesAndChoicesInDrawingOrder)
{
    const TemplateRead t =
            readTemplate(beamFile("{\"forces[1].pos\": {\"from\": 1, \"to\": \"lo-1\"},\n"
                                  " \"lo\": {\"from\": 8, \"to\": 14},\n"
                                  " \"forces[01].dir\": {\"choice\": [0, 1]},\n"
                                  " \"twoHinges\": {\"choice\": [true, false]}}"),
                         '.');
    // A fatal check, because the lines below dereference the value; the reader's message is
    // printed if there is none.
    ASSERT_TRUE(t.value) << t.error;
    const auto& rules = t.value->rules;
    // Also fatal: the checks below index the rules up to 3.
    ASSERT_EQ(rules.size(), 4u);
    // lo first: the force's range names it.
    EXPECT_EQ(rules[0].entry.path, "lo");
    EXPECT_EQ(rules[1].entry.path, "forces[1].pos");
    // Written as forces[01].dir in the file: the path kept is the normal form of the name, not the
    // text as typed.
    EXPECT_EQ(rules[2].entry.path, "forces[1].dir");
    EXPECT_EQ(rules[3].entry.path, "twoHinges");
    // The bound "lo-1" is split into the entry it names and a signed offset, so the minus belongs
    // to the offset.
    EXPECT_EQ(rules[1].to.entry->path, "lo");
    EXPECT_EQ(rules[1].to.offset.text(), "-1");
    EXPECT_EQ(rules[2].values.size(), 2u);
    // The base problem keeps its own lo of 10; reading the rule 8 to 14 draws nothing.
    EXPECT_EQ(t.value->base.beam.problem.lo, "10");
}

// An empty argument leaves the variants field out altogether, so this is a plain problem file. It
// has to be read with a value and an empty rule list, not refused.
TEST(TemplateTest, AnOrdinaryProblemIsATemplateWithoutRules)
{
    const TemplateRead t = readTemplate(beamFile(""), '.');
    ASSERT_TRUE(t.value) << t.error;
    EXPECT_TRUE(t.value->rules.empty());
}

TEST(TemplateTest, ABadRuleIsRefusedWithItsLineAndField)
{
    // The variants text is pasted in as the field's value, and the error is compared whole, so any
    // change of wording, line or field path in the reader has to be made here too.
    struct Case {
        const char* name;
        const char* variants;
        const char* error;
    };
    const Case cases[] = {
            {"not_an_object", "[1]", "Строка 4, поле «variants»: должно быть объектом { ... }."},
            {"unknown_entry", "{\"zoom\": {\"choice\": [1]}}",
             "Строка 4, поле «variants.zoom»: такого поля у задачи нет."},
            {"slot_out_of_table", "{\"forces[26].pos\": {\"choice\": [1]}}",
             "Строка 4, поле «variants.forces[26].pos»: такого поля у задачи нет."},
            {"neither_range_nor_choice", "{\"lo\": 8}",
             "Строка 4, поле «variants.lo»: нужен объект {\"from\": …, \"to\": …} или "
             "{\"choice\": [ … ]}."},
            {"empty_choice", "{\"lo\": {\"choice\": []}}",
             "Строка 4, поле «variants.lo.choice»: нужен непустой список значений."},
            {"repeated_choice", "{\"lo\": {\"choice\": [8, 9, 8.0]}}",
             "Строка 4, поле «variants.lo.choice[2]»: это значение уже есть в списке."},
            {"fraction_for_a_whole_entry", "{\"forces[1].value\": {\"choice\": [1.5]}}",
             "Строка 4, поле «variants.forces[1].value.choice[0]»: нужно целое число."},
            {"beyond_the_box_check", "{\"ks\": {\"from\": 1, \"to\": 11}}",
             "Строка 4, поле «variants.ks.to»: нужно целое число от 0 до 10, а не 11."},
            {"beyond_16_bits", "{\"forces[1].value\": {\"choice\": [40000]}}",
             "Строка 4, поле «variants.forces[1].value.choice[0]»: нужно целое число от -32768 "
             "до 32767, а не 40000."},
            {"a_number_for_a_check_box", "{\"twoHinges\": {\"choice\": [1]}}",
             "Строка 4, поле «variants.twoHinges.choice[0]»: нужно true или false."},
            {"a_range_of_a_check_box", "{\"twoHinges\": {\"from\": 0, \"to\": 1}}",
             "Строка 4, поле «variants.twoHinges»: это поле не число: его значения задаются "
             "списком «choice»."},
            {"an_exponent", "{\"lo\": {\"from\": 1e1, \"to\": 12}}",
             "Строка 4, поле «variants.lo.from»: нужно число с не более чем 6 знаками после "
             "точки, без порядка, а не 1e1."},
            {"no_upper_bound", "{\"lo\": {\"from\": 8}}",
             "Строка 4, поле «variants.lo»: у диапазона нужны оба поля «from» и «to»."},
            {"zero_step", "{\"lo\": {\"from\": 8, \"to\": 9, \"step\": 0}}",
             "Строка 4, поле «variants.lo.step»: шаг должен быть больше 0."},
            {"fractional_step_of_a_whole_entry",
             "{\"lo\": {\"from\": 8, \"to\": 9, \"step\": 0.5}}",
             "Строка 4, поле «variants.lo»: поле целое: шаг должен быть целым."},
            {"bound_names_no_entry", "{\"lo\": {\"from\": 8, \"to\": \"length\"}}",
             "Строка 4, поле «variants.lo.to»: «length» не называет поле задачи."},
            {"bound_names_a_check_box", "{\"lo\": {\"from\": 8, \"to\": \"twoHinges\"}}",
             "Строка 4, поле «variants.lo.to»: поле «twoHinges» — не число."},
            {"bound_offset_no_number", "{\"ps\": {\"from\": 0, \"to\": \"lo-x\"}}",
             "Строка 4, поле «variants.ps.to»: после «-» в «lo-x» нужно число."},
            {"the_same_entry_twice",
             "{\"forces[1].pos\": {\"choice\": [1]},\n"
             "\"forces[ 1 ].pos\": {\"choice\": [2]}}",
             "Строка 5, поле «variants.forces[1].pos»: это поле уже задано выше."},
            {"bounds_in_a_circle",
             "{\"ps\": {\"from\": 0, \"to\": \"vs\"},\n\"vs\": {\"from\": \"ps\", \"to\": 10}}",
             "Строка 4, поле «variants.ps»: границы диапазонов ссылаются друг на друга по кругу."},
            {"a_section_entry_in_a_beam", "{\"forces[1].X\": {\"from\": 0, \"to\": 1}}",
             "Строка 4, поле «variants.forces[1].X»: такого поля у задачи нет."},
    };
    for (const Case& c : cases) {
        // Names the failing case in the output, as all of them share the checks below.
        SCOPED_TRACE(c.name);
        const TemplateRead t = readTemplate(beamFile(c.variants), '.');
        EXPECT_FALSE(t.value);
        EXPECT_EQ(t.error, c.error);
    }
}

// From 0 to 1 in steps of 0.000001 there are 1000001 values with both ends counted, one more than
// the limit.
TEST(TemplateTest, ARangeOfMoreThanAMillionValuesIsRefused)
{
    const std::string file =
            "{\"format\": \"krivel-problem\", \"version\": 1, \"task\": \"section\",\n"
            "\"section\": {\"shape\": \"Круг\", \"ks\": \"1\", \"ixText\": \"0\", \"iyText\": "
            "\"0\", \"sText\": \"0\", \"B\": 0, \"H\": 0, \"D\": 2, \"Ix\": 0, \"Iy\": 0, \"S\": "
            "0, "
            "\"forces\": [{\"slot\": 1, \"F\": 1, \"X\": 0, \"Y\": 0, \"dir\": 1}]},\n"
            "\"variants\": {\"forces[1].X\": {\"from\": 0, \"to\": 1, \"step\": 0.000001}}}\n";
    const TemplateRead t = readTemplate(file, '.');
    EXPECT_EQ(t.error,
              "Строка 3, поле «variants.forces[1].X»: в диапазоне больше 1000000 значений.");
}

TEST(TemplateTest, TheProblemReadersRefusalComesFirst)
{
    // The variants object holds no rules, so no rule can be the cause of the refusal.
    std::string file = beamFile("{}");
    // The first quoted 10 in the text is the one of lo; vs has the same value but stands later and
    // stays as it is.
    file.replace(file.find("\"10\""), 4, "\"-3\"");
    const TemplateRead t = readTemplate(file, '.');
    EXPECT_FALSE(t.value);
    // Only the field's path is looked for, with the prefix beam and not variants; the rest of the
    // message is left to the problem reader.
    EXPECT_NE(t.error.find("поле «beam.lo»"), std::string::npos) << t.error;
}

} // namespace
} // namespace krivel
