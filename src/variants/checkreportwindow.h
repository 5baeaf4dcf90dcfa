// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CheckReportWindow «Итоги проверки»: a group's answers checked against the
// key (checkdocument.h), shown as rich text as a worked solution is. Below
// it «Печать» (Ctrl+P: the one print road of the program's documents),
// «Сохранить PDF…» (Ctrl+S: written whole as the solution window writes
// its PDF), «Сохранить CSV…» (the summary table, one row a variant, as
// `krivel check --report` writes it) and «Закрыть» (Esc). The window only
// shows: the report comes from the Qt-free checker.
#include "variants/checker.h"

#include <QString>
#include <QWidget>

#include <functional>

class QPushButton;
class QTextBrowser;

namespace krivel {

class Dialogs;
class PagePrinter;

class CheckReportWindow : public QWidget {
    Q_OBJECT
public:
    CheckReportWindow(Dialogs& dialogs, PagePrinter& printer, QWidget* parent = nullptr);

    void setReport(const CheckReport& report, double tolerancePercent, char separator);

    QString plainText() const;
    // Writes the report as PDF, or its summary table as CSV; false (told in
    // the program's message) when the file cannot be written.
    bool savePdf(const QString& path);
    bool saveCsv(const QString& path);
    void print();

    // Tests: the save dialogs' answer (empty: cancelled) instead of the dialog.
    using Chooser = std::function<QString(const QString& suggested)>;
    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }

private:
    QString chosen(const QString& title, const QString& name, const QString& filter,
                   const QString& suffix);

    Dialogs& m_dialogs;
    PagePrinter& m_printer;
    Chooser m_chooser;
    CheckReport m_report;
    char m_separator = '.';
    QTextBrowser* m_browser = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_savePdf = nullptr;
    QPushButton* m_saveCsv = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace krivel
