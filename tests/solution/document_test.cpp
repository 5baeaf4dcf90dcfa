// SPDX-License-Identifier: GPL-3.0-or-later
// The document's formula markup and the picture's replay.
#include "solution/document.h"
#include "solution/picture.h"
#include "support/recordingtarget.h"

#include <gtest/gtest.h>

namespace krivel {
namespace {

TEST(Document, MarkupSplitsSubAndSuperscripts)
{
    using K = TextRun::Kind;
    // The marker and its braces are consumed, so "_{A}" leaves just "A", and the text after the
    // closing brace is Plain again with its leading space kept.
    EXPECT_EQ(markup("ΣM_{A} = 0"),
              (RichText{{K::Plain, "ΣM"}, {K::Sub, "A"}, {K::Plain, " = 0"}}));
    EXPECT_EQ(markup("z^{2}"), (RichText{{K::Plain, "z"}, {K::Sup, "2"}}));
    // An underscore without a brace is text; an unclosed brace runs to the end.
    EXPECT_EQ(markup("a_b"), (RichText{{K::Plain, "a_b"}}));
    EXPECT_EQ(markup("x_{12"), (RichText{{K::Plain, "x"}, {K::Sub, "12"}}));
    // The bars are ordinary characters, and plain() joins the runs' texts with nothing to mark the
    // subscript.
    EXPECT_EQ(plain(markup("|M|_{max} = 2")), "|M|max = 2");
}

// The expected record comes from making the same calls straight on a target, so a call added or
// changed in one block must be matched in the other, at the same place.
TEST(Document, PictureReplaysEveryOperationInOrder)
{
    Picture pic;
    pic.setDrawWidth(2);
    pic.line(1, 2, 3, 4);
    pic.setForeColor(kRed);
    pic.circle(5, 6, 7);
    pic.text(Slot::Label4, 8, 9, "fi= -77гр.");
    pic.setSlotColor(Slot::Label5, kRed);
    pic.setFontSize(18);
    pic.setFontBold(true);
    RecordingTarget direct, replayed;
    direct.setDrawWidth(2);
    direct.line(1, 2, 3, 4);
    direct.setForeColor(kRed);
    direct.circle(5, 6, 7);
    direct.text(Slot::Label4, 8, 9, "fi= -77гр.");
    direct.setSlotColor(Slot::Label5, kRed);
    direct.setFontSize(18);
    direct.setFontBold(true);
    pic.replay(replayed);
    EXPECT_EQ(replayed.strs(), direct.strs());
}

} // namespace
} // namespace krivel
