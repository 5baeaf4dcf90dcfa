// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/latinkeys.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QString>

namespace krivel {

char latinLetter(char16_t cyrillic)
{
    // The first letter of each Cyrillic capital's Latin spelling.
    static const char16_t kCyrillic[] = u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЫЭЮЯ";
    static const char kLatin[] = "ABVGDEEZZIYKLMNOPRSTUFHCCSSYEYY";
    for (int i = 0; kCyrillic[i]; ++i)
        if (kCyrillic[i] == cyrillic)
            return kLatin[i];
    return 0;
}

namespace {
// The underlined letter of a caption ("&Печать": П), as a capital; 0: none.
char16_t underlined(const QString& caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper().unicode();
    }
    return 0;
}

QShortcut* latinShortcut(QWidget* window, const QString& caption)
{
    const char latin = latinLetter(underlined(caption));
    if (!latin)
        return nullptr;
    return new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(latin))), window);
}
} // namespace

void addLatinMnemonic(QWidget* window, QAbstractButton* button)
{
    if (QShortcut* s = latinShortcut(window, button->text()))
        QObject::connect(s, &QShortcut::activated, button, [button] {
            if (button->isVisible() && button->isEnabled())
                button->animateClick();
        });
}

void addLatinMnemonic(QWidget* window, QMenuBar* bar, QMenu* menu)
{
    if (QShortcut* s = latinShortcut(window, menu->title()))
        QObject::connect(s, &QShortcut::activated, menu, [bar, menu] {
            if (bar->isVisible() && menu->isEnabled())
                bar->setActiveAction(menu->menuAction());
        });
}

} // namespace krivel
