// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Решение» as HTML for the browser, from the same structured document the
// desktop's window shows: the title as <h2>, a heading as <h3>, a text as
// <p>, a formula as <p class="formula">, sub- and superscripts as <sub> and
// <sup>, a table with its first row as the header, a picture as inline SVG
// of its own area (draw/svgtarget.h, each text in its slot's colour).
// Every text is escaped; the fragment carries no style of its own.
#include "solution/document.h"

#include <string>

namespace krivel {

std::string solutionHtml(const SolutionDocument& document);

} // namespace krivel
