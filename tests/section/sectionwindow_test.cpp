// SPDX-License-Identifier: GPL-3.0-or-later
// The section window Form6 driven through its controls with scripted dialogs.
#include "section/sectionwindow.h"

#include "draw/drawingwindow.h"
#include "draw/ui.h"
#include "section/sectiontable.h"
#include "support/testshell.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace krivel {
namespace {

using test::TestShell;
// The first line shared by the refusals of typed values. A second line, which differs from box to
// box, names the accepted range and the decimal separator.
const char* const kBad = "Введите корректное значение !";

// Each test gets a fresh shell and window. Answers are queued on shell.scripted before a click,
// because the command runs through its dialogs while the click is being handled. Afterwards the
// log, the record in window->problem(), the recorded page and the count in shell.ended show what
// happened.
class SectionWindowTest : public ::testing::Test {
protected:
    SectionWindowTest() : window(new SectionWindow(shell)) { }
    // Runs before the members are destroyed, so the window goes while its shell still exists. The
    // QPointer turns null if the window was deleted earlier, and deleting null does nothing.
    ~SectionWindowTest() override { delete window.data(); }

    template <typename T = QWidget>
    T* child(const char* name)
    {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        // ASSERT_NE cannot be used in a function that returns a value, so a missing control is
        // reported here and null is still returned. Callers that can go on without the control
        // must check it themselves.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Returns only after the command has finished, dialogs included.
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    // Sends one key at a time, so the box sees a change for each character. The selection makes
    // the first key replace the old text, and an empty text leaves the box as it was, only
    // selected.
    void type(const char* box, const char* text)
    {
        auto* e = child<QLineEdit>(box);
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(text));
    }
    // Replaces the whole text in one change, so the box judges the final text and no half-typed
    // states.
    void setText(const char* box, const char* text)
    {
        child<QLineEdit>(box)->setText(QString::fromUtf8(text));
    }
    void chooseKind(const char* text)
    {
        // In an editable combo box this sets the text in the edit field and does not select a list
        // entry, which is why a text outside the list can be entered too.
        child<QComboBox>("Combo1")->setCurrentText(QString::fromUtf8(text));
    }
    QString labelText(Slot s) { return shell.drawingWindow().label(s)->text(); }

    // The worked rectangle: B = 2, H = 4, one force of 100 at (1, 1) into the section.
    void enterWorkedRectangle()
    {
        // The count comes first, because Command1 to Command3 ask once for each counted force. The
        // answers are used in click order: B = 2 and H = 4, then the force 100, then X and Y, then
        // the direction.
        setText("ks", "1");
        shell.scripted.answer("2").answer("4").answer("100").answer("1").answer("1").answer("1");
        for (const char* c : {"Command4", "Command1", "Command2", "Command3"})
            click(c);
        // Leaves only this helper on failure, not the calling test. The log is cleared next so
        // that tests see only the dialogs of their own steps.
        ASSERT_TRUE(shell.scripted.allAnswered());
        shell.scripted.clearLog();
    }

    // Must stay declared before window: members are built in this order, and the window's
    // constructor is given the shell.
    TestShell shell;
    QPointer<SectionWindow> window;
};

// Every control's place, text and font is checked against the window's
// control table with the other windows (tests/app/layout_test.cpp); here what
// the table does not say.
TEST_F(SectionWindowTest, ControlsStandAtTheirPlaces)
{
    for (const ControlRow& row : SectionWindow::controlTable()) {
        SCOPED_TRACE(row.name);
        QWidget* w = child(row.name);
        ASSERT_NE(w, nullptr);
        const TwipsRect& r = row.rect;
        // For a control sized to its text the table fixes only the corner. Its width and height
        // depend on the font, so they are taken from the control itself.
        const QRect g = r.sizedToText() ? QRect(twipsRect(r.left, r.top, 0, 0).topLeft(), w->size())
                                        : twipsRect(r.left, r.top, r.width, r.height);
        EXPECT_EQ(w->geometry(), g);
    }
    EXPECT_EQ(window->objectName(), "Form6");
    EXPECT_EQ(window->windowTitle().toStdString(), "Внецентренное растяжение - сжатие");
    EXPECT_EQ(window->size(), twipsRect(0, 0, 7290, 6675).size());
    EXPECT_TRUE(child<QLabel>("Label1")->font().bold());
    EXPECT_EQ(child<QLabel>("Label1")->font().pointSizeF(), 12);
    EXPECT_TRUE(child<QLabel>("Label7")->font().bold());
    EXPECT_FALSE(child<QLabel>("Label10")->font().bold());
    EXPECT_EQ(child<QLabel>("Label9")->palette().color(QPalette::WindowText), QColor(192, 0, 0));

    auto* combo = child<QComboBox>("Combo1");
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->currentText().toStdString(), "Прямоугольник");
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    // The rectangle stands last in the list and is still the one shown at the start, so the first
    // entry is not the default.
    EXPECT_EQ(items.join('|').toStdString(), "Пр. треугольник|Круг|Свой Ix|Прямоугольник");
    // Each entry carries its kind.
    for (int i = 0; i < combo->count(); ++i)
        EXPECT_EQ(shapeText(static_cast<SectionShape>(combo->itemData(i).toInt())),
                  combo->itemText(i).toStdString());
}

// Single points of the grabbed window are tested: points on an outline must be dark, and points
// just inside a figure must not be, which shows that the figures are neither filled nor crossed by
// axes.
TEST_F(SectionWindowTest, PaintsTheSketchesAndTheFrame)
{
    window->show();
    const QImage img = window->grab().toImage();
    // Takes twips, the unit of the window's layout, and calls a pixel dark below half of the grey
    // range, so a smoothed line edge still counts.
    auto dark = [&](double x, double y) {
        return qGray(img.pixel(twipsToPx(x), twipsToPx(y))) < 128;
    };
    EXPECT_TRUE(dark(4680, 3600));  // the right triangle's leg H, upright on the left
    EXPECT_TRUE(dark(4860, 3840));  // its leg B along the bottom
    EXPECT_TRUE(dark(4860, 3600));  // its hypotenuse
    EXPECT_FALSE(dark(4760, 3600)); // inside it: no axis across
    EXPECT_TRUE(dark(5640, 3360));  // the square's top
    EXPECT_TRUE(dark(5880, 3600));  // its right side
    EXPECT_TRUE(dark(1000, 6000));  // the frame's bottom
    EXPECT_TRUE(dark(3360, 5800));  // its right side
    EXPECT_FALSE(dark(5640, 3600)); // inside the square
}

TEST_F(SectionWindowTest, ValidatesTheTextBoxesOnEveryChange)
{
    // The range is checked on the rounded number, while the record keeps the fraction. So 0.4 for
    // Ix and -0.4 for Iy pass as 0 and are stored as typed, and -1 is refused. S must not round to
    // 0: 0.4 is refused and 0.6, which rounds to 1, is stored as 0.6.
    struct Case {
        const char* name;
        const char* box;
        const char* text;
        bool refused;
        float Ix, Iy, S; // the record afterwards (each box starts from 7, ks from 1)
    };
    // A refused text leaves the box and the record as they were.
    const Case cases[] = {
            {"ks_negative", "ks", "-3", true, 7, 7, 7},
            {"ks_beyond_the_slots", "ks", "26", true, 7, 7, 7},
            {"ks_letters", "ks", "x", true, 7, 7, 7},
            {"ks_empty", "ks", "", true, 7, 7, 7},
            {"ks_whole", "ks", "25", false, 7, 7, 7},
            {"Ix_zero", "Text1", "0", false, 0, 7, 7},
            {"Ix_fraction_rounds_to_zero", "Text1", "0.4", false, 0.4f, 7, 7},
            {"Ix_negative", "Text1", "-1", true, 7, 7, 7},
            {"Ix_beyond_16_bits", "Text1", "40000", true, 7, 7, 7},
            {"Iy_letters", "Text2", "abc", true, 7, 7, 7},
            {"Iy_value", "Text2", "2.5", false, 7, 2.5f, 7},
            {"Iy_negative_fraction_rounds_to_zero", "Text2", "-0.4", false, 7, -0.4f, 7},
            {"S_zero", "Text3", "0", true, 7, 7, 7},
            {"S_fraction_rounding_to_zero", "Text3", "0.4", true, 7, 7, 7},
            {"S_value", "Text3", "0.6", false, 7, 7, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old window goes first and a new one starts from its initial texts, so a row cannot
        // inherit values from the row before it.
        delete window.data();
        window = new SectionWindow(shell);
        setText("Text1", "7");
        setText("Text2", "7");
        setText("Text3", "7");
        setText("ks", "1");
        // Drops whatever the starting texts may have logged, so the count below belongs to the
        // row's own text alone.
        shell.scripted.clearLog();
        setText(c.box, c.text);
        // One message: what is put back asks nothing.
        EXPECT_EQ(shell.scripted.messages().size(), c.refused ? 1u : 0u);
        if (c.refused) {
            const std::string m = shell.scripted.messages().front();
            // Only the first line is compared, since the accepted range in the second depends on
            // the box.
            EXPECT_EQ(m.substr(0, m.find('\n')), kBad);
        }
        const char* before = std::string(c.box) == "ks" ? "1" : "7";
        EXPECT_EQ(child<QLineEdit>(c.box)->text().toStdString(), c.refused ? before : c.text);
        EXPECT_FLOAT_EQ(window->problem().Ix, c.Ix);
        EXPECT_FLOAT_EQ(window->problem().Iy, c.Iy);
        EXPECT_FLOAT_EQ(window->problem().S, c.S);
    }
}

TEST_F(SectionWindowTest, TypingIsValidatedKeyByKey)
{
    // Two changes, "1" and then "12", both valid, so nothing is said and the record follows the
    // last one.
    type("Text1", "12");
    EXPECT_TRUE(shell.scripted.messages().empty());
    EXPECT_EQ(window->problem().Ix, 12);
    // A lone minus is refused at once, even though a digit might follow. The box goes back to its
    // starting "0".
    type("ks", "-");
    ASSERT_EQ(shell.scripted.messages().size(), 1u);
    EXPECT_EQ(shell.scripted.messages().front(),
              std::string(kBad) +
                      "\nДопустимо: число от 0 до 25 (дробное округляется до целого), "
                      "десятичный разделитель на этом компьютере «.».");
    EXPECT_EQ(child<QLineEdit>("ks")->text(), "0");
    // Ix keeps a fraction, so its second line does not speak of rounding.
    shell.scripted.clearLog();
    type("Text1", "x");
    EXPECT_EQ(shell.scripted.messages(),
              std::vector<std::string>{std::string(kBad) +
                                       "\nДопустимо: число от 0 до 32767 (дробное сохраняется), "
                                       "десятичный разделитель на этом компьютере «.»."});
}

// Keys typed one by one: a refused key leaves the text and the record as they
// were, so the keys after it continue; one message for a run of them.
TEST_F(SectionWindowTest, RefusedKeystrokeKeepsTheTextBefore)
{
    // For ks the key 0 would make "30", above 25, so "3" stays. In "xy5" both letters are refused
    // with one message and the 5 still arrives, giving 125. With a comma as separator "2." is
    // refused, and the 5 then makes 25 and not 2.5. For S a 0 is refused, and the 5 after it gives
    // "05", which is 5.
    struct Case {
        const char* name;
        const char* box;
        const char* before;
        const char* keys;
        const char* left;
        float Ix, S;
    };
    const Case cases[] = {
            {"count_beyond_the_slots", "ks", "3", "0", "3", 0, 0},
            {"letters_in_Ix", "Text1", "12", "xy5", "125", 125, 0},
            {"point_in_a_comma_locale", "Text1", "2", ".5", "25", 25, 0},
            {"S_from_its_refused_zero", "Text3", "", "05", "05", 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delete window.data();
        window = new SectionWindow(shell);
        // Set after the window exists and still obeyed, so the separator is not fixed when the
        // window is created.
        shell.separator = ',';
        // An empty start must skip type(), which would select the text already in the box and let
        // the first key replace it.
        if (*c.before)
            type(c.box, c.before);
        shell.scripted.clearLog();
        QTest::keyClicks(child<QLineEdit>(c.box), QString::fromUtf8(c.keys));
        EXPECT_EQ(child<QLineEdit>(c.box)->text().toStdString(), c.left);
        EXPECT_EQ(shell.scripted.messages().size(), 1u);
        EXPECT_FLOAT_EQ(window->problem().Ix, c.Ix);
        EXPECT_FLOAT_EQ(window->problem().S, c.S);
    }
    shell.separator = '.';
}

// Command1 goes through the values, Command2 asks X and Y of one force before moving to the next,
// and Command3 goes through the directions. The answer "1,5x" is refused and the same question
// comes again, so two forces use up five answers in Command2.
TEST_F(SectionWindowTest, ForceCommandsAskInOrder)
{
    setText("ks", "2");
    shell.scripted.answer("100").answer("-7");
    click("Command1");
    shell.scripted.answer("1").answer("1,5x").answer("1").answer("-0.5").answer("0");
    click("Command2");
    shell.scripted.answer("1").answer("0");
    click("Command3");
    EXPECT_TRUE(shell.scripted.allAnswered());
    EXPECT_EQ(shell.scripted.log(),
              (std::vector<std::string>{
                      "input: Введите величину силы 1",
                      "input: Введите величину силы 2",
                      "input: Введите X силы 1",
                      "input: Введите Y силы 1",
                      "message: Введите корректное значение !\nДопустимо: число, десятичный "
                      "разделитель на этом компьютере «.».",
                      "input: Введите Y силы 1",
                      "input: Введите X силы 2",
                      "input: Введите Y силы 2",
                      "input: Введите направление силы 1",
                      "input: Введите направление силы 2",
              }));
    const SectionProblem& p = window->problem();
    EXPECT_EQ(p.force(1).F, 100);
    EXPECT_EQ(p.force(2).F, -7);
    EXPECT_EQ(p.force(1).X, 1);
    EXPECT_EQ(p.force(1).Y, 1);
    EXPECT_EQ(p.force(2).X, -0.5f);
    EXPECT_EQ(p.force(2).Y, 0);
    EXPECT_EQ(p.force(1).dir, 1);
    EXPECT_EQ(p.force(2).dir, 0);
}

// Each accepted answer is stored before the next question, so Cancel ends the series without
// undoing what came before it.
TEST_F(SectionWindowTest, AnswersAreRoundedOrAskedAgainAndCancelEndsTheSeries)
{
    setText("ks", "3");
    // 2.5 rounds to 2; 40000 is beyond 16 bits and asked again; Cancel leaves slot 3.
    shell.scripted.answer("2.5").answer("40000").answer("3.5").cancel();
    click("Command1");
    EXPECT_EQ(shell.scripted.prompts(),
              (std::vector<std::string>{"Введите величину силы 1", "Введите величину силы 2",
                                        "Введите величину силы 2", "Введите величину силы 3"}));
    EXPECT_EQ(shell.scripted.messages(),
              std::vector<std::string>{std::string(kBad) +
                                       "\nДопустимо: число от -32768 до 32767 (дробное "
                                       "округляется до целого), десятичный разделитель на этом "
                                       "компьютере «.»."});
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(window->problem().force(1).F, 2);
    EXPECT_EQ(window->problem().force(2).F, 4);
    EXPECT_EQ(window->problem().force(3).F, 0);

    // Cancel on Y of force 1 keeps X of force 1 and asks nothing more.
    shell.scripted.clearLog();
    shell.scripted.answer("9").cancel();
    click("Command2");
    EXPECT_EQ(shell.scripted.prompts(),
              (std::vector<std::string>{"Введите X силы 1", "Введите Y силы 1"}));
    EXPECT_EQ(window->problem().force(1).X, 9);
}

// The first round uses the count the window starts with, the second "00", which also reads as
// zero. Either way the commands return without a dialog or a message.
TEST_F(SectionWindowTest, NoForceCountAsksNothing)
{
    for (const char* c : {"Command1", "Command2", "Command3"})
        click(c);
    setText("ks", "00");
    for (const char* c : {"Command1", "Command2", "Command3"})
        click(c);
    EXPECT_TRUE(shell.scripted.log().empty());
}

TEST_F(SectionWindowTest, ParametersAskWhatTheKindNeeds)
{
    // A kind set as the combo box's text, or typed key by key and ended with
    // Enter: either way it is compared with the list exactly.
    enum Entry { Set, Typed };
    struct Case {
        const char* name;
        Entry entry;
        const char* combo;
        std::vector<std::string> prompts;
    };
    // An empty list of prompts covers two situations: Own, which has no dimensions to ask for, and
    // a text that names no kind.
    const Case cases[] = {
            {"rectangle", Set, "Прямоугольник", {"Введите B", "Введите H"}},
            {"triangle", Set, "Пр. треугольник", {"Введите B", "Введите H"}},
            {"circle", Set, "Круг", {"Введите D"}},
            {"own", Set, "Свой Ix", {}},
            {"lower_case_selects_nothing", Set, "прямоугольник", {}},
            {"typed_lower_case_rectangle", Typed, "прямоугольник", {}},
            {"typed_lower_case_circle", Typed, "круг", {}},
            {"typed_own_in_other_case", Typed, "свой ix", {}},
            {"typed_exact_circle", Typed, "Круг", {"Введите D"}},
            {"typed_exact_triangle", Typed, "Пр. треугольник", {"Введите B", "Введите H"}},
    };
    auto* edit = child<QComboBox>("Combo1")->lineEdit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell.scripted.clearLog();
        if (c.entry == Set) {
            chooseKind(c.combo);
        } else {
            edit->selectAll();
            // keyClicks passes each character as Latin-1, which has no Cyrillic letters. Sending
            // the key events directly lets each carry its letter as text.
            for (QChar ch : QString::fromUtf8(c.combo)) {
                QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(ch),
                                    Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(ch),
                                    Qt::NoModifier);
            }
            QTest::keyClick(edit, Qt::Key_Return);
            // A match that ignores case would turn "круг" into the list's "Круг" on Enter, and a
            // kind would be chosen after all. The text has to stay as it was typed.
            EXPECT_EQ(child<QComboBox>("Combo1")->currentText().toStdString(), c.combo);
        }
        // Two answers are queued for every row, though a circle takes one and some rows none. The
        // rest is dropped at the end of the row, or it would answer the next row's questions.
        shell.scripted.answer("3").answer("5");
        click("Command4");
        EXPECT_EQ(shell.scripted.prompts(), c.prompts);
        shell.scripted.dropPending(); // what the kind did not ask
    }
    // B and H come from the last row that asked for both. D is 3 because the circle takes the
    // first of the two answers.
    EXPECT_EQ(window->problem().B, 3);
    EXPECT_EQ(window->problem().H, 5);
    EXPECT_EQ(window->problem().D, 3);
}

// Selecting an entry by its index takes the list's path and not the edit field's, and it must lead
// to the same question as the text "Круг".
TEST_F(SectionWindowTest, PickingFromTheListChoosesTheKind)
{
    child<QComboBox>("Combo1")->setCurrentIndex(1); // "Круг"
    shell.scripted.answer("10");
    click("Command4");
    EXPECT_EQ(shell.scripted.prompts(), std::vector<std::string>{"Введите D"});
    EXPECT_EQ(window->problem().D, 10);
}

// Every box of the window is asked by its prompt's id, so F1 there finds the
// prompt's own topic.
TEST_F(SectionWindowTest, EveryPromptIsAskedByItsId)
{
    // With one force each prompt comes up exactly once, so six answers give six ids in click
    // order.
    child<QLineEdit>("ks")->setText(QStringLiteral("1"));
    shell.scripted.answer("1").answer("2").answer("3").answer("4").answer("5").answer("6");
    for (const char* command : {"Command1", "Command2", "Command3", "Command4"})
        click(command);
    const std::vector<TextId> asked{TextId::SectionAskForceValue, TextId::SectionAskForceX,
                                    TextId::SectionAskForceY,     TextId::SectionAskForceDirection,
                                    TextId::SectionAskB,          TextId::SectionAskH};
    EXPECT_EQ(shell.scripted.promptIds(), asked);
    EXPECT_EQ(shell.scripted.prompts(),
              (std::vector<std::string>{"Введите величину силы 1", "Введите X силы 1",
                                        "Введите Y силы 1", "Введите направление силы 1",
                                        "Введите B", "Введите H"}));
    shell.scripted.dropPending();
}

// The kind is the one the entry carries, not a reading of its text.
TEST_F(SectionWindowTest, TheKindIsTheOneItsEntryCarries)
{
    auto* combo = child<QComboBox>("Combo1");
    // The entry's data is made to disagree with its text, which still names a triangle. The
    // question for D, and not for B and H, shows which of the two decides.
    combo->setItemData(0, static_cast<int>(SectionShape::Circle)); // shown "Пр. треугольник"
    combo->setCurrentIndex(0);
    shell.scripted.answer("10");
    click("Command4");
    EXPECT_EQ(shell.scripted.prompts(), std::vector<std::string>{"Введите D"});
}

// The screen side of a build. The labels show the figures worked out for this rectangle in the
// solver's tests, and the print question is the only dialog.
TEST_F(SectionWindowTest, BuildDrawsTheWorkedRectangleOnTheDrawingWindow)
{
    enterWorkedRectangle();
    shell.scripted.no();
    click("Command6");
    EXPECT_EQ(shell.scripted.log(), std::vector<std::string>{"question: Распечатать ?"});
    DrawingWindow& w = shell.drawingWindow();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(labelText(Slot::Label1), "100H");
    EXPECT_EQ(labelText(Slot::Label2), "Mx= 100H*м");
    EXPECT_EQ(labelText(Slot::Label3), "My= 100H*м");
    EXPECT_EQ(labelText(Slot::Label4), "fi= -77гр.");
    EXPECT_EQ(labelText(Slot::Label5), "A  68.75Па");
    EXPECT_EQ(w.label(Slot::Label5)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The label's place is given in twips, 1440 to the inch, and turned into pixels at the
    // screen's resolution. The casts drop the fraction, so a rounded position could differ by one
    // pixel.
    EXPECT_EQ(w.label(Slot::Label4)->pos(),
              QPoint(static_cast<int>(3200 * logicalDpi() / 1440),
                     static_cast<int>(667 * logicalDpi() / 1440)));
    // The answer was no: no page was finished and the run goes on.
    EXPECT_EQ(shell.recorder.finished, 0);
    EXPECT_EQ(shell.ended, 0);
}

// The same build answered with yes. Only x moves on the page: Label4, at 3200 on the screen, is
// printed at 4700, while its y stays 667.
TEST_F(SectionWindowTest, BuildPrintsTheSameSheetOnYes)
{
    enterWorkedRectangle();
    shell.scripted.yes();
    click("Command6");
    EXPECT_EQ(shell.scripted.log(), std::vector<std::string>{"question: Распечатать ?"});
    // The page: the same sheet 1500 twips to the right, with the screen's captions.
    const auto texts = shell.recorder.page.strs(DrawOp::Kind::Text);
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                      "text Label1 5700 3800 100H", "text Label2 5700 2400 Mx= 100H*м",
                      "text Label3 7200 3800 My= 100H*м", "text Label4 4700 667 fi= -77гр.",
                      "text Label5 6100 2700 A  68.75Па"}));
    // The pen width must be the first operation on the page, since it applies only to the lines
    // drawn after it.
    EXPECT_EQ(shell.recorder.page.strs().front(), "width 2");
    EXPECT_EQ(shell.recorder.finished, 1);
    EXPECT_EQ(shell.ended, 1);
}

TEST_F(SectionWindowTest, BuildEndsOnlyWhenThePageWasPrinted)
{
    struct Case {
        const char* name;
        bool yes;
        bool refuseOpen;
        PrintOutcome::Kind outcome;
        int ended;
        size_t messages;
    };
    // The run ends when the page was printed or saved to a file; saving also reports itself in a
    // message. A failed print or a printer that cannot be opened gives one message and leaves the
    // program running. In the last row the outcome plays no part, because the page is never
    // opened.
    const Case cases[] = {
            {"no", false, false, PrintOutcome::Kind::Printed, 0, 0},
            {"printed", true, false, PrintOutcome::Kind::Printed, 1, 0},
            {"saved_to_a_file", true, false, PrintOutcome::Kind::SavedToFile, 1, 1},
            {"failed", true, false, PrintOutcome::Kind::Failed, 0, 1},
            {"no_printer", true, true, PrintOutcome::Kind::Printed, 0, 1},
    };
    // Entered once for all rows: each build has to leave the record fit for the next one.
    enterWorkedRectangle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shell is shared by the rows, so the count and the log start again for each.
        shell.ended = 0;
        shell.scripted.clearLog();
        shell.recorder.refuseOpen = c.refuseOpen;
        shell.recorder.outcome = {c.outcome, "x"};
        c.yes ? shell.scripted.yes() : shell.scripted.no();
        click("Command6");
        EXPECT_EQ(shell.ended, c.ended);
        EXPECT_EQ(shell.scripted.messages().size(), c.messages);
    }
    // Every entry is still there for the next build.
    EXPECT_EQ(window->problem().force(1).F, 100);
    EXPECT_EQ(window->problem().B, 2);
}

TEST_F(SectionWindowTest, BuildClearsTheEarlierDrawingButKeepsOtherLabels)
{
    DrawingWindow& w = shell.drawingWindow();
    // Prepares the drawing window as an earlier sheet would leave it: a pen width, a line far
    // below the new figure and a label the section sheet does not use, since it fills Label1 to
    // Label5.
    w.setDrawWidth(2);
    w.line(100, 8000, 8000, 8000); // an earlier sheet's line
    w.text(Slot::Label6, 100, 100, "earlier");
    enterWorkedRectangle();
    click("Command6");
    const QImage img = w.image();
    const int y = twipsToPx(8000);
    // The image is measured in device pixels, so the converted coordinates are multiplied by its
    // ratio before a pixel is read. The old line's place has to be white again.
    EXPECT_EQ(img.pixel(twipsToPx(7000) * img.devicePixelRatio(), y * img.devicePixelRatio()),
              qRgb(255, 255, 255));
    EXPECT_NE(img.pixel(twipsToPx(4500) * img.devicePixelRatio(),
                        twipsToPx(4000) * img.devicePixelRatio()),
              qRgb(255, 255, 255)); // the right side of the rectangle
    EXPECT_EQ(w.label(Slot::Label6)->text(), "earlier");
    EXPECT_EQ(w.drawWidth(), 2); // the screen sheet leaves the pen alone
}

// The record is complete apart from the kind, so the kind alone stops the build. Neither a message
// nor the print question appears, and the drawing window is not even created.
TEST_F(SectionWindowTest, BuildOfNoKindDoesNothing)
{
    enterWorkedRectangle();
    chooseKind("прямоугольник");
    click("Command6");
    EXPECT_TRUE(shell.scripted.log().empty());
    EXPECT_TRUE(shell.drawing.isNull());
}

// Nothing has been entered, so each kind lacks its own measure: B and H, D, or S. The log holds
// the message alone, which shows that the refusal comes before the print question.
TEST_F(SectionWindowTest, RefusedBuildSaysWhyAndDrawsNothing)
{
    struct Case {
        const char* name;
        const char* combo;
        const char* message;
    };
    const Case cases[] = {
            {"rectangle", "Прямоугольник",
             "Введите размеры сечения: B и H не должны быть равны нулю !"},
            {"circle", "Круг", "Введите диаметр сечения: D не должен быть равен нулю !"},
            {"own", "Свой Ix", "Введите площадь своего сечения (S сечен.) !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell.scripted.clearLog();
        chooseKind(c.combo);
        click("Command6");
        EXPECT_EQ(shell.scripted.log(),
                  std::vector<std::string>{std::string("message: ") + c.message});
        EXPECT_TRUE(shell.drawing.isNull());
    }
}

TEST_F(SectionWindowTest, BuildsWriteBackForTheNextKind)
{
    // Own first: B and H become 1, so a rectangle without parameters is 1 x 1.
    chooseKind("Свой Ix");
    setText("Text1", "3");
    setText("Text2", "2");
    setText("Text3", "5");
    // No forces are counted, so the build goes through with S = 5 and the typed moments of
    // inertia. Its effect here is the 1 by 1 it leaves in B and H.
    click("Command6");
    EXPECT_EQ(window->problem().B, 1);
    EXPECT_EQ(window->problem().H, 1);
    chooseKind("Прямоугольник");
    click("Command6");
    // The 1 by 1 left by Own gives 1*1/12 for both, and this takes the place of the typed 3 and 2.
    EXPECT_EQ(window->problem().Ix, 1.0f / 12);
    EXPECT_EQ(window->problem().Iy, 1.0f / 12);
    // An Own build now uses the rectangle's moments of inertia; the boxes keep their text.
    chooseKind("Свой Ix");
    click("Command5");
    EXPECT_NE(shell.fakeTable.text.find("Ix - 0.08333334м^4"), std::string::npos);
    // Writing back changes the record only, so the box may show 3 while the table lists
    // 0.08333334. The box's text counts again when it is next changed.
    EXPECT_EQ(child<QLineEdit>("Text1")->text(), "3");
}

// B and H must stay 2 and 4 and not become 1 as after a successful Own build, and Ix must keep the
// 3 just typed.
TEST_F(SectionWindowTest, ARefusedBuildLeavesTheRecordAsItWas)
{
    enterWorkedRectangle();
    setText("Text1", "3");
    chooseKind("Свой Ix"); // S is still 0: refused
    click("Command6");
    EXPECT_EQ(shell.scripted.messages().size(), 1u);
    EXPECT_EQ(window->problem().B, 2);
    EXPECT_EQ(window->problem().H, 4);
    EXPECT_EQ(window->problem().Ix, 3);
}

TEST_F(SectionWindowTest, DataTableListsTheRecordAsItStands)
{
    setText("ks", "3");
    // Command4 takes the first two answers for B and H, and Command1 the other three as the values
    // of the forces.
    shell.scripted.answer("2").answer("4").answer("100").answer("50").answer("5");
    click("Command4");
    click("Command1");
    shell.scripted.answer("1").answer("1").answer("-0.5").answer("0").answer("8").answer("9");
    click("Command2");
    shell.scripted.answer("1").answer("0").answer("1");
    click("Command3");
    // A smaller count only limits what is listed. The 5 at (8, 9) stays in slot 3 and appears
    // again once the count is back at 3.
    setText("ks", "2"); // slot 3 stays as it was
    click("Command5");
    const std::string two =
            " Тип сечения: Прямоугольник Размеры сечения: B - 2м, Н - 4м, Действующие силы: "
            " а) Величины сил: 1) 100H 2) 50H  б) Координаты сил: 1) X= 1 Y= 1 2) X= -0.5 Y= 0 "
            " в) Направление сил: 1) 1 2) 0 ";
    EXPECT_EQ(shell.fakeTable.text, two);
    EXPECT_EQ(shell.fakeTable.shown, 1);
    click("Command5");
    EXPECT_EQ(shell.fakeTable.text, two); // replaced, not doubled
    setText("ks", "3");
    click("Command5");
    EXPECT_NE(shell.fakeTable.text.find("3) 5H "), std::string::npos);
    EXPECT_NE(shell.fakeTable.text.find("3) X= 8 Y= 9 "), std::string::npos);
}

// Command7 asks nothing and ends the run straight away, through the same shell count that a
// finished print raises.
TEST_F(SectionWindowTest, ExitEndsTheWholeRun)
{
    click("Command7");
    EXPECT_EQ(shell.ended, 1);
}

} // namespace
} // namespace krivel
