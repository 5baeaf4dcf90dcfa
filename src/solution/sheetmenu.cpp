// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/sheetmenu.h"

#include "basic/qtext.h"
#include "draw/drawingwindow.h"
#include "draw/latinkeys.h"
#include "draw/paintertarget.h"
#include "draw/svgtarget.h"
#include "draw/textcatalogue.h"
#include "draw/ui.h"
#include "print/pageprinter.h"
#include "print/savedfile.h"
#include "print/savemessages.h"
#include "solution/solutionwindow.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace krivel {

namespace {
// Serves the «Лист» menu from one stored copy of the last sheet. sheetBuilt fills m_sheet and
// enables the entries; until then the handlers return without doing anything. Pictures come by two
// roads: the clipboard and PNG take the window's pixels, while SVG and PDF replay m_sheet through
// redrawSheet onto a vector target. askSavePicture only finds a path and leaves the writing to
// savePicture, which picks the road by the file's suffix. The solution window is made on first
// request and then follows each new sheet.
QString ru(const char* text) { return QString::fromUtf8(text); }

// Side of the square picture in twips, 1440 to the inch: 8580 / 1440 is about 5.96 inches.
constexpr double kSheetTwips = 8580;
// At this resolution one twip is 1200 / 1440 = 0.833 device units, so the sheet is 7150 units
// wide.
constexpr int kPdfDpi = 1200;
} // namespace

SheetMenu::SheetMenu(DrawingWindow& window, Dialogs& dialogs, PagePrinter& printer)
    : QObject(&window), m_drawing(window), m_dialogs(dialogs), m_printer(printer)
{
    m_bar = new QMenuBar;
    m_bar->setObjectName(QStringLiteral("sheetMenuBar"));
    QMenu* menu = m_bar->addMenu(ru(text(TextId::SheetMenu)));
    menu->setObjectName(QStringLiteral("sheetMenu"));
    addLatinMnemonic(&window, m_bar, menu); // Alt+K and Alt+L as well as Alt+Л
    m_solution = menu->addAction(ru(text(TextId::SheetSolution)), this, &SheetMenu::openSolution);
    m_solution->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    m_save = menu->addAction(ru(text(TextId::SheetSavePicture)), this, &SheetMenu::askSavePicture);
    m_save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_copy = menu->addAction(ru(text(TextId::SheetCopyPicture)), this, &SheetMenu::copyPicture);
    m_copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    for (QAction* a : {m_solution, m_save, m_copy}) {
        // No sheet is stored yet; sheetBuilt turns the entries on.
        a->setEnabled(false);
        // The solution window is a separate top-level window with its own Ctrl+S. With this
        // context each window answers the key only while it is the active one.
        a->setShortcutContext(Qt::WindowShortcut);
        window.addAction(a); // the shortcuts work while the menu is closed
    }
    // In the bar and the open menu a Latin letter stands for its Russian one.
    latinMnemonics(*m_bar);
    latinMnemonics(*menu);
    window.setTopBar(m_bar);
}

// The solution window is created without a parent, so Qt's object tree does not delete it. The
// QPointer is null if it was never made or is already gone, and deleting null does nothing.
SheetMenu::~SheetMenu() { delete m_window; }

SolutionWindow* SheetMenu::solutionWindow() const { return m_window; }

void SheetMenu::sheetBuilt(const BuiltSheet& sheet)
{
    // A copy, so that later saves and a later opening of the solution do not depend on the
    // caller's object.
    m_sheet = sheet;
    for (QAction* a : {m_solution, m_save, m_copy})
        a->setEnabled(true);
    // An existing window is updated even while hidden, which is why openSolution hands over the
    // sheet only when it creates the window.
    if (m_window)
        m_window->setSheet(sheet);
}

void SheetMenu::openSolution()
{
    if (!m_sheet)
        return;
    // Closing only hides the window, so the same one comes back with the values typed in its
    // fields.
    if (!m_window) {
        m_window = new SolutionWindow(m_dialogs, m_printer);
        m_window->setSheet(*m_sheet);
    }
    // Placed only when it is about to appear; a window already on screen stays where the user
    // moved it.
    if (!m_window->isVisible())
        placeBeside(m_window, &m_drawing, m_window->minimumSize()); // beside the sheet
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void SheetMenu::copyPicture()
{
    if (!m_sheet)
        return;
    QGuiApplication::clipboard()->setImage(m_drawing.sheetPixels());
}

void SheetMenu::askSavePicture()
{
    if (!m_sheet)
        return;
    // Taken once, so that a change of filter alters only the suffix of the suggested name and not
    // its time.
    const QString stamp =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString start =
            QDir(fallbackPdfFolder()).filePath(QStringLiteral("krivel-%1.png").arg(stamp));
    const QString png = ru("Рисунок PNG (*.png)"), svg = ru("Рисунок SVG (*.svg)"),
                  pdf = ru("Документ PDF (*.pdf)");
    QFileDialog dialog(&m_drawing, ru("Сохранить рисунок"), start,
                       png + QStringLiteral(";;") + svg + QStringLiteral(";;") + pdf);
    dialog.setOption(QFileDialog::DontUseNativeDialog); // Qt's own, in the program's language
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added to a name typed without a suffix, so that savePicture can tell the format from the
    // path.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // Keeps the suffix in step with the chosen filter. The lambda refers to locals declared before
    // the dialog, and the connection ends with the dialog.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const QString suffix = filter == svg ? QStringLiteral("svg")
                : filter == pdf              ? QStringLiteral("pdf")
                                             : QStringLiteral("png");
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(QStringLiteral("krivel-%1.%2").arg(stamp, suffix));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    savePicture(dialog.selectedFiles().first());
}

bool SheetMenu::savePicture(const QString& path)
{
    if (!m_sheet)
        return false;
    // Lower case makes "A.SVG" a vector file too. A suffix other than svg or pdf, or none at all,
    // gives a PNG.
    const QString suffix = QFileInfo(path).suffix().toLower();
    std::string whyNot;
    const bool ok = writeWhole(
            path,
            [&](QIODevice& file) {
                if (suffix == QStringLiteral("svg"))
                    return saveVector(file, false);
                if (suffix == QStringLiteral("pdf"))
                    return saveVector(file, true);
                // Encoded in memory first: Qt's PNG writer loses its buffer
                // when the device fails under it, and the full disk is then
                // the plain write's to report.
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                if (!m_drawing.sheetPixels().save(&buffer, "PNG"))
                    return false;
                // A device may accept fewer bytes than offered, or return -1; both count as
                // failure here.
                return file.write(png) == png.size();
            },
            whyNot);
    if (!ok)
        m_dialogs.message(kFileNotSavedMessage + notSavedDetail(path, whyNot));
    return ok;
}

// Reads m_sheet without a check: savePicture, the only caller, has already made sure that there is
// one.
bool SheetMenu::saveVector(QIODevice& file, bool pdf)
{
    // The label font of the window, so that the texts stand as they do there.
    const QFont font = m_drawing.label(Slot::Label1)->font();
    const auto draw = [&](QPainter& p, double unitsPerTwip) {
        PainterTarget target(p, unitsPerTwip, font);
        redrawSheet(*m_sheet, target);
    };
    if (pdf) {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfDpi);
        // The page is exactly the sheet's square. With the margins at zero below, the painter's
        // origin is the paper's corner and the drawing fills the page.
        writer.setPageSize(
                QPageSize(QSizeF(kSheetTwips / 1440, kSheetTwips / 1440), QPageSize::Inch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(m_drawing.windowTitle());
        QPainter p;
        if (!p.begin(&writer))
            return false;
        draw(p, kPdfDpi / 1440.0);
        // Ending the painter finishes the document, so its result belongs to the success of the
        // save.
        return p.end();
    }
    // The core's SVG of the sheet, the very document the browser shows: twips
    // as its units, the labels where the window puts them.
    SvgTarget target;
    redrawSheet(*m_sheet, target);
    const std::string svg = target.document(kSheetTwips, kSheetTwips);
    // The size is cast to the signed type that write returns, so that an error of -1 compares as a
    // plain mismatch.
    return file.write(svg.data(), qint64(svg.size())) == qint64(svg.size());
}

} // namespace krivel
