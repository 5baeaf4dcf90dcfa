// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/controls.h"

#include "basic/qtext.h"
#include "draw/clientscroll.h"
#include "draw/latinkeys.h"
#include "draw/ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace krivel {

// Turns a control table into live Qt controls. applyWindowForm gives the window its names and
// size, and a top-level window that is not resizable also gets a scroller. ControlSet then walks
// the rows in order: make creates the widget, and the constructor adds font, colour, keys, screen
// reader name and place before it links the Tab order. Widgets are stored at their row's index,
// which both the parent lookup and ControlSet::at rely on.
QFont controlFont(const ControlFont& font)
{
    switch (font.face) {
    case FontFace::Default:
        break;
    case FontFace::Sans:
        return sansFont(font.points, font.bold);
    case FontFace::Serif:
        return serifFont(font.points, font.bold);
    case FontFace::Mono:
        return monoFont(font.points, font.bold);
    }
    return QFont();
}

void applyWindowForm(QWidget* window, const WindowForm& form, Sizing sizing)
{
    window->setObjectName(QString::fromLatin1(form.name));
    window->setWindowTitle(toQ(form.caption));
    if (sizing == Sizing::Fixed || sizing == Sizing::Shrinks) {
        setClientTwips(window, form.width, form.height);
        // The scroller takes the window's size as the full area, so setClientTwips must come
        // first. A second call for the same window adds no second scroller, and a widget embedded
        // in another window gets none.
        if (window->isWindow() && !ClientScroll::of(window)) {
            auto* scroll = new ClientScroll(window); // scrolls on a screen too small for it
            if (sizing == Sizing::Shrinks)
                scroll->letShrink();
        }
    } else
        window->resize(twipsToPx(form.width), twipsToPx(form.height));
}

namespace {

QString textOf(const ControlRow& row) { return row.text ? toQ(row.text) : QString(); }

QWidget* make(const ControlRow& row, QWidget* parent)
{
    switch (row.kind) {
    case ControlKind::Label: {
        auto* l = new QLabel(textOf(row), parent);
        if (row.flags & kWrap)
            l->setWordWrap(true);
        if (row.flags & kTopLeft)
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Left to itself, a QLabel guesses whether its text is rich text, and a text with tags in
        // it would be rendered as markup.
        if (row.flags & kPlainText)
            l->setTextFormat(Qt::PlainText);
        return l;
    }
    case ControlKind::Image: {
        auto* l = new QLabel(parent);
        if (row.flags & kTopLeft)
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    case ControlKind::TextBox:
        return new QLineEdit(textOf(row), parent);
    case ControlKind::Button:
        return new QPushButton(textOf(row), parent);
    case ControlKind::CheckBox:
        return new QCheckBox(textOf(row), parent);
    case ControlKind::ComboBox: {
        auto* c = new QComboBox(parent);
        if (row.flags & kEditable)
            c->setEditable(true);
        return c;
    }
    case ControlKind::HScrollBar:
        return new QScrollBar(Qt::Horizontal, parent);
    case ControlKind::Frame:
        return new QGroupBox(textOf(row), parent);
    }
    return nullptr;
}

// A table whose row names a parent that is not an earlier row is a fault of
// the program, found by the first test that makes the window.
[[noreturn]] void badTable(const WindowForm& form, const ControlRow& row)
{
    std::fprintf(stderr, "krivel: control table of %s: %s stands in no earlier row\n", form.name,
                 row.name);
    std::abort();
}

// Enter and the keypad's Enter press a focused button, as Space does.
class EnterPresses : public QObject {
public:
    explicit EnterPresses(QPushButton* button) : QObject(button), m_button(button)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_button && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // The keypad's Enter carries KeypadModifier, which would otherwise fail the test for
            // no modifiers.
            const auto mods = key->modifiers() & ~Qt::KeypadModifier;
            // Holding Enter down clicks once: the repeated key events are passed on without a
            // click.
            if (enter && mods == Qt::NoModifier && !key->isAutoRepeat()) {
                m_button->click();
                // The key stops here, so that the button or a parent dialog does not act on the
                // same press again.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton* m_button;
};

// Alt and the button's letter press it, and Alt and either Latin twin of the
// letter (latinkeys.h), so that it works whichever layout is on.
void addAltKey(QWidget* window, QPushButton* button, char16_t letter)
{
    // click() still works on a hidden button, so visibility has to be tested here. The same
    // function serves the letter's own shortcut and the Latin ones.
    const auto press = [button] {
        if (!button->isVisible() || !button->isEnabled())
            return false;
        button->click();
        return true;
    };
    // Qt's key code for a letter is the Unicode value of its capital, so the table must give a
    // capital: П is U+041F and becomes key 0x041F.
    auto* s =
            new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letter))), window);
    QObject::connect(s, &QShortcut::activated, button, press);
    addLatinAltKeys(window, letter, button, press);
}

} // namespace

QString accessibleName(const QString& caption)
{
    QString name = caption;
    // Removes an "&" only when some other character follows it. In "A && B" the first one is
    // followed by "&" and stays, the second by a blank and goes, which leaves "A & B".
    name.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    return name.simplified(); // "L         длина стержня" reads "L длина стержня"
}

ControlSet::ControlSet(QWidget* window, const WindowForm& form)
{
    m_widgets.reserve(form.count);
    for (const ControlRow& row : form) {
        QWidget* parent = window;
        if (row.parent) {
            parent = nullptr;
            // m_widgets holds only the rows made so far, so a frame has to stand in the table
            // before the controls inside it.
            for (std::size_t i = 0; i < m_widgets.size() && !parent; ++i)
                if (detail::sameName(form.rows[i].name, row.parent))
                    parent = m_widgets[i];
            if (!parent)
                badTable(form, row);
        }
        QWidget* w = make(row, parent);
        w->setObjectName(QString::fromLatin1(row.name));
        // The font is set before the place, because a control sized to its text is measured with
        // the font it has at that moment.
        if (row.font.face != FontFace::Default)
            w->setFont(controlFont(row.font));
        if (row.color != kStyleColor) {
            QPalette pal = w->palette();
            pal.setColor(QPalette::WindowText,
                         QColor(colorRed(row.color), colorGreen(row.color), colorBlue(row.color)));
            w->setPalette(pal);
        }
        // An explicit hide lasts: showing the window later does not bring the control up.
        if (row.flags & kHidden)
            w->setVisible(false);
        if (row.flags & kTakesFocus)
            w->setFocusPolicy(Qt::StrongFocus);
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            // Owned by the button, which deletes it.
            new EnterPresses(b);
            if (row.altKey)
                addAltKey(window, b, row.altKey);
        }
        if (const char* named = accessibleText(form, row))
            w->setAccessibleName(accessibleName(toQ(named)));
        const TwipsRect& r = row.rect;
        // A width of 0 in the table leads here, and the row's height is then not used.
        if (r.sizedToText())
            moveTwips(w, r.left, r.top);
        else
            placeTwips(w, r.left, r.top, r.width, r.height);
        // One widget for each row, with none skipped, keeps the vector's index equal to the row's
        // index.
        m_widgets.push_back(w);
    }

    // Tab by rows: top to bottom, left to right within a row.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < m_widgets.size(); ++i)
        if (m_widgets[i]->focusPolicy() & Qt::TabFocus)
            order.push_back(i);
    // Places are compared in window twips, so controls inside a frame fall in among those outside
    // it. Tops must be equal to count as one row: a control at top 1215, left 100 comes after one
    // at top 1200, left 900. Controls at the same place keep their table order.
    std::stable_sort(order.begin(), order.end(), [&form](std::size_t a, std::size_t b) {
        const TwipsRect ra = inWindow(form, form.rows[a]);
        const TwipsRect rb = inWindow(form, form.rows[b]);
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    // Links each control to the one before it; with fewer than two there is nothing to link.
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(m_widgets[order[k - 1]], m_widgets[order[k]]);
}

} // namespace krivel
