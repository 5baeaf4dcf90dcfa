// SPDX-License-Identifier: GPL-3.0-or-later
// The room the solution's pictures keep for a text holds the text as the
// window draws it (the labels the sheets and diagrams write: digits, units,
// short words): the application's font, 15 twips a pixel.
#include "solution/picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <gtest/gtest.h>

namespace krivel {
namespace {

TEST(PictureTextBox, HoldsTheTextInTheApplicationsFont)
{
    const QFontMetricsF metrics{QFont()};
    for (const char* text :
         {"42.33333 q·L³", "130,2083 q·L⁴ вниз", "EIθ", "My= 32767000H*м", "fi= -89гр.",
          "A  1.234568E+07Па", "99.9999996185303H", "8437500 q·L⁴ вверх"}) {
        SCOPED_TRACE(text);
        PictureOp op;
        op.kind = PictureOp::Kind::Text;
        op.text = text;
        const TextBox box = textBox(op);
        const QRectF shown = metrics.boundingRect(QString::fromUtf8(text));
        EXPECT_LE(metrics.horizontalAdvance(QString::fromUtf8(text)) * 15, box.right - box.left);
        EXPECT_LE(shown.width() * 15, box.right - box.left);
        EXPECT_LE(metrics.height() * 15, box.bottom - box.top);
    }
}

} // namespace
} // namespace krivel
