// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/latinkeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include <map>
#include <utility>
#include <vector>

namespace krivel {

LatinTwins latinTwins(char16_t russian)
{
    // The rows of the Russian keyboard over the Latin one, letter by letter
    // (Х, Ъ, Ж, Э, Б, Ю and Ё sit on keys that are not letters).
    static const char16_t kPlaces[] = u"ЙЦУКЕНГШЩЗФЫВАПРОЛДЯЧСМИТЬ";
    static const char kPlaceKeys[] = "QWERTYUIOPASDFGHJKLZXCVBNM";
    // The letters one Latin letter writes; the others (Ж: zh, Ш: sh, Я: ya)
    // would only take keys that are the twins of letters of their own.
    static const char16_t kWritten[] = u"АБВГДЕЁЗИЙКЛМНОПРСТУФХЦЫЭ";
    static const char kWrittenKeys[] = "ABVGDEEZIYKLMNOPRSTUFHCYE";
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
            ++i; // «&&» is an ampersand shown
        }
    return 0;
}

namespace {

// Does `twin` of `letter` (at its place or as written) give `typed`?
bool twinIs(char16_t letter, char typed, bool byPlace)
{
    const LatinTwins twins = latinTwins(letter);
    return typed && (byPlace ? twins.place : twins.written) == typed;
}

// A window's Latin Alt keys, one shortcut a key: Qt would take two
// shortcuts of one key in one window as ambiguous and fire neither, and the
// place twin is to go before the written one.
class WindowLatinKeys : public QObject {
public:
    static WindowLatinKeys& of(QWidget* window)
    {
        // No meta-object of its own (findChild would take any QObject for it).
        for (QObject* child : window->children())
            if (auto* keys = dynamic_cast<WindowLatinKeys*>(child))
                return *keys;
        return *new WindowLatinKeys(window);
    }

    void add(char16_t letter, QObject* owner, std::function<bool()> press)
    {
        m_entries.push_back({letter, owner, std::move(press)});
        const LatinTwins twins = latinTwins(letter);
        for (const char key : {twins.place, twins.written})
            if (key && !m_shortcuts.count(key)) {
                auto* s = new QShortcut(
                        QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key))), m_window);
                connect(s, &QShortcut::activated, this, [this, key] { typed(key); });
                m_shortcuts[key] = s;
            }
    }

private:
    explicit WindowLatinKeys(QWidget* window) : QObject(window), m_window(window) { }

    void typed(char key)
    {
        for (const bool byPlace : {true, false})
            for (const Entry& e : m_entries)
                if (e.owner && twinIs(e.letter, key, byPlace) && e.press())
                    return;
    }

    struct Entry {
        char16_t letter;
        QPointer<QObject> owner;
        std::function<bool()> press;
    };
    QWidget* m_window;
    std::vector<Entry> m_entries;
    std::map<char, QShortcut*> m_shortcuts;
};

// Latin letters typed into a menu, a bar or a box pick the entry or press
// the button whose Russian mnemonic has them as a twin.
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
        for (const bool byPlace : {true, false})
            if (pick(typed, byPlace, key->modifiers()))
                return true;
        return false;
    }

private:
    bool pick(char typed, bool byPlace, Qt::KeyboardModifiers modifiers)
    {
        if (m_picks == Buttons) {
            for (QAbstractButton* button : m_target.findChildren<QAbstractButton*>())
                if (button->isVisible() && button->isEnabled() &&
                    twinIs(mnemonicOf(button->text()), typed, byPlace)) {
                    button->animateClick();
                    return true;
                }
            return false;
        }
        for (const QAction* action : m_target.actions()) {
            if (!action->isVisible() || !twinIs(mnemonicOf(action->text()), typed, byPlace))
                continue;
            // The widget's own mnemonic handling does the rest (a submenu
            // opens, an entry triggers), as for the Russian letter.
            QKeyEvent twin(QEvent::KeyPress, Qt::Key_unknown, modifiers,
                           QString(QChar(mnemonicOf(action->text()))).toLower());
            QCoreApplication::sendEvent(&m_target, &twin);
            return true;
        }
        return false;
    }

    QWidget& m_target;
    Picks m_picks;
};

} // namespace

void addLatinAltKeys(QWidget* window, char16_t letter, QObject* owner, std::function<bool()> press)
{
    WindowLatinKeys::of(window).add(letter, owner, std::move(press));
}

void addLatinMnemonic(QWidget* window, QAbstractButton* button)
{
    addLatinAltKeys(window, mnemonicOf(button->text()), button, [button] {
        if (!button->isVisible() || !button->isEnabled())
            return false;
        button->animateClick();
        return true;
    });
}

void addLatinMnemonic(QWidget* window, QMenuBar* bar, QMenu* menu)
{
    addLatinAltKeys(window, mnemonicOf(menu->title()), menu, [bar, menu] {
        if (!bar->isVisible() || !menu->isEnabled())
            return false;
        bar->setActiveAction(menu->menuAction());
        return true;
    });
}

void latinMnemonics(QWidget& menuOrBar) { new LatinMnemonics(menuOrBar, LatinMnemonics::Actions); }

void latinButtonMnemonics(QWidget& box) { new LatinMnemonics(box, LatinMnemonics::Buttons); }

} // namespace krivel
