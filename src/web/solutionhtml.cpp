// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/solutionhtml.h"

#include "draw/svgtarget.h"

namespace krivel {

namespace {

// Builds the HTML by walking the document's blocks in order and appending one element for each.
// Text goes through runs(), which escapes a run before it puts tags round it, so that characters
// of the text are not read as markup. Tables go to table(), and pictures are replayed into an SVG
// target by picture().
std::string runs(const RichText& text)
{
    std::string out;
    for (const TextRun& r : text) {
        switch (r.kind) {
        case TextRun::Kind::Plain:
            out += markupEscaped(r.text);
            break;
        case TextRun::Kind::Sub:
            out += "<sub>" + markupEscaped(r.text) + "</sub>";
            break;
        case TextRun::Kind::Sup:
            out += "<sup>" + markupEscaped(r.text) + "</sup>";
            break;
        }
    }
    return out;
}

std::string table(const Block& b)
{
    std::string html = "<table>\n";
    // Holds for the first row alone: it is cleared after that row, so the later ones get plain
    // cells.
    bool header = true;
    for (const auto& row : b.rows) {
        html += "<tr>";
        for (const RichText& cell : row)
            html += (header ? "<th>" : "<td>") + runs(cell) + (header ? "</th>" : "</td>");
        html += "</tr>\n";
        header = false;
    }
    return html + "</table>\n";
}

std::string picture(const Block& b)
{
    // A new target for each picture, so nothing drawn for one block carries over into the next.
    SvgTarget svg(SvgTarget::Texts::Pictures);
    b.picture.replay(svg);
    return "<figure>" + svg.document(b.left, b.top, b.width, b.height) + "</figure>\n";
}

} // namespace

std::string solutionHtml(const SolutionDocument& document)
{
    std::string html = "<h2>" + markupEscaped(document.title) + "</h2>\n";
    for (const Block& b : document.blocks) {
        switch (b.kind) {
        case Block::Kind::Heading:
            html += "<h3>" + runs(b.text) + "</h3>\n";
            break;
        case Block::Kind::Text:
            html += "<p>" + runs(b.text) + "</p>\n";
            break;
        case Block::Kind::Formula:
            html += "<p class=\"formula\">" + runs(b.text) + "</p>\n";
            break;
        case Block::Kind::Table:
            html += table(b);
            break;
        case Block::Kind::Picture:
            html += picture(b);
            break;
        }
    }
    return html;
}

} // namespace krivel
