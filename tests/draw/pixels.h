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

} // namespace krivel::test
