#include "draw/ui.h"

#include "draw/drawtarget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace krivel {

double logicalDpi()
{
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const double dpi = s->logicalDotsPerInch();
        if (dpi > 0)
            return dpi;
    }
    return 96.0;
}

int twipsToPx(double twips) { return static_cast<int>(std::lround(twips * logicalDpi() / kTwipsPerInch)); }

QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

void placeTwips(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

void moveTwips(QWidget* w, double left, double top)
{
    w->move(twipsToPx(left), twipsToPx(top));
    w->adjustSize();
}

void setClientTwips(QWidget* window, double width, double height)
{
    window->setFixedSize(twipsToPx(width), twipsToPx(height));
}

namespace {
QFont face(const char* family, const char* fallback, double points, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setFamilies({QString::fromLatin1(family), QString::fromLatin1(fallback)});
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
} // namespace

QFont sansFont(double points, bool bold)
{
    return face("Liberation Sans", "DejaVu Sans", points, bold);
}
QFont serifFont(double points, bool bold)
{
    return face("Liberation Serif", "DejaVu Serif", points, bold);
}
QFont monoFont(double points, bool bold)
{
    return face("Liberation Mono", "DejaVu Sans Mono", points, bold);
}

} // namespace krivel
