// SPDX-License-Identifier: GPL-3.0-or-later
// The beam window and the table window driven through their controls with
// scripted dialogs: validation, the prompt series, the build, printing, and
// the load listing.
#include "beam/beamwindow.h"

#include "beam/beamscheme.h"
#include "beam/beamtexts.h"
#include "draw/drawingwindow.h"
#include "draw/tablewindow.h"
#include "draw/ui.h"
#include "problemfile/problemfile.h"
#include "problemfile/taskentries.h"
#include "support/testshell.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace krivel {
namespace {

using Strs = std::vector<std::string>;

const char* const kWrongValue = "Введите корректное значение !";
const char* const kWrongCount = "Введите корректное значение меньше 10 !";

// The first line of each message.
Strs firstLines(const Strs& messages)
{
    Strs lines;
    for (const std::string& m : messages)
        lines.push_back(m.substr(0, m.find('\n')));
    return lines;
}

class BeamWindowTest : public ::testing::Test {
protected:
    BeamWindowTest() : window(std::make_unique<BeamWindow>(shell)) { }

    QLineEdit* box(const char* name)
    {
        return window->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    QCheckBox* check(const char* name)
    {
        return window->findChild<QCheckBox*>(QString::fromLatin1(name));
    }
    void click(const char* name)
    {
        QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    }
    void type(const char* name, const char* text)
    {
        box(name)->selectAll(); // the first keystroke replaces the text
        QTest::keyClicks(box(name), QString::fromUtf8(text));
    }
    // Enters a series of answers through a prompt button.
    void answer(const char* button, const Strs& answers)
    {
        for (const std::string& a : answers)
            shell.scripted.answer(a);
        click(button);
    }
    // The example beam: lo = 10, hinges at 0 and 10, a downward force of 1 at 5.
    void enterExampleBeam()
    {
        type("lo", "10");
        type("vs", "10");
        type("ks", "1");
        answer("Command1", {"5"});
        answer("Command2", {"1"});
        answer("Command3", {"0"});
        shell.scripted.clearLog();
    }
    std::string slot(Slot s) { return shell.drawingWindow().labelSlots()[s].caption; }
    // Dark pixels of the drawing inside a rectangle given in twips.
    int darkPixels(double left, double top, double right, double bottom)
    {
        const QImage img = shell.drawingWindow().image();
        const double px = img.width() / 8580.0;
        int n = 0;
        for (int y = int(top * px); y < int(bottom * px); ++y)
            for (int x = int(left * px); x < int(right * px); ++x)
                n += qGray(img.pixel(x, y)) < 128;
        return n;
    }

    test::TestShell shell;
    std::unique_ptr<BeamWindow> window;
};

TEST_F(BeamWindowTest, ControlsAtTheirPlaces)
{
    EXPECT_EQ(window->objectName(), "Form2");
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Расчет на изгиб стат. опр. стержня"));
    EXPECT_TRUE(check("Check1")->isChecked());
    EXPECT_FALSE(check("Check2")->isChecked());
    for (const char* name : {"lo", "ps", "vs", "ks", "km", "krn"})
        EXPECT_EQ(box(name)->text(), "0") << name;
    auto* ks = box("ks");
    EXPECT_EQ(ks->geometry(), twipsRect(2760, 3840, 615, 285));
    auto* build = window->findChild<QPushButton*>(QStringLiteral("Command4"));
    EXPECT_EQ(build->text(), QString::fromUtf8("Построить стержень"));
    EXPECT_EQ(build->geometry(), twipsRect(2640, 6240, 1935, 375));
    auto* title = window->findChild<QLabel*>(QStringLiteral("Label1"));
    EXPECT_EQ(title->text(), QString::fromUtf8("И З Г И Б"));
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->font().pointSizeF(), 18);
    auto* scroll = window->findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    EXPECT_EQ(scroll->maximum(), 1000);
    EXPECT_EQ(window->size(), QSize(twipsToPx(7380), twipsToPx(6690)));
}

TEST_F(BeamWindowTest, ValidationMessagesAndReset)
{
    struct Case {
        const char* name;
        const char* lo; // typed into lo first ("" leaves it)
        const char* box;
        const char* typed;
        Strs messages; // their first lines
        const char* left;
        bool pasted = false; // set as a whole instead of typed key by key
    };
    const Case cases[] = {
            {"count_ten_accepted", "", "ks", "10", {}, "10"},
            {"count_eleven_keeps_the_one", "", "km", "11", {kWrongCount}, "1"},
            {"count_negative", "", "krn", "-", {kWrongCount}, "0"},
            {"length_kept_as_typed", "", "lo", "05", {}, "05", true},
            {"length_typed_from_zero", "", "lo", "05", {kWrongValue}, "05"},
            {"hinge_beyond_length_keeps_the_one", "10", "ps", "12", {kWrongValue}, "1"},
            {"hinge_before_length", "", "vs", "3", {kWrongValue}, "0"},
            {"hinge_at_the_end", "10", "vs", "10", {}, "10"},
            {"pasted_refusal_keeps_the_text_before", "", "ks", "x", {kWrongCount}, "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window = std::make_unique<BeamWindow>(shell);
        if (*c.lo)
            type("lo", c.lo);
        shell.scripted.clearLog();
        if (c.pasted)
            box(c.box)->setText(QString::fromUtf8(c.typed));
        else
            type(c.box, c.typed);
        EXPECT_EQ(firstLines(shell.scripted.messages()), c.messages);
        EXPECT_EQ(box(c.box)->text(), QString::fromUtf8(c.left));
    }
    // Clearing lo: one message, "0" back, and no loop on the "0".
    shell.scripted.clearLog();
    box("lo")->clear();
    EXPECT_EQ(firstLines(shell.scripted.messages()), Strs{kWrongValue});
    EXPECT_EQ(box("lo")->text(), "0");
}

// Keys typed one by one into a box that holds `before` with the cursor at its
// end: a refused key leaves the text as it was and the cursor in place, so
// the keys after it continue; one message for a run of refused keys.
TEST_F(BeamWindowTest, RefusedKeystrokeKeepsTheTextBefore)
{
    struct Case {
        const char* name;
        char separator;
        const char* box;
        const char* before; // typed first (after lo = 10)
        const char* keys;
        const char* left;
        int messages;
    };
    const Case cases[] = {
            {"point_in_a_comma_locale", ',', "lo", "7", "2.5", "725", 1},
            {"comma_in_a_comma_locale", ',', "lo", "7", "2,5", "72,5", 0},
            {"exponent", '.', "lo", "1", "e3", "13", 1},
            {"minus_after_digits", '.', "lo", "7", "-6", "76", 1},
            {"plus_after_digits", '.', "lo", "7", "+6", "76", 1},
            {"blank_inside", '.', "lo", "7", " 6", "7 ", 1}, // blanks only around
            {"run_of_letters_one_message", '.', "ks", "2", "abc", "2", 1},
            {"count_beyond_ten", '.', "krn", "1", "15", "1", 1},
            {"hinge_beyond_length", '.', "vs", "1", "15", "1", 1},
            {"hinge_then_digit", '.', "ps", "1", "x0", "10", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window = std::make_unique<BeamWindow>(shell);
        shell.separator = c.separator;
        type("lo", "10");
        type(c.box, c.before);
        shell.scripted.clearLog();
        QTest::keyClicks(box(c.box), QString::fromUtf8(c.keys));
        EXPECT_EQ(box(c.box)->text(), QString::fromUtf8(c.left));
        EXPECT_EQ(shell.scripted.messages().size(), std::size_t(c.messages));
    }
    shell.separator = '.';

    // The cursor stays where it was: "75" with the cursor after the 7, a
    // refused "x", then "0" goes between the 7 and the 5.
    window = std::make_unique<BeamWindow>(shell);
    type("lo", "75");
    QTest::keyClick(box("lo"), Qt::Key_Left);
    QTest::keyClicks(box("lo"), QStringLiteral("x"));
    EXPECT_EQ(box("lo")->cursorPosition(), 1);
    QTest::keyClicks(box("lo"), QStringLiteral("0"));
    EXPECT_EQ(box("lo")->text(), "705");

    // A run ends with an accepted key: the next refusal says so again.
    shell.scripted.clearLog();
    QTest::keyClicks(box("ks"), QStringLiteral("x1x"));
    EXPECT_EQ(shell.scripted.messages().size(), 2u);
    EXPECT_EQ(box("ks")->text(), "01");
}

TEST_F(BeamWindowTest, RefusalSaysWhatIsAccepted)
{
    struct Case {
        const char* name;
        const char* box;
        char separator;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
            {"count", "ks", ',', kWrongCount,
             "Допустимо: число от 0 до 10 (дробное округляется до целого), десятичный "
             "разделитель на этом компьютере «,»."},
            {"length", "lo", '.', kWrongValue,
             "Допустимо: число от 1 до 32767, для построения — не больше 7000 (дробное "
             "округляется до целого), десятичный разделитель на этом компьютере «.»."},
            {"hinge", "ps", ',', kWrongValue,
             "Допустимо: число от 0 до длины стержня L (дробное округляется до целого), "
             "десятичный разделитель на этом компьютере «,»."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell.separator = c.separator;
        shell.scripted.clearLog();
        type(c.box, "x");
        EXPECT_EQ(shell.scripted.messages(), Strs{std::string(c.first) + "\n" + c.second});
    }
}

TEST_F(BeamWindowTest, PromptSeries)
{
    click("Command1"); // ks = 0: no prompt
    EXPECT_TRUE(shell.scripted.log().empty());

    type("ks", "2");
    answer("Command1", {"3", "7"});
    EXPECT_EQ(shell.scripted.prompts(), (Strs{"Введите L силы 1", "Введите L силы 2"}));

    type("krn", "1");
    shell.scripted.clearLog();
    answer("Command9", {"0", "x", "4"}); // a non-number is asked again
    EXPECT_EQ(shell.scripted.log(),
              (Strs{"input: Введите L1 нагрузки 1", "input: Введите L2 нагрузки 1",
                    std::string("message: ") + kWrongValue +
                            "\nДопустимо: число от -32768 до 32767 (дробное округляется до "
                            "целого), десятичный разделитель на этом компьютере «.».",
                    "input: Введите L2 нагрузки 1"}));

    shell.scripted.clearLog();
    shell.scripted.answer("2,5"); // rounds half to even with the locale's comma
    shell.scripted.cancel();      // ends the series
    shell.separator = ',';
    click("Command2");
    EXPECT_EQ(shell.scripted.prompts(),
              (Strs{"Введите величину силы 1", "Введите величину силы 2"}));

    const BeamProblem p = window->problem();
    EXPECT_EQ(p.forces.at(1).pos, 3);
    EXPECT_EQ(p.forces.at(2).pos, 7);
    EXPECT_EQ(p.forces.at(1).value, 2);
    EXPECT_EQ(p.forces.at(2).value, 0); // not answered
    EXPECT_EQ(p.spanLoads.at(1).l1, 0);
    EXPECT_EQ(p.spanLoads.at(1).l2, 4);

    // The other series ask with their own texts, one box per slot.
    type("km", "1");
    shell.scripted.clearLog();
    for (const char* b :
         {"Command3", "Command6", "Command7", "Command8", "Command10", "Command11"}) {
        shell.scripted.answer("1").answer("1");
        click(b);
    }
    EXPECT_EQ(
            shell.scripted.prompts(),
            (Strs{"Введите направление силы 1", "Введите направление силы 2", "Введите L момента 1",
                  "Введите величину момента 1", "Введите направление момента 1",
                  "Введите величину нагрузки 1", "Введите направление нагрузки 1"}));
    // Each box is asked by its prompt's id, so F1 there finds the prompt's own topic.
    EXPECT_EQ(shell.scripted.promptIds(),
              (std::vector<TextId>{TextId::BeamAskForceDirection, TextId::BeamAskForceDirection,
                                   TextId::BeamAskMomentPlace, TextId::BeamAskMomentValue,
                                   TextId::BeamAskMomentDirection, TextId::BeamAskLoadValue,
                                   TextId::BeamAskLoadDirection}));
}

TEST_F(BeamWindowTest, EmptyBeamIsRefusedBeforeAnyDrawing)
{
    type("lo", "10");
    click("Command4");
    EXPECT_EQ(shell.scripted.messages(),
              Strs{"СТЕРЖЕНЬ НЕ НАГРУЖЕН !!!\r\nВведите хотя бы одну силу !!!"});
    EXPECT_TRUE(shell.drawing.isNull());
}

TEST_F(BeamWindowTest, RefusalKeepsEveryEntry)
{
    type("lo", "7001");
    type("ks", "1");
    answer("Command2", {"1"});
    click("Command4");
    EXPECT_EQ(shell.scripted.messages(), Strs{"Длина стержня не должна превышать 7000 !"});
    EXPECT_TRUE(shell.drawing.isNull());
    EXPECT_EQ(box("lo")->text(), "7001");
    EXPECT_EQ(window->problem().forces.at(1).value, 1);
}

TEST_F(BeamWindowTest, BuildShowsTheSheetAndAsksToPrint)
{
    enterExampleBeam();
    check("Check2")->setChecked(true); // both ticked: two hinges
    shell.scripted.no();
    click("Command4");
    ASSERT_FALSE(shell.drawing.isNull());
    EXPECT_TRUE(shell.drawing->isVisible());
    EXPECT_EQ(shell.scripted.log(), Strs{"question: Распечатать ?"});
    EXPECT_EQ(slot(Slot::Label1), "0.5q*L");
    EXPECT_EQ(slot(Slot::Label2), "0.5q*L");
    EXPECT_EQ(slot(Slot::Label3), "Qy");
    EXPECT_EQ(slot(Slot::Label4), "0.5q*L");
    EXPECT_EQ(slot(Slot::maq), "0 L");
    EXPECT_EQ(slot(Slot::Label5), "Mx");
    EXPECT_EQ(slot(Slot::Label6), "2.5q*(L^2)");
    EXPECT_EQ(slot(Slot::mam), "5 L");
    EXPECT_EQ(shell.drawing->labelSlots()[Slot::Label6].top, 5650);
    EXPECT_EQ(shell.recorder.opened, 0);
    EXPECT_EQ(shell.ended, 0);

    // Fixed end only: the cantilever, its M0 and R0 kept by the window. It is
    // drawn over the first sheet: the hill of the first Mx above its
    // baseline, where the cantilever draws nothing, stays as it was.
    const int hill = darkPixels(1000, 5800, 7400, 6600);
    EXPECT_GT(hill, 100);
    check("Check1")->setChecked(false);
    shell.scripted.no();
    click("Command4");
    EXPECT_EQ(darkPixels(1000, 5800, 7400, 6600), hill);
    EXPECT_EQ(slot(Slot::Label1), "5q*(L^2)");
    EXPECT_EQ(slot(Slot::Label2), "1q*L");
    EXPECT_EQ(window->lastResults().M0, -5.0f);
    EXPECT_EQ(window->lastResults().R0, -1.0f);

    // Neither: nothing at all.
    check("Check2")->setChecked(false);
    shell.scripted.clearLog();
    click("Command4");
    EXPECT_TRUE(shell.scripted.log().empty());
}

TEST_F(BeamWindowTest, PrintingEndsTheRunUnlessThePageIsLost)
{
    TableWindow table;
    shell.table = &table;
    table.setTableText("an earlier table");
    table.showTable();
    enterExampleBeam();
    shell.scripted.yes();
    click("Command4");
    EXPECT_EQ(shell.recorder.finished, 1);
    EXPECT_EQ(shell.ended, 1);
    const std::string report = table.tableText();
    EXPECT_EQ(report.rfind(loadListing(window->problem()), 0), 0u);
    EXPECT_NE(report.find("     Максимальное Mx: 2.5q*(L^2) при z= 5L"), std::string::npos);
    EXPECT_EQ(shell.recorder.page.strs().back(), "text Label1 500 8750 " + report);
    // The open table window shows the report.
    auto* znach = table.findChild<QLabel*>(QStringLiteral("znach"));
    EXPECT_TRUE(znach->text().startsWith(QString::fromUtf8("     Расположение сил:  1) 5L\n")));

    // A page that could not be printed: the student is told, the run goes on.
    shell.recorder.outcome = {PrintOutcome::Kind::Failed, "нет бумаги"};
    shell.scripted.clearLog();
    shell.scripted.yes();
    click("Command4");
    EXPECT_EQ(shell.scripted.messages(), Strs{std::string(kNotPrintedMessage) + "нет бумаги"});
    EXPECT_EQ(shell.ended, 1);
    EXPECT_EQ(box("lo")->text(), "10");
}

TEST_F(BeamWindowTest, ListingZoomAndExit)
{
    TableWindow table;
    shell.table = &table;
    type("ks", "1");
    type("krn", "1");
    answer("Command1", {"2"});
    answer("Command2", {"1"});
    answer("Command3", {"0"});
    answer("Command9", {"0", "3"});
    answer("Command10", {"1"});
    answer("Command11", {"0"});
    click("Command12");
    EXPECT_TRUE(table.isVisible());
    EXPECT_EQ(table.tableText(),
              "     Расположение сил:  1) 2L\r\n"
              "     Величины сил:  1) 1q*L\r\n"
              "     Направления сил:  1) 0\r\n"
              "     Расположение моментов: \r\n"
              "     Величины моментов: \r\n"
              "     Направление моментов: \r\n"
              "     Расположение распр. нагрузок:  1) 0L - 3L\r\n"
              "     Величины распр. нагрузок:  1) 1q\r\n"
              "     Направление распр. нагрузок:  1) 0");

    auto* scroll = window->findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    auto* uv = window->findChild<QLabel*>(QStringLiteral("uv"));
    EXPECT_EQ(uv->text(), "Automatic");
    scroll->setValue(100);
    EXPECT_EQ(uv->text(), "100");
    EXPECT_EQ(window->problem().zoom, 100);
    scroll->setValue(0);
    EXPECT_EQ(uv->text(), "Automatic");

    click("Command5");
    EXPECT_EQ(shell.ended, 1);
}

TEST(TableWindow, KeepsItsTextExactly)
{
    TableWindow t;
    EXPECT_EQ(t.objectName(), "Form4");
    EXPECT_EQ(t.windowTitle(), QString::fromUtf8("Таблица значений "));
    auto* title = t.findChild<QLabel*>(QStringLiteral("Label1"));
    EXPECT_EQ(title->text(), QString::fromUtf8("ТАБЛИЦА ЗНАЧЕНИЙ"));
    auto* znach = t.findChild<QLabel*>(QStringLiteral("znach"));
    EXPECT_EQ(znach->geometry(), twipsRect(480, 720, 7455, 6015));
    EXPECT_TRUE(znach->wordWrap());
    EXPECT_EQ(t.tableText(), "");
    t.setTableText("a\r\nb");
    EXPECT_EQ(t.tableText(), "a\r\nb");
    EXPECT_EQ(znach->text(), "a\nb");
    EXPECT_FALSE(t.isVisible()); // writing does not show it
}

// The table of schemes names the window's box of every scheme and the
// problem file's field of that box: the box alone chooses the scheme, the
// file keeps it under that field and gives the same scheme back.
TEST_F(BeamWindowTest, EverySchemeHasItsBoxAndItsFileField)
{
    for (const SupportScheme scheme : kSupportSchemes) {
        const SchemeEntry& entry = schemeEntry(scheme);
        SCOPED_TRACE(entry.name);
        for (const SupportScheme other : kSupportSchemes) {
            QCheckBox* box = check(schemeEntry(other).box);
            ASSERT_NE(box, nullptr);
            box->setChecked(other == scheme);
        }
        EXPECT_EQ(window->problem().scheme, scheme);
        const std::string text = writeProblem(beamEntries(*window));
        EXPECT_NE(text.find("\"" + std::string(entry.fileKey) + "\": true"), std::string::npos)
                << text;
        const ProblemRead read = readProblem(text, '.');
        ASSERT_TRUE(read.file.has_value()) << read.error;
        EXPECT_EQ(read.file->beam.problem.scheme, scheme);
    }
}

} // namespace
} // namespace krivel
