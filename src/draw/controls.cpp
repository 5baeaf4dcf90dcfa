#include "draw/controls.h"

#include "basic/qtext.h"
#include "draw/ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <cstdio>
#include <cstdlib>

namespace krivel {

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

void applyWindowSpec(QWidget* window, const WindowSpec& spec)
{
    window->setObjectName(QString::fromLatin1(spec.name));
    window->setWindowTitle(toQ(spec.caption));
    setClientTwips(window, spec.width, spec.height);
}

namespace {

QString textOf(const ControlSpec& row) { return row.text ? toQ(row.text) : QString(); }

QWidget* make(const ControlSpec& row, QWidget* parent)
{
    switch (row.kind) {
    case ControlKind::Label: {
        auto* l = new QLabel(textOf(row), parent);
        if (row.flags & kWrap)
            l->setWordWrap(true);
        if (row.flags & kTopLeft)
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
[[noreturn]] void badTable(const WindowSpec& spec, const ControlSpec& row)
{
    std::fprintf(stderr, "krivel: control table of %s: %s stands in no earlier row\n", spec.name,
                 row.name);
    std::abort();
}

} // namespace

ControlSet::ControlSet(QWidget* window, const WindowSpec& spec)
{
    m_widgets.reserve(spec.count);
    for (const ControlSpec& row : spec) {
        QWidget* parent = window;
        if (row.parent) {
            parent = nullptr;
            for (std::size_t i = 0; i < m_widgets.size() && !parent; ++i)
                if (detail::sameName(spec.rows[i].name, row.parent))
                    parent = m_widgets[i];
            if (!parent)
                badTable(spec, row);
        }
        QWidget* w = make(row, parent);
        w->setObjectName(QString::fromLatin1(row.name));
        if (row.font.face != FontFace::Default)
            w->setFont(controlFont(row.font));
        if (row.color != kStyleColor) {
            QPalette pal = w->palette();
            pal.setColor(QPalette::WindowText,
                         QColor(colorRed(row.color), colorGreen(row.color), colorBlue(row.color)));
            w->setPalette(pal);
        }
        if (row.flags & kHidden)
            w->setVisible(false);
        const TwipsRect& r = row.rect;
        if (r.sizedToText())
            moveTwips(w, r.left, r.top);
        else
            placeTwips(w, r.left, r.top, r.width, r.height);
        m_widgets.push_back(w);
    }
}

} // namespace krivel
