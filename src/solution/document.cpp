// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution/document.h"

namespace krivel {

// Turns marked-up strings into runs and gathers them as blocks of a document. The text methods
// pass their strings through markup(), so a block holds parsed runs and no braces; plain() joins
// such runs again for plainText(). Each method only appends, so the order of the calls is the
// order in which the solution reads.
RichText markup(const std::string& text)
{
    RichText out;
    TextRun run;
    const auto push = [&out](TextRun& r, TextRun::Kind next) {
        // Empty runs are dropped, so "X_{1}^{2}" leaves no empty plain run between the subscript
        // and the superscript.
        if (!r.text.empty())
            out.push_back(r);
        r = TextRun{next, {}};
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A marker counts only in plain text and right before '{', so "a_b" keeps its underscore.
        // Inside a run the first '}' closes it, so scripts cannot nest.
        if (run.kind == TextRun::Kind::Plain && (c == '_' || c == '^') && i + 1 < text.size() &&
            text[i + 1] == '{') {
            push(run, c == '_' ? TextRun::Kind::Sub : TextRun::Kind::Sup);
            ++i;
        } else if (run.kind != TextRun::Kind::Plain && c == '}') {
            push(run, TextRun::Kind::Plain);
        } else {
            run.text += c;
        }
    }
    push(run, TextRun::Kind::Plain);
    return out;
}

std::string plain(const RichText& text)
{
    std::string s;
    for (const TextRun& r : text)
        s += r.text;
    return s;
}

namespace {
Block textBlock(Block::Kind kind, const std::string& text)
{
    Block b;
    b.kind = kind;
    b.text = markup(text);
    return b;
}
} // namespace

void SolutionDocument::heading(const std::string& t)
{
    blocks.push_back(textBlock(Block::Kind::Heading, t));
}

void SolutionDocument::text(const std::string& t)
{
    blocks.push_back(textBlock(Block::Kind::Text, t));
}

void SolutionDocument::formula(const std::string& t)
{
    blocks.push_back(textBlock(Block::Kind::Formula, t));
}

void SolutionDocument::table(const std::vector<std::vector<std::string>>& rows)
{
    Block b;
    b.kind = Block::Kind::Table;
    for (const auto& row : rows) {
        std::vector<RichText> cells;
        for (const auto& cell : row)
            cells.push_back(markup(cell));
        b.rows.push_back(cells);
    }
    blocks.push_back(b);
}

void SolutionDocument::picture(Picture p, double left, double top, double width, double height)
{
    Block b;
    b.kind = Block::Kind::Picture;
    // The picture is taken by value and moved on, so a caller that moves it in causes no copy.
    b.picture = std::move(p);
    b.left = left;
    b.top = top;
    b.width = width;
    b.height = height;
    blocks.push_back(std::move(b));
}

std::string SolutionDocument::plainText() const
{
    std::string s = title + "\n";
    for (const Block& b : blocks) {
        if (b.kind == Block::Kind::Table) {
            for (const auto& row : b.rows) {
                for (std::size_t i = 0; i < row.size(); ++i)
                    s += (i ? " | " : "") + plain(row[i]);
                // Each row ends its own line, and an empty row still gives an empty one.
                s += "\n";
            }
        } else if (b.kind != Block::Kind::Picture) {
            s += plain(b.text) + "\n";
        }
    }
    return s;
}

} // namespace krivel
