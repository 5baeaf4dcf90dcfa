// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpdesk.h"

#include "basic/qtext.h"
#include "draw/ui.h"
#include "help/helptopics.h"
#include "help/helpwindow.h"
#include "print/printing.h"
#include "shell/qtdialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

namespace krivel {

namespace {
// The printer the window prints on, asked of the program at the moment of
// printing.
class LatePrinter : public PagePrinter {
public:
    explicit LatePrinter(std::function<PagePrinter&()> printer) : m_printer(std::move(printer)) { }
    std::unique_ptr<PrintPage> open(std::string& whyNot) override
    {
        return m_printer().open(whyNot);
    }
    PrintOutcome handOver(std::unique_ptr<PrintPage> page) override
    {
        return m_printer().handOver(std::move(page));
    }
    std::unique_ptr<PrintPage> openFile(std::string& whyNot) override
    {
        return m_printer().openFile(whyNot);
    }

private:
    std::function<PagePrinter&()> m_printer;
};
} // namespace

HelpDesk::HelpDesk(Dialogs& dialogs, std::function<PagePrinter&()> printer)
    : m_dialogs(dialogs), m_printer(std::move(printer))
{
    qApp->installEventFilter(this);
}

HelpDesk::~HelpDesk()
{
    qApp->removeEventFilter(this);
    delete m_window;
}

HelpWindow* HelpDesk::window() const { return m_window; }

void HelpDesk::close()
{
    if (m_window)
        m_window->close();
}

void HelpDesk::open(const QString& page)
{
    if (!m_window) {
        auto* printer = new LatePrinter(m_printer);
        m_window = new HelpWindow(m_dialogs, *printer);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_window, &QObject::destroyed, this, [printer] { delete printer; });
    }
    // Over a modal box the help must be modal itself to take any input; F1 in
    // the help itself leaves it as it is.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != m_window) {
        const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
        if (m_window->windowModality() != wanted) {
            m_window->hide();
            m_window->setWindowModality(wanted);
        }
    }
    // A page asked for from outside the help is shown in the whole contents,
    // not in what an earlier search left of it.
    if (modal != m_window && !page.isEmpty())
        m_window->clearSearch();
    m_window->showPage(page);
    const bool wasShown = m_window->isVisible();
    m_window->show();
    // Over a box, beside it, so that the box stays in sight and can be
    // answered once the help is read.
    if (modal && modal != m_window)
        placeBeside(m_window, modal, m_window->minimumSize());
    else if (!wasShown)
        fitToScreen(m_window);
    m_window->raise();
    m_window->activateWindow();
}

QString HelpDesk::pageFor(const QWidget* window)
{
    if (const auto* box = qobject_cast<const QInputDialog*>(window)) {
        // A box asked by its prompt's id opens that row's topic.
        bool carried = false;
        const int id = box->property(kPromptIdProperty).toInt(&carried);
        if (carried && id >= 0 && static_cast<std::size_t>(id) < kTextCount)
            return toQ(pageForText(static_cast<TextId>(id)));
        const QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        return toQ(pageForInput(fromQ(box->labelText()),
                                owner ? fromQ(owner->objectName()) : std::string(),
                                fromQ(box->windowTitle())));
    }
    if (const auto* box = qobject_cast<const QMessageBox*>(window))
        return toQ(pageForMessage(fromQ(box->text())));
    if (const auto* menu = qobject_cast<const QMenu*>(window)) {
        // An open menu is a window of its own: its page, or its owner's.
        const std::string page = pageForMenu(fromQ(menu->title()));
        if (!page.empty())
            return toQ(page);
        const QWidget* owner = menu->parentWidget() ? menu->parentWidget()->window() : nullptr;
        if (owner && owner != window)
            return pageFor(owner);
    }
    return toQ(pageForWindow(fromQ(window->objectName()), fromQ(window->windowTitle())));
}

bool HelpDesk::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    // A control that names its own row of the catalogue opens that topic.
    for (const QWidget* w = static_cast<QWidget*>(watched); w; w = w->parentWidget()) {
        bool carried = false;
        const int id = w->property(kTextIdProperty).toInt(&carried);
        if (carried && id >= 0 && static_cast<std::size_t>(id) < kTextCount) {
            open(toQ(pageForText(static_cast<TextId>(id))));
            return true;
        }
        if (w->isWindow())
            break;
    }
    open(pageFor(static_cast<QWidget*>(watched)->window()));
    return true;
}

} // namespace krivel
