// SPDX-License-Identifier: GPL-3.0-or-later
// The help window in the running program: the menu's button, F1 in every
// window and box, links, search, Back / Forward, printing.
#include "app/menuwindow.h"
#include "app/program.h"
#include "app/splashwindow.h"
#include "beam/beamwindow.h"
#include "draw/drawingwindow.h"
#include "draw/tablewindow.h"
#include "help/helpbrowser.h"
#include "help/helpdesk.h"
#include "help/helppages.h"
#include "help/helppictures.h"
#include "help/helpwindow.h"
#include "help/messagecatalogue.h"
#include "indeterminate/indeterminatewindow.h"
#include "print/pageprinter.h"
#include "print/printing.h"
#include "section/sectionwindow.h"
#include "shell/qtdialogs.h"
#include "sketch/sketchwindow.h"
#include "solution/sheetmenu.h"
#include "solution/solutionwindow.h"
#include "support/pdfread.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace krivel {
namespace {

// F1 as the keyboard sends it to a widget (QTest has no text for F1).
void pressF1(QWidget* w)
{
    // sendEvent delivers straight to the widget, whatever has the focus, and returns once the key
    // is handled, so callers can check the page on their next line. A key press the widget leaves
    // unaccepted climbs through its parents as far as its window.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Runs a whole Program on scripted dialogs and a recording printer, so a test drives real windows
// with no user and no paper. A test calls menu() first when it needs the program started; those
// about the help alone go straight to program.help().
class HelpWindowTest : public ::testing::Test {
protected:
    // The callback given to the program counts its ends. Tests compare ended with 0 to show that
    // the run goes on and with 1 to show that it ended once.
    HelpWindowTest() : program(&dialogs, &printer, [this] { ++ended; }) { }
    ~HelpWindowTest() override
    {
        // This body runs while the members are still alive, so windows waiting in deleteLater() go
        // before the program and its doubles do. A plain sendPostedEvents() outside an event loop
        // would leave such deletions pending, hence the explicit event type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Brings the program past its splash by ticking by hand instead of waiting for a timer. After
    // the ten ticks the menu window must exist, as it is dereferenced here; the splash object can
    // still be reached too, and the F1 test uses it.
    MenuWindow& menu()
    {
        program.start();
        for (int i = 0; i < 10; ++i)
            program.splash()->tick();
        return *program.menu();
    }
    // The help must have been opened before this is called. Don't keep the reference over a close:
    // the window is deleted then and the next opening makes another.
    HelpWindow& help()
    {
        HelpWindow* w = program.help().window();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Searches the whole tree under w by object name, so the names in these tests must match those
    // the windows give their controls. The result is null when no child has both the name and the
    // type W.
    template <class W>
    static W* child(QWidget* w, const char* name)
    {
        return w->findChild<W*>(QString::fromLatin1(name));
    }

    // The order of these members matters: program is built from the three above it, so they must
    // be constructed before it and outlive it.
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    int ended = 0;
    Program program;
};

TEST_F(HelpWindowTest, TheMenusButtonOpensTheHelpOnItsFirstPage)
{
    MenuWindow& m = menu();
    EXPECT_EQ(program.help().window(), nullptr);
    QTest::mouseClick(child<QPushButton>(&m, "ht"), Qt::LeftButton);
    ASSERT_NE(program.help().window(), nullptr);
    EXPECT_TRUE(help().isVisible());
    EXPECT_EQ(help().windowTitle(), QStringLiteral("HELP и Теория — Справка КРИВЕЛЬ"));
    EXPECT_EQ(help().currentPage(), QStringLiteral("index.html"));
    EXPECT_TRUE(help().browser()->toPlainText().startsWith(QStringLiteral("Справка КРИВЕЛЬ")));
    // Elsewhere, then the button again: the first page once more.
    help().showPage(QStringLiteral("eccentric.html"));
    // The button doesn't just raise the window where it was left: with eccentric.html showing, the
    // click has to bring back index.html.
    QTest::mouseClick(child<QPushButton>(&m, "ht"), Qt::LeftButton);
    EXPECT_EQ(help().currentPage(), QStringLiteral("index.html"));
    EXPECT_TRUE(dialogs.log().empty());
    EXPECT_EQ(ended, 0);
}

TEST_F(HelpWindowTest, F1InEveryWindowOpensThatWindowsPage)
{
    menu();
    // Each window is opened by a function called in the loop, not while the table is built. The
    // same drawingWindow() call has to give beamsheet.html, sectionsheet.html or
    // indeterminate.html#build according to the task opened just before it, so opening them all in
    // advance would spoil these cases.
    const struct {
        const char* name;
        std::function<QWidget*()> window;
        const char* page;
    } cases[] = {
            {"splash", [this] { return static_cast<QWidget*>(program.splash()); }, "index.html"},
            {"menu", [this] { return static_cast<QWidget*>(program.menu()); }, "menu.html"},
            {"beam",
             [this] {
                 program.openBeam();
                 return static_cast<QWidget*>(program.beamWindow());
             },
             "beam.html"},
            {"beam_sheet",
             [this] {
                 program.openBeam();
                 return static_cast<QWidget*>(&program.drawingWindow());
             },
             "beamsheet.html"},
            {"section",
             [this] {
                 program.openSection();
                 return static_cast<QWidget*>(program.sectionWindow());
             },
             "section.html"},
            {"section_sheet",
             [this] {
                 program.openSection();
                 return static_cast<QWidget*>(&program.drawingWindow());
             },
             "sectionsheet.html"},
            {"table",
             [this] {
                 program.tableView();
                 return static_cast<QWidget*>(program.tableWindow());
             },
             "table.html"},
            {"sketch",
             [this] {
                 program.openSketch();
                 return static_cast<QWidget*>(program.sketchWindow());
             },
             "sketch.html"},
            {"indeterminate",
             [this] {
                 program.openIndeterminate();
                 return static_cast<QWidget*>(program.indeterminateWindow());
             },
             "indeterminate.html"},
            {"indeterminate_sheet",
             [this] {
                 program.openIndeterminate();
                 return static_cast<QWidget*>(&program.drawingWindow());
             },
             "indeterminate.html#build"},
            {"solution",
             [this] {
                 // The solution window is reached through the sheet's menu, so a built beam sheet
                 // and its drawing window come first. The result of drawingWindow() is dropped on
                 // purpose here; only the call is wanted.
                 program.beamSheetBuilt(exampleHingedBeam());
                 program.drawingWindow();
                 program.sheetMenu()->openSolution();
                 return static_cast<QWidget*>(program.sheetMenu()->solutionWindow());
             },
             "solution.html"},
            {"help_itself",
             [this] {
                 program.help().open();
                 return static_cast<QWidget*>(program.help().window());
             },
             "helpwindow.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = c.window();
        ASSERT_NE(w, nullptr);
        // Moves an open help off to an unrelated page, so that a page left by the case before
        // can't pass for the answer to this F1. In the first case there is no help window yet, and
        // F1 itself has to create it.
        if (program.help().window())
            program.help().window()->showPage(QStringLiteral("about.html"));
        pressF1(w);
        ASSERT_NE(program.help().window(), nullptr);
        EXPECT_TRUE(help().isVisible());
        EXPECT_EQ(help().currentPage(), QString::fromLatin1(c.page));
    }
    // The last case left the help on its own page, so the title is checked against that page: a
    // fixed prefix, then the page's title.
    EXPECT_EQ(help().windowTitle(), QStringLiteral("HELP и Теория — Как пользоваться справкой"));
}

TEST_F(HelpWindowTest, F1InAControlOpensItsWindowsPage)
{
    menu();
    program.openBeam();
    // The key goes to the field itself, not to its window. The field holds "0" beforehand, and
    // comparing it afterwards shows that F1 was not taken as input.
    QLineEdit* lo = child<QLineEdit>(program.beamWindow(), "lo");
    ASSERT_NE(lo, nullptr);
    pressF1(lo);
    EXPECT_EQ(help().currentPage(), QStringLiteral("beam.html"));
    EXPECT_EQ(lo->text(), QStringLiteral("0")) << "F1 typed nothing";

    // A field of the solution window: its window's page.
    program.beamSheetBuilt(exampleHingedBeam());
    program.drawingWindow();
    program.sheetMenu()->openSolution();
    SolutionWindow* solution = program.sheetMenu()->solutionWindow();
    ASSERT_NE(solution, nullptr);
    pressF1(solution->modulusField());
    EXPECT_EQ(help().currentPage(), QStringLiteral("solution.html"));
    EXPECT_TRUE(solution->modulusField()->text().isEmpty()) << "F1 typed nothing";
}

TEST_F(HelpWindowTest, F1InAnOpenMenuOpensThatMenusPage)
{
    menu();
    program.openBeam();
    program.drawingWindow();
    auto* fileBar = child<QMenuBar>(program.beamWindow(), "menuBar");
    ASSERT_NE(fileBar, nullptr);
    // The menus are taken from the live windows, the first menu of each bar and the recent
    // problems submenu by name. Two of them share files.html, so several menus may lead to one
    // page.
    const struct {
        const char* name;
        QMenu* menu;
        const char* page;
    } cases[] = {
            {"file", fileBar->actions().value(0)->menu(), "files.html"},
            {"recent", child<QMenu>(program.beamWindow(), "recentProblems"), "files.html"},
            {"sheet", program.sheetMenu()->bar()->actions().value(0)->menu(), "sheetmenu.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.menu, nullptr);
        pressF1(c.menu);
        EXPECT_EQ(help().currentPage(), QString::fromLatin1(c.page));
        // The reset stands after the check, unlike in the test of the windows, because the first
        // F1 of this loop is what creates the help. It also leaves about.html showing for the
        // fallback check below.
        help().showPage(QStringLiteral("about.html"));
    }
    // A menu the help does not know opens its window's page.
    auto* other = fileBar->addMenu(QStringLiteral("Other"));
    pressF1(other);
    EXPECT_EQ(help().currentPage(), QStringLiteral("beam.html"));
}

TEST_F(HelpWindowTest, F1InABoxOpensThePageOfItsSeriesOrMessageAboveIt)
{
    menu();
    program.openBeam();
    program.openSection();
    // Both task windows are open, so each box gets a real owner. A prompt may end in a slot
    // number: "Введите L момента 2" has to lead to the topic of all moments, beam.html#moments,
    // whatever the number is.
    const struct {
        const char* name;
        QWidget* owner;
        const char* prompt;
        const char* page;
    } inputs[] = {
            {"beam_moment", program.beamWindow(), "Введите L момента 2", "beam.html#moments"},
            {"beam_zoom", program.beamWindow(),
             "Увеличение, от 0 до 1000 (0 - Automatic):", "beam.html#zoom"},
            {"section_force", program.sectionWindow(), "Введите величину силы 1",
             "section.html#forces"},
            {"section_size", program.sectionWindow(), "Введите H", "section.html#sizes"},
    };
    for (const auto& c : inputs) {
        SCOPED_TRACE(c.name);
        QInputDialog box(c.owner);
        box.setLabelText(QString::fromUtf8(c.prompt));
        // The modality is set before show(), since Qt applies a change only when the window is
        // next shown. The box is shown rather than executed, so the test keeps control and can
        // send F1 to it.
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        pressF1(&box);
        EXPECT_EQ(help().currentPage(), QString::fromLatin1(c.page));
        // Over a modal box the help is modal too, so it can be read and closed;
        // F1 in the help itself keeps it so.
        EXPECT_EQ(help().windowModality(), Qt::ApplicationModal);
        pressF1(&help());
        EXPECT_EQ(help().currentPage(), QStringLiteral("helpwindow.html"));
        EXPECT_EQ(help().windowModality(), Qt::ApplicationModal);
        box.hide();
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("КРИВЕЛЬ"),
                    QStringLiteral("Введите корректное значение меньше 10 !"), QMessageBox::Ok,
                    program.beamWindow());
    box.show();
    pressF1(&box);
    EXPECT_EQ(help().currentPage(), QStringLiteral("messages.html#wrong-count"));
    box.hide();
    // The student closes the help and the box; F1 then opens an ordinary window.
    help().hide();
    // With the box hidden nothing modal is left, so the modality has to be chosen anew at this
    // opening. Were the earlier value kept, the help would go on blocking the beam window.
    pressF1(program.beamWindow());
    EXPECT_EQ(help().windowModality(), Qt::NonModal);
}

// A real input box asked by its prompt's id carries it, and F1 there opens
// that row's topic: the section's force even with no window behind the box,
// where the same words asked by the beam would leave F1 no way to choose.
TEST(HelpDeskTopics, ABoxAskedByItsIdOpensThatRowsTopic)
{
    // The two force rows append a slot number to the series' text, as a real question about force
    // 2 would; the zoom question is asked as it stands. The id passed alongside tells the beam's
    // force from the section's.
    const struct {
        TextId id;
        std::string prompt;
        const char* page;
    } cases[] = {
            {TextId::BeamAskZoom, text(TextId::BeamAskZoom), "beam.html#zoom"},
            {TextId::SectionAskForceValue, std::string(text(TextId::SectionAskForceValue)) + "2",
             "section.html#forces"},
            {TextId::BeamAskForceValue, std::string(text(TextId::BeamAskForceValue)) + "2",
             "beam.html#forces"},
    };
    QtDialogs dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        QString page;
        // ask() blocks in the box's own event loop, so the check has to run from a timer inside
        // it. It tries again every 5 ms until the box is active, then reads the page and closes
        // the box, which lets ask() return. The references it captures stay valid, because ask()
        // returns only after that.
        std::function<void()> look = [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) {
                QTimer::singleShot(5, look);
                return;
            }
            page = HelpDesk::pageFor(box);
            box->close();
        };
        // Scheduled before ask(), since nothing after that call runs while the box is open. A box
        // closed without an answer yields nullopt.
        QTimer::singleShot(0, look);
        EXPECT_EQ(dialogs.ask(c.id, c.prompt), std::nullopt);
        EXPECT_EQ(page, QString::fromLatin1(c.page));
    }
}

// Every link of every page leads to a page of the help, and an anchor to a
// place on it; every picture is one the program draws; every resource page
// is in the contents.
TEST_F(HelpWindowTest, EveryLinkResolvesToAPageOrAnAnchor)
{
    // These count text fragments, not distinct targets: a link whose text changes format is
    // counted once for each piece. They serve as floors at the end, so that pages which parsed
    // into nothing couldn't pass.
    int links = 0, pictures = 0;
    for (const HelpPage& p : helpPages()) {
        const QString id = QString::fromLatin1(p.id);
        SCOPED_TRACE(p.id);
        QTextDocument doc;
        doc.setHtml(helpPageHtml(id));
        ASSERT_FALSE(doc.isEmpty());
        EXPECT_TRUE(doc.toPlainText().startsWith(QString::fromUtf8(p.title))) << "heading";
        for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (f.isImageFormat()) {
                    const QString src = f.toImageFormat().name();
                    SCOPED_TRACE(src.toStdString());
                    ++pictures;
                    // The prefix is eight characters long, which is what mid(8) cuts off below:
                    // "picture:force-0" is looked up as "force-0".
                    EXPECT_TRUE(src.startsWith(QStringLiteral("picture:")));
                    EXPECT_NE(findHelpPicture(src.mid(8).toStdString()), nullptr);
                }
                // An anchor that only marks a place has a name but no href, so it is no link to
                // follow. An image inside a link passes both checks, this one and the one above.
                if (!f.isAnchor() || f.anchorHref().isEmpty())
                    continue;
                ++links;
                // Resolving against the page's own address treats a link as the window would:
                // "#loads" on beam.html becomes beam.html with the fragment loads. An empty id
                // from helpPageId() then means that the target is not a page of the help.
                const QUrl target =
                        helpUrl(id + QStringLiteral(".html")).resolved(QUrl(f.anchorHref()));
                SCOPED_TRACE(f.anchorHref().toStdString());
                const QString targetId = helpPageId(target);
                ASSERT_FALSE(targetId.isEmpty()) << "no page of the help";
                if (target.hasFragment()) {
                    // The anchor is sought in the page's source as name="...", so pages have to
                    // mark their places with a name attribute in double quotes; an id attribute
                    // would not be found.
                    EXPECT_TRUE(helpPageHtml(targetId).contains(
                            QStringLiteral("name=\"%1\"").arg(target.fragment())))
                            << "no such anchor";
                }
            }
        }
    }
    EXPECT_GT(links, 40);
    EXPECT_GT(pictures, 10);
    // The check in the other direction: the loop above starts from the contents and would miss a
    // resource file that they don't list. Dropping five characters takes off ".html", so beam.html
    // is looked up as beam.
    const QStringList shipped = QDir(QStringLiteral(":/help")).entryList();
    EXPECT_FALSE(shipped.isEmpty());
    for (const QString& file : shipped) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_NE(findHelpPage(file.chopped(5).toStdString()), nullptr)
                << "a page not in the contents";
    }
}

TEST_F(HelpWindowTest, TheMessagesPageShowsEveryMessage)
{
    program.help().open(QStringLiteral("messages.html"));
    // Line breaks are brought to a single "\n" here, and "\r\n" in the messages below likewise, so
    // that a message of several lines can be found as one piece of text.
    const QString shown =
            help().browser()->toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n'));
    int count = 0;
    for (const HelpMessageGroup& g : messageCatalogue())
        for (const HelpMessage& m : g.messages) {
            SCOPED_TRACE(m.text);
            ++count;
            // A printer's name (%1) is shown as "…".
            EXPECT_TRUE(
                    shown.contains(QString::fromStdString(m.text)
                                           .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                           .replace(QStringLiteral("%1"), QStringLiteral("…"))));
            EXPECT_TRUE(shown.contains(QString::fromStdString(m.cause)));
        }
    EXPECT_GT(count, 15);
}

TEST_F(HelpWindowTest, SearchFindsAPageByOneOfItsWords)
{
    program.help().open();
    // Zhuravsky: his theorem dQ/dz = q and his shear stress formula.
    help().searchField()->setText(QStringLiteral("журавского")); // QTest types ASCII only
    // The whole list is compared, order included, because Enter opens its first row. The list is
    // already filled at this point, so setText() alone runs the search, without Enter.
    EXPECT_EQ(help().listedPages(),
              (QStringList{QStringLiteral("sections"), QStringLiteral("stresses")}));
    QTest::keyClick(help().searchField(), Qt::Key_Return);
    EXPECT_EQ(help().currentPage(), QStringLiteral("sections.html"));

    // Enter opens the kern's own page: its title holds the words.
    help().searchField()->setText(QStringLiteral("ядро сечения"));
    EXPECT_TRUE(help().listedPages().contains(QStringLiteral("eccentric")));
    EXPECT_TRUE(help().listedPages().contains(QStringLiteral("kern")));
    QTest::keyClick(help().searchField(), Qt::Key_Return);
    EXPECT_EQ(help().currentPage(), QStringLiteral("kern.html"));
    // The newer pages, by a word only they hold.
    const struct {
        const char* query;
        const char* page;
    } newer[] = {{"начальных параметров", "deflections"},
                 {"восстановить", "files"},
                 {"буфер обмена", "sheetmenu"},
                 {"жёсткости", "solution"},
                 {"центробежный", "inertia"},
                 {"главные моменты инерции", "inertia"},
                 {"касательные напряжения", "stresses"},
                 {"момент сопротивления", "stresses"},
                 {"касательную к контуру", "kern"}};
    for (const auto& c : newer) {
        SCOPED_TRACE(c.query);
        // Here the page only has to be among the results; others may hold the same words. On
        // failure the pages actually listed are printed.
        help().searchField()->setText(QString::fromUtf8(c.query));
        EXPECT_TRUE(help().listedPages().contains(QString::fromLatin1(c.page)))
                << help().listedPages().join(QLatin1Char(' ')).toStdString();
    }
    help().searchField()->setText(QStringLiteral("балалайка"));
    EXPECT_TRUE(help().listedPages().isEmpty());
    EXPECT_EQ(child<QLabel>(&help(), "found")->text(), QStringLiteral("Ничего не найдено"));
    help().searchField()->clear();
    // An empty search field means no filter, so the list has to return to the full contents rather
    // than to the "nothing found" state just checked.
    EXPECT_EQ(help().listedPages().size(), static_cast<int>(helpPages().size()));
}

TEST_F(HelpWindowTest, LinksBackAndForward)
{
    program.help().open(QStringLiteral("index.html"));
    HelpBrowser* b = help().browser();
    // The browser's signal is emitted directly, which saves finding where the link lies on the
    // screen and still goes through the window's own handling of links.
    emit b->anchorClicked(QUrl(QStringLiteral("beam.html#zoom")));
    EXPECT_EQ(help().currentPage(), QStringLiteral("beam.html#zoom"));
    emit b->anchorClicked(QUrl(QStringLiteral("#loads")));
    EXPECT_EQ(help().currentPage(), QStringLiteral("beam.html#loads"));
    QPushButton* back = child<QPushButton>(&help(), "back");
    QPushButton* forward = child<QPushButton>(&help(), "forward");
    EXPECT_FALSE(forward->isEnabled());
    // The history is now index, beam.html#zoom, beam.html#loads, with places on one page counted
    // as separate steps. Two steps back reach the index, and one forward stops at #zoom, not at
    // #loads. Forward was disabled before because nothing lay ahead.
    QTest::mouseClick(back, Qt::LeftButton);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(help().currentPage(), QStringLiteral("index.html"));
    EXPECT_TRUE(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(help().currentPage(), QStringLiteral("beam.html#zoom"));
}

TEST_F(HelpWindowTest, ALinkOutsideTheHelpIsNotFollowed)
{
    program.help().open(QStringLiteral("menu.html"));
    // Besides web and file addresses the list has a resource path, which is refused although the
    // pages are stored there, names that match no page, and a picture address, which serves images
    // and not pages. After each one the current page must be unchanged.
    for (const char* link : {"https://example.org/", "file:///etc/passwd", "qrc:/help/index.html",
                             "nosuchpage.html", "help:/nosuch.html", "picture:force-0"}) {
        SCOPED_TRACE(link);
        emit help().browser()->anchorClicked(QUrl(QString::fromLatin1(link)));
        EXPECT_EQ(help().currentPage(), QStringLiteral("menu.html"));
    }
    // With this property on, QTextBrowser would hand outside links to the desktop by itself, so it
    // has to stay off as well.
    EXPECT_FALSE(help().browser()->openExternalLinks());
}

TEST_F(HelpWindowTest, ThePageIsPrintedAndTheRunGoesOn)
{
    program.help().open(QStringLiteral("bending.html"));
    // The outcome is set before the click, since the recording printer reports it when the job
    // finishes. A job saved to a file makes the window show the message with the path, which is
    // checked below.
    printer.outcome = {PrintOutcome::Kind::SavedToFile, "/tmp/krivel-x.pdf"};
    QTest::mouseClick(child<QPushButton>(&help(), "print"), Qt::LeftButton);
    EXPECT_EQ(printer.finished, 1);
    // The whole page goes to the printout, the heading first (a recording
    // page takes a document as its plain text).
    const std::vector<std::string> texts = printer.page.strs(DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front(), "text Label1 0 0 " + help().browser()->toPlainText().toStdString());
    // rfind() with position 0 matches only at the very start, so this is a "starts with" test: the
    // page's heading must come first in the printout.
    EXPECT_EQ(texts.front().rfind("text Label1 0 0 Изгиб: балка, опоры, реакции", 0), 0u);
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{std::string(kSavedToFileMessage) + "/tmp/krivel-x.pdf"});
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(help().isVisible());
}

TEST_F(HelpWindowTest, ClosedHelpIsMadeAfreshAndTheEndClosesIt)
{
    program.help().open(QStringLiteral("beam.html"));
    QTest::mouseClick(child<QPushButton>(&help(), "close"), Qt::LeftButton);
    // Closing only schedules the deletion, so the pending deletions are run before window() is
    // expected to be null. The same holds after program.end() below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program.help().window(), nullptr);
    program.help().open();
    // The new window starts on the first page and does not return to beam.html, where the closed
    // one stood.
    EXPECT_EQ(help().currentPage(), QStringLiteral("index.html"));
    program.end();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program.help().window(), nullptr);
    EXPECT_EQ(ended, 1);
}

// The help prints the page as it shows it: the deflections page, formulas
// with their powers, tables and all, every line of it in the PDF, on as many
// pages as it needs.
TEST(HelpPrint, TheDeflectionsPageIsPrintedWholeAsShown)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("help.pdf"));
    ScriptedDialogs dialogs;
    QtPagePrinter toFile(pdf);
    // The window is built without a Program: it needs only dialogs and a printer, and this printer
    // writes to the file in the temporary directory, which is removed together with the PDF when
    // dir goes out of scope.
    HelpWindow window(dialogs, toFile);
    window.showPage(QStringLiteral("deflections.html"));
    ASSERT_EQ(window.currentPage(), QStringLiteral("deflections.html"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("print")), Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages().empty());
    // The "-" makes pdftotext write to standard output, which runTool() returns. The test needs
    // this tool and pdfimages on the machine.
    const QString printed = QString::fromUtf8(
            test::runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    ASSERT_FALSE(printed.isEmpty());
    const QString shown = window.findChild<QTextBrowser*>()->toPlainText();
    EXPECT_GE(test::pdfPageCount(pdf), 2);
    // Every word of every line, as often as the page has it (the lines wrap
    // and the table's cells stand side by side on paper, so words are
    // compared, not lines; a narrow cell breaks a formula after its «/», and
    // the text read back drops a stress mark); the picture goes along.
    const auto words = [](QString text) {
        // U+0301 is the combining stress mark. It is removed from both texts alike, and both are
        // split at "/", so "Mx/Wx" counts as the words Mx and Wx whether or not the paper breaks
        // it there.
        text.remove(QChar(0x0301));
        return text.split(QRegularExpression(QStringLiteral("[\\s/]+")), Qt::SkipEmptyParts);
    };
    std::map<QString, int> printedWords;
    for (const QString& w : words(printed))
        ++printedWords[w];
    int lines = 0;
    for (const QString& line : shown.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A line's repeated words are summed first, so a word standing twice on it needs two
        // printed copies. The object replacement character is skipped because it stands for a
        // picture, which has no text in the PDF.
        std::map<QString, int> need;
        for (const QString& w : words(line))
            if (w != QChar(QChar::ObjectReplacementCharacter))
                ++need[w];
        ++lines;
        for (const auto& [word, count] : need) {
            EXPECT_GE(printedWords[word], count)
                    << "«" << word.toStdString() << "» of the line: " << line.toStdString();
            // For example, a word printed three times and needed twice on each of two lines passes
            // on the first, which leaves one, and fails on the second. A text lost anywhere on
            // paper therefore shows up even if its words occur elsewhere.
            printedWords[word] -= count; // each printed word serves one line only
        }
    }
    // Guards the loop above, which would pass without a single check if the window had shown an
    // empty page.
    EXPECT_GE(lines, 50);
    EXPECT_TRUE(printed.contains(
            QStringLiteral("Назад: напряжения и условие прочности, метод сечений, Q и M.")));
    const QString images = QString::fromUtf8(
            test::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}));
    // pdfimages lists one row for each picture with its type in a column, so " image " with its
    // spaces counts the rows of real images and not the heading or the masks.
    EXPECT_GE(images.count(QStringLiteral(" image ")), 1) << images.toStdString();
}

} // namespace
} // namespace krivel
