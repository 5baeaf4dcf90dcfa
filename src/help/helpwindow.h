// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HelpWindow: the help of the program. The contents on the left (every page,
// by branch), the page on the right; above them the search field, which keeps
// in the contents only the pages that hold every word typed (Enter opens the
// first), and the buttons «Назад», «Вперёд», «Печать» (the page on the
// default printer, or in a PDF file when there is none, as the sheets),
// «О программе» and «Закрыть» (Esc). Links lead only to pages of the help.
// It opens at 900 x 640 where the screen has room, smaller where it has not,
// and may be resized; the page scrolls.
#include "help/helpsearch.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace krivel {

class Dialogs;
class HelpBrowser;
class PagePrinter;

// The window's title: "HELP и Теория — " and the title of the page shown.
extern const char* const kHelpWindowTitle; // "HELP и Теория"

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(Dialogs& dialogs, PagePrinter& printer, QWidget* parent = nullptr);

    // Shows a page: "beam.html" or "beam.html#forces"; the first page when it
    // names none.
    void showPage(const QString& page);
    // The page shown, as showPage takes it.
    QString currentPage() const;

    HelpBrowser* browser() const { return m_browser; }
    QLineEdit* searchField() const { return m_search; }
    // Shows every page in the contents again (the search field emptied).
    void clearSearch();
    QTreeWidget* contents() const { return m_contents; }
    // The ids of the pages the contents show now (all, or those found).
    QStringList listedPages() const;

    void print();

private:
    void createControls();
    void connectSignals();
    void fillContents();
    void search(const QString& query);
    void openFirstFound();
    // The contents and the title follow the page shown (sourceChanged gives
    // the new page before source() says so).
    void syncContents(const QUrl& url);

    Dialogs& m_dialogs;
    PagePrinter& m_printer;
    std::vector<SearchablePage> m_texts;
    QLineEdit* m_search = nullptr;
    QLabel* m_found = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_about = nullptr;
    QPushButton* m_close = nullptr;
    QTreeWidget* m_contents = nullptr;
    HelpBrowser* m_browser = nullptr;
};

} // namespace krivel
