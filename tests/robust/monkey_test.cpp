// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey on the windows: thousands of random edits, clicks, answers to the
// input boxes, scroll values and combo texts on every window of the real
// program (its dialogs scripted, its printer recording). Afterwards every
// window still comes up and a fixed beam build still gives its exact labels.
#include "app/menuwindow.h"
#include "app/program.h"
#include "app/splashwindow.h"
#include "beam/beamwindow.h"
#include "composite/compositewindow.h"
#include "draw/drawingwindow.h"
#include "draw/tablewindow.h"
#include "robust/robustrun.h"
#include "section/sectionwindow.h"
#include "sketch/sketchwindow.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

namespace krivel::robust {
namespace {

// Dialogs whose script can be replaced, so that answers the monkey left queued
// do not leak into the checks after it.
class SwappableDialogs : public Dialogs {
public:
    // Each call goes through the script pointer at the moment a box comes up, so after a swap the
    // very next box is served by the new script, while the program keeps the same Dialogs address
    // throughout.
    void message(const std::string& text) override { script->message(text); }
    bool question(const std::string& text) override { return script->question(text); }
    SaveAnswer saveQuestion(const std::string& text) override { return script->saveQuestion(text); }
    std::optional<std::string> input(const std::string& prompt, const std::string& title) override
    {
        return script->input(prompt, title);
    }
    // Owned here, and public so that a test can replace it. Replacing it destroys the old script,
    // so a reference taken from *script must not be used past the swap.
    std::unique_ptr<ScriptedDialogs> script = std::make_unique<ScriptedDialogs>();
};

// A text as a student or a cat might type it into a box or an answer.
std::string anyText(Rng& r)
{
    // Besides ordinary numbers the list holds the edges of 16-bit integers and one step beyond
    // them, an integer too long for 64 bits, values too large for a float (1e39) or too small for
    // a double (1e-400), decimal commas, half-written numbers and words in a wrong case or with a
    // trailing space.
    static const char* const texts[] = {"",       " ",
                                        "-",      "+",
                                        "0",      "1",
                                        "2",      "5",
                                        "10",     "11",
                                        "25",     "26",
                                        "-1",     "-32768",
                                        "32767",  "32768",
                                        "-32769", "7000",
                                        "7001",   "99999999999999999999",
                                        "1e308",  "1e39",
                                        "-1e38",  "1E-45",
                                        "1e-400", "2.5",
                                        "2,5",    "3.5",
                                        "0.5",    "-0.5",
                                        "0,0001", "abc",
                                        "1 0",    "1e",
                                        ".",      ",",
                                        "--2",    "0x1F",
                                        "line",   "Line",
                                        "line ",  "Прямоугольник",
                                        "Круг",   "∞",
                                        "ёж",     "1,5,5",
                                        "\t3",    ",",
                                        "<",      "1e30",
                                        "-1e30"};
    // Of the ten values 0 to 9, five take a listed text, three (5 to 7) a small integer from -20
    // to 40 and two any 16-bit integer.
    const long long roll = r.between(0, 9);
    if (roll < 5)
        return r.pick(texts);
    if (roll < 8)
        return std::to_string(r.between(-20, 40));
    return std::to_string(r.between(INT16_MIN, INT16_MAX));
}

// Holds the SwappableDialogs and not the script inside, so answers are queued on whichever script
// is current. Program and dialogs must outlive the monkey.
class Monkey {
public:
    Monkey(Program& program, SwappableDialogs& dialogs, uint64_t seed)
        : m_program(program), m_dialogs(dialogs), m_rng(seed)
    {
    }

    // One random event; returns what it did (for the hang report and the tally).
    std::string event()
    {
        // The task windows get most of the events; the menu, drawing and
        // table windows have little to press.
        static const int windows[] = {0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2,
                                      2, 2, 3, 3, 3, 4, 5, 6, 6, 6, 6, 6};
        // One draw out of 24 entries: 7 go to the beam window, 6 to the section, 5 to the
        // composite, 3 to the sketch and one each to the menu, the drawing and the table.
        QWidget* w = window(m_rng.pick(windows));
        // Null means the window was missing and window() has just asked for it. That alone is this
        // event; a later event can act on the window once settle() has run.
        if (!w)
            return "reopen";
        // Half the time a hidden window stays hidden and the event below still acts on it, so
        // controls are also driven while out of sight.
        if (!w->isVisible() && m_rng.chance(0.5)) {
            w->show();
            return "show";
        }
        // Only what the window has: its boxes, buttons, scroll bars, combos, check boxes.
        const struct {
            // Relative weights, not percentages: they add up to 100 only when the window has all
            // kinds of control. With boxes and buttons alone the total is 79, and a click has 40
            // chances in 79.
            int weight;
            bool has;
            std::string (Monkey::*act)(QWidget*);
        } acts[] = {{35, has<QLineEdit>(w), &Monkey::edit},
                    {40, has<QPushButton>(w), &Monkey::click},
                    {8, has<QScrollBar>(w), &Monkey::scroll},
                    {8, has<QComboBox>(w), &Monkey::combo},
                    {5, has<QCheckBox>(w), &Monkey::check},
                    {2, true, &Monkey::hide},
                    {2, true, &Monkey::close}};
        // Hide and close are open to every window, so the total is at least 4 and the range of the
        // roll below is never empty.
        int total = 0;
        for (const auto& a : acts)
            total += a.has ? a.weight : 0;
        // The roll is walked down the table, each act taking a stretch as long as its weight. With
        // buttons only, the total is 44: a roll of 41 passes click (41 - 40 = 1) and lands on
        // hide, while 43 leaves 3, passes hide and lands on close.
        long long roll = m_rng.between(0, total - 1);
        for (const auto& a : acts) {
            if (!a.has)
                continue;
            if (roll < a.weight)
                return (this->*a.act)(w);
            roll -= a.weight;
        }
        // The roll is below the total, so the loop has already returned; this only gives every
        // path a value.
        return close(w);
    }

private:
    std::string hide(QWidget* w)
    {
        w->hide();
        return "hide " + name(w);
    }
    std::string close(QWidget* w)
    {
        // Qt's delete-on-close goes through deleteLater(), so such a window still exists when its
        // name is read on the next line and goes away in settle().
        w->close(); // with the frame's close box
        return "close " + name(w);
    }

    template <class T>
    static bool has(QWidget* w)
    {
        // Must use the same filter as any(): if unnamed children, such as those Qt makes inside
        // its own widgets, were counted here, an act could be chosen that then finds nothing to
        // act on.
        const QList<T*> all = w->findChildren<T*>();
        return std::any_of(all.begin(), all.end(), [](T* c) { return !c->objectName().isEmpty(); });
    }
    static std::string name(const QObject* o) { return o->objectName().toStdString(); }

    // A window of the program, made or brought back when it is missing.
    QWidget* window(long long which)
    {
        QWidget* w = nullptr;
        // The lookup only asks for the pointer and opens nothing. Index 5 has no case of its own
        // here or below and reaches the table window through default.
        switch (which) {
        case 0:
            w = m_program.menu();
            break;
        case 1:
            w = m_program.beamWindow();
            break;
        case 2:
            w = m_program.sectionWindow();
            break;
        case 3:
            w = m_program.sketchWindow();
            break;
        case 4:
            w = m_program.existingDrawingWindow();
            break;
        case 6:
            w = m_program.compositeWindow();
            break;
        default:
            w = m_program.tableWindow();
            break;
        }
        if (w)
            return w;
        switch (which) {
        case 0:
            m_program.showMenu();
            break;
        case 1:
            m_program.openBeam();
            break;
        case 2:
            m_program.openSection();
            break;
        case 3:
            m_program.openSketch();
            break;
        case 4:
            m_program.drawingWindow().showSheet();
            break;
        case 6:
            m_program.openComposite();
            break;
        default:
            m_program.tableView().showTable();
            break;
        }
        // Null even though the window was just asked for, so that the caller does nothing more
        // with it before settle() has run.
        return nullptr;
    }

    template <class T>
    T* any(QWidget* w, bool named = true)
    {
        QList<T*> all = w->findChildren<T*>();
        if (named)
            all.erase(std::remove_if(all.begin(), all.end(),
                                     [](T* c) { return c->objectName().isEmpty(); }),
                      all.end());
        if (all.isEmpty())
            return nullptr;
        // An even choice among the children left. The empty list is returned as null above, since
        // an index range of 0 to -1 would have no valid value.
        return all[static_cast<int>(m_rng.between(0, all.size() - 1))];
    }

    std::string edit(QWidget* w)
    {
        QLineEdit* box = any<QLineEdit>(w);
        if (!box)
            return "no box";
        const std::string text = anyText(m_rng);
        queueAnswers(); // a change may bring a message; nothing asks, but a stray box is answered
        // Key by key only for printable ASCII, which Qt's test keyboard knows.
        const bool typeable =
                std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
        // Typing brings a change for each character, so the window also sees every prefix of the
        // text, while setText() brings one change at most. Selecting all first makes the typed
        // text replace the old. An empty text counts as typeable, and typing it leaves the box as
        // it was.
        if (typeable && m_rng.chance(0.3) && box->isVisible()) {
            box->selectAll();
            QTest::keyClicks(box, QString::fromStdString(text));
        } else {
            box->setText(QString::fromStdString(text));
        }
        return "edit " + name(box) + " \"" + text + "\"";
    }

    // Answers for whatever the click asks: input texts, Cancel, Yes or No.
    std::string queueAnswers()
    {
        ScriptedDialogs& s = *m_dialogs.script;
        std::string queued;
        // The count is drawn once, in the initialiser. Answers that the event does not use up stay
        // queued for boxes of later events.
        for (long long i = 0, n = m_rng.between(0, 6); i < n; ++i) {
            if (m_rng.chance(0.1)) {
                s.cancel();
                queued += " [Cancel]";
            } else {
                const std::string t = anyText(m_rng);
                s.answer(t);
                queued += " \"" + t + "\"";
            }
        }
        // Over all calls, half queue no reply to a question, 35 % queue No and 15 % Yes.
        if (m_rng.chance(0.5)) {
            const bool yes = m_rng.chance(0.3);
            yes ? s.yes() : s.no();
            queued += yes ? " [Yes]" : " [No]";
        }
        return queued;
    }

    std::string click(QWidget* w)
    {
        QPushButton* b = any<QPushButton>(w);
        // Once one button has been found, the second pick below has at least that one to choose
        // from and needs no null test of its own. It may draw the exit again: with five buttons
        // the exit's share falls from 1/5 to 1/5 × (0.2 + 0.8 / 5) = 0.072.
        if (!b)
            return "no button";
        // An exit ends the run and the windows start afresh: let entries pile up a while.
        if (b->text() == QString::fromUtf8("ВЫХОД") && m_rng.chance(0.8))
            b = any<QPushButton>(w);
        // The answers have to be queued before the click, because the boxes come up while the
        // click is being handled. The names are read here too, before the click can change the
        // window.
        const std::string what = "click " + name(w) + "." + name(b) + queueAnswers();
        if (b->isVisible())
            QTest::mouseClick(b, Qt::LeftButton);
        else
            b->click(); // a hidden button is clicked from code
        return what;
    }

    std::string scroll(QWidget* w)
    {
        QScrollBar* s = any<QScrollBar>(w);
        if (!s)
            return "no scroll bar";
        // Reaches 10 past both ends, where setValue() clamps: a bar of 0 to 100 gets values from
        // -10 to 110. The returned text gives the drawn value, not the position the bar ends at.
        const int v = static_cast<int>(m_rng.between(s->minimum() - 10, s->maximum() + 10));
        if (m_rng.chance(0.2))
            s->triggerAction(QAbstractSlider::SliderPageStepAdd);
        else
            s->setValue(v);
        return "scroll " + name(s) + " " + std::to_string(v);
    }

    std::string combo(QWidget* w)
    {
        QComboBox* c = any<QComboBox>(w);
        if (!c)
            return "no combo";
        static const char* const kinds[] = {
                "Прямоугольник", "Пр. треугольник", "Круг", "Свой Ix", "", "круг", "Круг ", "x"};
        // An empty combo always takes the text path, as it has no index to draw.
        if (m_rng.chance(0.5) && c->count() > 0) {
            const int i = static_cast<int>(m_rng.between(0, c->count() - 1));
            c->setCurrentIndex(i);
            return "combo " + name(c) + " #" + std::to_string(i);
        }
        const char* t = m_rng.pick(kinds);
        // An editable combo takes any text into its edit field; one that is not editable changes
        // only if an item matches the text.
        c->setCurrentText(QString::fromUtf8(t));
        return "combo " + name(c) + " \"" + t + "\"";
    }

    std::string check(QWidget* w)
    {
        QCheckBox* c = any<QCheckBox>(w);
        if (!c)
            return "no check box";
        // click() sends the signals of a user's click, clicked() among them, which setChecked()
        // would not.
        c->click();
        return "check " + name(c);
    }

    Program& m_program;
    SwappableDialogs& m_dialogs;
    // All of the monkey's choices come from this one generator in sequence, which is what lets a
    // seed repeat a run. An added, removed or reordered draw changes every event after it.
    Rng m_rng;
};

// The offscreen platform cannot raise a window, and says so at every raise().
QtMessageHandler g_nextHandler = nullptr;

void quietRaise(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QStringLiteral("does not support raise()")))
        return;
    // The handler installed before may be null, in which case the message is dropped.
    if (g_nextHandler)
        g_nextHandler(type, context, text);
}

void settle()
{
    // processEvents() alone does not carry out deleteLater() when no event loop is running, so
    // deferred deletes are sent explicitly. Window pointers held across this call may dangle,
    // which is why the monkey looks its window up anew for each event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

class MonkeyTest : public ::testing::Test {
protected:
    MonkeyTest() : program(&dialogs, &printer, [this] { ++ended; })
    {
        // Installed before the program starts, so that raises during start-up are filtered too.
        g_nextHandler = qInstallMessageHandler(quietRaise);
        program.start();
        for (int i = 0; i < 10; ++i)
            program.splash()->tick();
    }

    template <class T>
    T* child(QWidget* w, const char* name)
    {
        // A missing window or child is reported by name and returned as null. ASSERT_NE cannot
        // stand here, because it needs a function returning void.
        T* c = w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    ~MonkeyTest() override { qInstallMessageHandler(g_nextHandler); }

    SwappableDialogs dialogs;
    RecordingPrinter printer;
    int ended = 0;
    // Declared last, so it is built after the dialogs, printer and counter it is given and
    // destroyed before them.
    Program program;
};

TEST_F(MonkeyTest, EveryWindowSurvivesRandomEventsAndStillBuildsTheExampleBeam)
{
    const uint64_t seed = runSeed();
    const int count = scaled(3000);
    std::cout << "[ robust ] monkey: seed " << seed << " (KRIVEL_SEED repeats it)\n";
    Monkey monkey(program, dialogs, caseSeed(seed, 0xA11CE));
    // The watchdog is started and stopped around each event with its settle(), so the 30 seconds
    // limit a single event and not the whole run.
    Watchdog watchdog(std::chrono::seconds(30));
    std::map<std::string, int> kinds;
    std::string last;
    for (int i = 0; i < count; ++i) {
        // An event can be described only once it has returned, so a hang is reported by its number
        // and by the event before it.
        watchdog.start("monkey event #" + std::to_string(i) + " after: " + last);
        last = monkey.event();
        settle();
        watchdog.stop();
        // Tallied by first word: "click …" counts as "click" and "no box" as "no". "reopen" has no
        // space, so find() gives npos and the whole word is the key.
        ++kinds[last.substr(0, last.find(' '))];
    }
    // Valid only until the script is replaced below, so the summary has to be printed before that.
    const ScriptedDialogs& s = *dialogs.script;
    std::cout << "[ robust ] monkey: " << count << " events, " << ended << " ends of the run, "
              << printer.finished << " pages printed, " << s.log().size() << " boxes ("
              << s.messages().size() << " messages, " << s.prompts().size() << " input boxes, "
              << std::count_if(s.log().begin(), s.log().end(),
                               [](const std::string& l) { return l.rfind("question:", 0) == 0; })
              << " sheets offered for print, " << s.unanswered() << " unanswered)\n";
    for (const auto& [kind, n] : kinds)
        std::cout << "[ robust ]   " << kind << ": " << n << "\n";

    // Every window still comes up.
    dialogs.script = std::make_unique<ScriptedDialogs>();
    program.showMenu();
    program.openSketch();
    program.openComposite();
    program.openSection();
    program.openBeam();
    program.tableView().showTable();
    program.drawingWindow().showSheet();
    settle();
    // The pointers are fetched after settle(), so none of them belongs to a window whose deferred
    // delete was still waiting.
    for (QWidget* w : std::initializer_list<QWidget*>{
                 program.menu(), program.beamWindow(), program.sectionWindow(),
                 program.sketchWindow(), program.tableWindow(), program.existingDrawingWindow(),
                 program.compositeWindow()}) {
        // Has to be an ASSERT, as the next line dereferences the window.
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    }

    // The example beam: lo 10, hinges at 0 and 10, a downward force of 1 at 5,
    // whatever the monkey left in the other slots and boxes.
    QWidget* beam = program.beamWindow();
    // Set and not clicked: the monkey may have left the box checked, and a click would then clear
    // it.
    child<QCheckBox>(beam, "Check1")->setChecked(true);
    const char* const boxes[][2] = {{"lo", "10"}, {"ps", "0"}, {"vs", "10"},
                                    {"ks", "1"},  {"km", "0"}, {"krn", "0"}};
    for (const auto& b : boxes)
        child<QLineEdit>(beam, b[0])->setText(QString::fromLatin1(b[1]));
    ScriptedDialogs& script = *dialogs.script;
    // Queued before the buttons are pressed, since the boxes ask during the clicks.
    script.answer("5").answer("1").answer("0").no();
    for (const char* b : {"Command1", "Command2", "Command3", "Command4"})
        QTest::mouseClick(child<QPushButton>(beam, b), Qt::LeftButton);
    settle();
    EXPECT_TRUE(script.allAnswered());
    // The streamed front() is evaluated only when the expectation fails, that is, when there is a
    // first message to show.
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();

    DrawingWindow* sheet = program.existingDrawingWindow();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    // The numbers can be checked by hand: a force of 1 in the middle of a span of 10 gives 1 / 2 =
    // 0.5 at each support and a largest moment of 1 × 10 / 4 = 2.5, at 5 from the left end.
    const struct {
        Slot slot;
        const char* text;
    } labels[] = {{Slot::Label1, "0.5q*L"},     {Slot::Label2, "0.5q*L"}, {Slot::Label4, "0.5q*L"},
                  {Slot::Label6, "2.5q*(L^2)"}, {Slot::maq, "0 L"},       {Slot::mam, "5 L"}};
    for (const auto& l : labels) {
        SCOPED_TRACE(slotName(l.slot));
        // The text is compared both in the label on the sheet and in the slot's stored caption, so
        // the two cannot drift apart unnoticed.
        EXPECT_EQ(sheet->label(l.slot)->text().toStdString(), l.text);
        EXPECT_EQ(sheet->labelSlots()[l.slot].caption, l.text);
    }
}

} // namespace
} // namespace krivel::robust
