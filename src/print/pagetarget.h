// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer page: a DrawTarget painting on a set-up QPrinter.
//
// Page coordinates are twips from the top-left corner of the printable area:
// device x = twips * resolution / 1440. DrawWidth is in printer pixels taken
// at a nominal 600 dpi (width w is w/600 inch at any resolution), so the sheet
// looks the same on every printer. ForeColor colours lines and texts. Text is
// printed with its top-left corner at (CurrentX, CurrentY) in the current
// FontSize (points) and FontBold; a text with "\r\n" is printed as lines that
// each start at the same CurrentX, one line height apart. textWidth() measures
// a line in the current font; setClip() keeps what follows inside a rectangle
// of twips until clearClip().
//
// Outcomes of finish(): Printed when the job was handed to the scheduler;
// SavedToFile(path) when the page is a PDF written because there was no
// printer; Failed(reason in Russian) when the printer refused the job.
#include "print/printing.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace krivel {

// The page of the PDF files this program writes itself (no printer, or a
// path given for tests): A4 portrait, this margin on every side.
constexpr double kPdfMarginPoints = 18; // a quarter inch, as on most printers
// The print font until FontSize / FontBold change it: 10 pt, the size the beam
// page prints its labels in, so that a section label at its place clears the
// axis below it.
constexpr double kPageDefaultFontPoints = 10;

class PageTarget : public PrintPage {
public:
    // `printer` is set up; `savedTo` non-empty says the page is a PDF file
    // written because there is no printer (finish() then reports SavedToFile).
    // `queueRefusal`, when given, is asked after a page went to a real printer
    // what its queue answered (empty: taken). Begins painting; check active()
    // before drawing.
    PageTarget(std::unique_ptr<QPrinter> printer, QString savedTo,
               std::function<QString()> queueRefusal = {});
    ~PageTarget() override;

    bool active() const { return m_painter.isActive(); }
    void line(float x1, float y1, float x2, float y2) override;
    void circle(float cx, float cy, float r) override;
    void setDrawWidth(int16_t width) override;
    void setForeColor(Color color) override;
    void text(Slot slot, float left, float top, const std::string& text) override;
    void setSlotColor(Slot, Color) override { }
    void setFontSize(float points) override;
    void setFontBold(bool bold) override;
    double textWidth(const std::string& text) const override;
    double printableWidth() const override;
    void setClip(float left, float top, float right, float bottom) override;
    void clearClip() override;

    PrintOutcome finish() override;

    // For what paints with Qt itself (a text document): the page's painter
    // and printer while active(), and a fresh sheet of paper on the same
    // printout. Coordinates are the printer's device pixels from the
    // printable area's corner.
    QPainter& painter() { return m_painter; }
    QPrinter& printer() { return *m_printer; }
    bool newPage();

private:
    QPointF toDevice(double x, double y) const;
    void applyPen();

    std::unique_ptr<QPrinter> m_printer;
    QString m_savedTo;
    std::function<QString()> m_queueRefusal;
    QPainter m_painter;
    double m_perTwip = 1;
    int16_t m_width = 1;
    Color m_color = kBlack;
    QFont m_font;
    bool m_finished = false;
};

} // namespace krivel
