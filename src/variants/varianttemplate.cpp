// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/varianttemplate.h"

#include "problemfile/json.h"

#include <fstream>

namespace krivel {

namespace {

using json::Value;

// Turns a problem file's text into a template: the problem itself plus checked rules for the
// entries that vary. The text goes first through the ordinary problem reader, because rule names
// and limits can only be checked against a finished task. One reader object then takes the rules
// one by one, and the first refusal ends the reading with its message. The accepted rules are last
// put in an order where a rule comes after those its bounds depend on. A caller gets either a
// complete template or an error text, with no partial result.
class RuleReader {
public:
    RuleReader(ProblemTask task) : m_task(task) { }

    std::string error;

    // Returns false so that a caller can refuse with one return statement. The first message is
    // kept, so a more general refusal further up cannot replace the exact one.
    bool fail(const Value& at, const std::string& path, const std::string& what)
    {
        if (error.empty())
            error = "Строка " + std::to_string(at.line) + ", поле «" + std::string(kVariantsField) +
                    "." + path + "»: " + what + ".";
        return false;
    }

    std::optional<Decimal> number(const Value& v, const std::string& path)
    {
        const auto d = v.kind == Value::Kind::Number ? parseDecimal(v.text) : std::nullopt;
        if (!d)
            fail(v, path,
                 "нужно число с не более чем 6 знаками после точки, без порядка, а не " +
                         (v.kind == Value::Kind::Number ? v.text : std::string("это")));
        return d;
    }

    // A plain number fills only the offset and leaves the entry unset; later checks tell the two
    // kinds of bound apart by that. For "lo-1" the entry becomes lo and the offset -1.
    bool bound(const Value& v, const std::string& path, RangeBound& out)
    {
        if (v.kind == Value::Kind::Number) {
            const auto d = number(v, path);
            if (d)
                out.offset = *d;
            return d.has_value();
        }
        if (v.kind != Value::Kind::String)
            return fail(v, path, "граница — число или имя поля с числом, например «lo-1»");
        const std::string& t = v.text;
        // The text is split at its first sign; with no sign substr takes all of it, so "lo" names
        // the entry alone and the offset stays untouched.
        const auto sign = t.find_first_of("+-");
        const auto entry = findEntry(m_task, t.substr(0, sign));
        if (!entry)
            return fail(v, path, "«" + t + "» не называет поле задачи");
        // A field counts as a number if it takes 0 or 1. Both are tried because a numeric field
        // may refuse one of them by its own limits.
        if (!entryRefusal(*entry, EntryValue::of(Decimal{0, 0})).empty() &&
            !entryRefusal(*entry, EntryValue::of(Decimal{1, 0})).empty())
            return fail(v, path, "поле «" + entry->path + "» — не число");
        out.entry = entry;
        if (sign != std::string::npos) {
            std::string offset = t.substr(sign + 1);
            // Spaces after the sign are dropped, so "lo- 1" reads as "lo-1". The sign has been
            // consumed already, hence a second minus, as in "lo--1", is refused below.
            offset.erase(0, offset.find_first_not_of(' '));
            const auto d = parseDecimal(offset);
            if (!d || offset.empty() || offset[0] == '-')
                return fail(v, path, "после «" + t.substr(sign, 1) + "» в «" + t + "» нужно число");
            out.offset = t[sign] == '-' ? Decimal{-d->units, d->places} : *d;
        }
        return true;
    }

    bool rule(const std::string& key, const Value& v, VariantRule& out)
    {
        const auto entry = findEntry(m_task, key);
        if (!entry)
            return fail(v, key, "такого поля у задачи нет");
        // The entry found, not the key as typed, gives the path used in later messages and
        // comparisons.
        out.entry = *entry;
        out.line = v.line;
        const std::string& path = entry->path;
        if (v.kind != Value::Kind::Object)
            return fail(v, path, "нужен объект {\"from\": …, \"to\": …} или {\"choice\": [ … ]}");
        // "choice" decides the form of the rule, and it must stand alone: {"choice": [2, 3],
        // "from": 1} is refused here and never read as a range.
        if (const Value* list = v.member("choice")) {
            if (v.members.size() != 1)
                return fail(v, path, "у выбора из списка нет других полей, кроме «choice»");
            if (list->kind != Value::Kind::Array || list->items.empty())
                return fail(*list, path + ".choice", "нужен непустой список значений");
            out.choice = true;
            for (std::size_t i = 0; i < list->items.size(); ++i) {
                const Value& item = list->items[i];
                const std::string at = path + ".choice[" + std::to_string(i) + "]";
                EntryValue value;
                if (item.kind == Value::Kind::Bool) {
                    value = EntryValue::of(item.boolean);
                } else if (item.kind == Value::Kind::String) {
                    value = EntryValue::of(item.text);
                } else {
                    const auto d = number(item, at);
                    if (!d)
                        return false;
                    value = EntryValue::of(*d);
                }
                // The entry's own check runs on each listed value now, so a value the field cannot
                // hold is refused at its index in the list and not while a variant is being made.
                const std::string why = entryRefusal(*entry, value);
                if (!why.empty())
                    return fail(item, at, why);
                for (const EntryValue& before : out.values)
                    if (before == value)
                        return fail(item, at, "это значение уже есть в списке");
                out.values.push_back(value);
            }
            return true;
        }
        // Unknown names are refused before the bounds are looked at, so a misspelt "stp" is
        // reported and does not silently leave the step at 1.
        for (const auto& m : v.members)
            if (m.first != "from" && m.first != "to" && m.first != "step")
                return fail(m.second, path + "." + m.first,
                            "у диапазона есть только «from», «to» и «step»");
        const Value* from = v.member("from");
        const Value* to = v.member("to");
        if (!from || !to)
            return fail(v, path, "у диапазона нужны оба поля «from» и «to»");
        if (!bound(*from, path + ".from", out.from) || !bound(*to, path + ".to", out.to))
            return false;
        if (const Value* step = v.member("step")) {
            const auto d = number(*step, path + ".step");
            if (!d)
                return false;
            // The count of values below divides by the step, so zero must not get past this point.
            if (d->units <= 0)
                return fail(*step, path + ".step", "шаг должен быть больше 0");
            out.step = *d;
        }
        if (!entryRefusal(*entry, EntryValue::of(Decimal{0, 0})).empty() &&
            !entryRefusal(*entry, EntryValue::of(Decimal{1, 0})).empty())
            return fail(v, path, "это поле не число: его значения задаются списком «choice»");
        // A field that takes 0 but refuses 0.5 is treated as whole; a step such as 0.5 would lead
        // it to values it cannot hold.
        const bool whole = entryRefusal(*entry, EntryValue::of(Decimal{0, 0})).empty() &&
                !entryRefusal(*entry, EntryValue::of(Decimal{5, 1})).empty();
        if (whole && !out.step.whole())
            return fail(v, path, "поле целое: шаг должен быть целым");
        // Only plain numbers can be tested here. A bound that names an entry has no value until
        // that entry is drawn for a variant.
        for (const RangeBound* b : {&out.from, &out.to}) {
            if (!b->entry) {
                const std::string why = entryRefusal(*entry, EntryValue::of(b->offset));
                if (!why.empty())
                    return fail(b == &out.from ? *from : *to,
                                path + (b == &out.from ? ".from" : ".to"), why);
            }
        }
        // With both ends known the size of the range is too. Span and step are brought to the same
        // number of places and divided as integers: -0.1 to 0.1 by 0.05 gives 20 / 5 = 4 steps,
        // which is 5 values. As there is one value more than steps, the comparison is >=, and
        // exactly kMaxRangeValues values still pass.
        if (!out.from.entry && !out.to.entry) {
            const Decimal span = subtract(out.to.offset, out.from.offset);
            const int p = commonPlaces(span, out.step);
            if (span.units >= 0 &&
                span.scaled(p).units / out.step.scaled(p).units >= kMaxRangeValues)
                return fail(v, path,
                            "в диапазоне больше " + std::to_string(kMaxRangeValues) + " значений");
        }
        return true;
    }

private:
    ProblemTask m_task;
};

// The rules in drawing order: each after the rules its bounds name (a
// stable topological order: otherwise the file's). False on a circle.
bool drawingOrder(std::vector<VariantRule>& rules, std::string& error)
{
    std::vector<VariantRule> ordered;
    std::vector<bool> placed(rules.size(), false);
    // Gives -1 for an entry without a rule: it keeps the problem's own value, so a bound naming it
    // has nothing to wait for.
    const auto ruleOf = [&rules](const Entry& e) -> int {
        for (std::size_t i = 0; i < rules.size(); ++i)
            if (rules[i].entry.path == e.path)
                return static_cast<int>(i);
        return -1;
    };
    // Each round places one rule or gives up, so the loop ends. If forces[1].pos, bounded by
    // "lo-1", stands before lo, the first round skips it and places lo, and the second places
    // forces[1].pos.
    while (ordered.size() < rules.size()) {
        bool progress = false;
        for (std::size_t i = 0; i < rules.size(); ++i) {
            if (placed[i])
                continue;
            bool ready = true;
            for (const RangeBound* b : {&rules[i].from, &rules[i].to}) {
                if (rules[i].choice || !b->entry)
                    continue;
                const int j = ruleOf(*b->entry);
                // A rule whose bound names its own entry is never ready, so it ends up reported as
                // a circle.
                ready = ready &&
                        (j < 0 ||
                         (placed[static_cast<std::size_t>(j)] && static_cast<std::size_t>(j) != i));
            }
            if (!ready)
                continue;
            placed[i] = true;
            // Copied, not moved: later rounds still look up paths in rules, and a refusal leaves
            // the caller's list as it was.
            ordered.push_back(rules[i]);
            progress = true;
            break; // the earliest ready rule first
        }
        if (!progress) {
            // Names the first rule in file order that could not be placed; it may merely depend on
            // the circle without being part of it.
            for (std::size_t i = 0; i < rules.size(); ++i)
                if (!placed[i]) {
                    error = "Строка " + std::to_string(rules[i].line) + ", поле «" +
                            std::string(kVariantsField) + "." + rules[i].entry.path +
                            "»: границы диапазонов ссылаются друг на друга по кругу.";
                    break;
                }
            return false;
        }
    }
    rules = std::move(ordered);
    return true;
}

TemplateRead refused(std::string why)
{
    TemplateRead r;
    r.error = std::move(why);
    return r;
}

} // namespace

TemplateRead readTemplate(std::string_view text, char separator)
{
    ProblemRead base = readProblem(text, separator);
    if (!base.file)
        return refused(base.error);
    VariantTemplate t;
    t.base = std::move(*base.file);
    t.separator = separator;
    // The problem reader has taken the text, so it parses.
    const json::ParseResult parsed = json::parse(text);
    // Points into parsed, which therefore has to outlive the loop over the members. Null means the
    // field is absent, and the template then has no rules.
    const Value* variants = parsed.value->member(kVariantsField);
    if (variants) {
        if (variants->kind != Value::Kind::Object)
            return refused("Строка " + std::to_string(variants->line) + ", поле «" +
                           std::string(kVariantsField) + "»: должно быть объектом { ... }.");
        RuleReader reader(t.base.task);
        for (const auto& m : variants->members) {
            VariantRule rule;
            if (!reader.rule(m.first, m.second, rule))
                return refused(reader.error);
            // Compared by the path of the entry found, so a second rule for one entry is refused
            // whatever its key looks like.
            for (const VariantRule& before : t.rules)
                if (before.entry.path == rule.entry.path)
                    return refused("Строка " + std::to_string(rule.line) + ", поле «" +
                                   std::string(kVariantsField) + "." + rule.entry.path +
                                   "»: это поле уже задано выше.");
            t.rules.push_back(std::move(rule));
        }
        std::string error;
        if (!drawingOrder(t.rules, error))
            return refused(error);
    }
    TemplateRead r;
    r.value = std::move(t);
    return r;
}

TemplateRead readTemplateFile(const std::string& path, char separator)
{
    // The problem files' own reader says what is wrong with the file as a
    // file (missing, not regular, too large); then its text is read again.
    const ProblemRead asFile = readProblemFile(path, separator);
    if (!asFile.file)
        return refused(asFile.error);
    std::ifstream in(path, std::ios::binary);
    // One byte more than the limit, so that a file which has grown since the first check is not
    // cut to a text of exactly the allowed size. The resize then drops the unused zeros.
    std::string text(kMaxProblemFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return readTemplate(text, separator);
}

} // namespace krivel
