// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight text slots of the drawing window: Label1..Label6, maq, mam.
// A slot has a caption, the place of its top-left corner (twips) and a text
// colour, and keeps all three until a later sheet sets them again; nothing
// clears them. The printed sheets read back the captions the screen left here.
#include "draw/colors.h"

#include <array>
#include <string>

namespace krivel {

enum class Slot : int { Label1, Label2, Label3, Label4, Label5, Label6, maq, mam };
constexpr int kSlotCount = 8;

const char* slotName(Slot slot); // "Label1" ... "maq", "mam": the object names

struct LabelSlot {
    std::string caption;
    float left = 0;
    float top = 0;
    Color color = kBlack;
};

class LabelSlots {
public:
    // Empty captions at the design places of a newly created drawing window.
    LabelSlots();

    LabelSlot& operator[](Slot s) { return m_slots[static_cast<int>(s)]; }
    const LabelSlot& operator[](Slot s) const { return m_slots[static_cast<int>(s)]; }

private:
    std::array<LabelSlot, kSlotCount> m_slots;
};

} // namespace krivel
