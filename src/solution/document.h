// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SolutionDocument: a worked solution as structured content, free of any
// toolkit, so that it can be checked without a display and rendered by the
// window (rich text), the printer or a PDF alike.
//
// Text carries a small markup for formulas: "_{...}" is a subscript and
// "^{...}" a superscript ("R_{A}", "z^{2}", "ΣM_{A} = 0"); everything else is
// plain Unicode. markup() splits such a text into runs.
#include "solution/picture.h"

#include <string>
#include <vector>

namespace krivel {

struct TextRun {
    enum class Kind { Plain, Sub, Sup };
    Kind kind = Kind::Plain;
    std::string text;
    bool operator==(const TextRun& o) const { return kind == o.kind && text == o.text; }
};
using RichText = std::vector<TextRun>;

// "R_{A} = 2" -> {"R"}, {Sub "A"}, {" = 2"}. An unclosed brace runs to the end.
RichText markup(const std::string& text);
// The runs again as plain text, sub- and superscripts written inline
// ("RA = 2"): what a reader of the printed page sees as characters.
std::string plain(const RichText& text);

struct Block {
    enum class Kind {
        Heading, // a numbered step of the solution
        Text,    // a sentence of explanation
        Formula, // an equation or a value, set apart
        Table,   // rows of cells; the first row is the header
        Picture  // a drawing
    };
    Kind kind = Kind::Text;
    RichText text;                           // Heading, Text, Formula
    std::vector<std::vector<RichText>> rows; // Table
    Picture picture;                         // Picture
    double width = 0, height = 0;            // Picture: the area shown, twips from (left, top)
    double left = 0, top = 0;
};

class SolutionDocument {
public:
    std::string title;
    std::vector<Block> blocks;

    void heading(const std::string& text);
    void text(const std::string& text);
    void formula(const std::string& text);
    // A table from rows of markup texts; the first row is the header.
    void table(const std::vector<std::vector<std::string>>& rows);
    void picture(Picture picture, double left, double top, double width, double height);

    // Every block's text in order, one line per heading, text, formula and
    // table row (cells separated by " | "): for tests and plain output.
    std::string plainText() const;
};

} // namespace krivel
