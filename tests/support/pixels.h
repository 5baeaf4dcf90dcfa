// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel probes shared by the window and page tests: whether ink of a kind
// lies near a point of a rendered image.
#include <QColor>
#include <QImage>
#include <QPoint>

namespace krivel::test {

// Whether any pixel within `r` device pixels of p satisfies `test`.
template <typename F>
bool anyNear(const QImage& image, QPoint p, int r, F test)
{
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const QPoint q(p.x() + dx, p.y() + dy);
            if (image.rect().contains(q) && test(image.pixelColor(q)))
                return true;
        }
    return false;
}

inline bool isRed(const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }

// The drawing window's backing image, on its pure white background.
namespace screen {
inline bool isInk(const QColor& c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; }
inline bool isNotWhite(const QColor& c) { return c != QColor(Qt::white); }
} // namespace screen

// A page rendered from its PDF: ink is below mid-grey, paper anything near
// white.
namespace page {
inline bool isInk(const QColor& c) { return c.red() < 128 && c.green() < 128 && c.blue() < 128; }
inline bool isNotWhite(const QColor& c)
{
    return c.red() < 250 || c.green() < 250 || c.blue() < 250;
}
} // namespace page

} // namespace krivel::test
