// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/generation.h"

#include "variants/prng.h"

#include <algorithm>
#include <set>
#include <utility>

namespace krivel {

namespace {

// The values one rule may take in the variant being made.
struct Options {
    // Stays 0 when the rule has no value to offer: walk then has nothing to try and draw gives up.
    long long count = 0;
    const VariantRule* rule = nullptr;
    Decimal from, step; // a range: value k = from + k*step

    // k must lie in 0..count-1. For a range from 0.05 in steps of 0.1, both go to 2 places and k =
    // 3 gives 5 + 3*10 = 35 units, or 0.35.
    EntryValue at(long long k) const
    {
        if (rule->choice)
            return rule->values[static_cast<std::size_t>(k)];
        const int p = commonPlaces(from, step);
        return EntryValue::of(Decimal{from.scaled(p).units + k * step.scaled(p).units, p});
    }
};

// Holds one working problem, a copy of the template's base, and writes the rules' entries into it
// level by level. What a level may take can depend on entries already written, so levels must be
// taken from 0 upwards, each asking for its options only after the one before was taken. The
// template is kept by reference and must outlive the drawer.
class Drawer {
public:
    explicit Drawer(const VariantTemplate& t) : m_t(t), m_work(t.base) { }

    // This is the live working problem, which the next take changes; copy it to keep a variant.
    const ProblemFile& work() const { return m_work; }
    std::size_t levels() const { return m_t.rules.size(); }

    Options options(std::size_t level) const
    {
        const VariantRule& r = m_t.rules[level];
        Options o;
        o.rule = &r;
        if (r.choice) {
            o.count = static_cast<long long>(r.values.size());
            return o;
        }
        // A bound is a fixed number, or the present value of another entry plus an offset. An
        // entry that gives no number leaves the rule without values.
        const auto bound = [this](const RangeBound& b) -> std::optional<Decimal> {
            if (!b.entry)
                return b.offset;
            const auto v = entryNumber(m_work, *b.entry, m_t.separator);
            if (!v)
                return std::nullopt;
            return add(*v, b.offset);
        };
        const auto from = bound(r.from), to = bound(r.to);
        // A range turned upside down by its bounds is an empty one, not an error.
        if (!from || !to || compare(*from, *to) > 0)
            return o;
        const Decimal span = subtract(*to, *from);
        const int p = commonPlaces(span, r.step);
        // From 0.05 to 0.2 in steps of 0.05 the span is 15 units and the step 5, so 15/5 + 1 = 4
        // values. The division drops the remainder, so an end off the grid is left out: 0 to 1 by
        // 0.3 stops at 0.9. The step must not be zero.
        o.count = std::min(span.scaled(p).units / r.step.scaled(p).units + 1, kMaxRangeValues);
        o.from = *from;
        o.step = r.step;
        return o;
    }

    // Puts value k of the level into the variant; false when the entry
    // cannot hold it (a bound that names an entry may lead out of its range).
    bool take(std::size_t level, const Options& o, long long k)
    {
        const EntryValue v = o.at(k);
        const Entry& e = m_t.rules[level].entry;
        // Checked before anything is written, so a refused value leaves the working problem as it
        // was.
        if (!entryRefusal(e, v).empty())
            return false;
        setEntry(m_work, e, v, m_t.separator);
        return true;
    }

    // Tells variants apart by the entries that matter; two that differ only in an entry without
    // effect get the same key. The '\x1f' after each part keeps "1", "23" and "12", "3" distinct.
    std::string key() const
    {
        std::string k;
        for (const VariantRule& r : m_t.rules)
            k += (entryMatters(m_work, r.entry) ? entryKey(m_work, r.entry) : "") + '\x1f';
        return k;
    }

    // Every combination in order; `leaf` returns false to stop.
    template <class Leaf>
    bool walk(std::size_t level, std::vector<long long>& picks, Leaf& leaf)
    {
        // All levels are set here, so the working problem holds the whole combination when leaf is
        // called.
        if (level == levels())
            return leaf(picks);
        const Options o = options(level);
        for (long long k = 0; k < o.count; ++k) {
            // A refused value is passed over and never gets into picks, so replay need not check
            // take again.
            if (!take(level, o, k))
                continue;
            picks[level] = k;
            if (!walk(level + 1, picks, leaf))
                return false;
        }
        return true;
    }

    // Rebuilds a combination from the indices walk recorded. An index means something only against
    // the options of its level, so these are worked out again after each earlier level is in
    // place.
    ProblemFile replay(const std::vector<long long>& picks)
    {
        for (std::size_t level = 0; level < levels(); ++level)
            take(level, options(level), picks[level]);
        return m_work;
    }

    // One draw of every entry in turn; false when some entry has no value.
    bool draw(SplitMix64& rng)
    {
        for (std::size_t level = 0; level < levels(); ++level) {
            const Options o = options(level);
            // below needs n > 0, as it takes a remainder by n.
            if (o.count == 0)
                return false;
            if (!take(level, o,
                      static_cast<long long>(rng.below(static_cast<std::uint64_t>(o.count)))))
                return false;
        }
        return true;
    }

private:
    const VariantTemplate& m_t;
    ProblemFile m_work;
};

// The combinations, counted up to `limit` + 1.
long long combinations(const VariantTemplate& t, long long limit)
{
    Drawer d(t);
    std::vector<long long> picks(d.levels());
    long long n = 0;
    // Stops the walk at limit + 1, so a result above the limit only means "more than that".
    // Combinations are counted before any check that they can be built or are distinct.
    auto leaf = [&n, limit](const std::vector<long long>&) { return ++n <= limit; };
    d.walk(0, picks, leaf);
    return n;
}

// Every buildable, distinct combination, in order.
std::vector<std::vector<long long>> buildable(const VariantTemplate& t)
{
    Drawer d(t);
    std::vector<long long> picks(d.levels());
    std::vector<std::vector<long long>> found;
    std::set<std::string> seen;
    auto leaf = [&](const std::vector<long long>& p) {
        // The key is recorded only for a combination that can be built, so one that cannot never
        // hides a later one with the same key.
        if (buildRefusal(d.work(), t.separator).empty() && seen.insert(d.key()).second)
            found.push_back(p);
        return true;
    };
    d.walk(0, picks, leaf);
    return found;
}

// atLeast tells that `possible` is only what the random draws found, not a full count, and the
// message is worded to match.
Variants tooFew(int count, long long possible, bool atLeast)
{
    Variants v;
    v.possible = possible;
    v.possibleAtLeast = atLeast;
    if (possible == 0) {
        v.error = atLeast ? "Среди случайных вариантов шаблона не нашлось ни одного, который "
                            "строит окно задачи: проверьте задачу и диапазоны."
                          : "Шаблон не даёт ни одного варианта, который строит окно задачи: "
                            "проверьте задачу и диапазоны.";
        return v;
    }
    v.error = "Шаблон не даёт столько вариантов (" + std::to_string(count) + "): " +
            (atLeast ? "найдено только " + std::to_string(possible) +
                             " различных, а полный перебор слишком велик"
                     : "различных вариантов у него всего " + std::to_string(possible)) +
            ". Расширьте диапазоны или уменьшите число вариантов.";
    return v;
}

Variants pick(const VariantTemplate& t, int count, std::vector<std::vector<long long>> all,
              SplitMix64& rng)
{
    const long long m = static_cast<long long>(all.size());
    if (m < count)
        return tooFew(count, m, false);
    for (long long i = 0; i < count; ++i) {
        // Picks from the places not settled yet: with m = 5 and i = 2, below(3) gives 0..2 and j
        // is 2..4. Places before i are final.
        const long long j =
                i + static_cast<long long>(rng.below(static_cast<std::uint64_t>(m - i)));
        std::swap(all[static_cast<std::size_t>(i)], all[static_cast<std::size_t>(j)]);
    }
    Variants v;
    Drawer d(t);
    for (int i = 0; i < count; ++i)
        v.variants.push_back(d.replay(all[static_cast<std::size_t>(i)]));
    return v;
}

} // namespace

Variants generateVariants(const VariantTemplate& t, int count, std::uint64_t seed)
{
    if (count < 1 || count > kMaxVariants) {
        Variants v;
        v.error = "Число вариантов должно быть от 1 до " + std::to_string(kMaxVariants) +
                ", а не " + std::to_string(count) + ".";
        return v;
    }
    SplitMix64 rng(seed);
    // The count stops just past the limit, so a huge template costs little here; a small one is
    // walked a second time to collect the buildable combinations.
    if (combinations(t, kEnumerateUpTo) <= kEnumerateUpTo)
        return pick(t, count, buildable(t), rng);

    Variants v;
    Drawer d(t);
    std::set<std::string> seen;
    // One budget for all the variants together: 10 variants share 10000 draws.
    const long long draws = static_cast<long long>(kMaxDrawsPerVariant) * count;
    for (long long i = 0; i < draws && static_cast<int>(v.variants.size()) < count; ++i) {
        // The order matters: the draw fills the problem the other two checks read, and the key is
        // stored last, only for a variant that is kept.
        if (!d.draw(rng) || !buildRefusal(d.work(), t.separator).empty() || !seen.insert(d.key()).second)
            continue;
        v.variants.push_back(d.work());
    }
    if (static_cast<int>(v.variants.size()) == count)
        return v;
    // Too few turned up: count them all, when that can be done.
    const long long found = static_cast<long long>(v.variants.size());
    // The variants drawn so far are dropped and picked anew from the full list. The generator goes
    // on from where the draws left it, which is still the same for the same seed.
    if (combinations(t, kEnumerateAtMost) <= kEnumerateAtMost)
        return pick(t, count, buildable(t), rng);
    return tooFew(count, found, true);
}

std::string variantText(const ProblemFile& variant)
{
    switch (variant.task) {
    case ProblemTask::Beam:
        return writeProblem(variant.beam);
    case ProblemTask::Section:
        return writeProblem(variant.section);
    case ProblemTask::Composite:
        return writeProblem(variant.composite);
    case ProblemTask::Indeterminate:
        return writeProblem(variant.indeterminate);
    }
    return {};
}

} // namespace krivel
