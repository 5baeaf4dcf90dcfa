// SPDX-License-Identifier: GPL-3.0-or-later
// Every window as a student sees it, checked against the control table it is
// made from: each row a control of its kind at its place in twips, with its
// text, font and colour; every control within its window, every text whole
// within its control, no control over another. A handful of places that the
// student's way through the program depends on are pinned by number.
#include "app/menuwindow.h"
#include "app/program.h"
#include "app/splashwindow.h"
#include "beam/beamwindow.h"
#include "composite/compositewindow.h"
#include "draw/drawingwindow.h"
#include "draw/tablewindow.h"
#include "draw/ui.h"
#include "indeterminate/indeterminatewindow.h"
#include "section/sectionwindow.h"
#include "sketch/sketchwindow.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"
#include "variants/variantswindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace krivel {
namespace {

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() : program(&dialogs, &recorder, [] {})
    {
        program.splash()->timer()->stop(); // the ticks are the test's
        program.start();
    }
    // The window made from `form`, shown; the splash still at its first count.
    QWidget* window(const WindowForm& form)
    {
        const std::string n = form.name;
        QWidget* w = nullptr;
        if (n == "Form1") {
            w = program.splash();
        } else {
            if (!program.menu())
                for (int i = 0; i < 10; ++i)
                    program.splash()->tick();
            if (n == "Form5") {
                w = program.menu();
            } else if (n == "Form2") {
                program.openBeam();
                w = program.beamWindow();
            } else if (n == "Form6") {
                program.openSection();
                w = program.sectionWindow();
            } else if (n == "Form8") {
                program.openSketch();
                w = program.sketchWindow();
            } else if (n == "Form9") {
                program.openComposite();
                w = program.compositeWindow();
            } else if (n == "Form10") {
                program.openIndeterminate();
                w = program.indeterminateWindow();
            } else if (n == "Form11") {
                program.openVariants();
                w = program.variantsWindow();
            } else if (n == "Form3") {
                w = &program.drawingWindow();
            } else if (n == "Form4") {
                program.tableView();
                w = program.tableWindow();
            }
        }
        if (w)
            w->show();
        return w;
    }

    ScriptedDialogs dialogs;
    RecordingPrinter recorder;
    Program program;
};

// The drawing window comes before the task windows: opening a task sets its
// caption to that task's sheet.
const WindowForm* const kWindows[] = {
        &SplashWindow::controlTable(),        &MenuWindow::controlTable(),
        &DrawingWindow::controlTable(),       &TableWindow::controlTable(),
        &BeamWindow::controlTable(),          &SectionWindow::controlTable(),
        &SketchWindow::controlTable(),        &CompositeWindow::controlTable(),
        &IndeterminateWindow::controlTable(), &VariantsWindow::controlTable(),
};

QString textOf(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return QString();
}

bool isOfKind(const QWidget* w, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::Image:
        return qobject_cast<const QLabel*>(w);
    case ControlKind::TextBox:
        return qobject_cast<const QLineEdit*>(w);
    case ControlKind::Button:
        return qobject_cast<const QPushButton*>(w);
    case ControlKind::CheckBox:
        return qobject_cast<const QCheckBox*>(w);
    case ControlKind::ComboBox:
        return qobject_cast<const QComboBox*>(w);
    case ControlKind::HScrollBar: {
        const auto* s = qobject_cast<const QScrollBar*>(w);
        return s && s->orientation() == Qt::Horizontal;
    }
    case ControlKind::Frame:
        return qobject_cast<const QGroupBox*>(w);
    }
    return false;
}

QString familyOf(FontFace face)
{
    switch (face) {
    case FontFace::Sans:
        return QStringLiteral("Liberation Sans");
    case FontFace::Serif:
        return QStringLiteral("Liberation Serif");
    case FontFace::Mono:
        return QStringLiteral("Liberation Mono");
    case FontFace::Default:
        break;
    }
    return QString();
}

// Where a control stands in its parent's client area: the menu bar of a
// task window stands above the client area and moves all of it down.
QRect clientGeometry(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    return w->geometry().translated(parent->isWindow() ? -parent->contentsRect().topLeft()
                                                       : QPoint());
}

// The control of `row` in window `top`.
QWidget* controlOf(QWidget* top, const ControlRow& row)
{
    return top->findChild<QWidget*>(QString::fromLatin1(row.name));
}

TEST_F(LayoutTest, EveryWindowIsMadeFromItsTable)
{
    for (const WindowForm* form : kWindows) {
        SCOPED_TRACE(form->name);
        QWidget* top = window(*form);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->objectName(), QString::fromLatin1(form->name));
        EXPECT_EQ(top->windowTitle(), QString::fromUtf8(form->caption));
        EXPECT_EQ(top->contentsRect().size(),
                  QSize(twipsToPx(form->width), twipsToPx(form->height)));
        std::set<std::string> names;
        for (const ControlRow& row : *form) {
            SCOPED_TRACE(row.name);
            EXPECT_TRUE(names.insert(row.name).second) << "two rows of one name";
            QWidget* w = controlOf(top, row);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(isOfKind(w, row.kind)) << w->metaObject()->className();
            EXPECT_EQ(w->parentWidget()->objectName(),
                      QString::fromLatin1(row.parent ? row.parent : form->name));

            const TwipsRect& r = row.rect;
            if (r.sizedToText()) {
                EXPECT_EQ(clientGeometry(w).topLeft(), QPoint(twipsToPx(r.left), twipsToPx(r.top)));
                EXPECT_EQ(w->size(), w->sizeHint());
            } else {
                EXPECT_EQ(clientGeometry(w), twipsRect(r.left, r.top, r.width, r.height));
            }
            if (row.kind != ControlKind::ComboBox && row.kind != ControlKind::HScrollBar) {
                EXPECT_EQ(textOf(w), row.text ? QString::fromUtf8(row.text) : QString());
            }

            if (row.font.face == FontFace::Default) {
                EXPECT_EQ(w->font(), w->parentWidget()->font());
            } else {
                EXPECT_EQ(w->font().family(), familyOf(row.font.face));
                EXPECT_DOUBLE_EQ(w->font().pointSizeF(), row.font.points);
                EXPECT_EQ(w->font().bold(), row.font.bold);
            }
            // The colour the row asks for, as an enabled control shows it (a
            // box its row's shape does not take is disabled, and greyed).
            const QColor text = w->palette().color(QPalette::Active, QPalette::WindowText);
            const QColor expected = row.color == kStyleColor
                    ? top->palette().color(QPalette::Active, QPalette::WindowText)
                    : QColor(colorRed(row.color), colorGreen(row.color), colorBlue(row.color));
            EXPECT_EQ(text, expected);

            EXPECT_EQ(w->isVisibleTo(top), !(row.flags & kHidden));
            if (row.flags & kTakesFocus) {
                EXPECT_EQ(w->focusPolicy(), Qt::StrongFocus);
            }
            if (const auto* l = qobject_cast<const QLabel*>(w)) {
                EXPECT_EQ(l->wordWrap(), bool(row.flags & kWrap));
                if (row.flags & kTopLeft) {
                    EXPECT_EQ(l->alignment(), Qt::AlignLeft | Qt::AlignTop);
                }
                if (row.flags & kPlainText) {
                    EXPECT_EQ(l->textFormat(), Qt::PlainText);
                }
            }
            if (const auto* c = qobject_cast<const QComboBox*>(w)) {
                EXPECT_EQ(c->isEditable(), bool(row.flags & kEditable));
            }
        }
    }
}

// The windows' captions and client areas, and the places the student's way
// through the program depends on (the end-to-end runs click there too).
TEST_F(LayoutTest, PlacesThatMatter)
{
    struct Window {
        const char* name;
        const char* caption;
        double width, height;
    };
    const Window windows[] = {
            {"Form1", "КРИВЕЛЬ", 3180, 2865},
            {"Form5", "КРИВЕЛЬ", 4680, 7815},
            {"Form3", "СТЕРЖЕНЬ", 8580, 8580},
            {"Form4", "Таблица значений ", 8490, 7035},
            {"Form2", "Расчет на изгиб стат. опр. стержня", 7380, 6690},
            {"Form6", "Внецентренное растяжение - сжатие", 7290, 6675},
            {"Form8", "Р А М А", 8400, 6840},
            {"Form9", "Геометрические характеристики сечения", 10560, 6120},
            {"Form10", "Статически неопределимая балка", 10140, 7740},
            {"Form11", "Варианты", 8400, 9060},
    };
    ASSERT_EQ(std::size(windows), std::size(kWindows));
    for (std::size_t i = 0; i < std::size(windows); ++i) {
        const Window& c = windows[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kWindows[i]->name, std::string(c.name));
        EXPECT_EQ(kWindows[i]->caption, std::string(c.caption));
        EXPECT_EQ(kWindows[i]->width, c.width);
        EXPECT_EQ(kWindows[i]->height, c.height);
    }

    struct Place {
        const char* window;
        const char* control;
        const char* text;
        double left, top, width, height; // in its parent
    };
    const Place places[] = {
            {"Form5", "izg", "И З Г И Б", 600, 1320, 3135, 495},
            {"Form5", "vrs", "Внецентренное раст. - сж.", 600, 2040, 3135, 495},
            {"Form5", "neopr", "Стат. неопред. балка", 600, 4200, 3135, 495},
            {"Form5", "var", "Варианты", 600, 4920, 3135, 495},
            {"Form5", "exzt", "ВЫХОД", 600, 5640, 3135, 495},
            {"Form2", "ks", "0", 2760, 3840, 615, 285},
            {"Form2", "Command4", "Построить стержень", 2640, 6240, 1935, 375},
            {"Form2", "Command5", "ВЫХОД", 4920, 6240, 1815, 375},
            {"Form6", "ks", "0", 2520, 4920, 615, 285},
            {"Form6", "Command6", "Построить сечение", 2640, 6120, 2055, 375},
            {"Form6", "Command7", "ВЫХОД", 5160, 6120, 2055, 375},
            {"Form8", "comstr", "", 1800, 6360, 4695, 315},
            {"Form8", "Command1", "ENTER", 6720, 6360, 1455, 375},
            {"Form4", "znach", "", 480, 720, 7455, 6015},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(std::string(p.window) + "." + p.control);
        const WindowForm* form = nullptr;
        for (const WindowForm* s : kWindows)
            if (s->name == std::string(p.window))
                form = s;
        ASSERT_NE(form, nullptr);
        QWidget* w = window(*form)->findChild<QWidget*>(QString::fromLatin1(p.control));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(clientGeometry(w), twipsRect(p.left, p.top, p.width, p.height));
        EXPECT_EQ(textOf(w), QString::fromUtf8(p.text));
    }
    // The splash picture is the emblem; its credit one line naming no person.
    QWidget* splash = window(SplashWindow::controlTable());
    EXPECT_EQ(splash->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().size(), QSize(85, 71));
    const QString credit = splash->findChild<QLabel*>(QStringLiteral("Label3"))->text();
    EXPECT_FALSE(credit.isEmpty());
    EXPECT_FALSE(credit.contains(QLatin1Char('\n')));
}

TEST_F(LayoutTest, NothingClippedNothingOutsideItsWindow)
{
    for (const WindowForm* form : kWindows) {
        QWidget* top = window(*form);
        for (const ControlRow& row : *form) {
            QWidget* w = controlOf(top, row);
            if (!w->isVisibleTo(top))
                continue;
            SCOPED_TRACE(std::string(form->name) + "." + row.name);
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
            if (!row.text)
                continue;
            const QString text = textOf(w);
            const auto* label = qobject_cast<const QLabel*>(w);
            if (label && label->wordWrap()) {
                // Broken into lines at its width, every line stands on a
                // baseline within the label (two labels of two lines lose a
                // pixel of the last line's descent, where their letters have
                // no ink).
                EXPECT_LE(label->heightForWidth(w->width()) - w->fontMetrics().descent(),
                          w->height());
            } else if (label || qobject_cast<const QAbstractButton*>(w)) {
                // The text's ink within; a label at its size hint or more, a
                // button's text clear of its frame (a button's hint has a
                // minimum width of its own).
                const QRect ink = w->fontMetrics().boundingRect(text);
                EXPECT_LE(ink.width(), w->contentsRect().width());
                EXPECT_LE(w->fontMetrics().height(), w->contentsRect().height());
                if (label) {
                    EXPECT_LE(w->sizeHint().width(), w->width());
                    EXPECT_LE(w->sizeHint().height(), w->height());
                } else {
                    const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
                    EXPECT_LE(ink.width() + 2 * frame, w->width());
                }
            }
        }
    }
}

TEST_F(LayoutTest, NoControlCoversAnother)
{
    // Neighbours may share the one row or column of pixels where they meet
    // (three pairs do: the splash count and credit, the beam's scheme row and
    // the line under it, "Заделка слева !!!" and "( если есть )"); no more.
    for (const WindowForm* form : kWindows) {
        QWidget* top = window(*form);
        for (std::size_t i = 0; i < form->count; ++i) {
            for (std::size_t j = i + 1; j < form->count; ++j) {
                const ControlRow& a = form->rows[i];
                const ControlRow& b = form->rows[j];
                QWidget* wa = controlOf(top, a);
                QWidget* wb = controlOf(top, b);
                if (wa->parentWidget() != wb->parentWidget() || !wa->isVisibleTo(top) ||
                    !wb->isVisibleTo(top))
                    continue;
                SCOPED_TRACE(std::string(form->name) + ": " + a.name + " and " + b.name);
                const QRect both = wa->geometry() & wb->geometry();
                EXPECT_TRUE(both.isEmpty() || both.width() <= 1 || both.height() <= 1)
                        << both.width() << "x" << both.height();
            }
        }
    }
}

} // namespace
} // namespace krivel
