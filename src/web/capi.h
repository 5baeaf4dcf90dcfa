// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's C interface. krivel_build reads a problem file's text (UTF-8,
// NUL-terminated) with the decimal separator `separator` ('.' or ','), builds
// it as the desktop program does and answers the JSON text of web/webbuild.h.
// q, L, sigma, E, I and n are the texts of the worked solution's optional
// fields (q кН/м, L м, [σ] МПа, E ГПа, I см⁴, n), empty or NULL where not
// given. The answer stays valid until the next call.
#ifdef __cplusplus
extern "C" {
#endif

const char* krivel_build(const char* problemText, int separator, const char* q, const char* L,
                         const char* sigma, const char* E, const char* I, const char* n);

// What the desktop window says of `text` typed into the box of the problem
// file field `field` ("beam.lo", "beam.forces.value", "section.ixText", ...:
// web/webentries.h), "" when the window takes it; a hinge ("beam.ps",
// "beam.vs") is checked against `lengthText`, the text of lo (NULL for the
// others). Valid until the next call.
const char* krivel_entry_refusal(const char* field, const char* text, int separator,
                                 const char* lengthText);

// What the window keeps of that text (web/webentries.h's entryValue): the
// text itself for a box that keeps what is typed, the number an input box
// stores for a load's or a force's number, "" when refused. Valid until the
// next call.
const char* krivel_entry_value(const char* field, const char* text, int separator,
                               const char* lengthText);

// The number the section window's box Ix, Iy or S puts into its record for
// the typed `text`, as the problem file writes it ("0" for a text that does
// not read). Valid until the next call.
const char* krivel_typed_value(const char* text, int separator);

// The rows of the profile table of a composite part's shape (the problem
// file's name: "i-beam", "channel", "equal-angle", "unequal-angle"), one a
// line in the table's order; "" for another shape. Valid until the next call.
const char* krivel_profiles(const char* shape);

// The problem file of the help's example `index` (0, 1, ...: the three
// beams, the section, the theory's two-span indeterminate beam), "" past the
// last; valid until the next call.
const char* krivel_example(int index);

#ifdef __cplusplus
}
#endif
