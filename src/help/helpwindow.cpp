// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpwindow.h"

#include "basic/qtext.h"
#include "draw/controls.h"
#include "draw/latinkeys.h"
#include "draw/textcatalogue.h"
#include "draw/ui.h"
#include "help/helpbrowser.h"
#include "help/helppages.h"
#include "print/documentprint.h"
#include "shell/aboutdialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace krivel {

// Builds the help window and keeps its contents tree, title and search in step with the browser.
// fillContents takes one pass over helpPages to make both the tree items and the plain texts that
// are searched, and the page id ties the two together. Pages opened from the tree or the search go
// through showPage; the browser's sourceChanged then leads to syncContents, which also covers
// links and the history buttons. A search only hides and shows tree items and leaves the open page
// alone.
const char* const kHelpWindowTitle = text(TextId::HelpWindowTitle);

namespace {
const char* const kSearchHint = "Поиск по словам";
const char* const kNothingFound = "Ничего не найдено";
const char* const kFoundPages = "Найдено страниц: %1";
const char* const kContentsTitle = "Содержание";
const char* const kPageName = "Страница справки";
constexpr int kPageRole = Qt::UserRole;
// The size the window opens at, when the screen has room for it.
constexpr QSize kWantedSize(900, 640);
// The least it may be made beside a box (F1 there), so that it stays readable.
constexpr QSize kLeastSize(360, 240);

// A button with its Alt letter underlined, working in either layout.
QPushButton* makeButton(const char* name, const char* caption, QWidget* parent)
{
    auto* b = new QPushButton(toQ(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setAccessibleName(krivel::accessibleName(b->text()));
    addLatinMnemonic(parent, b);
    return b;
}
} // namespace

HelpWindow::HelpWindow(Dialogs& dialogs, PagePrinter& printer, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_printer(printer)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(toQ(kHelpWindowTitle));
    // The order matters: the contents and the signals need the controls, and the first page is
    // opened last so that its sourceChanged already reaches syncContents.
    createControls();
    fillContents();
    connectSignals();
    setMinimumSize(kLeastSize);
    resize(fittedSize(this, kWantedSize));
    showPage(QString());
}

void HelpWindow::createControls()
{
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setPlaceholderText(toQ(kSearchHint));
    m_search->setClearButtonEnabled(true);
    m_search->setAccessibleName(toQ(kSearchHint));
    m_found = new QLabel(this);
    m_found->setObjectName(QStringLiteral("found"));
    m_back = makeButton("back", "&Назад", this);
    m_forward = makeButton("forward", "&Вперёд", this);
    m_print = makeButton("print", "&Печать", this);
    m_about = makeButton("about", "&О программе", this);
    m_close = makeButton("close", "За&крыть", this); // З would take Alt+P from «Печать»
    // There is no history yet; the browser's backwardAvailable and forwardAvailable switch these
    // two buttons from here on.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    auto* split = new QSplitter(this);
    m_contents = new QTreeWidget(split);
    m_contents->setObjectName(QStringLiteral("contents"));
    m_contents->setHeaderLabel(toQ(kContentsTitle));
    m_contents->setAccessibleName(toQ(kContentsTitle));
    m_browser = new HelpBrowser(split);
    m_browser->setAccessibleName(toQ(kPageName));
    // When the window is resized, most of the change in width goes to the page.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 3);
    // Together 900, the width the window asks for.
    split->setSizes({290, 610});

    auto* top = new QHBoxLayout;
    top->addWidget(m_search, 1);
    top->addWidget(m_found);
    for (QPushButton* b : {m_back, m_forward, m_print, m_about, m_close})
        top->addWidget(b);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(split, 1);
}

// Relies on the order of helpPages: pages of a group share a branch until a page of another group
// comes. A group that returned after that would get a second branch of the same name. Pages
// without a group stand at the top level.
void HelpWindow::fillContents()
{
    QTreeWidgetItem* branch = nullptr;
    QString branchTitle;
    for (const HelpPage& p : helpPages()) {
        const QString group = toQ(p.group);
        QTreeWidgetItem* item = nullptr;
        if (group.isEmpty()) {
            item = new QTreeWidgetItem(m_contents);
        } else {
            if (!branch || branchTitle != group) {
                branch = new QTreeWidgetItem(m_contents, {group});
                // A branch can't be selected and carries no page id; an empty id is how the other
                // methods tell a branch from a page.
                branch->setFlags(Qt::ItemIsEnabled);
                branchTitle = group;
            }
            item = new QTreeWidgetItem(branch);
        }
        item->setText(0, toQ(p.title));
        item->setData(0, kPageRole, QString::fromLatin1(p.id));

        // The page is rendered to plain text so that the search sees its words and not the HTML
        // tags.
        QTextDocument doc;
        doc.setHtml(helpPageHtml(QString::fromLatin1(p.id)));
        // The order of m_texts is that of the contents, and searchPages keeps it among pages that
        // rank equal.
        m_texts.push_back({p.id, p.title, fromQ(doc.toPlainText())});
    }
    m_contents->expandAll();
}

void HelpWindow::connectSignals()
{
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::syncContents);
    connect(m_print, &QPushButton::clicked, this, &HelpWindow::print);
    auto* printKey = new QShortcut(QKeySequence::Print, this); // Ctrl+P, as in «Решение»
    connect(printKey, &QShortcut::activated, this, &HelpWindow::print);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    connect(m_about, &QPushButton::clicked, this, [this] { AboutDialog::showAbout(this); });
    connect(m_search, &QLineEdit::textChanged, this, &HelpWindow::search);
    connect(m_search, &QLineEdit::returnPressed, this, &HelpWindow::openFirstFound);
    // Activation is Enter or a double click, or a single click on some desktops, so one click may
    // raise both this signal and itemClicked.
    connect(m_contents, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString id = item->data(0, kPageRole).toString();
        if (!id.isEmpty())
            showPage(id + QStringLiteral(".html"));
    });
    connect(m_contents, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const QString id = item->data(0, kPageRole).toString();
        // A click on the page already shown does nothing, so the reader keeps the place scrolled
        // to.
        if (!id.isEmpty() && helpPageId(m_browser->source()) != id)
            showPage(id + QStringLiteral(".html"));
    });
}

void HelpWindow::showPage(const QString& page)
{
    // A page that can't be opened gives way to the first page rather than leaving the window as it
    // was.
    if (!m_browser->openPage(helpUrl(page)))
        m_browser->openPage(helpUrl(QString::fromLatin1(kFirstHelpPage) + QStringLiteral(".html")));
}

QString HelpWindow::currentPage() const
{
    const QUrl url = m_browser->source();
    // The id comes without extension or anchor, so both are put back to give a form such as
    // "beam.html#forces".
    QString page = helpPageId(url) + QStringLiteral(".html");
    if (url.hasFragment())
        page += QLatin1Char('#') + url.fragment();
    return page;
}

// Works from the url of the signal, not from m_browser->source(), which may still name the page
// before.
void HelpWindow::syncContents(const QUrl& url)
{
    const QString id = helpPageId(url);
    if (const HelpPage* page = findHelpPage(fromQ(id)))
        setWindowTitle(toQ(kHelpWindowTitle) + QStringLiteral(" — ") + toQ(page->title));
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it)
        if ((*it)->data(0, kPageRole).toString() == id) {
            // Setting the current item raises neither itemClicked nor itemActivated, so this does
            // not lead back into showPage.
            m_contents->setCurrentItem(*it);
            break;
        }
}

// Runs at every change of the field. The first pass marks the pages, the second the branches,
// which depend on the marks of their pages.
void HelpWindow::search(const QString& query)
{
    const std::vector<std::string> found = searchPages(m_texts, fromQ(query));
    // searchPages finds nothing for a query without words, so an empty field has to be told apart
    // here to mean every page. A query of signs alone, such as "?", is not blank and hides them
    // all.
    const bool all = query.trimmed().isEmpty();
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        QTreeWidgetItem* item = *it;
        const std::string id = fromQ(item->data(0, kPageRole).toString());
        if (id.empty())
            continue; // a branch: shown while any of its pages is
        const bool shown = all || std::find(found.begin(), found.end(), id) != found.end();
        item->setHidden(!shown);
    }
    for (int i = 0; i < m_contents->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = m_contents->topLevelItem(i);
        // A top-level item without children is a page, already dealt with in the first pass.
        if (top->childCount() == 0)
            continue;
        bool any = false;
        for (int c = 0; c < top->childCount(); ++c)
            any = any || !top->child(c)->isHidden();
        // Set both ways, so that a branch hidden by one query comes back with the next that finds
        // a page in it.
        top->setHidden(!any);
    }
    if (all)
        m_found->clear();
    else if (found.empty())
        m_found->setText(toQ(kNothingFound));
    else
        m_found->setText(toQ(kFoundPages).arg(found.size()));
}

QStringList HelpWindow::listedPages() const
{
    QStringList out;
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        const QString id = (*it)->data(0, kPageRole).toString();
        // isHidden tells only of the item's own mark, so the branch above is asked as well.
        if (!id.isEmpty() && !(*it)->isHidden() &&
            !((*it)->parent() && (*it)->parent()->isHidden()))
            out << id;
    }
    return out;
}

void HelpWindow::clearSearch()
{
    m_search->clear(); // textChanged shows every page again
}

void HelpWindow::openFirstFound()
{
    // Searches again instead of taking the topmost item listed: the tree keeps the order of the
    // contents, while the result puts title matches first. With nothing found, Enter leaves the
    // page as it is.
    const std::vector<std::string> found = searchPages(m_texts, fromQ(m_search->text()));
    if (!found.empty())
        showPage(toQ(found.front()) + QStringLiteral(".html"));
}

void HelpWindow::print()
{
    // The page as shown, on as many pages as it needs, through the sheets'
    // print road (time limit, «Печать…», the PDF kept when the printer does
    // not answer).
    printDocument(m_printer, m_dialogs, *m_browser->document());
}

} // namespace krivel
