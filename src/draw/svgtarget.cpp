// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/svgtarget.h"

#include "draw/pagefont.h"

#include <algorithm>
#include <cstdio>

namespace krivel {

namespace {

// Twips per window pixel at 96 dpi.
constexpr double kTwipsPerPixel = 15;
// The window's label font, in points; a point is 20 twips.
constexpr double kLabelPoints = 8.25;
constexpr double kTwipsPerPoint = 20;
// The font the windows are laid out for, then its metric twins (the page's
// is draw/pagefont.h's).
constexpr const char* kFontFamily = "'Liberation Sans', Arial, Helvetica, sans-serif";

// Nine significant digits keep any two different floats apart, and the longest such number fits
// the buffer.
std::string num(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

// A line's text in the picture: control characters are not allowed in XML
// at all (a tab is).
std::string escaped(const std::string& text)
{
    // The cast matters: where char is signed, the bytes of a non-ASCII UTF-8 letter are negative
    // and would be dropped as control characters.
    std::string kept;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
            kept += c;
    return markupEscaped(kept);
}

} // namespace

std::string markupEscaped(const std::string& text)
{
    std::string s;
    for (char c : text) {
        switch (c) {
        case '&':
            s += "&amp;";
            break;
        case '<':
            s += "&lt;";
            break;
        case '>':
            s += "&gt;";
            break;
        case '"':
            s += "&quot;";
            break;
        default:
            s += c;
        }
    }
    return s;
}

std::string svgColor(Color color)
{
    // Room for "#", six hex digits and the closing null.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", colorRed(color), colorGreen(color),
                  colorBlue(color));
    return buf;
}

// A width below 1 counts as 1, so a line stays visible: width 0 or 1 gives 15 twips, width 2 gives
// 30.
std::string SvgTarget::stroke() const
{
    return "stroke=\"" + svgColor(m_color) + "\" stroke-width=\"" +
            num(std::max(1, m_width) * kTwipsPerPixel) + "\"";
}

// Tracks the farthest right and bottom edges for the document that sizes itself. Drawing under a
// clip adds nothing, because setClip() has already counted the clip's own edges.
void SvgTarget::grow(double x, double y)
{
    if (m_clipped)
        return;
    m_right = std::max(m_right, x);
    m_bottom = std::max(m_bottom, y);
}

// Writes the pending lines with the pen as it is now. It must therefore run before the pen
// changes, and before anything else goes into m_body, or the drawing order would be lost.
void SvgTarget::flushPath()
{
    if (m_path.empty())
        return;
    m_body += "<path fill=\"none\" " + stroke() + " d=\"" + m_path + "\"/>\n";
    m_path.clear();
}

void SvgTarget::line(float x1, float y1, float x2, float y2)
{
    // A run of joined lines is one path: "M x1 y1 L x2 y2 L x3 y3 ...".
    if (m_path.empty() || x1 != m_endX || y1 != m_endY)
        m_path += (m_path.empty() ? "M" : " M") + num(x1) + " " + num(y1);
    // Lines (0,0)-(10,0) and (10,0)-(10,5) give "M0 0 L10 0 L10 5"; a line starting elsewhere adds
    // its own " M" to the same path. The ends compare exactly, as the stored doubles hold the
    // floats unchanged.
    m_path += " L" + num(x2) + " " + num(y2);
    m_endX = x2;
    m_endY = y2;
    grow(std::max(x1, x2), std::max(y1, y2));
}

void SvgTarget::circle(float cx, float cy, float r)
{
    flushPath();
    m_body += "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) +
            "\" fill=\"none\" " + stroke() + "/>\n";
    grow(cx + r, cy + r);
}

void SvgTarget::setDrawWidth(int16_t width)
{
    // The pending lines belong to the old width, so they go out before it is replaced; setting the
    // same width again leaves the run unbroken.
    if (width != m_width)
        flushPath();
    m_width = width;
}

void SvgTarget::setForeColor(Color color)
{
    if (color != m_color)
        flushPath();
    m_color = color;
}

void SvgTarget::printText(double left, double top, const std::string& text, Color color,
                          double points, bool bold)
{
    flushPath();
    const double size = points * kTwipsPerPoint;
    // Blanks are kept as the label shows them ("A  68.75Па").
    std::string s = "<text xml:space=\"preserve\" x=\"" + num(left) + "\" y=\"" + num(top) +
            "\" font-size=\"" + num(size) + "\" fill=\"" + svgColor(color) + "\"" +
            (bold ? " font-weight=\"bold\"" : "") + ">";
    // Lines separated by "\r\n", each from `left`; the first line's top at `top`.
    std::size_t from = 0;
    // SVG places text by its baseline, so the first line goes down by an ascent and later ones by
    // a line height: at 8.25 points the size is 165 twips, the first baseline 149.325 below `top`,
    // the next 189.75 lower.
    for (int i = 0;; ++i) {
        const std::size_t at = text.find("\r\n", from);
        const std::string line = text.substr(from, at == std::string::npos ? at : at - from);
        s += "<tspan x=\"" + num(left) + "\" dy=\"" + (i ? "1.15em" : "0.905em") + "\">" +
                escaped(line) + "</tspan>";
        if (at == std::string::npos)
            break;
        from = at + 2;
    }
    m_body += s + "</text>\n";
    // The text's width is not measured: only one em right and down is counted, so a long line does
    // not widen the sheet.
    grow(left + size, top + size);
}

void SvgTarget::text(Slot slot, float left, float top, const std::string& text)
{
    switch (m_texts) {
    case Texts::Printed:
        printText(left, top, text, m_color, m_points, m_bold);
        return;
    case Texts::Pictures:
        printText(left, top, text, m_slots[slot].color, kLabelPoints, false);
        return;
    case Texts::Labels:
        break;
    }
    // Nothing reaches m_body yet; a later text for the slot replaces this one, and finished()
    // writes what remains, above all lines and circles.
    LabelSlot& s = m_slots[slot];
    s.caption = text;
    s.left = left;
    s.top = top;
    m_written[static_cast<int>(slot)] = true;
}

// A label takes the colour its slot has when the document is made, even if set after the text; a
// picture's text takes the colour set before it.
void SvgTarget::setSlotColor(Slot slot, Color color) { m_slots[slot].color = color; }

// Uses the size and weight that text() would use now, so set the font before measuring.
double SvgTarget::textWidth(const std::string& text) const
{
    return m_texts == Texts::Printed ? pageTextWidth(text, m_points, m_bold) : 0;
}

double SvgTarget::printableWidth() const { return m_texts == Texts::Printed ? m_printable : 0; }

void SvgTarget::setClip(float left, float top, float right, float bottom)
{
    // Closes any earlier clip, so clips replace each other and never nest, and writes the pending
    // lines outside the new group.
    clearClip();
    const std::string id = "clip" + std::to_string(++m_clips);
    m_body += "<clipPath id=\"" + id + "\"><rect x=\"" + num(left) + "\" y=\"" + num(top) +
            "\" width=\"" + num(right - left) + "\" height=\"" + num(bottom - top) +
            "\"/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
    // Must come before m_clipped is set, as grow() ignores calls under a clip.
    grow(right, bottom);
    m_clipped = true;
}

void SvgTarget::clearClip()
{
    // Lines drawn under the clip have to be written before the group closes.
    flushPath();
    if (m_clipped)
        m_body += "</g>\n";
    m_clipped = false;
}

// Works on a copy, so a document can be taken midway and drawing continued on the target. The clip
// is closed first, so labels are neither cut by it nor left out of the extents.
SvgTarget SvgTarget::finished() const
{
    SvgTarget copy = *this;
    copy.clearClip();
    if (m_texts == Texts::Labels)
        for (int i = 0; i < kSlotCount; ++i) {
            const LabelSlot& s = copy.m_slots[static_cast<Slot>(i)];
            if (copy.m_written[i])
                copy.printText(s.left, s.top, s.caption, s.color, kLabelPoints, false);
        }
    // document() calls finished() again on this copy; with the flags cleared, the path empty and
    // the clip closed, that second pass adds nothing.
    copy.m_written.fill(false); // shown once
    return copy;
}

std::string SvgTarget::document(double width, double height) const
{
    // Like the drawing window's sheet: grown to what is drawn beyond the
    // given size, up to twice that size (what lies farther is cut).
    const SvgTarget copy = finished();
    // With width 1000, a drawing reaching 300 gives 1000, one reaching 1500 gives 1500 and one
    // reaching 2500 gives 2000. The extents come from the copy because showing the labels may grow
    // them. Neither size may be negative, or the clamp's bounds would cross.
    return copy.document(0, 0, std::clamp(copy.m_right, width, 2 * width),
                         std::clamp(copy.m_bottom, height, 2 * height));
}

// The viewBox is in twips and the outer size in pixels: 1440 twips wide shows as 96. The white
// rectangle comes first, so it lies behind the drawing.
std::string SvgTarget::document(double left, double top, double width, double height) const
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + num(left) + " " + num(top) +
            " " + num(width) + " " + num(height) + "\" width=\"" + num(width / kTwipsPerPixel) +
            "\" height=\"" + num(height / kTwipsPerPixel) + "\" font-family=\"" +
            (m_texts == Texts::Printed ? kPageFontFamily : kFontFamily) +
            "\" stroke-linecap=\"square\">\n<rect x=\"" + num(left) + "\" y=\"" + num(top) +
            "\" width=\"" + num(width) + "\" height=\"" + num(height) + "\" fill=\"#fff\"/>\n" +
            finished().m_body + "</svg>\n";
}

} // namespace krivel
