#include "draw/drawingwindow.h"

#include "basic/qtext.h"
#include "draw/controls.h"
#include "draw/ui.h"
#include "draw/windowtexts.h"

#include <QLabel>
#include <QPainter>

#include <vector>

namespace krivel {

namespace {
constexpr double kClientTwips = 8580;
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

const WindowSpec& DrawingWindow::controlTable()
{
    static const std::vector<ControlSpec> rows = [] {
        const LabelSlots design;
        std::vector<ControlSpec> r;
        for (int i = 0; i < kSlotCount; ++i) {
            const Slot s = static_cast<Slot>(i);
            r.push_back({slotName(s),
                         ControlKind::Label,
                         nullptr,
                         {design[s].left, design[s].top, kEmptyLabelWidth, kEmptyLabelHeight}});
        }
        return r;
    }();
    static const WindowSpec spec{"Form3",      kBeamSheetCaption, kClientTwips,
                                 kClientTwips, rows.data(),       rows.size()};
    return spec;
}

DrawingWindow::DrawingWindow(QWidget* parent)
    : QWidget(parent), m_pxPerTwip(logicalDpi() / kTwipsPerInch)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    createControls();
    m_image = blankImage(size(), devicePixelRatioF());
}

void DrawingWindow::createControls()
{
    const WindowSpec& spec = controlTable();
    applyWindowSpec(this, spec);
    const ControlSet controls(this, spec);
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
    if (m_pending.isEmpty())
        update(); // one repaint request per batch, not per line
    m_pending.append(QLineF(toPx(x1, y1), toPx(x2, y2)));
}

void DrawingWindow::flush()
{
    if (m_pending.isEmpty())
        return;
    QPainter p(&m_image);
    p.setPen(pen());
    p.drawLines(m_pending);
    m_pending.clear(); // keeps its capacity for the next batch
}

void DrawingWindow::circle(float cx, float cy, float r)
{
    flush();
    QPainter p(&m_image);
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    const double rp = r * m_pxPerTwip;
    p.drawEllipse(toPx(cx, cy), rp, rp);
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
    show();
    raise();
    activateWindow();
}

void DrawingWindow::clearDrawing()
{
    m_pending.clear();
    m_image.fill(Qt::white);
    update();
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
    QImage image = blankImage(size(), dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(size())), m_image);
    p.end();
    m_image = image;
}

void DrawingWindow::paintEvent(QPaintEvent*)
{
    matchScreen();
    flush();
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

} // namespace krivel
