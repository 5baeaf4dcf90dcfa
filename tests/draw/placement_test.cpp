// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window that may be made smaller opens (draw/placement.h): beside
// its anchor, cut to the free room, never larger than it asked for and
// always within the area.
#include "draw/placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace krivel {
namespace {

bool within(const Rect& r, const Rect& area)
{
    return r.left >= area.left && r.top >= area.top && r.right() <= area.right() &&
            r.bottom() <= area.bottom();
}

TEST(PlacementCut, BesideTheAnchorCutToTheRoomThere)
{
    struct Case {
        const char* name;
        Rect area, anchor;
        std::vector<Rect> others;
        int width, height;
        MinSize least;
        Rect expected;
        bool clearOfTheAnchor;
    };
    const Case cases[] = {
            // «Решение» (760 x 820) by a sheet at the right of a 1024 x 768
            // screen: left of the sheet, as wide as the room, the screen's height.
            {"left_of_the_sheet_as_wide_as_the_room",
             {0, 0, 1024, 768},
             {500, 0, 524, 600},
             {},
             760,
             820,
             {360, 240},
             {0, 0, 500, 768},
             true},
            // The help (900 x 640) by a box in the middle of 1024 x 768: below
            // it, cut to the room, as the largest clear spot keeps half the help.
            {"help_below_a_box_in_the_middle",
             {0, 0, 1024, 768},
             {362, 324, 300, 120},
             {},
             900,
             640,
             {360, 240},
             {124, 444, 900, 324},
             true},
            // The only clear spot keeps less than half the window: the largest
            // spot that leaves the anchor free, over another window.
            {"over_another_window_rather_than_too_small",
             {0, 0, 1280, 1024},
             {0, 0, 500, 450},
             {{500, 0, 600, 700}},
             760,
             820,
             {360, 240},
             {500, 0, 760, 820},
             true},
            // The full size fits beside: nothing is cut.
            {"full_size_when_there_is_room",
             {0, 0, 1920, 1080},
             {0, 0, 500, 450},
             {},
             760,
             820,
             {360, 240},
             {500, 0, 760, 820},
             true},
            // No room for even the least beside: the area itself, over the anchor.
            {"no_room_at_all",
             {0, 0, 512, 384},
             {0, 0, 512, 384},
             {},
             760,
             820,
             {360, 240},
             {0, 0, 512, 384},
             false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect r = besideOf(c.anchor, c.width, c.height, c.others, c.area, c.least);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
        EXPECT_TRUE(within(r, c.area));
        EXPECT_LE(r.width, c.width);
        EXPECT_LE(r.height, c.height);
        EXPECT_EQ(overlap(r, c.anchor) == 0, c.clearOfTheAnchor);
    }
}

// Without a least size smaller than the window, nothing is cut: the result
// is the one of the plain placement.
TEST(PlacementCut, AWindowThatMayNotShrinkIsPlacedAsBefore)
{
    const Rect area{0, 0, 1280, 1024};
    const Rect anchor{0, 0, 500, 1024};
    const std::vector<Rect> others{{500, 0, 580, 600}};
    const Rect plain = besideOf(anchor, 570, 470, others, area);
    const Rect full = besideOf(anchor, 570, 470, others, area, MinSize{570, 470});
    EXPECT_EQ(full.left, plain.left);
    EXPECT_EQ(full.top, plain.top);
    EXPECT_EQ(full.width, plain.width);
    EXPECT_EQ(full.height, plain.height);
}

} // namespace
} // namespace krivel
