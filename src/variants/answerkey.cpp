// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/answerkey.h"

#include "indeterminate/indeterminatesheetdata.h"
#include "section/sectionsolver.h"
#include "solution/solutiontext.h"
#include "variants/variantentries.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace krivel {

namespace {

void beamAnswers(const BeamWorked& s, char separator, std::vector<Answer>& out)
{
    const SolutionText t(separator);
    // The scale the beam's solution writes its numbers with.
    const double scale = std::max(1.0, s.magnitude);
    const auto add = [&](const char* name, double v, int group) {
        out.push_back({name, t.num(v, scale), std::abs(v) <= 1e-12 * scale ? 0.0 : v, group});
    };
    if (s.scheme == SupportScheme::TwoHinges) {
        add("RA [q·L]", s.RA, 0);
        add("RB [q·L]", s.RB, 0);
    } else {
        add("R0 [q·L]", s.R0, 1);
        add("M0 [q·L²]", s.M0, 1);
    }
    add("|Q|max [q·L]", std::abs(s.Qext), 2);
    add("z(|Q|max) [L]", s.zQ, 2);
    add("|M|max [q·L²]", std::abs(s.Mext), 2);
    add("z(|M|max) [L]", s.zM, 2);
}

void sectionAnswers(const SectionWorked& s, char separator, std::vector<Answer>& out)
{
    const SolutionText t(separator);
    // Each sum is written 0 where it is only the rounding of its terms (a
    // stress of 2.8·10^{−14} Pa beside stresses of hundreds is none at all):
    // the scale of a sum is the sum of its terms' magnitudes, that of a
    // stress the largest stress of the section.
    const auto add = [&](std::string name, double v, double scale, int group) {
        const bool noise = std::abs(v) <= 1e-12 * scale;
        out.push_back({std::move(name), t.num(v, scale), noise ? 0.0 : v, group});
    };
    double sumF = 0, sumFY = 0, sumFX = 0;
    for (const SectionTerm& f : s.forces) {
        sumF += std::abs(f.F);
        sumFY += std::abs(f.F * f.Y);
        sumFX += std::abs(f.F * f.X);
    }
    double sigmas = std::abs(s.sigmaN);
    for (const StressPoint& p : s.points)
        sigmas = std::max(sigmas, std::abs(p.sigma));
    add("N [Н]", s.N, sumF, 0);
    add("Mx [Н·м]", s.Mx, sumFY, 0);
    add("My [Н·м]", s.My, sumFX, 0);
    for (const StressPoint& p : s.points)
        add("σ " + p.name + " [Па]", p.sigma, sigmas, 1);
    if (s.fi && s.angle)
        add("fi [°]", *s.angle, 0, 2);
}

// The degrees as the composite solution writes α0: two decimals, a whole
// number of them without; the solution's minus and separator.
std::string degreesText(double degrees, char separator)
{
    const bool whole = std::abs(degrees - std::round(degrees)) < 1E-9;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", whole ? 0 : 2, whole ? std::round(degrees) : degrees);
    std::string s = buf;
    if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-')
        s.erase(0, 1);
    for (char& c : s)
        if (c == '.')
            c = separator;
    return s[0] == '-' ? "−" + s.substr(1) : s;
}

void compositeAnswers(const CompositeResult& r, char separator, std::vector<Answer>& out)
{
    const SolutionText t(separator);
    // The scales the worked solution writes with: lengths by the largest
    // coordinate, moments by the sum of the parts' terms.
    double reach = std::max(std::abs(r.centroid.x), std::abs(r.centroid.y)), moments = 0;
    for (const CompositePartTerms& part : r.parts) {
        reach = std::max({reach, std::abs(part.centroid.x), std::abs(part.centroid.y)});
        moments += std::abs(part.Ix) + std::abs(part.Iy) + std::abs(part.a2A) + std::abs(part.b2A);
    }
    const auto add = [&](const char* name, double v, double scale, int group) {
        const bool noise = std::abs(v) <= 1e-12 * scale;
        out.push_back({name, t.num(v, scale), noise ? 0.0 : v, group});
    };
    add("A [см²]", r.A, 0, 0);
    add("x_C [см]", r.centroid.x, reach, 0);
    add("y_C [см]", r.centroid.y, reach, 0);
    add("Ix [см⁴]", r.Ix, moments, 1);
    add("Iy [см⁴]", r.Iy, moments, 1);
    add("Ixy [см⁴]", r.Ixy, moments, 1);
    const double degrees = r.alpha0 * 180 / 3.14159265358979323846;
    out.push_back({"α0 [°]", degreesText(degrees, separator), degrees, 2});
    add("I_u [см⁴]", r.Iu, moments, 2);
    add("I_v [см⁴]", r.Iv, moments, 2);
}

// The statically indeterminate beam: the sheet the window shows, filled
// from its solution (indeterminatesheetdata.h), so the key reads the same
// reactions, support moments and extremes as the sheet and the worked
// solution, in the worked solution's scale of noise; the supports named
// A, B, C … left to right and the redundants X1, X2 … as it names them.
void indeterminateAnswers(const BeamModel& model, const IndeterminateSolution& s, char separator,
                          std::vector<Answer>& out)
{
    const SolutionText t(separator);
    const ModelSheet sheet = indeterminateSheet(model, s, separator);
    const double scale = std::max(1.0, s.staticMagnitude) * std::max(1.0, s.beam.length);
    const auto add = [&](std::string name, double v, int group) {
        const bool noise = std::abs(v) <= 1e-12 * scale;
        out.push_back({std::move(name), t.num(v, scale), noise ? 0.0 : v, group});
    };
    for (std::size_t i = 0; i < sheet.supports.size(); ++i) {
        const ModelSheetSupport& sp = sheet.supports[i];
        const std::string letter(1, static_cast<char>('A' + i));
        add("R" + letter + " [q·L]", sp.reaction, 0);
        if (sp.kind == SupportKind::Fixed)
            add("M" + letter + " [q·L²]", sp.moment, 0);
    }
    for (std::size_t i = 0; i < sheet.supportMoments.size(); ++i)
        add("X" + std::to_string(i + 1) + " [q·L²]", sheet.supportMoments[i], 1);
    add("|Q|max [q·L]", std::abs(sheet.Qext.value), 2);
    add("z(|Q|max) [L]", sheet.Qext.at, 2);
    add("|M|max [q·L²]", std::abs(sheet.Mext.value), 2);
    add("z(|M|max) [L]", sheet.Mext.at, 2);
}

} // namespace

BuiltSheet builtSheetOf(const ProblemFile& file, char separator)
{
    switch (file.task) {
    case ProblemTask::Beam:
        return BuiltSheet::ofBeam(file.beam.problem);
    case ProblemTask::Section:
        break;
    case ProblemTask::Indeterminate:
        return BuiltSheet::ofIndeterminate(
                indeterminateModel(file.indeterminate, separator).model.value_or(BeamModel{}),
                separator);
    case ProblemTask::Composite:
        return BuiltSheet::ofComposite(
                compositeProblem(file.composite, separator).problem.value_or(CompositeProblem{}),
                separator);
    }
    // As the section window builds: the solve's write-back (Ix, Iy; B = H
    // = 1 for an own section) stands in the problem it hands over.
    SectionProblem problem = file.section.problem;
    const SectionSolution solution = solveSection(problem);
    applySolution(problem, solution);
    return BuiltSheet::ofSection(problem, problem.shape().value_or(SectionShape::Rectangle));
}

Answers problemAnswers(const ProblemFile& file, char separator)
{
    Answers a;
    a.error = buildRefusal(file, separator);
    if (!a.error.empty())
        return a;
    const SolvedSheet solved = solveSheet(builtSheetOf(file, separator));
    switch (file.task) {
    case ProblemTask::Beam:
        beamAnswers(solved.beam, separator, a.answers);
        break;
    case ProblemTask::Section:
        sectionAnswers(solved.section, separator, a.answers);
        break;
    case ProblemTask::Composite:
        compositeAnswers(solved.composite.result, separator, a.answers);
        break;
    case ProblemTask::Indeterminate:
        indeterminateAnswers(solved.sheet.indeterminate, solved.indeterminate, separator,
                             a.answers);
        break;
    }
    return a;
}

CsvTable answerKey(const std::vector<ProblemFile>& variants, char separator)
{
    std::vector<std::vector<Answer>> all;
    struct Column {
        std::string name;
        int group;
    };
    std::vector<Column> columns;
    for (const ProblemFile& v : variants) {
        all.push_back(problemAnswers(v, separator).answers);
        for (const Answer& a : all.back())
            if (std::none_of(columns.begin(), columns.end(),
                             [&a](const Column& c) { return c.name == a.name; }))
                columns.push_back({a.name, a.group});
    }
    std::stable_sort(columns.begin(), columns.end(),
                     [](const Column& x, const Column& y) { return x.group < y.group; });
    CsvTable key;
    CsvRow header{kVariantColumn};
    for (const Column& c : columns)
        header.push_back(c.name);
    key.rows.push_back(header);
    for (std::size_t i = 0; i < all.size(); ++i) {
        CsvRow row{std::to_string(i + 1)};
        for (const Column& c : columns) {
            std::string cell;
            for (const Answer& a : all[i])
                if (a.name == c.name)
                    cell = a.text;
            row.push_back(cell);
        }
        key.rows.push_back(row);
    }
    return key;
}

} // namespace krivel
