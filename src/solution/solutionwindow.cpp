// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/solutionwindow.h"

#include "basic/parse.h"
#include "basic/qtext.h"
#include "draw/controls.h"
#include "draw/latinkeys.h"
#include "draw/textcatalogue.h"
#include "draw/ui.h"
#include "print/documentprint.h"
#include "print/pageprinter.h"
#include "print/savedfile.h"
#include "print/savemessages.h"
#include "solution/documentview.h"
#include "solution/solutionmessages.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace krivel {

// Shows the solution of one sheet and rewrites it as the optional fields change. setSheet stores
// the sheet, solves it and enables the fields its task uses; refresh then reads the fields and
// fills the browser's document from the stored result. An edit is checked in fieldEdited first and
// then takes the same refresh. Printing and PDF saving work on the browser's document, so they
// give what the window shows at that moment.
const char* const kSolutionCaption = text(TextId::SolutionCaption);

namespace {
QString ru(const char* text) { return QString::fromUtf8(text); }
} // namespace

// Both references are kept for the window's whole life, so the dialogs and the printer must
// outlive it. The printer is held as a pointer so that setPrinter can exchange it.
SolutionWindow::SolutionWindow(Dialogs& dialogs, PagePrinter& printer, QWidget* parent)
    : QWidget(parent, Qt::Window), m_dialogs(dialogs), m_printer(&printer)
{
    setObjectName(QStringLiteral("FormSolution"));
    setWindowTitle(ru(kSolutionCaption));
    // 760 x 820 where the screen has room; smaller on a small screen or at a
    // large scale (the text scrolls), and the student may resize it.
    setMinimumSize(360, 240);
    resize(fittedSize(this, QSize(760, 820)));

    auto* fields = new QFormLayout;
    auto* deflection = new QFormLayout;
    const auto field = [&](QFormLayout* into, const char* name, const char* caption) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaximumWidth(160);
        into->addRow(ru(caption), e);
        e->setAccessibleName(krivel::accessibleName(ru(caption)));
        // textEdited is sent for the user's typing only, not for changes made by code, so the
        // clear() in fieldEdited does not call the slot again.
        connect(e, &QLineEdit::textEdited, this, &SolutionWindow::fieldEdited);
        return e;
    };
    m_q = field(fields, "fieldQ", "&q, кН/м:");
    m_length = field(fields, "fieldL", "&L, м:");
    m_sigma = field(fields, "fieldSigma", "[&σ], МПа:");
    m_E = field(deflection, "fieldE", "&E, ГПа:");
    m_I = field(deflection, "fieldI", "&I, см⁴:");
    m_n = field(deflection, "fieldN", "&n (прогиб ≤ l/n):");
    // Only a grey hint: a field left empty is still read as not given.
    m_E->setPlaceholderText(QStringLiteral("200"));
    m_n->setPlaceholderText(QStringLiteral("200"));
    auto* hint = new QLabel(ru("Необязательно: значения в кН и кН·м, подбор сечения и прогибы "
                               "(балка) или проверка прочности (сечение)."),
                            this);
    hint->setWordWrap(true);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("solutionText"));
    // A click on a link must not make the browser load another page in place of the solution.
    m_browser->setOpenLinks(false);
    m_browser->setAccessibleName(ru(kSolutionCaption));

    m_print = new QPushButton(ru("&Печать"), this);
    m_print->setObjectName(QStringLiteral("print"));
    m_save = new QPushButton(ru("&Сохранить PDF…"), this);
    m_save->setObjectName(QStringLiteral("savePdf"));
    m_close = new QPushButton(ru("За&крыть"), this); // З would take Alt+P from «Печать»
    m_close->setObjectName(QStringLiteral("close"));
    for (QPushButton* b : {m_print, m_save, m_close}) {
        b->setAccessibleName(krivel::accessibleName(b->text()));
        addLatinMnemonic(this, b);
    }
    connect(m_print, &QPushButton::clicked, this, &SolutionWindow::print);
    connect(m_save, &QPushButton::clicked, this, &SolutionWindow::askSavePdf);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Closing hides the window without destroying it, so the fields and the solved sheet are still
    // there when it is shown again.
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    auto* printKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    connect(printKey, &QShortcut::activated, this, &SolutionWindow::print);
    auto* saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(saveKey, &QShortcut::activated, this, &SolutionWindow::askSavePdf);
    m_print->setToolTip(QStringLiteral("Ctrl+P"));
    m_save->setToolTip(QStringLiteral("Ctrl+S"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(m_save);
    buttons->addWidget(m_close);

    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addLayout(deflection);
    // The hint takes the width left over by the two columns of fields and wraps within it.
    top->addWidget(hint, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_browser, 1);
    layout->addLayout(buttons);
    // Each call links one pair, so every call starts with the widget that ended the one before:
    // the fields first, then the text, then the buttons.
    setTabOrder(m_q, m_length);
    setTabOrder(m_length, m_sigma);
    setTabOrder(m_sigma, m_E);
    setTabOrder(m_E, m_I);
    setTabOrder(m_I, m_n);
    setTabOrder(m_n, m_browser);
    setTabOrder(m_browser, m_print);
    setTabOrder(m_print, m_save);
    setTabOrder(m_save, m_close);
}

// The decimal separator of the current sheet, which each task keeps in its own place; a point
// while there is no sheet. Typed numbers are parsed with it, so the fields follow the notation of
// the sheet.
char SolutionWindow::separator() const
{
    if (!m_sheet)
        return '.';
    if (m_sheet->task == BuiltSheet::Task::Composite ||
        m_sheet->task == BuiltSheet::Task::Indeterminate)
        return m_sheet->separator;
    return m_sheet->task == BuiltSheet::Task::Beam ? m_sheet->beam.separator
                                                   : m_sheet->section.decimalSeparator;
}

// The order matters: refresh needs the solved sheet, and read needs both the new sheet's separator
// and the new enabled states, so refresh comes last.
void SolutionWindow::setSheet(const BuiltSheet& sheet)
{
    m_sheet = sheet;
    m_solved = solveSheet(sheet);
    ++m_solves;
    // Both beam tasks take them all; a section needs only [σ].
    const bool beam =
            sheet.task == BuiltSheet::Task::Beam || sheet.task == BuiltSheet::Task::Indeterminate;
    // A disabled field keeps its text but read ignores it, so a value typed for a beam counts
    // again when the next beam comes.
    for (QLineEdit* f : {m_q, m_length, m_E, m_I, m_n})
        f->setEnabled(beam);
    // A composite section's geometry needs none.
    m_sigma->setEnabled(sheet.task != BuiltSheet::Task::Composite);
    refresh();
}

// No value for a disabled or blank field, nor for text that does not parse. The last can happen
// without any typing, when a new sheet brings another separator.
std::optional<double> SolutionWindow::read(QLineEdit* field) const
{
    if (!field->isEnabled() || field->text().trimmed().isEmpty())
        return std::nullopt;
    return parseNumber(fromQ(field->text()), separator());
}

void SolutionWindow::fieldEdited()
{
    // One slot serves all six fields, so the sender tells which one changed. Called other than by
    // a signal it finds no field and only refreshes.
    auto* field = qobject_cast<QLineEdit*>(sender());
    if (field && !field->text().trimmed().isEmpty()) {
        const auto v = parseNumber(fromQ(field->text()), separator());
        // Zero passes this check; only unparsable text and negative values are refused.
        if (!v || *v < 0) {
            m_dialogs.message(kBadValueMessage);
            field->clear(); // an empty field means "not given"
        }
    }
    // Runs after a refusal too, so that the document drops the value that was just cleared.
    refresh();
}

void SolutionWindow::refresh()
{
    // The fields can be typed in before a sheet comes; their values are then picked up by the
    // refresh in setSheet.
    if (!m_solved)
        return;
    SolutionInputs in;
    in.q = read(m_q);
    in.L = read(m_length);
    in.sigma = read(m_sigma);
    in.E = read(m_E);
    in.I = read(m_I);
    in.n = read(m_n);
    // Must be read before the document is refilled, since filling it moves the view.
    const int scrolled = m_browser->verticalScrollBar()->value(); // typing keeps the place
    const SolutionDocument doc = solutionDocument(*m_solved, in);
    m_title = toQ(doc.title);
    fillTextDocument(*m_browser->document(), doc);
    m_browser->moveCursor(QTextCursor::Start); // not the end the new text left it at
    // Comes after moveCursor, which scrolls to the cursor and would undo it. If the new text is
    // shorter, the scroll bar limits the value to its own range.
    m_browser->verticalScrollBar()->setValue(scrolled);
}

QString SolutionWindow::plainText() const { return m_browser->document()->toPlainText(); }

// The task's title dates from the last refresh, the date from the moment of the call.
QString SolutionWindow::pdfTitle() const
{
    return m_title + QStringLiteral(", ") +
            QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

bool SolutionWindow::savePdf(const QString& path)
{
    std::string whyNot;
    if (writeDocumentPdf(*m_browser->document(), path, pdfTitle(), whyNot))
        return true;
    // The message is shown here, so callers need not report the failure again.
    m_dialogs.message(kFileNotSavedMessage + notSavedDetail(path, whyNot));
    return false;
}

void SolutionWindow::askSavePdf()
{
    const QString folder = fallbackPdfFolder();
    // The time down to the second keeps the names suggested for successive saves apart.
    const QString name = QStringLiteral("krivel-решение-%1.pdf")
                                 .arg(QDateTime::currentDateTime().toString(
                                         QStringLiteral("yyyy-MM-dd-HHmmss")));
    QFileDialog dialog(this, ru("Сохранить решение"), QDir(folder).filePath(name),
                       ru("Документ PDF (*.pdf)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog); // Qt's own, in the program's language
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Cancelling leaves without a file and without a message.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    savePdf(dialog.selectedFiles().first());
}

// The printer is looked up at each call, so one set by setPrinter serves from the next print on.
void SolutionWindow::print() { printDocument(*m_printer, m_dialogs, *m_browser->document()); }

} // namespace krivel
