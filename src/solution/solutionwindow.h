// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SolutionWindow «Решение»: the worked solution of the last sheet as rich
// text. Above it optional fields, empty at first: q (кН/м), L (м) and [σ]
// (МПа), and for the beam's deflections E (ГПа), I (см⁴) and n of l/n; the
// solution follows them as they are typed, and a text that is no number, or
// a negative one, is refused with the program's message and cleared. The sheet
// is solved once when it comes; what is typed only writes the document again.
// Below it «Печать» (the print road of the sheets: the default printer under
// «Печать…» with its time limit, or a dated PDF in the documents folder when
// there is none or it does not answer, with the program's message; the run
// goes on; Ctrl+P), «Сохранить PDF…» (Ctrl+S: written whole or not at all,
// titled with the task and the date) and «Закрыть» (Esc).
//
// The window only shows: the document comes from the Qt-free solution core.
#include "shell/dialogs.h"
#include "solution/builtsheet.h"

#include <QTextDocument>
#include <QWidget>

#include <optional>

class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace krivel {

class PagePrinter;

extern const char* const kSolutionCaption; // "Решение"
extern const char* const kBadValueMessage; // "Введите корректное значение !"

class SolutionWindow : public QWidget {
    Q_OBJECT
public:
    SolutionWindow(Dialogs& dialogs, PagePrinter& printer, QWidget* parent = nullptr);

    // The sheet whose solution is shown; the fields keep what was typed.
    void setSheet(const BuiltSheet& sheet);
    bool hasSheet() const { return m_sheet.has_value(); }
    const BuiltSheet& sheet() const { return *m_sheet; }

    QLineEdit* qField() const { return m_q; }
    QLineEdit* lengthField() const { return m_length; }
    QLineEdit* sigmaField() const { return m_sigma; }
    QLineEdit* modulusField() const { return m_E; }
    QLineEdit* inertiaField() const { return m_I; }
    QLineEdit* limitField() const { return m_n; }
    QTextBrowser* browser() const { return m_browser; }
    QString plainText() const;

    // Writes the solution to a PDF file; false (and a message) when it cannot,
    // the old file untouched.
    bool savePdf(const QString& path);
    // The PDF file's title: the solution's title (the task) and today's date.
    QString pdfTitle() const;
    // Prints the solution through the print road (printPage).
    void print();
    // Tests: prints on this printer instead of the program's.
    void setPrinter(PagePrinter& printer) { m_printer = &printer; }
    // Tests: how many times the window solved its sheet.
    int solveCount() const { return m_solves; }

private slots:
    void fieldEdited();
    void askSavePdf();

private:
    std::optional<double> read(QLineEdit* field) const;
    void refresh();
    char separator() const;

    Dialogs& m_dialogs;
    std::optional<BuiltSheet> m_sheet;
    std::optional<SolvedSheet> m_solved;
    QString m_title;
    int m_solves = 0;
    PagePrinter* m_printer;
    QLineEdit* m_q;
    QLineEdit* m_length;
    QLineEdit* m_sigma;
    QLineEdit* m_E;
    QLineEdit* m_I;
    QLineEdit* m_n;
    QTextBrowser* m_browser;
    QPushButton* m_print;
    QPushButton* m_save;
    QPushButton* m_close;
};

} // namespace krivel
