// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one slot table of both tasks: 25 slots numbered 1..25, every access
// checked, and the one count rule that says how many leading slots a count
// text puts in use. Slots are never cleared: a value stays until overwritten.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

namespace krivel {

constexpr int kSlots = 25;

template <class T>
class Slots {
public:
    // Slot 1..25; throws std::out_of_range outside.
    T& at(int slot) { return m_slots[index(slot)]; }
    const T& at(int slot) const { return m_slots[index(slot)]; }

private:
    static size_t index(int slot)
    {
        if (slot < 1 || slot > kSlots)
            throw std::out_of_range("slot " + std::to_string(slot) + " is not in 1..25");
        return static_cast<size_t>(slot - 1);
    }
    std::array<T, kSlots> m_slots{};
};

// How many leading slots a count text puts in use: exactly "0" is none (and
// is not parsed); otherwise the text as a 16-bit whole number (halves to
// even). nullopt when the text is no number or lies outside 0..25.
std::optional<int> slotCount(const std::string& countText, char separator);

} // namespace krivel
