// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/checkreportwindow.h"

#include "basic/qtext.h"
#include "draw/controls.h"
#include "draw/latinkeys.h"
#include "draw/textcatalogue.h"
#include "draw/ui.h"
#include "print/documentprint.h"
#include "print/pageprinter.h"
#include "print/savedfile.h"
#include "print/savemessages.h"
#include "shell/dialogs.h"
#include "solution/documentview.h"
#include "variants/checkdocument.h"
#include "variants/variantgroup.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace krivel {

namespace {
// Builds a window that shows a check report as rich text and lets the user print it or save it.
// setReport fills the browser's document and keeps the report with its separator; printing and PDF
// work from that document, while the CSV is made anew from the kept report. The save buttons and
// Ctrl+S first ask chosen for a path, where an empty answer means cancelled, and then call savePdf
// or saveCsv. A file that cannot be written is told through the dialogs object and by a false
// result.
QString ru(const char* text) { return QString::fromUtf8(text); }
} // namespace

// Dialogs and printer are kept by reference, so both must outlive the window. Qt::Window makes it
// a window of its own even when it has a parent.
CheckReportWindow::CheckReportWindow(Dialogs& dialogs, PagePrinter& printer, QWidget* parent)
    : QWidget(parent, Qt::Window), m_dialogs(dialogs), m_printer(printer)
{
    setObjectName(QStringLiteral("FormCheck"));
    setWindowTitle(ru(text(TextId::CheckReportCaption)));
    setMinimumSize(360, 240);
    resize(fittedSize(this, QSize(720, 760)));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("reportText"));
    // Otherwise a click on a link would make the browser load its target in place of the report.
    m_browser->setOpenLinks(false);
    m_browser->setAccessibleName(ru(text(TextId::CheckReportCaption)));
    m_print = new QPushButton(ru("&Печать"), this);
    m_print->setObjectName(QStringLiteral("print"));
    m_savePdf = new QPushButton(ru("&Сохранить PDF…"), this);
    m_savePdf->setObjectName(QStringLiteral("savePdf"));
    m_saveCsv = new QPushButton(ru("Сохранить &CSV…"), this);
    m_saveCsv->setObjectName(QStringLiteral("saveCsv"));
    m_close = new QPushButton(ru("За&крыть"), this);
    m_close->setObjectName(QStringLiteral("close"));
    for (QPushButton* b : {m_print, m_savePdf, m_saveCsv, m_close}) {
        // The namespace must be written out: inside the class, plain accessibleName would find
        // QWidget's own method, which takes no argument.
        b->setAccessibleName(krivel::accessibleName(b->text()));
        addLatinMnemonic(this, b);
    }
    connect(m_print, &QPushButton::clicked, this, &CheckReportWindow::print);
    // Held in a variable because the button and Ctrl+S both run it, so the two ways cannot drift
    // apart.
    const auto askPdf = [this] {
        const QString path = chosen(ru("Сохранить итоги проверки"), ru("итоги-проверки.pdf"),
                                    ru("Документ PDF (*.pdf)"), QStringLiteral("pdf"));
        if (!path.isEmpty())
            savePdf(path);
    };
    const auto askCsv = [this] {
        const QString path = chosen(ru("Сохранить итоги проверки"), ru("итоги-проверки.csv"),
                                    ru("Таблица CSV (*.csv)"), QStringLiteral("csv"));
        if (!path.isEmpty())
            saveCsv(path);
    };
    connect(m_savePdf, &QPushButton::clicked, this, askPdf);
    connect(m_saveCsv, &QPushButton::clicked, this, askCsv);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget, unlike a QDialog, does not close on Esc by itself.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    auto* printKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    connect(printKey, &QShortcut::activated, this, &CheckReportWindow::print);
    auto* saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(saveKey, &QShortcut::activated, this, askPdf);
    m_print->setToolTip(QStringLiteral("Ctrl+P"));
    m_savePdf->setToolTip(QStringLiteral("Ctrl+S"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {m_print, m_savePdf, m_saveCsv, m_close})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives the text all the spare height; the button row keeps its own.
    layout->addWidget(m_browser, 1);
    layout->addLayout(buttons);
    // Each call orders just one pair, so the calls form a chain; a new button has to be linked in
    // here as well as added to the row.
    setTabOrder(m_browser, m_print);
    setTabOrder(m_print, m_savePdf);
    setTabOrder(m_savePdf, m_saveCsv);
    setTabOrder(m_saveCsv, m_close);
}

// The report and separator are copied because the CSV needs the figures, which the rich text no
// longer holds as a table. The tolerance goes only into the text. Until this is called, saveCsv
// would write the table of a default CheckReport.
void CheckReportWindow::setReport(const CheckReport& report, double tolerancePercent,
                                  char separator)
{
    m_report = report;
    m_separator = separator;
    fillTextDocument(*m_browser->document(),
                     checkReportDocument(report, tolerancePercent, separator));
    // Puts the cursor at the beginning, so that a new report is shown from its top.
    m_browser->moveCursor(QTextCursor::Start);
}

QString CheckReportWindow::plainText() const { return m_browser->document()->toPlainText(); }

// Returns an empty string when the user cancels. With a chooser set, its answer is returned as it
// is, and the title, filter and suffix play no part.
QString CheckReportWindow::chosen(const QString& title, const QString& name, const QString& filter,
                                  const QString& suffix)
{
    const QString suggested = QDir(fallbackPdfFolder()).filePath(name);
    if (m_chooser)
        return m_chooser(suggested);
    QFileDialog dialog(this, title, suggested, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog); // Qt's own, in the program's language
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one: "итоги" becomes "итоги.csv" when the suffix
    // is "csv".
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

bool CheckReportWindow::savePdf(const QString& path)
{
    std::string whyNot;
    if (writeDocumentPdf(*m_browser->document(), path, windowTitle(), whyNot))
        return true;
    m_dialogs.message(kFileNotSavedMessage + notSavedDetail(path, whyNot));
    return false;
}

bool CheckReportWindow::saveCsv(const QString& path)
{
    // The field separator follows the decimal one the report was set with: ',' gives ';', anything
    // else gives ','.
    const std::string text = writeCsv(summaryTable(m_report), csvFieldSeparator(m_separator));
    std::string whyNot;
    if (writeWhole(
                path,
                [&text](QIODevice& file) {
                    // QIODevice::write returns the bytes taken, or -1 on error, so a short write
                    // counts as a failure too.
                    return file.write(text.data(), static_cast<qint64>(text.size())) ==
                            static_cast<qint64>(text.size());
                },
                whyNot))
        return true;
    m_dialogs.message(kFileNotSavedMessage + notSavedDetail(path, whyNot));
    return false;
}

void CheckReportWindow::print() { printDocument(m_printer, m_dialogs, *m_browser->document()); }

} // namespace krivel
