// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's pieces of the core: the SVG target and the build of a
// problem file into everything it shows.
#include "draw/svgtarget.h"
#include "help/helppictures.h"
#include "problemfile/json.h"
#include "problemfile/problemfile.h"
#include "web/capi.h"
#include "web/solutionhtml.h"
#include "web/webbuild.h"
#include "web/webentries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace krivel {
namespace {

int count(const std::string& s, const std::string& what)
{
    int n = 0;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1))
        ++n;
    return n;
}

TEST(SvgTarget, JoinsLinesOfOnePenAndSplitsAtEveryChange)
{
    SvgTarget t;
    t.line(0, 0, 100, 0);
    t.line(100, 0, 100, 50); // joined
    t.line(200, 0, 300, 0);  // a jump: a new subpath, the same pen
    t.setDrawWidth(2);
    t.line(0, 10, 10, 10);
    t.setForeColor(kRed);
    t.circle(500, 500, 100);
    const std::string svg = t.document(1000, 1000);
    EXPECT_NE(svg.find("<path fill=\"none\" stroke=\"#000000\" stroke-width=\"15\" d=\"M0 0 L100 0 "
                       "L100 50 "
                       "M200 0 L300 0\"/>"),
              std::string::npos)
            << svg;
    EXPECT_NE(svg.find("<path fill=\"none\" stroke=\"#000000\" stroke-width=\"30\" d=\"M0 10 L10 "
                       "10\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find("<circle cx=\"500\" cy=\"500\" r=\"100\" fill=\"none\" stroke=\"#ff0000\" "
                       "stroke-width=\"30\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 1000 1000\""), std::string::npos);
}

TEST(SvgTarget, ShowsEachLabelOnceWhereTheLastTextPutIt)
{
    SvgTarget t;
    t.text(Slot::Label1, 100, 100, "first");
    t.setSlotColor(Slot::Label1, kRed);
    t.text(Slot::Label1, 300, 400, "R  < 5 & Q");
    t.text(Slot::mam, 12000, 200, "far");
    t.line(0, 0, 0, 90000); // beyond twice the height: cut there
    const std::string svg = t.document(8580, 8580);
    EXPECT_EQ(svg.find("first"), std::string::npos);
    EXPECT_NE(svg.find("<text xml:space=\"preserve\" x=\"300\" y=\"400\" font-size=\"165\" "
                       "fill=\"#ff0000\"><tspan "
                       "x=\"300\" dy=\"0.905em\">R  &lt; 5 &amp; Q</tspan></text>"),
              std::string::npos)
            << svg;
    EXPECT_EQ(count(svg, "<text"), 2);
    // The sheet takes in what lies beyond the client area.
    EXPECT_NE(svg.find("viewBox=\"0 0 12165 17160\""), std::string::npos) << svg;
}

TEST(SvgTarget, PrintsTextsWhereTheyAreGivenInTheCurrentFont)
{
    SvgTarget t(SvgTarget::Texts::Printed);
    t.setFontSize(12);
    t.setFontBold(true);
    t.setForeColor(kRed);
    t.text(Slot::Label1, 10, 20, "a\r\nb");
    t.text(Slot::Label1, 10, 900, "c");
    const std::string svg = t.document(100, 100);
    EXPECT_NE(svg.find("<text xml:space=\"preserve\" x=\"10\" y=\"20\" font-size=\"240\" "
                       "fill=\"#ff0000\" "
                       "font-weight=\"bold\"><tspan x=\"10\" dy=\"0.905em\">a</tspan><tspan "
                       "x=\"10\" dy=\"1.15em\">b</tspan></text>"),
              std::string::npos)
            << svg;
    EXPECT_EQ(count(svg, "<text"), 2);
}

TEST(SolutionHtml, WritesEveryBlockWithItsMarkupEscaped)
{
    SolutionDocument doc;
    doc.title = "Решение: <изгиб>";
    doc.heading("1. Реакции");
    doc.text("R_{A} & R_{B}");
    doc.formula("M = z^{2}/2");
    doc.table({{"z", "Q"}, {"0", "−1"}});
    Picture picture;
    picture.setSlotColor(Slot::Label2, kRed);
    picture.line(0, 0, 150, 0);
    picture.text(Slot::Label2, 10, 20, "Q");
    doc.picture(picture, 0, -30, 300, 150);
    EXPECT_EQ(solutionHtml(doc),
              "<h2>Решение: &lt;изгиб&gt;</h2>\n"
              "<h3>1. Реакции</h3>\n"
              "<p>R<sub>A</sub> &amp; R<sub>B</sub></p>\n"
              "<p class=\"formula\">M = z<sup>2</sup>/2</p>\n"
              "<table>\n<tr><th>z</th><th>Q</th></tr>\n<tr><td>0</td><td>−1</td></tr>\n</table>\n"
              "<figure><svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 -30 300 150\" "
              "width=\"20\" height=\"10\" font-family=\"'Liberation Sans', Arial, Helvetica, "
              "sans-serif\" stroke-linecap=\"square\">\n"
              "<rect x=\"0\" y=\"-30\" width=\"300\" height=\"150\" fill=\"#fff\"/>\n"
              "<path fill=\"none\" stroke=\"#000000\" stroke-width=\"15\" d=\"M0 0 L150 0\"/>\n"
              "<text xml:space=\"preserve\" x=\"10\" y=\"20\" font-size=\"165\" "
              "fill=\"#ff0000\"><tspan x=\"10\" dy=\"0.905em\">Q</tspan></text>\n"
              "</svg>\n</figure>\n");
}

std::string field(const std::string& json, const std::string& name)
{
    const std::size_t at = json.find("\"" + name + "\": ");
    return at == std::string::npos ? "" : json.substr(at, 200);
}

// The SVG and the operation list are two targets of one sheet routine: the
// same number of lines, and every label's caption in the picture.
TEST(WebBuild, TheSheetsPictureHoldsEveryLineAndLabelOfTheSheet)
{
    BeamEntries beam;
    beam.problem = exampleHingedBeam();
    SectionEntries section;
    section.problem = exampleSection();
    for (const std::string& file : {writeProblem(beam), writeProblem(section)}) {
        const std::string out = webBuild(file, '.');
        const std::size_t sheet = out.find("\"sheet\": ["), svgAt = out.find("\"svg\": ");
        ASSERT_NE(sheet, std::string::npos);
        ASSERT_NE(svgAt, std::string::npos);
        const std::string ops = out.substr(sheet, svgAt - sheet);
        const std::string svg = out.substr(svgAt, out.find("\"labels\": ") - svgAt);
        EXPECT_GT(count(ops, "\"line "), 10);
        // The path data, "d=\"M... L...\"" in the JSON text: one L a line.
        int segments = 0;
        for (std::size_t at = svg.find("d=\\\""); at != std::string::npos;
             at = svg.find("d=\\\"", at + 1))
            segments += count(svg.substr(at, svg.find("\\\"", at + 4) - at), "L");
        EXPECT_EQ(segments, count(ops, "\"line "));
        EXPECT_EQ(count(svg, "<circle"), count(ops, "\"circle "));
        // Every caption: the text after "text SLOT LEFT TOP ".
        for (std::size_t at = ops.find("\"text "); at != std::string::npos;
             at = ops.find("\"text ", at + 1)) {
            const std::string op = ops.substr(at + 1, ops.find('"', at + 1) - at - 1);
            std::size_t caption = op.find(' ');
            for (int blanks = 0; blanks < 3 && caption != std::string::npos; ++blanks)
                caption = op.find(' ', caption + 1);
            ASSERT_NE(caption, std::string::npos) << op;
            const std::string text = op.substr(caption + 1);
            EXPECT_TRUE(svg.find(text) != std::string::npos) << text;
        }
    }
}

TEST(WebBuild, ARefusedFileIsItsMessageAndNoSheet)
{
    const std::string out = krivel_build("{\"format\": 1}", '.', "", "", "", "", "", "");
    EXPECT_NE(out.find("\"messages\": [\n    \"Это не файл задачи"), std::string::npos) << out;
    EXPECT_NE(out.find("\"sheet\": []"), std::string::npos);
    EXPECT_NE(out.find("\"svg\": \"\""), std::string::npos);
    EXPECT_NE(out.find("\"task\": \"\""), std::string::npos);
}

// As the beam window: every count 0 is refused before the beam is drawn.
TEST(WebBuild, AnUnloadedBeamIsRefusedAsTheWindowRefusesIt)
{
    BeamEntries beam;
    beam.problem = exampleHingedBeam();
    beam.problem.ks = beam.problem.km = beam.problem.krn = "0";
    const std::string out = webBuild(writeProblem(beam), '.');
    EXPECT_NE(out.find("СТЕРЖЕНЬ НЕ НАГРУЖЕН"), std::string::npos) << out;
    EXPECT_NE(out.find("\"sheet\": []"), std::string::npos);
}

TEST(WebBuild, TheSolutionReadsItsFieldsAsTheWindowDoes)
{
    BeamEntries beam;
    beam.problem = exampleHingedBeam();
    const std::string file = writeProblem(beam);
    const std::string plain = krivel_build(file.c_str(), '.', nullptr, "", " ", "", "", "");
    const std::string typed = krivel_build(file.c_str(), ',', "10", "2", "160,0", "", "", "");
    const std::string refused = krivel_build(file.c_str(), ',', "10", "2", "160.0", "-1", "", "");
    EXPECT_NE(plain.find("ΣMA = "), std::string::npos);
    EXPECT_NE(plain.find("\"messages\": []"), std::string::npos);
    EXPECT_EQ(field(plain, "sheet"), field(typed, "sheet"));
    // [σ] typed: the sections are chosen; with the other separator it is
    // refused, like a negative E, and not given.
    EXPECT_EQ(plain.find("Двутавр"), std::string::npos);
    EXPECT_NE(typed.find("Двутавр (ГОСТ 8239‑89): № 40"), std::string::npos);
    EXPECT_NE(typed.find("\"messages\": []"), std::string::npos);
    EXPECT_EQ(refused.find("Двутавр"), std::string::npos);
    EXPECT_NE(refused.find("\"field\": \"solution.sigma\""), std::string::npos);
    EXPECT_NE(typed.find("\"field\": \"\""), std::string::npos);
    EXPECT_NE(refused.find("\"messages\": [\n    \"Введите корректное значение !\",\n    "
                           "\"Введите корректное значение !\"\n  ]"),
              std::string::npos);
}

// The page's form writes its boxes as a problem file and focuses the box a
// refusal names: the reader's path, or the composite row's box.
TEST(WebBuild, ARefusalNamesTheFieldTheFormFocuses)
{
    BeamEntries beam;
    beam.problem = exampleHingedBeam();
    const std::string good = writeProblem(beam);
    const std::string pos = "\"pos\": " + std::to_string(beam.problem.forces.at(1).pos);
    const auto with = [&good](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    const struct {
        std::string text, field;
    } cases[] = {
            {with("\"lo\": \"" + beam.problem.lo + "\"", "\"lo\": \"abc\""), "beam.lo"},
            {with("\"ks\": \"" + beam.problem.ks + "\"", "\"ks\": \"11\""), "beam.ks"},
            {with(pos, "\"pos\": \"5\""), "beam.forces[0].pos"},
            {with(pos, "\"pos\": 1.5"), "beam.forces[0].pos"},
            {with("\"zoom\"", "\"zoomed\""), "beam.zoomed"},
            {"{\"format\": 1}", "format"},
            {"{\"format\"", ""},
    };
    for (const auto& c : cases) {
        const std::string out = webBuild(c.text, ',');
        EXPECT_NE(out.find("\"field\": \"" + c.field + "\""), std::string::npos) << out;
        EXPECT_NE(out.find("\"file\": \"\""), std::string::npos);
        EXPECT_NE(out.find("\"sheet\": []"), std::string::npos);
    }
    EXPECT_EQ(refusedField("Строка 7: нет поля «beam.km»."), "beam.km");

    CompositeEntries composite;
    composite.parts[0].shape = EntryShape::Rectangle;
    composite.parts[0].b = "10";
    composite.parts[0].h = "20";
    composite.parts[3].shape = EntryShape::Circle;
    composite.parts[3].d = "-1";
    const std::string refused = webBuild(writeProblem(composite), ',');
    EXPECT_NE(refused.find("Часть 4: диаметр d"), std::string::npos) << refused;
    EXPECT_NE(refused.find("\"field\": \"composite.row.4.d\""), std::string::npos);
    composite.parts[3].d = "5";
    composite.parts[3].x = "1,5";
    const std::string built = webBuild(writeProblem(composite), ',');
    EXPECT_NE(built.find("\"field\": \"\""), std::string::npos) << built;
    EXPECT_NE(built.find("\"messages\": []"), std::string::npos);
}

// «Во внецентренное растяжение»: a rectangle b = 10 cm, h = 20 cm handed
// over as the own kind with A = b·h = 0,02 m², I_max = b·h³/12 =
// 6,6667·10⁻⁵ m⁴ about the axis across h, I_min = h·b³/12 = 1,6667·10⁻⁵ m⁴,
// and its outline: the corners at u = ±b/2, v = ±h/2.
TEST(WebBuild, ABuiltCompositeIsHandedOverAsTheOwnSection)
{
    CompositeEntries composite;
    composite.parts[2].shape = EntryShape::Rectangle;
    composite.parts[2].b = "10";
    composite.parts[2].h = "20";
    composite.parts[2].x = "3";
    const std::string out = webBuild(writeProblem(composite), ',');
    const json::ParseResult parsed = json::parse(out);
    ASSERT_TRUE(parsed.value) << out;
    const json::Value* handOver = parsed.value->member("handOver");
    ASSERT_TRUE(handOver) << out;
    const std::string& text = handOver->text;
    const ProblemRead read = readProblem(text, ',');
    ASSERT_TRUE(read.file) << read.error << text;
    const SectionEntries& e = read.file->section;
    EXPECT_EQ(e.problem.comboText, "Свой Ix");
    EXPECT_NEAR(e.problem.S, 0.02, 1e-7);
    EXPECT_NEAR(e.problem.Ix, 10.0 * 20 * 20 * 20 / 12 * 1e-8, 1e-10);
    EXPECT_NEAR(e.problem.Iy, 20.0 * 10 * 10 * 10 / 12 * 1e-8, 1e-10);
    EXPECT_EQ(e.sText, "0,02");
    ASSERT_TRUE(e.problem.outline.has_value());
    ASSERT_EQ(e.problem.outline->contours.size(), 1u);
    for (const auto& p : e.problem.outline->contours[0].points) {
        EXPECT_NEAR(std::abs(p.x), 0.05, 1e-12);
        EXPECT_NEAR(std::abs(p.y), 0.10, 1e-12);
    }
    // A refused composite hands nothing over.
    composite.parts[2].h = "";
    EXPECT_NE(webBuild(writeProblem(composite), ',').find("\"handOver\": \"\""), std::string::npos);
}

// What the page saves is the desktop program's own file of the entries,
// however the form spaced and ordered its text.
TEST(WebBuild, AnAcceptedTextIsSavedAsTheDesktopWritesIt)
{
    BeamEntries beam;
    beam.problem = exampleHingedBeam();
    const std::string file = writeProblem(beam);
    std::string oneLine;
    for (const char c : file)
        if (c != '\n' && c != ' ')
            oneLine += c;
    const std::string out = webBuild(oneLine, '.');
    EXPECT_NE(out.find("\"file\": " + json::quote(file) + ","), std::string::npos) << out;
    EXPECT_EQ(webBuild(file, '.'), out);
}

std::string member(const std::string& out, const char* key)
{
    const auto parsed = json::parse(out);
    EXPECT_TRUE(parsed.value.has_value()) << out.substr(0, 200);
    const json::Value* v = parsed.value ? parsed.value->member(key) : nullptr;
    return v ? v->text : "";
}

// The theory's two spans of 1 L under q = 1 downwards, on hinges at 0, 1
// and 2: by the three moments equation M_B = -q·l²/8 = -0,125, the reactions
// 3ql/8, 5ql/4 and 3ql/8. The page's example is that beam, built as the
// window builds it and saved back to the same bytes.
TEST(WebBuild, TheIndeterminateBeamIsBuiltAsTheWindowBuildsIt)
{
    const std::string file = krivel_example(4);
    ASSERT_NE(file.find("\"task\": \"indeterminate\""), std::string::npos) << file;
    const std::string out = webBuild(file, ',', {"10", "2", "", "", "", ""});
    EXPECT_EQ(member(out, "task"), "indeterminate");
    EXPECT_NE(out.find("\"messages\": []"), std::string::npos);
    EXPECT_EQ(member(out, "file"), file);
    const std::string report = member(out, "report");
    EXPECT_NE(report.find("Реакции опор (+ вверх):  1) 0,375q*L 2) 1,25q*L 3) 0,375q*L"),
              std::string::npos)
            << report;
    EXPECT_NE(report.find("Опорные моменты:  2) -0,125q*(L^2)"), std::string::npos);
    // The table window holds the load listing alone, the report begins with it.
    const std::string table = member(out, "table");
    EXPECT_EQ(report.compare(0, table.size(), table), 0);
    EXPECT_EQ(report.find("Степень"), report.find("Степень", table.size()));
    const std::string solution = member(out, "solution");
    EXPECT_NE(solution.find("X1 = −0,125 q·L2"), std::string::npos) << solution.substr(0, 2000);
    // q and L given: the support moment in kN·m, 0,125·10·2² = 5.
    EXPECT_NE(solution.find("5 кН·м"), std::string::npos);
    EXPECT_NE(member(out, "svg").find("<svg"), std::string::npos);
    EXPECT_NE(out.find("\"caption\": \"n= 1\""), std::string::npos);
}

// Each refusal names the box the window focuses, as the page finds it.
TEST(WebBuild, AnIndeterminateRefusalNamesTheWindowsBox)
{
    const auto two = [] {
        IndeterminateEntries e;
        e.length = "2";
        e.hinges = {"0", "1", "2"};
        e.spans[0] = {"0", "2", "1", "", false};
        return e;
    };
    const struct {
        void (*change)(IndeterminateEntries&);
        const char* field;
        const char* message; // how it begins
    } cases[] = {
            {[](IndeterminateEntries& e) { e.length = "x"; }, "indeterminate.length", "Длина"},
            {[](IndeterminateEntries& e) { e.hinges[1] = "1.5"; }, "indeterminate.hinge.2",
             "Опора 2:"},
            {[](IndeterminateEntries& e) { e.hinges[4] = "9"; }, "indeterminate.hinge.5",
             "Опора 5 лежит вне балки"},
            {[](IndeterminateEntries& e) {
                 e.forces[2] = {"1", "", false};
             },
             "indeterminate.force.3.value", "Сила F3:"},
            {[](IndeterminateEntries& e) {
                 e.couples[9] = {"3", "1", true};
             },
             "indeterminate.couple.10.at", "Момент m10 лежит вне балки"},
            {[](IndeterminateEntries& e) { e.spans[0].q2 = "q"; }, "indeterminate.span.1.q2",
             "Нагрузка q1:"},
            {[](IndeterminateEntries& e) { e.hinges = {"1"}; }, "indeterminate.hinge.1",
             "Балка не закреплена"},
    };
    for (const auto& c : cases) {
        IndeterminateEntries e = two();
        c.change(e);
        const std::string out = webBuild(writeProblem(e), ',');
        EXPECT_EQ(member(out, "field"), c.field) << out.substr(0, 600);
        EXPECT_NE(out.find(std::string("\"messages\": [\n    \"") + c.message), std::string::npos)
                << c.field << out.substr(0, 600);
        // Refused, the entries are still what the page saves.
        EXPECT_EQ(member(out, "file"), writeProblem(e));
        EXPECT_EQ(member(out, "svg"), "");
    }
}

// Typed into the section window's own Ix, Iy or S box, a text puts its
// value into the record, 0 where it does not read.
TEST(WebEntries, ATypedSectionBoxGivesTheRecordsNumber)
{
    const struct {
        const char* typed;
        char separator;
        const char* value;
    } cases[] = {{"5,5", ',', "5.5"}, {"5.5", ',', "0"},
                 {"0,1", ',', "0.1"}, {"5,673939E-06", ',', "5.673939e-06"},
                 {"x", '.', "0"},     {"", '.', "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(typedBoxValue(c.typed, c.separator), c.value) << c.typed;
        EXPECT_STREQ(krivel_typed_value(c.typed, c.separator), c.value);
    }
}

// Each box the page checks takes what its window takes and keeps what the
// window keeps: a box its text, an input box the number it stores; a refusal
// is the window's message, its second line naming the bounds.
TEST(WebEntries, EachCheckedBoxTakesWhatItsWindowTakes)
{
    const struct {
        const char* field;
        const char* typed;
        const char* length; // lo's text, for a hinge
        char separator;
        const char* kept;   // "" when refused
        const char* bounds; // what the refusal's second line says the box takes
    } cases[] = {
            {"beam.lo", "6", "", ',', "6", ""},
            {"beam.lo", "0,4", "", ',', "", "число от 1 до 32767, для построения — не больше 7000"},
            {"beam.lo", "0,6", "", ',', "0,6", ""}, // rounds to 1
            {"beam.lo", "6.5", "", ',', "", "число от 1 до"},
            {"beam.lo", "32768", "", '.', "", "число от 1 до"},
            {"beam.ps", "6", "6", ',', "6", ""},
            {"beam.ps", "6,5", "6,1", ',', "6,5", ""}, // rounds to 6, within 6,1
            {"beam.ps", "7,5", "7,9", ',', "", "число от 0 до длины стержня L"}, // 8 > 7,9
            {"beam.vs", "7", "6", '.', "", "число от 0 до длины стержня L"},
            {"beam.vs", "0", "x", '.', "", "число от 0 до длины стержня L"},
            {"beam.ks", "10", "", '.', "10", ""},
            {"beam.krn", "11", "", '.', "", "число от 0 до 10"},
            {"beam.km", "-1", "", '.', "", "число от 0 до 10"},
            {"beam.zoom", "1000", "", '.', "1000", ""},
            {"beam.zoom", "1001", "", '.', "", "число от 0 до 1000"},
            {"beam.forces.value", "1,5", "", ',', "2", ""},
            {"beam.moments.pos", "2,5", "", ',', "2", ""},
            {"beam.spanLoads.q", "-32768", "", '.', "-32768", ""},
            {"beam.forces.dir", "32768", "", '.', "", "число от -32768 до 32767"},
            {"beam.forces.pos", "", "", '.', "", "число от -32768 до 32767"},
            {"section.ks", "25", "", '.', "25", ""},
            {"section.ks", "26", "", '.', "", "число от 0 до 25"},
            {"section.ixText", "2,5", "", ',', "2,5", ""},
            {"section.iyText", "-1", "", ',', "", "число от 0 до 32767 (дробное сохраняется)"},
            {"section.sText", "0", "", ',', "", "число от 1 до 32767 (дробное сохраняется)"},
            {"section.B", "3,5", "", ',', "4", ""},
            {"section.forces.F", "x", "", ',', "", "число от -32768 до 32767"},
            {"section.forces.X", "1,50", "", ',', "1,5", ""},
            {"section.forces.Y", "-0.25", "", '.', "-0.25", ""},
            {"section.forces.Y", "1.5", "", ',', "", "число, десятичный"},
            // The build checks what no window checks as it is typed.
            {"indeterminate.length", "x", "", ',', "x", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " «" + c.typed + "»");
        const std::string refusal = entryRefusal(c.field, c.typed, c.separator, c.length);
        EXPECT_EQ(entryValue(c.field, c.typed, c.separator, c.length), c.kept);
        EXPECT_STREQ(krivel_entry_value(c.field, c.typed, c.separator, c.length), c.kept);
        EXPECT_EQ(std::string(krivel_entry_refusal(c.field, c.typed, c.separator, c.length)),
                  refusal);
        if (*c.kept) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        const std::string first = std::string(c.field).rfind("beam.k", 0) == 0
                ? "Введите корректное значение меньше 10 !"
                : "Введите корректное значение !";
        EXPECT_EQ(refusal.substr(0, first.size()), first);
        EXPECT_NE(refusal.find(std::string("\nДопустимо: ") + c.bounds), std::string::npos)
                << refusal;
        EXPECT_NE(refusal.find(std::string("разделитель на этом компьютере «") + c.separator + "»"),
                  std::string::npos)
                << refusal;
    }
}

TEST(WebEntries, TheProfileRowsAreTheTablesOfTheShape)
{
    const std::vector<std::string> ibeams = profileRows("i-beam");
    ASSERT_FALSE(ibeams.empty());
    EXPECT_EQ(ibeams, profileRowNames(ProfileKind::IBeam));
    EXPECT_NE(std::find(ibeams.begin(), ibeams.end(), "20"), ibeams.end());
    EXPECT_TRUE(profileRows("circle").empty());
    const std::string channels = krivel_profiles("channel");
    EXPECT_EQ(channels.substr(0, channels.find('\n')), profileRowNames(ProfileKind::Channel)[0]);
    EXPECT_EQ(std::string(krivel_profiles("none")), "");
}

} // namespace
} // namespace krivel
