// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/labelslots.h"

namespace krivel {

const char* slotName(Slot slot)
{
    // Indexed by the enum value, so the order must follow Slot: maq and mam come last.
    static const char* const names[kSlotCount] = {"Label1", "Label2", "Label3", "Label4",
                                                  "Label5", "Label6", "maq",    "mam"};
    // No range check: slot must be one of the eight enumerators.
    return names[static_cast<int>(slot)];
}

// Each place is assigned by slot name, so the order of these lines does not matter.
LabelSlots::LabelSlots()
{
    // Design places (left, top) in twips.
    (*this)[Slot::Label1] = {"", 240, 240, kBlack};
    (*this)[Slot::Label2] = {"", 210, 600, kBlack};
    (*this)[Slot::Label3] = {"", 120, 960, kBlack};
    (*this)[Slot::Label4] = {"", 480, 120, kBlack};
    (*this)[Slot::maq] = {"", 240, 840, kBlack};
    (*this)[Slot::Label5] = {"", 720, 120, kBlack};
    (*this)[Slot::Label6] = {"", 480, 480, kBlack};
    (*this)[Slot::mam] = {"", 360, 840, kBlack};
}

} // namespace krivel
