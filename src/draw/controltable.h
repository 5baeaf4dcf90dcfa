// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The control table: every window of the program is described by one list of
// rows, each a control with its object name, kind, text, place in twips (in
// its parent, y downwards), font and colour. The windows create their
// controls from it, the window tests check the windows against it, and the
// end-to-end driver reads it to know where to click (krivel-controls prints
// it). Plain data: no Qt here.
#include "draw/colors.h"

#include <cstddef>

namespace krivel {

// The size of the forms' ordinary text, in points.
inline constexpr double kFormPoints = 8.25;

enum class ControlKind { Label, Image, TextBox, Button, CheckBox, ComboBox, HScrollBar, Frame };

enum class FontFace {
    Default, // the font the control inherits (its window's, or the application's)
    Sans,    // MS Sans Serif, Arial
    Serif,   // Times New Roman
    Mono,    // Courier New
};

struct ControlFont {
    FontFace face = FontFace::Default;
    double points = 0;
    bool bold = false;
};
inline constexpr ControlFont kFormFont{FontFace::Sans, kFormPoints, false};
inline constexpr ControlFont kFormBold{FontFace::Sans, kFormPoints, true};

// A place in twips. A width of 0 means the control sizes itself to its text
// (its top-left corner stays at left, top).
struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
    constexpr bool sizedToText() const { return width == 0; }
    constexpr double right() const { return left + width; }
    constexpr double bottom() const { return top + height; }
};

// What a row asks beyond place, font and colour.
enum ControlFlag : unsigned {
    kNoFlags = 0,
    kWrap = 1,        // a label breaks its text into lines at word boundaries
    kTopLeft = 2,     // the text (or picture) sits at the top-left corner
    kHidden = 4,      // made, never shown
    kPlainText = 8,   // the text is shown as it is, never as rich text
    kEditable = 16,   // a combo box also takes a typed text
    kTakesFocus = 32, // reached by Tab and by a click (a scroll bar, a label that answers keys)
};

// The style's own text colour (the row sets none).
inline constexpr Color kStyleColor = -1;

struct ControlRow {
    const char* name;
    ControlKind kind;
    const char* text; // nullptr: none
    TwipsRect rect;
    ControlFont font = {};
    Color color = kStyleColor;
    unsigned flags = kNoFlags;
    const char* parent = nullptr; // the row this one stands in; nullptr: the window
    // A button pressed by Alt and this capital letter of its caption (0: none);
    // the caption itself is left as it is.
    char16_t altKey = 0;
    // The label row whose text names this control for a screen reader (the
    // caption beside a box); nullptr: the row's own text names it.
    const char* caption = nullptr;
};

// The row with a caption: `row` named by the label row `label`.
constexpr ControlRow captioned(ControlRow row, const char* label)
{
    row.caption = label;
    return row;
}

// One window: its object name, caption, client area and controls in the
// order they are made. The Tab key goes through them by rows: top to bottom,
// and left to right within a row.
struct WindowForm {
    const char* name;
    const char* caption;
    double width, height; // client area, twips
    const ControlRow* rows;
    std::size_t count;

    const ControlRow* begin() const { return rows; }
    const ControlRow* end() const { return rows + count; }
};

namespace detail {
constexpr bool sameName(const char* a, const char* b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}
} // namespace detail

// The index of the row named `name` of kind `kind`. Used in a constant
// expression, a name or kind missing from the table stops the build.
template <std::size_t N>
constexpr std::size_t rowOf(const ControlRow (&rows)[N], const char* name, ControlKind kind)
{
    for (std::size_t i = 0; i < N; ++i)
        if (detail::sameName(rows[i].name, name) && rows[i].kind == kind)
            return i;
    throw "no such control in the table";
}

// The row's place in window twips: a row in a frame is moved by the frame's
// place (and the frame's by its own frame's).
constexpr TwipsRect inWindow(const WindowForm& form, const ControlRow& row)
{
    TwipsRect r = row.rect;
    for (const char* parent = row.parent; parent;) {
        const ControlRow* p = nullptr;
        for (const ControlRow& c : form)
            if (detail::sameName(c.name, parent))
                p = &c;
        if (!p)
            break;
        r.left += p->rect.left;
        r.top += p->rect.top;
        parent = p->parent;
    }
    return r;
}

// The text a screen reader names the row by: its caption row's text, or its
// own (a text box's text is what it holds, never its name); nullptr when it
// has neither.
constexpr const char* accessibleText(const WindowForm& form, const ControlRow& row)
{
    if (row.caption) {
        for (const ControlRow& c : form)
            if (detail::sameName(c.name, row.caption))
                return c.text;
        return nullptr;
    }
    return row.kind == ControlKind::TextBox ? nullptr : row.text;
}

template <std::size_t N>
constexpr WindowForm windowForm(const char* name, const char* caption, double width, double height,
                                const ControlRow (&rows)[N])
{
    return WindowForm{name, caption, width, height, rows, N};
}

} // namespace krivel
