// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/latinmnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace krivel {

namespace {

// Turns a Latin key press on a widget into the choice its Russian mnemonic would make. The event
// filter reduces the press to a letter A to Z, and pick compares it with the Latin twins of each
// candidate's mnemonic, read by mnemonicOf and looked up by latinTwins. A match clicks the button,
// or sends the widget the Russian letter in place of the Latin one. The widget is also the
// filter's parent and deletes it.
class LatinMnemonics : public QObject {
public:
    // What the letters pick: the entries of a menu or a bar, or the buttons
    // of a box.
    enum Picks { Actions, Buttons };

    LatinMnemonics(QWidget& target, Picks picks)
        : QObject(&target), m_target(target), m_picks(picks)
    {
        target.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_target || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers other =
                key->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier);
        if (other || key->text().size() != 1)
            return false;
        // toLatin1 gives 0 for a Cyrillic letter, so Russian presses fail the range test and reach
        // the widget untouched.
        const char typed = key->text()[0].toUpper().toLatin1();
        if (typed < 'A' || typed > 'Z')
            return false;
        // All candidates are tried by place before any by writing. With mnemonics А and Ф, the key
        // A picks Ф (its place) even when А (its written twin) comes first.
        for (const bool byPlace : {true, false})
            if (pick(typed, byPlace, key->modifiers()))
                return true;
        return false;
    }

private:
    static bool twinOf(const QString& text, char typed, bool byPlace)
    {
        const LatinTwins twins = latinTwins(mnemonicOf(text));
        return (byPlace ? twins.place : twins.written) == typed;
    }

    bool pick(char typed, bool byPlace, Qt::KeyboardModifiers modifiers)
    {
        if (m_picks == Buttons) {
            for (QAbstractButton* button : m_target.findChildren<QAbstractButton*>())
                if (button->isVisible() && button->isEnabled() &&
                    twinOf(button->text(), typed, byPlace)) {
                    // The click is delivered by a timer, so the button's handler runs after this
                    // filter has returned.
                    button->animateClick();
                    return true;
                }
            return false;
        }
        for (const QAction* action : m_target.actions()) {
            if (!action->isVisible() || !twinOf(action->text(), typed, byPlace))
                continue;
            // The widget's own mnemonic handling does the rest (a submenu
            // opens, an entry triggers), as for the Russian letter.
            QKeyEvent twin(QEvent::KeyPress, Qt::Key_unknown, modifiers,
                           QString(QChar(mnemonicOf(action->text()))).toLower());
            // The twin passes through this same filter, which lets it by because its letter is
            // Cyrillic; that prevents endless recursion.
            QCoreApplication::sendEvent(&m_target, &twin);
            return true;
        }
        return false;
    }

    QWidget& m_target;
    Picks m_picks;
};

} // namespace

// Each pair of tables is matched by index, so both strings must keep the same order and length. Щ
// gives O and 0, Б gives 0 and B.
LatinTwins latinTwins(char16_t russian)
{
    // The rows of the Russian keyboard over the Latin one, letter by letter.
    static const char16_t kPlaces[] = u"ЙЦУКЕНГШЩЗФЫВАПРОЛДЯЧСМИТЬ";
    static const char kPlaceKeys[] = "QWERTYUIOPASDFGHJKLZXCVBNM";
    // The letters whose sound one Latin letter writes.
    static const char16_t kWritten[] = u"АБВГДЕЗИКЛМНОПРСТУФХЦЫ";
    static const char kWrittenKeys[] = "ABVGDEZIKLMNOPRSTUFXCY";
    LatinTwins twins;
    for (int i = 0; kPlaces[i]; ++i)
        if (kPlaces[i] == russian)
            twins.place = kPlaceKeys[i];
    for (int i = 0; kWritten[i]; ++i)
        if (kWritten[i] == russian)
            twins.written = kWrittenKeys[i];
    return twins;
}

char16_t mnemonicOf(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toUpper().unicode();
            // Without this step the second ampersand of "A&&B" would make B the mnemonic.
            ++i; // «&&» is an ampersand shown
        }
    return 0;
}

void latinMnemonics(QWidget& menuOrBar) { new LatinMnemonics(menuOrBar, LatinMnemonics::Actions); }

void latinButtonMnemonics(QWidget& box) { new LatinMnemonics(box, LatinMnemonics::Buttons); }

} // namespace krivel
