// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/imagetarget.h"

#include "draw/controltable.h"
#include "draw/ui.h"

#include <algorithm>

namespace krivel {

// Gives a DrawTarget that paints a chosen rectangle of a sheet, in twips, into a white image. At
// least one pixel each way is kept, as a QPainter can't begin on an empty image.
ImageTarget::ImageTarget(const QRectF& view)
    : m_image(std::max(1, qRound(view.width() / kImageTwipsPerPixel)),
              std::max(1, qRound(view.height() / kImageTwipsPerPixel)), QImage::Format_RGB32)
{
    m_image.fill(Qt::white);
    m_painter.begin(&m_image);
    // The view's top-left corner at the image's.
    m_painter.translate(-view.left() / kImageTwipsPerPixel, -view.top() / kImageTwipsPerPixel);
    m_target = std::make_unique<PainterTarget>(m_painter, 1 / kImageTwipsPerPixel,
                                               sansFont(kFormPoints, false));
}

ImageTarget::~ImageTarget()
{
    // The target draws through m_painter, so it goes before the painter ends.
    m_target.reset();
    if (m_painter.isActive())
        m_painter.end();
}

QImage ImageTarget::take()
{
    // Ends the painting, so all drawing must come before the first call; a later call returns the
    // same image.
    if (m_painter.isActive())
        m_painter.end();
    return m_image;
}

} // namespace krivel
