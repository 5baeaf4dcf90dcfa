// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/printhandover.h"

#include "basic/qtext.h"
#include "print/printing.h"
#include "shell/apptitle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <mutex>
#include <thread>

namespace krivel {

namespace {

struct HandOverState {
    std::mutex mutex;
    bool done = false;
    bool givenUp = false;
    std::function<void()> late;
};

// The note: modal, so no other window takes a click or a key while the page is
// handed over, and no close box, so it stays until the wait ends.
class PrintingNote : public QWidget {
public:
    explicit PrintingNote(QWidget* over)
        : QWidget(over, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {
        setObjectName(QStringLiteral("printingNote"));
        setWindowTitle(QString::fromUtf8(kAppTitle));
        setWindowModality(Qt::ApplicationModal);
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(QString::fromUtf8(kPrintingNote), this);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
        setMinimumWidth(180);
    }
    void allowClose() { m_closable = true; }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (m_closable)
            e->accept();
        else
            e->ignore();
    }

private:
    bool m_closable = false;
};

// The note and the busy cursor for the length of a wait; nothing without a
// widget application (a test's plain event loop).
class WaitingShown {
public:
    WaitingShown()
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_note = std::make_unique<PrintingNote>(QApplication::activeWindow());
        m_note->show();
    }
    ~WaitingShown()
    {
        if (!m_note)
            return;
        m_note->allowClose();
        m_note->close();
        m_note.reset();
        QApplication::restoreOverrideCursor();
    }
    WaitingShown(const WaitingShown&) = delete;
    WaitingShown& operator=(const WaitingShown&) = delete;

private:
    std::unique_ptr<PrintingNote> m_note;
};

} // namespace

bool handOverWithin(std::function<void()> work, std::function<void()> late,
                    std::chrono::milliseconds limit)
{
    auto state = std::make_shared<HandOverState>();
    state->late = std::move(late);
    std::thread([state, work = std::move(work)] {
        work();
        std::function<void()> undo;
        {
            const std::lock_guard<std::mutex> lock(state->mutex);
            state->done = true;
            if (state->givenUp)
                undo = std::move(state->late);
        }
        if (undo)
            undo();
    }).detach();

    const auto finished = [&state] {
        const std::lock_guard<std::mutex> lock(state->mutex);
        return state->done;
    };
    // A quick answer (a PDF file, a scheduler at hand) shows no note at all.
    for (int i = 0; i < 10 && !finished(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    if (!finished()) {
        const WaitingShown shown;
        QEventLoop loop;
        QElapsedTimer clock;
        clock.start();
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (finished() || clock.elapsed() >= limit.count())
                loop.quit();
        });
        poll.start();
        loop.exec();
    }

    const std::lock_guard<std::mutex> lock(state->mutex);
    if (state->done)
        return true;
    state->givenUp = true;
    return false;
}

} // namespace krivel
