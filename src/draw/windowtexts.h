#pragma once
// The texts that more than one window shows, written once. The texts only one
// window shows stand in that window's control table.

namespace krivel {

// The drawing window's caption: the beam's sheet (also its caption when made)
// and the section's.
inline constexpr const char* kBeamSheetCaption = "СТЕРЖЕНЬ";
inline constexpr const char* kSectionSheetCaption = "СЕЧЕНИЕ";

// The menu's button and the beam window's title.
inline constexpr const char* kBendingTitle = "И З Г И Б";
// The frame sketch: the menu's button and the sketch window's caption.
inline constexpr const char* kSketchTitle = "Р А М А";

// Buttons.
inline constexpr const char* kExitCaption = "ВЫХОД";
inline constexpr const char* kDirectionCaption = "Направление";

// Labels and prompts of both tasks.
inline constexpr const char* kForceCountLabel = "Введите количество сил: ";
inline constexpr const char* kAskForceValue = "Введите величину силы ";
inline constexpr const char* kAskForceDirection = "Введите направление силы ";

// Messages and questions.
inline constexpr const char* kWrongValue = "Введите корректное значение !";
inline constexpr const char* kPrintQuestion = "Распечатать ?";

} // namespace krivel
