// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts that more than one window shows, by the names the windows use;
// each is a row of the text catalogue. The texts only one window shows stand in
// that window's control table or under their own id in the catalogue.

#include "draw/textcatalogue.h"

#include <string>

namespace krivel {

// The drawing window's caption: the beam's sheet (also its caption when made)
// and the section's.
inline constexpr const char* kBeamSheetCaption = text(TextId::BeamSheetCaption);
inline constexpr const char* kSectionSheetCaption = text(TextId::SectionSheetCaption);

// The menu's button and the beam window's title.
inline constexpr const char* kBendingTitle = text(TextId::BendingTitle);
// The frame sketch: the menu's button and the sketch window's caption.
inline constexpr const char* kSketchTitle = text(TextId::SketchTitle);

// Buttons.
inline constexpr const char* kExitCaption = text(TextId::ExitCaption);
// Alt+Ы presses "ВЫХОД" (В is the section task's letter in the menu).
inline constexpr char16_t kExitAltKey = u'Ы';
inline constexpr const char* kDirectionCaption = text(TextId::DirectionCaption);

// The label of both tasks' force count.
inline constexpr const char* kForceCountLabel = text(TextId::ForceCountLabel);

// Messages and questions.
inline constexpr const char* kWrongValue = text(TextId::WrongValue);
inline constexpr const char* kPrintQuestion = text(TextId::PrintQuestion);

// The second line of a text box's refusal: what the box takes, e.g.
// "Допустимо: число от 0 до 10 (дробное округляется до целого), десятичный
// разделитель на этом компьютере «,»." `upper` may name the bound in words
// (upperText not empty) instead of a number.
std::string acceptedLine(int lower, int upper, char decimalSeparator);
std::string acceptedLine(int lower, const std::string& upperText, char decimalSeparator);
// The same for a box that takes any number (a fraction kept as it is).
std::string acceptedAnyNumberLine(char decimalSeparator);
// A box that checks its text against lower..upper but keeps a fraction as it
// is (the section's Ix, Iy and S).
std::string acceptedFractionLine(int lower, int upper, char decimalSeparator);
// The whole numbers of 16 bits every prompt of a series takes.
inline constexpr int kInt16Min = -32768;
inline constexpr int kInt16Max = 32767;
// A refusal's message: its first line as it always was, then the accepted line.
std::string withAcceptedLine(const char* firstLine, const std::string& accepted);

} // namespace krivel
