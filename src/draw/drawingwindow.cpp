// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/drawingwindow.h"

#include "basic/qtext.h"
#include "draw/controls.h"
#include "draw/ui.h"
#include "draw/windowtexts.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

#include <vector>

namespace krivel {

namespace {
constexpr double kClientTwips = 8580;
// The sheet grows to take in what lies beyond the client area, up to twice
// its width and height (a line drawn farther is cut there).
constexpr double kLargestSheetTwips = 2 * kClientTwips;
// The least the student can make the window.
constexpr int kSmallestSide = 120;
constexpr int kFramedAfterMs = 300;
// A result label before its first text: at its design place, 45 x 195 twips.
constexpr double kEmptyLabelWidth = 45;
constexpr double kEmptyLabelHeight = 195;

QColor qcolor(Color c) { return QColor(colorRed(c), colorGreen(c), colorBlue(c)); }

QImage blankImage(QSize logical, qreal dpr)
{
    QImage image(logical * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    return image;
}
} // namespace

const WindowForm& DrawingWindow::controlTable()
{
    static const std::vector<ControlRow> rows = [] {
        const LabelSlots design;
        std::vector<ControlRow> r;
        for (int i = 0; i < kSlotCount; ++i) {
            const Slot s = static_cast<Slot>(i);
            r.push_back({slotName(s),
                         ControlKind::Label,
                         nullptr,
                         {design[s].left, design[s].top, kEmptyLabelWidth, kEmptyLabelHeight}});
        }
        return r;
    }();
    static const WindowForm form{"Form3",      kBeamSheetCaption, kClientTwips,
                                 kClientTwips, rows.data(),       rows.size()};
    return form;
}

DrawingWindow::DrawingWindow(QWidget* parent)
    : QWidget(parent), m_pxPerTwip(logicalDpi() / kTwipsPerInch)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    createControls();
    m_sheet = size();
    m_image = blankImage(m_sheet, devicePixelRatioF());
    m_hbar = new QScrollBar(Qt::Horizontal, this);
    m_vbar = new QScrollBar(Qt::Vertical, this);
    m_hbar->setAccessibleName(QStringLiteral("Прокрутка листа по горизонтали"));
    m_vbar->setAccessibleName(QStringLiteral("Прокрутка листа по вертикали"));
    for (QScrollBar* bar : {m_hbar, m_vbar}) {
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            for (int i = 0; i < kSlotCount; ++i)
                placeLabel(i);
            update();
        });
    }
    setMinimumSize(kSmallestSide, kSmallestSide);
    layoutBars(); // the window fits itself to the screen when a sheet shows it
}

void DrawingWindow::createControls()
{
    const WindowForm& form = controlTable();
    applyWindowForm(this, form, Sizing::Resizable);
    const ControlSet controls(this, form);
    // The table's rows are the slots, in slot order.
    for (int i = 0; i < kSlotCount; ++i) {
        m_labels[i] = controls.at<QLabel>(i);
        m_labels[i]->setAttribute(Qt::WA_TranslucentBackground);
    }
}

DrawingWindow::~DrawingWindow() = default;

QPointF DrawingWindow::toPx(double x, double y) const
{
    return QPointF(x * m_pxPerTwip, y * m_pxPerTwip);
}

QPen DrawingWindow::pen() const
{
    // Width in logical pixels (not cosmetic), so the device pixel ratio scales it.
    QPen pen(qcolor(m_color));
    pen.setWidth(m_width);
    return pen;
}

void DrawingWindow::line(float x1, float y1, float x2, float y2)
{
    if (m_pending.empty())
        update(); // one repaint request per batch, not per line
    m_pending.emplace_back(x1 * m_pxPerTwip, y1 * m_pxPerTwip, x2 * m_pxPerTwip, y2 * m_pxPerTwip);
}

void DrawingWindow::flush()
{
    if (m_pending.empty())
        return;
    qreal right = 0, bottom = 0;
    for (const QLineF& l : m_pending) {
        right = std::max({right, l.x1(), l.x2()});
        bottom = std::max({bottom, l.y1(), l.y2()});
    }
    growSheet(QSize(int(right) + 2, int(bottom) + 2));
    QPainter p(&m_image);
    p.setPen(pen());
    p.drawLines(m_pending.data(), static_cast<int>(m_pending.size()));
    m_pending.clear(); // keeps its capacity for the next batch
}

void DrawingWindow::circle(float cx, float cy, float r)
{
    flush();
    const double rp = r * m_pxPerTwip;
    const QPointF c = toPx(cx, cy);
    growSheet(QSize(int(c.x() + rp) + 2, int(c.y() + rp) + 2));
    QPainter p(&m_image);
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rp, rp);
    update();
}

void DrawingWindow::setDrawWidth(int16_t width)
{
    if (width != m_width)
        flush();
    m_width = width;
}

void DrawingWindow::setForeColor(Color color)
{
    if (color != m_color)
        flush();
    m_color = color;
}

void DrawingWindow::text(Slot slot, float left, float top, const std::string& text)
{
    LabelSlot& s = m_slots[slot];
    s.left = left;
    s.top = top;
    s.caption = text;
    QLabel* l = label(slot);
    QString shown = toQ(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    l->setText(shown);
    moveTwips(l, left, top); // moves and sizes the label to its text
    placeLabel(static_cast<int>(slot));
    growToLabels();
}

void DrawingWindow::setSlotColor(Slot slot, Color color)
{
    m_slots[slot].color = color;
    QLabel* l = label(slot);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, qcolor(color));
    l->setPalette(pal);
}

void DrawingWindow::showSheet()
{
    // Opened beside the task window that draws on it, within the screen.
    if (!isVisible()) {
        fitScreen();
        QWidget* task = QApplication::activeWindow();
        placeBeside(this, task != this ? task : nullptr);
    }
    show();
    fitScreen();
    // The window manager frames and places it a moment later, and may nudge
    // it: once framed, it is brought back within the screen if need be.
    QTimer::singleShot(kFramedAfterMs, this, [this] { fitScreen(); });
    raise();
    activateWindow();
}

void DrawingWindow::clearDrawing()
{
    m_pending.clear();
    m_image.fill(Qt::white);
    update();
}

void DrawingWindow::growSheet(QSize px)
{
    const int largest = twipsToPx(kLargestSheetTwips);
    const QSize grown = m_sheet.expandedTo(px).boundedTo(QSize(largest, largest));
    if (grown == m_sheet)
        return;
    QImage image = blankImage(grown, m_image.devicePixelRatio());
    QPainter p(&image);
    p.drawImage(0, 0, m_image);
    p.end();
    m_image = image;
    m_sheet = grown;
    layoutBars();
}

void DrawingWindow::growToLabels()
{
    QSize need;
    for (int i = 0; i < kSlotCount; ++i) {
        const LabelSlot& s = m_slots[static_cast<Slot>(i)];
        const QSize label = m_labels[i]->size();
        need = need.expandedTo(
                QSize(twipsToPx(s.left) + label.width(), twipsToPx(s.top) + label.height()));
    }
    growSheet(need);
}

QPoint DrawingWindow::scrolled() const
{
    return QPoint(m_hbar ? m_hbar->value() : 0, m_vbar ? m_vbar->value() : 0);
}

void DrawingWindow::placeLabel(int slot)
{
    const LabelSlot& s = m_slots[static_cast<Slot>(slot)];
    m_labels[slot]->move(QPoint(twipsToPx(s.left), twipsToPx(s.top)) - scrolled() +
                         QPoint(0, m_top));
}

void DrawingWindow::layoutBars()
{
    if (!m_hbar)
        return;
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Each bar takes room from the view, which may call for the other.
    const int height = this->height() - m_top; // below the «Лист» bar, if any
    bool wide = m_sheet.width() > width();
    bool tall = m_sheet.height() > height - (wide ? extent : 0);
    wide = m_sheet.width() > width() - (tall ? extent : 0);
    const int viewW = width() - (tall ? extent : 0);
    const int viewH = height - (wide ? extent : 0);
    m_view = QSize(viewW, viewH);
    m_hbar->setGeometry(0, m_top + viewH, viewW, extent);
    m_vbar->setGeometry(viewW, m_top, extent, viewH);
    m_hbar->setRange(0, wide ? m_sheet.width() - viewW : 0);
    m_vbar->setRange(0, tall ? m_sheet.height() - viewH : 0);
    m_hbar->setPageStep(std::max(1, viewW));
    m_vbar->setPageStep(std::max(1, viewH));
    m_hbar->setSingleStep(twipsToPx(240));
    m_vbar->setSingleStep(twipsToPx(240));
    m_hbar->setVisible(wide);
    m_vbar->setVisible(tall);
    m_hbar->raise();
    m_vbar->raise();
}

void DrawingWindow::fitScreen()
{
    const QScreen* s = screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    // Not framed yet: the frame will be like the other windows' (the active one's).
    const QWidget* framed = this;
    if (frameGeometry() == geometry() && QApplication::activeWindow())
        framed = QApplication::activeWindow();
    const QRect outer = framed->frameGeometry(), inner = framed->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QSize room = area.size().shrunkBy(frame);
    if (width() > room.width() || height() > room.height())
        resize(size().boundedTo(room));
    if (isVisible())
        placeBeside(this, nullptr); // moved inside the available area if need be
}

void DrawingWindow::resizeEvent(QResizeEvent*)
{
    if (m_topBar)
        m_topBar->setGeometry(0, 0, width(), m_top);
    layoutBars();
    for (int i = 0; i < kSlotCount; ++i)
        placeLabel(i);
}

void DrawingWindow::wheelEvent(QWheelEvent* event)
{
    QScrollBar* bar =
            (event->modifiers() & Qt::ShiftModifier) || !m_vbar->isVisible() ? m_hbar : m_vbar;
    if (!bar->isVisible()) {
        event->ignore();
        return;
    }
    const int steps = event->angleDelta().y() / 120;
    bar->setValue(bar->value() - steps * bar->singleStep());
    event->accept();
}

QImage DrawingWindow::image()
{
    flush();
    return m_image;
}

void DrawingWindow::matchScreen()
{
    const qreal dpr = devicePixelRatioF();
    if (qFuzzyCompare(m_image.devicePixelRatio(), dpr))
        return;
    // Moved to a screen of another pixel ratio: keep the drawing, rescaled.
    flush();
    QImage image = blankImage(m_sheet, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(m_sheet)), m_image);
    p.end();
    m_image = image;
}

void DrawingWindow::paintEvent(QPaintEvent*)
{
    matchScreen();
    flush();
    QPainter p(this);
    const QPoint at = QPoint(0, m_top) - scrolled();
    p.drawImage(at, m_image);
    // Beyond the sheet (a window larger than it): blank paper.
    const QRegion beyond = QRegion(rect().adjusted(0, m_top, 0, 0)) - QRegion(QRect(at, m_sheet));
    for (const QRect& r : beyond)
        p.fillRect(r, Qt::white);
}

void DrawingWindow::setTopBar(QWidget* bar)
{
    const int h = bar->sizeHint().height();
    bar->setParent(this);
    m_topBar = bar;
    const int grow = h - m_top;
    m_top = h;
    setContentsMargins(0, m_top, 0, 0); // the client area is the contents rect
    setMinimumSize(minimumWidth(), minimumHeight() + grow);
    resize(width(), height() + grow);
    bar->setGeometry(0, 0, width(), h);
    bar->show();
    layoutBars();
    for (int i = 0; i < kSlotCount; ++i)
        placeLabel(i);
    update();
}

QImage DrawingWindow::sheetPixels()
{
    flush();
    return grab(QRect(QPoint(0, m_top), m_view)).toImage();
}

} // namespace krivel
