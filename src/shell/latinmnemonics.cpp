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

// The mnemonic of an entry's text: the letter after a single «&», upper case.
QChar mnemonicOf(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toUpper();
            ++i; // «&&» is an ampersand shown
        }
    return QChar();
}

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
        const char typed = key->text()[0].toUpper().toLatin1();
        if (typed < 'A' || typed > 'Z')
            return false;
        if (m_picks == Buttons) {
            for (QAbstractButton* button : m_target.findChildren<QAbstractButton*>())
                if (button->isVisible() && button->isEnabled() &&
                    latinTwin(mnemonicOf(button->text()).unicode()) == typed) {
                    button->animateClick();
                    return true;
                }
            return false;
        }
        for (const QAction* action : m_target.actions()) {
            const QChar russian = mnemonicOf(action->text());
            if (russian.isNull() || latinTwin(russian.unicode()) != typed)
                continue;
            // The widget's own mnemonic handling does the rest (a submenu
            // opens, an entry triggers), as for the Russian letter.
            QKeyEvent twin(QEvent::KeyPress, Qt::Key_unknown, key->modifiers(),
                           QString(russian.toLower()));
            QCoreApplication::sendEvent(&m_target, &twin);
            return true;
        }
        return false;
    }

private:
    QWidget& m_target;
    Picks m_picks;
};

} // namespace

char latinTwin(char32_t russian)
{
    static const struct {
        char32_t russian;
        char latin;
    } twins[] = {{U'А', 'A'}, {U'Б', 'B'}, {U'В', 'V'}, {U'Г', 'G'}, {U'Д', 'D'}, {U'Е', 'E'},
                 {U'З', 'Z'}, {U'И', 'I'}, {U'К', 'K'}, {U'Л', 'L'}, {U'М', 'M'}, {U'Н', 'N'},
                 {U'О', 'O'}, {U'П', 'P'}, {U'Р', 'R'}, {U'С', 'S'}, {U'Т', 'T'}, {U'У', 'U'},
                 {U'Ф', 'F'}, {U'Х', 'X'}, {U'Ц', 'C'}, {U'Ы', 'Y'}};
    for (const auto& t : twins)
        if (t.russian == russian)
            return t.latin;
    return 0;
}

void latinMnemonics(QWidget& menuOrBar) { new LatinMnemonics(menuOrBar, LatinMnemonics::Actions); }

void latinButtonMnemonics(QWidget& box) { new LatinMnemonics(box, LatinMnemonics::Buttons); }

} // namespace krivel
