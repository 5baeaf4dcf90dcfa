// SPDX-License-Identifier: GPL-3.0-or-later
// Handing a page to a print scheduler that may not answer: the window's event
// loop keeps running under a modal note, the wait ends at its time limit, and
// a given-up job neither freezes the program nor prints later. The real
// scheduler cases (CupsQueue.*) run under tests/support/cups/with-cups.
#include "draw/glyphs.h"
#include "print/documentprint.h"
#include "print/pageprinter.h"
#include "print/printhandover.h"
#include "print/printing.h"
#include "print/queuestatus.h"
#include "support/cups/pdfcheck.h"
#include "support/scripteddialogs.h"
#include "support/temporaryhome.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include <sys/types.h>

namespace krivel {
namespace {

using namespace std::chrono_literals;

// What the window's thread saw while it waited: timer ticks (the event loop
// ran), the modal note and the busy cursor.
struct WhileWaiting {
    int ticks = 0;
    bool noteShown = false;
    bool noteStayedOnClose = false;
    bool busyCursor = false;
    QTimer timer;

    WhileWaiting()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            ++ticks;
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->objectName() == QStringLiteral("printingNote")) {
                noteShown = true;
                modal->close(); // the student cannot close it while it waits
                noteStayedOnClose = modal->isVisible();
            }
            const QCursor* cursor = QApplication::overrideCursor();
            busyCursor = busyCursor || (cursor && cursor->shape() == Qt::WaitCursor);
        });
        timer.start();
    }
};

bool waitFor(const std::atomic<bool>& flag, std::chrono::milliseconds limit)
{
    QElapsedTimer clock;
    clock.start();
    while (!flag && clock.elapsed() < limit.count())
        std::this_thread::sleep_for(5ms);
    return flag;
}

TEST(HandOver, QuickWorkEndsInTimeWithoutNote)
{
    std::atomic<bool> late{false};
    int result = 0;
    WhileWaiting seen;
    EXPECT_TRUE(handOverWithin([&result] { result = 42; }, [&late] { late = true; }, 1000ms));
    EXPECT_EQ(result, 42);
    EXPECT_FALSE(seen.noteShown);
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(late);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(HandOver, SlowWorkWaitsWithTheLoopRunningThenIsGivenUp)
{
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto lateRan = std::make_shared<std::atomic<bool>>(false);
    QWidget window; // a task window: it stays, and is blocked while the note is up
    window.show();
    WhileWaiting seen;
    QElapsedTimer clock;
    clock.start();
    const bool inTime = handOverWithin(
            [release] {
                while (!*release)
                    std::this_thread::sleep_for(5ms);
            },
            [lateRan] { *lateRan = true; }, 300ms);
    const qint64 waited = clock.elapsed();
    EXPECT_FALSE(inTime);
    EXPECT_GE(waited, 290);
    EXPECT_LT(waited, 1500);
    EXPECT_GE(seen.ticks, 10); // the event loop ran all the while
    EXPECT_TRUE(seen.noteShown);
    EXPECT_TRUE(seen.noteStayedOnClose);
    EXPECT_TRUE(seen.busyCursor);
    // The wait is over: no note, the usual cursor, the window answers.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window.isVisible());
    // The given-up work ends later; what it did is undone on its own thread.
    EXPECT_FALSE(*lateRan);
    *release = true;
    EXPECT_TRUE(waitFor(*lateRan, 2000ms));
}

// A scheduler that takes longer than the limit to set the printer up: the page
// goes to a dated PDF in the documents folder, the run goes on.
TEST(SlowScheduler, NoAnswerAtOpenSavesTheSheetAndGoesOn)
{
    const test::TemporaryHome home;
    QTemporaryDir out;
    const QString asked = out.filePath(QStringLiteral("page.pdf"));
    QtPagePrinter printer(asked, 200ms);
    auto slow = std::make_shared<std::atomic<bool>>(true);
    printer.setSchedulerDelay([slow] {
        while (*slow)
            std::this_thread::sleep_for(5ms);
    });
    ScriptedDialogs dialogs;
    WhileWaiting seen;
    QElapsedTimer clock;
    clock.start();
    int drawn = 0;
    const bool mayEnd = printPage(printer, dialogs, [&drawn](DrawTarget& t) {
        ++drawn;
        sila1(t, 2000, 3000, 0);
    });
    EXPECT_LT(clock.elapsed(), 2000);
    *slow = false;
    EXPECT_FALSE(mayEnd);
    EXPECT_EQ(drawn, 1);
    EXPECT_GE(seen.ticks, 10);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const std::string msg = dialogs.messages()[0];
    const std::string prefix = kNoAnswerMessage;
    ASSERT_EQ(msg.compare(0, prefix.size(), prefix), 0) << msg;
    const QString path = QString::fromStdString(msg.substr(prefix.size()));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir::cleanPath(home.documents()));
    EXPECT_EQ(test::pdfPageCount(path), 1);
    // The given-up set-up never writes the page it was asked for.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(QFileInfo::exists(asked));
}

// --- The private scheduler ---------------------------------------------------

// The private scheduler's process: the cupsd whose command line names the
// with-cups folder's configuration.
pid_t privateScheduler()
{
    const QString conf = QDir(QString::fromLocal8Bit(std::getenv("KRIVEL_CUPS_DIR")))
                                 .filePath(QStringLiteral("cupsd.conf"));
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number)
            continue;
        std::ifstream in(("/proc/" + entry + "/cmdline").toStdString(), std::ios::binary);
        std::string cmd((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (char& c : cmd)
            if (c == '\0')
                c = ' ';
        if (cmd.rfind("cupsd ", 0) == 0 && cmd.find(conf.toStdString()) != std::string::npos)
            return pid;
    }
    return 0;
}

// Stops the scheduler (it takes connections and never answers) until resume()
// or the end of the scope.
class StoppedScheduler {
public:
    explicit StoppedScheduler(pid_t pid) : m_pid(pid) { }
    void stop()
    {
        ::kill(m_pid, SIGSTOP);
        m_stopped = true;
    }
    void resume()
    {
        if (m_stopped)
            ::kill(m_pid, SIGCONT);
        m_stopped = false;
    }
    ~StoppedScheduler() { resume(); }

private:
    pid_t m_pid;
    bool m_stopped = false;
};

int pendingJobs()
{
    const QByteArray out = test::runTool(QStringLiteral("lpstat"), {QStringLiteral("-o")});
    return out.isNull() ? -1 : static_cast<int>(out.count('\n'));
}

void expectNoAnswerSaved(const ScriptedDialogs& dialogs, const test::TemporaryHome& home,
                         int pages = 1)
{
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const std::string msg = dialogs.messages()[0];
    const std::string prefix = kNoAnswerMessage;
    ASSERT_EQ(msg.compare(0, prefix.size(), prefix), 0) << msg;
    const QString path = QString::fromStdString(msg.substr(prefix.size()));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir::cleanPath(home.documents()));
    EXPECT_EQ(test::pdfPageCount(path), pages);
}

TEST(CupsQueue, StoppedSchedulerEndsInNoAnswerAndPrintsNothing)
{
    if (!test::underPrivateCups())
        GTEST_SKIP() << "needs tests/support/cups/with-cups";
    const pid_t cupsd = privateScheduler();
    ASSERT_GT(cupsd, 0);
    const test::TemporaryHome home;
    struct Case {
        const char* name;
        bool stopWhileDrawing; // else before the print: the printer list does not come
        bool document;         // a text document of several pages, else a sheet
    };
    QTextDocument document;
    QString html;
    for (int i = 1; i <= 130; ++i)
        html += QStringLiteral("<p>строка %1</p>").arg(i);
    document.setHtml(html);
    // The whole document is kept: as many pages as its saved PDF.
    QTemporaryDir saved;
    std::string whyNot;
    ASSERT_TRUE(
            writeDocumentPdf(document, saved.filePath(QStringLiteral("d.pdf")), QString(), whyNot));
    const int documentPages = test::pdfPageCount(saved.filePath(QStringLiteral("d.pdf")));
    ASSERT_GE(documentPages, 2);
    for (const Case c :
         {Case{"stopped_before", false, false}, Case{"stopped_at_hand_over", true, false},
          Case{"document_stopped_at_hand_over", true, true}}) {
        SCOPED_TRACE(c.name);
        StoppedScheduler scheduler(cupsd);
        if (!c.stopWhileDrawing)
            scheduler.stop();
        QtPagePrinter printer(QString(), 3s);
        ScriptedDialogs dialogs;
        WhileWaiting seen;
        QElapsedTimer clock;
        clock.start();
        int drawn = 0;
        const bool mayEnd = printPage(printer, dialogs, [&](DrawTarget& t) {
            if (++drawn == 1 && c.stopWhileDrawing)
                scheduler.stop(); // the page's end then waits for the queue
            if (c.document)
                drawDocument(document, t);
            else
                sila1(t, 3000, 3000, 0);
        });
        const qint64 waited = clock.elapsed();
        EXPECT_LT(waited, 20000);
        EXPECT_GE(waited, 2900);
        EXPECT_FALSE(mayEnd);
        EXPECT_EQ(drawn, c.stopWhileDrawing ? 2 : 1);
        EXPECT_GE(seen.ticks, 100); // the program answered all the while
        expectNoAnswerSaved(dialogs, home, c.document ? documentPages : 1);

        // The scheduler comes back: the given-up job does not print (it is
        // cancelled, or never made).
        scheduler.resume();
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 5000 && pendingJobs() != 0)
            std::this_thread::sleep_for(100ms);
        std::this_thread::sleep_for(1s);
        EXPECT_EQ(pendingJobs(), 0);
        for (const QueueJob& job : queueJobs(QStringLiteral("PDF"), true)) {
            SCOPED_TRACE(job.id);
            EXPECT_NE(job.state, kJobCompleted);
        }
    }
}

TEST(CupsQueue, PausedQueueIsToldAndTheRunEnds)
{
    if (!test::underPrivateCups())
        GTEST_SKIP() << "needs tests/support/cups/with-cups";
    ASSERT_FALSE(test::runTool(QStringLiteral("cupsdisable"), {QStringLiteral("PDF")}).isNull());
    struct Resume {
        ~Resume()
        {
            test::runTool(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("PDF")});
            test::runTool(QStringLiteral("cupsenable"), {QStringLiteral("PDF")});
        }
    } resumeAfter;

    QtPagePrinter printer;
    ScriptedDialogs dialogs;
    EXPECT_TRUE(printPage(printer, dialogs, [](DrawTarget& t) { sila1(t, 3000, 3000, 0); }));
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"Принтер «PDF» приостановлен: лист ждёт в очереди."});
    EXPECT_EQ(pendingJobs(), 1); // the page waits in the queue
}

} // namespace
} // namespace krivel
