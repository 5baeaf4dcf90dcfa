// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows made from their control table (draw/controltable.h): the window
// takes its object name, caption and client area from the table, and every
// row becomes a Qt control of its kind, with its text, font, colour and place.
// The window then keeps the controls it works with in typed members, taken
// by row index (rowOf), never looked up by name.
#include "draw/controltable.h"

#include <QFont>
#include <QWidget>

#include <cstddef>
#include <vector>

namespace krivel {

// The font of a row (FontFace::Default: the application's font).
QFont controlFont(const ControlFont& font);

// Sets the window's object name, caption and client area: fixed (it scrolls
// only on a screen too small for it), fixed at most (a window of text: the
// student may make it smaller, and it scrolls), or (for a window the student
// may resize) its size to begin with.
enum class Sizing { Fixed, Shrinks, Resizable };
void applyWindowForm(QWidget* window, const WindowForm& form, Sizing sizing = Sizing::Fixed);

// A caption as a screen reader says it: without the Alt letter's "&" and
// with runs of blanks and line breaks as one blank.
QString accessibleName(const QString& caption);

// The controls of one window, made in table order, with the Tab order by
// rows, Enter pressing a focused button as Space does, and each button's Alt
// letter (with its Latin twins, latinkeys.h: the key at its place first,
// then the letter it is written with); each control
// is named for a screen reader by its caption row's text, or its own text.
class ControlSet {
public:
    ControlSet(QWidget* window, const WindowForm& form);

    // The control of row `row`; it is of the class its kind makes.
    template <class T>
    T* at(std::size_t row) const
    {
        auto* t = qobject_cast<T*>(m_widgets.at(row));
        Q_ASSERT(t);
        return t;
    }

private:
    std::vector<QWidget*> m_widgets;
};

} // namespace krivel
