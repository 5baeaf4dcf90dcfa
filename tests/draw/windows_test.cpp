// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the running program: where it opens and how large, on
// every screen and scale (WindowFit, run once per screen by CTest with the
// offscreen platform's screen and QT_SCALE_FACTOR set); the name a screen
// reader gives each control; Esc; the Alt letters in the Latin layout; F1 in
// a box; «Решение» beside the sheet; «О программе».
#include "app/menuwindow.h"
#include "app/program.h"
#include "app/splashwindow.h"
#include "beam/beamwindow.h"
#include "composite/compositewindow.h"
#include "draw/clientscroll.h"
#include "draw/controls.h"
#include "draw/drawingwindow.h"
#include "draw/latinkeys.h"
#include "draw/placement.h"
#include "draw/tablewindow.h"
#include "draw/ui.h"
#include "help/helpdesk.h"
#include "help/helpwindow.h"
#include "section/sectionwindow.h"
#include "shell/aboutdialog.h"
#include "sketch/sketchwindow.h"
#include "solution/sheetmenu.h"
#include "solution/solutionwindow.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace krivel {
namespace {

QString ru(const char* text) { return QString::fromUtf8(text); }

Rect rectOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

bool within(const QRect& r, const QRect& area) { return area.contains(r); }

// The program with every window open, as a student opens them.
class ProgramWindows : public ::testing::Test {
protected:
    ProgramWindows() : program(&dialogs, &printer, [this] { ++ended; }) { }
    ~ProgramWindows() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class W>
    static W* child(QWidget* w, const char* name)
    {
        auto* c = w->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static void type(QWidget* w, const char* box, const char* text)
    {
        child<QLineEdit>(w, box)->setText(ru(text));
    }
    static void press(QWidget* w, const char* button) { child<QPushButton>(w, button)->click(); }

    void startToMenu()
    {
        program.start();
        for (int i = 0; i < 10; ++i)
            program.splash()->tick();
    }
    // The example beam: L 10, hinges at 0 and 10, a force of 1 down at 5.
    void buildBeam()
    {
        program.openBeam();
        BeamWindow* w = program.beamWindow();
        type(w, "lo", "10");
        type(w, "vs", "10");
        type(w, "ks", "1");
        dialogs.answer("5");
        press(w, "Command1");
        dialogs.answer("1");
        press(w, "Command2");
        dialogs.answer("0");
        press(w, "Command3");
        dialogs.no(); // "Распечатать ?"
        press(w, "Command4");
    }
    SolutionWindow* openSolution()
    {
        program.sheetMenu()->solutionAction()->trigger();
        return program.sheetMenu()->solutionWindow();
    }
    // Runs `inspect` on the modal box as soon as it shows, then closes it.
    static void whenModalShows(std::function<void(QWidget*)> inspect)
    {
        QTimer::singleShot(0, [inspect] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            inspect(box);
            box->close();
        });
    }

    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    int ended = 0;
    Program program;
};

// --- Where every window opens --------------------------------------------

class WindowFit : public ProgramWindows { };

TEST_F(WindowFit, EveryWindowOpensWithinTheAvailableAreaAndTheSolutionBesideTheSheet)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    std::printf("screen %dx%d at scale %g: %d x %d logical\n",
                qRound(area.width() * screen->devicePixelRatio()),
                qRound(area.height() * screen->devicePixelRatio()), screen->devicePixelRatio(),
                area.width(), area.height());
    const auto check = [&area](QWidget* w) {
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_TRUE(w->isVisible());
        const QRect frame = w->frameGeometry();
        const ClientScroll* s = ClientScroll::of(w);
        std::printf("  %-12s %4d x %-4d at %4d, %-4d%s\n", qPrintable(w->objectName()),
                    frame.width(), frame.height(), frame.x(), frame.y(),
                    s && s->scrolls() ? " (scrolls)" : "");
        EXPECT_TRUE(within(frame, area))
                << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        // What does not fit scrolls: the whole client area stays reachable.
        if (s && s->scrolls()) {
            int reach = 0;
            for (const QScrollBar* b :
                 w->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly))
                if (b->isVisible())
                    reach += b->maximum();
            EXPECT_GT(reach, 0);
        }
    };
    program.start();
    QTest::qWait(350); // the second look, once the window is framed
    check(program.splash());
    for (int i = 0; i < 10; ++i)
        program.splash()->tick();
    std::vector<QWidget*> windows{program.menu()};
    buildBeam(); // the beam window and the sheet
    windows.push_back(program.beamWindow());
    windows.push_back(&program.drawingWindow());
    program.tableView().showTable();
    windows.push_back(program.tableWindow());
    SolutionWindow* solution = openSolution();
    windows.push_back(solution);
    program.openSection();
    windows.push_back(program.sectionWindow());
    program.openSketch();
    windows.push_back(program.sketchWindow());
    program.openComposite();
    windows.push_back(program.compositeWindow());
    program.help().open();
    windows.push_back(program.help().window());
    QTest::qWait(350);
    for (QWidget* w : windows)
        check(w);
    // «Решение» stands beside the sheet, not over it, wherever the screen has
    // room beside the sheet for the least the solution may be made.
    const QRect sheet = program.drawingWindow().frameGeometry();
    const QSize least = solution->minimumSize().expandedTo(solution->minimumSizeHint()) +
            (solution->frameGeometry().size() - solution->size());
    const bool room = area.right() - sheet.right() >= least.width() ||
            sheet.left() - area.left() >= least.width() ||
            area.bottom() - sheet.bottom() >= least.height() ||
            sheet.top() - area.top() >= least.height();
    std::printf("  room beside the sheet for the solution: %s\n", room ? "yes" : "no");
    if (room) {
        EXPECT_EQ(overlap(rectOf(solution->frameGeometry()), rectOf(sheet)), 0);
    }

    // «О программе» too, beside the window it was asked from.
    QRect about;
    whenModalShows([&about](QWidget* box) { about = box->frameGeometry(); });
    AboutDialog::showAbout(program.help().window());
    EXPECT_TRUE(within(about, area));
}

// A form window on a screen too small for it: made smaller with two scroll
// bars that bring every control into view; back on a screen that holds it,
// the window is whole and fixed again.
TEST_F(ProgramWindows, AFormWindowScrollsWhenTheScreenCannotHoldIt)
{
    program.openBeam();
    BeamWindow* w = program.beamWindow();
    ClientScroll* scroll = ClientScroll::of(w);
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->scrolls());
    const QSize full = w->size();
    QLineEdit* krn = child<QLineEdit>(w, "krn");
    const QPoint krnAt = krn->pos();

    scroll->fitClient(QSize(400, 300));
    EXPECT_TRUE(scroll->scrolls());
    EXPECT_EQ(w->size(), QSize(400, 300));
    EXPECT_EQ(w->maximumSize(), full); // the student may make it whole again
    auto* vbar = child<QScrollBar>(w, "clientVScroll");
    auto* hbar = child<QScrollBar>(w, "clientHScroll");
    ASSERT_TRUE(vbar && hbar);
    EXPECT_TRUE(vbar->isVisible());
    EXPECT_TRUE(hbar->isVisible());
    // Scrolled to the end, the last row of boxes is in view and the window
    // paints from the moved contents rectangle.
    vbar->setValue(vbar->maximum());
    hbar->setValue(hbar->maximum());
    EXPECT_EQ(krn->pos(), krnAt - QPoint(hbar->maximum(), vbar->maximum()));
    const QPoint below = w->contentsRect().topLeft(); // below the «Файл» bar
    EXPECT_EQ(clientOrigin(w), below - QPoint(hbar->maximum(), vbar->maximum()));
    EXPECT_TRUE(QRect(QPoint(), QSize(400 - vbar->width(), 300 - hbar->height()))
                        .contains(krn->geometry()));

    scroll->fitClient(full + QSize(100, 100));
    EXPECT_FALSE(scroll->scrolls());
    EXPECT_EQ(w->size(), full);
    EXPECT_EQ(w->minimumSize(), full);
    EXPECT_EQ(krn->pos(), krnAt);
    EXPECT_EQ(clientOrigin(w), below);
    EXPECT_FALSE(vbar->isVisible());
}

// The table window holds text: it opens whole where the screen holds it, the
// student may make it smaller, and it then scrolls to every line.
TEST(TableWindowSize, OpensWholeMayBeMadeSmallerAndThenScrolls)
{
    TableWindow table;
    table.setTableText("Line 1\r\nLine 2");
    table.showTable();
    const QSize full(twipsToPx(TableWindow::controlTable().width),
                     twipsToPx(TableWindow::controlTable().height));
    EXPECT_EQ(table.size(), full);
    EXPECT_EQ(table.maximumSize(), full);
    EXPECT_LT(table.minimumSize().width(), full.width());
    table.resize(300, 200);
    QCoreApplication::processEvents();
    auto* vbar = table.findChild<QScrollBar*>(QStringLiteral("clientVScroll"));
    ASSERT_NE(vbar, nullptr);
    EXPECT_TRUE(vbar->isVisible());
    EXPECT_TRUE(ClientScroll::of(&table)->scrolls());
    vbar->setValue(vbar->maximum());
    auto* znach = table.findChild<QLabel*>(QStringLiteral("znach"));
    EXPECT_LE(znach->geometry().bottom(), 200); // its last row in view
}

// --- Names for a screen reader -------------------------------------------

TEST(ControlTables, EveryBoxIsNamedByTheLabelBesideIt)
{
    struct Case {
        const WindowForm& form;
        const char* row;
        const char* name;
    };
    const Case cases[] = {
            {BeamWindow::controlTable(), "lo", "L длина стержня"},
            {BeamWindow::controlTable(), "ps", "L 1ый шарнир"},
            {BeamWindow::controlTable(), "vs", "L 2ой шарнир"},
            {BeamWindow::controlTable(), "Check1", "Два шарнира"},
            {BeamWindow::controlTable(), "Check2", "Заделка"},
            {BeamWindow::controlTable(), "km", "Введите количество моментов:"},
            {BeamWindow::controlTable(), "HScroll1", "Увеличение:"},
            {SectionWindow::controlTable(), "Combo1", "Выберите тип сечения:"},
            {SectionWindow::controlTable(), "Text1", "Свой Ix:"},
            {SectionWindow::controlTable(), "Text2", "Свой Iy:"},
            {SectionWindow::controlTable(), "Text3", "S сечен."},
            {SketchWindow::controlTable(), "comstr", "Командная строка:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const ControlRow* row = nullptr;
        for (const ControlRow& r : c.form)
            if (std::string(r.name) == c.row)
                row = &r;
        ASSERT_NE(row, nullptr);
        const char* text = accessibleText(c.form, *row);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(accessibleName(ru(text)), ru(c.name));
    }
    // Every box of every table has a caption, and the caption is a label's text.
    const WindowForm* forms[] = {&BeamWindow::controlTable(),    &SectionWindow::controlTable(),
                                 &SketchWindow::controlTable(),  &MenuWindow::controlTable(),
                                 &SplashWindow::controlTable(),  &TableWindow::controlTable(),
                                 &DrawingWindow::controlTable(), &CompositeWindow::controlTable()};
    for (const WindowForm* form : forms)
        for (const ControlRow& row : *form) {
            SCOPED_TRACE(std::string(form->name) + "." + row.name);
            switch (row.kind) {
            case ControlKind::TextBox:
            case ControlKind::CheckBox:
            case ControlKind::ComboBox:
            case ControlKind::HScrollBar:
            case ControlKind::Image: {
                if (row.kind == ControlKind::CheckBox && row.text)
                    break; // named by its own text
                ASSERT_NE(row.caption, nullptr);
                const char* text = accessibleText(*form, row);
                ASSERT_NE(text, nullptr) << "the caption names no row";
                EXPECT_FALSE(accessibleName(ru(text)).isEmpty());
                break;
            }
            case ControlKind::Label:
            case ControlKind::Button:
            case ControlKind::Frame:
                break;
            }
        }
}

// The controls a screen reader stops at: every button, box, list and view,
// and the pictures; not the parts of a composite control (a combo box's
// line, a view's own scroll bars) and not a label that shows nothing yet.
bool isControl(const QWidget* w, const QWidget* window)
{
    if (!w->isVisibleTo(window))
        return false;
    const QWidget* p = w->parentWidget();
    for (const QWidget* up = p; up && up != window; up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractScrollArea*>(up))
            return false;
    if (qobject_cast<const QAbstractScrollArea*>(p))
        return false;
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return !l->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
            qobject_cast<const QComboBox*>(w) || qobject_cast<const QScrollBar*>(w) ||
            qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
            qobject_cast<const QGroupBox*>(w);
}

TEST_F(ProgramWindows, EveryControlOfEveryWindowHasANameForAScreenReader)
{
    startToMenu();
    buildBeam();
    program.tableView().showTable();
    openSolution();
    program.openSection();
    program.openSketch();
    program.help().open();
    AboutDialog about;
    about.show();
    int named = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() && window != program.splash())
            continue;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!isControl(w, window))
                continue;
            SCOPED_TRACE(window->objectName().toStdString() + "." + w->objectName().toStdString() +
                         " (" + w->metaObject()->className() + ")");
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(a, nullptr);
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty());
            ++named;
        }
    }
    EXPECT_GT(named, 50);
    // The boxes by their captions, the help's search by what it searches.
    EXPECT_EQ(child<QLineEdit>(program.beamWindow(), "lo")->accessibleName(),
              ru("L длина стержня"));
    EXPECT_EQ(program.help().window()->searchField()->accessibleName(), ru("Поиск по словам"));
    EXPECT_EQ(child<QLineEdit>(program.sheetMenu()->solutionWindow(), "fieldQ")->accessibleName(),
              ru("q, кН/м:"));
}

// --- Keys ------------------------------------------------------------------

TEST_F(ProgramWindows, EscClosesTheTableTheSolutionAndTheHelp)
{
    startToMenu();
    buildBeam();
    program.tableView().showTable();
    SolutionWindow* solution = openSolution();
    program.help().open();
    struct Case {
        const char* name;
        std::function<QWidget*()> window;
    };
    const Case cases[] = {
            {"table", [this] { return static_cast<QWidget*>(program.tableWindow()); }},
            {"solution", [solution] { return static_cast<QWidget*>(solution); }},
            {"help", [this] { return static_cast<QWidget*>(program.help().window()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = c.window();
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
    }
}

TEST(LatinKeys, EveryRussianCapitalHasTheTwinsOfItsPlaceAndItsSpelling)
{
    // The Russian keyboard's letter rows over the Latin ones, written out
    // here key by key, and the one Latin letter that spells each sound.
    const struct {
        char16_t russian;
        char place;
        char written;
    } cases[] = {{u'А', 'F', 'A'},
                 {u'Б', 0, 'B'},
                 {u'В', 'D', 'V'},
                 {u'Г', 'U', 'G'},
                 {u'Д', 'L', 'D'},
                 {u'Е', 'T', 'E'},
                 {u'Ё', 0, 'E'},
                 {u'Ж', 0, 0},
                 {u'З', 'P', 'Z'},
                 {u'И', 'B', 'I'},
                 {u'Й', 'Q', 'Y'},
                 {u'К', 'R', 'K'},
                 {u'Л', 'K', 'L'},
                 {u'М', 'V', 'M'},
                 {u'Н', 'Y', 'N'},
                 {u'О', 'J', 'O'},
                 {u'П', 'G', 'P'},
                 {u'Р', 'H', 'R'},
                 {u'С', 'C', 'S'},
                 {u'Т', 'N', 'T'},
                 {u'У', 'E', 'U'},
                 {u'Ф', 'A', 'F'},
                 {u'Х', 0, 'H'},
                 {u'Ц', 'W', 'C'},
                 {u'Ч', 'X', 0},
                 {u'Ш', 'I', 0},
                 {u'Щ', 'O', 0},
                 {u'Ъ', 0, 0},
                 {u'Ы', 'S', 'Y'},
                 {u'Ь', 'M', 0},
                 {u'Э', 0, 'E'},
                 {u'Ю', 0, 0},
                 {u'Я', 'Z', 0},
                 // Not an upper-case Russian letter: no twins.
                 {u'л', 0, 0},
                 {u'L', 0, 0},
                 {u'1', 0, 0},
                 {0, 0, 0}};
    for (const auto& c : cases) {
        const LatinTwins twins = latinTwins(c.russian);
        EXPECT_EQ(twins.place, c.place) << int(c.russian);
        EXPECT_EQ(twins.written, c.written) << int(c.russian);
    }
    // The 26 Latin letters are the places of 26 Russian letters, one each.
    std::set<char> places;
    for (char16_t r = u'А'; r <= u'Я'; ++r)
        if (const char place = latinTwins(r).place) {
            EXPECT_TRUE(places.insert(place).second) << int(r);
        }
    EXPECT_EQ(places.size(), 26u);
}

TEST(LatinKeys, TheMnemonicOfATextIsTheLetterAfterASingleAmpersand)
{
    const struct {
        const char* text;
        char16_t mnemonic;
    } cases[] = {{"&Печать", u'П'},   {"Сохранить &как…", u'К'},
                 {"н&едавние", u'Е'}, {"A && &B", u'B'},
                 {"&&", 0},           {"Отмена", 0},
                 {"конец&", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(mnemonicOf(QString::fromUtf8(c.text)), c.mnemonic) << c.text;
}

// Alt and a Latin key in a window whose buttons' Russian letters share it:
// the letter at the key's place goes first, the written one when the first
// cannot take it; Alt keys of a task window's table and of a newer button
// share one window without making a key ambiguous.
TEST(LatinKeys, APlaceTwinGoesBeforeAWrittenOneInOneWindow)
{
    QWidget window;
    auto* print = new QPushButton(ru("&Печать"), &window);  // П: G at its place, P written
    auto* close = new QPushButton(ru("&Закрыть"), &window); // З: P at its place, Z written
    auto* table = new QPushButton(ru("ТАБЛИЦА"), &window);  // a task window's Alt letter Т
    addLatinMnemonic(&window, print);
    addLatinMnemonic(&window, close);
    addLatinAltKeys(&window, u'Т', table, [table] {
        table->click();
        return true;
    });
    std::map<QPushButton*, int> pressed;
    for (QPushButton* b : {print, close, table})
        QObject::connect(b, &QPushButton::clicked, [&pressed, b] { ++pressed[b]; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const auto press = [&](Qt::Key key) {
        pressed.clear();
        QTest::keyClick(&window, key, Qt::AltModifier);
        QTest::qWait(250); // the animated click
    };
    using Pressed = std::map<QPushButton*, int>;
    press(Qt::Key_P);
    EXPECT_EQ(pressed, (Pressed{{close, 1}}));
    press(Qt::Key_G);
    EXPECT_EQ(pressed, (Pressed{{print, 1}}));
    press(Qt::Key_Z);
    EXPECT_EQ(pressed, (Pressed{{close, 1}}));
    press(Qt::Key_N); // Т at its place
    EXPECT_EQ(pressed, (Pressed{{table, 1}}));
    press(Qt::Key_T); // Т as written
    EXPECT_EQ(pressed, (Pressed{{table, 1}}));
    press(Qt::Key_Q);
    EXPECT_TRUE(pressed.empty());
    // With «Закрыть» disabled, Alt+P goes on to «Печать», written with P.
    close->setEnabled(false);
    press(Qt::Key_P);
    EXPECT_EQ(pressed, (Pressed{{print, 1}}));
}

TEST_F(ProgramWindows, AltLettersWorkInTheLatinLayoutToo)
{
    startToMenu();
    buildBeam();
    DrawingWindow& sheet = program.drawingWindow();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    // Alt+L and Alt+K open «&Лист» as Alt+Л does.
    QMenuBar* bar = program.sheetMenu()->bar();
    QMenu* menu = bar->actions().at(0)->menu();
    for (const Qt::Key latin : {Qt::Key_L, Qt::Key_K}) { // Л as written, and at its place
        QTest::keyClick(&sheet, latin, Qt::AltModifier);
        EXPECT_TRUE(menu->isVisible()) << latin;
        menu->close();
    }
    QTest::keyClick(&sheet, Qt::Key_A, Qt::AltModifier); // no twin of «Л»
    EXPECT_FALSE(menu->isVisible());
    // In the open menu «h», the key of «Р», picks «&Решение…»; «r», «Р» as
    // written, is the key of «&Копировать рисунок»'s «К» and goes to it.
    QTest::keyClick(&sheet, Qt::Key_K, Qt::AltModifier);
    ASSERT_TRUE(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_H);
    ASSERT_NE(program.sheetMenu()->solutionWindow(), nullptr);
    EXPECT_TRUE(program.sheetMenu()->solutionWindow()->isVisible());
    EXPECT_FALSE(menu->isVisible());
    program.sheetMenu()->solutionWindow()->close();

    // In the help: «За&крыть» underlines К, so that no twin of its letter
    // takes Alt+P from «&Печать»; Alt+K presses it.
    program.help().open();
    QPointer<HelpWindow> help = program.help().window(); // closed, it is deleted
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    auto* close = child<QPushButton>(help, "close");
    EXPECT_EQ(close->text(), ru("За&крыть"));
    QTest::keyClick(help, Qt::Key_K, Qt::AltModifier);
    QTest::qWait(250); // the button's animated click
    EXPECT_TRUE(help.isNull() || !help->isVisible());
}

// --- F1 in a box -------------------------------------------------------------

TEST_F(ProgramWindows, F1InAMessageBoxOpensTheHelpBesideItWithTheSearchCleared)
{
    startToMenu();
    program.openBeam();
    program.help().open();
    HelpWindow* help = program.help().window();
    help->searchField()->setText(ru("ядро сечения"));
    const int listedWhileSearching = help->listedPages().size();
    help->close();

    QMessageBox box(QMessageBox::NoIcon, ru("КРИВЕЛЬ"),
                    ru("Введите корректное значение меньше 10 !"), QMessageBox::Ok,
                    program.beamWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    help = program.help().window();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(overlap(rectOf(help->frameGeometry()), rectOf(box.frameGeometry())), 0)
            << "the help covers the box";
    EXPECT_TRUE(within(help->frameGeometry(), help->screen()->availableGeometry()));
    EXPECT_TRUE(help->searchField()->text().isEmpty());
    EXPECT_GT(help->listedPages().size(), listedWhileSearching);
    help->close();
}

// --- «О программе» -----------------------------------------------------------

TEST_F(ProgramWindows, AboutTellsTheVersionTheLicenceAndWhereTheHelpIs)
{
    startToMenu();
    // From the main menu's context menu.
    MenuWindow* menu = program.menu();
    QAction* fromMenu = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == ru("О программе"))
            fromMenu = a;
    ASSERT_NE(fromMenu, nullptr);
    EXPECT_EQ(menu->contextMenuPolicy(), Qt::ActionsContextMenu);
    QString text;
    whenModalShows([&text](QWidget* box) {
        EXPECT_EQ(box->windowTitle(), ru("О программе"));
        text = static_cast<AboutDialog*>(box)->text();
    });
    fromMenu->trigger();
    EXPECT_TRUE(text.contains(ru("Версия ") + QStringLiteral(KRIVEL_EXPECTED_VERSION)));
    EXPECT_TRUE(text.contains(QStringLiteral("GPL-3.0-or-later")));
    EXPECT_TRUE(text.contains(ru("«HELP и Теория»")));
    EXPECT_TRUE(text.contains(QStringLiteral("F1")));

    // From the help's button.
    program.help().open();
    bool shown = false;
    whenModalShows([&shown](QWidget* box) { shown = qobject_cast<AboutDialog*>(box) != nullptr; });
    child<QPushButton>(program.help().window(), "about")->click();
    EXPECT_TRUE(shown);
}

} // namespace
} // namespace krivel
