// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/tablewindow.h"

#include "basic/qtext.h"
#include "draw/controls.h"
#include "draw/textcatalogue.h"
#include "draw/ui.h"

#include <QApplication>
#include <QLabel>
#include <QShortcut>

namespace krivel {

namespace {
using K = ControlKind;

constexpr ControlRow kRows[] = {
        {"Label1",
         K::Label,
         "ТАБЛИЦА ЗНАЧЕНИЙ",
         {2880, 240, 2895, 375},
         {FontFace::Sans, 12, true}},
        {"znach",
         K::Label,
         nullptr,
         {480, 720, 7455, 6015},
         {},
         kStyleColor,
         kWrap | kTopLeft | kPlainText},
};
constexpr WindowForm kWindow = windowForm("Form4", text(TextId::TableCaption), 8490, 7035, kRows);
constexpr std::size_t kTitle = rowOf(kRows, "Label1", K::Label);
constexpr std::size_t kZnach = rowOf(kRows, "znach", K::Label);
} // namespace

const WindowForm& TableWindow::controlTable() { return kWindow; }

TableWindow::TableWindow(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

void TableWindow::createControls()
{
    applyWindowForm(this, kWindow, Sizing::Shrinks); // a window of text
    const ControlSet controls(this, kWindow);
    m_title = controls.at<QLabel>(kTitle);
    m_znach = controls.at<QLabel>(kZnach);
}

void TableWindow::showTable()
{
    // Opened beside the task window that asked for it, never over it; once
    // open it stays where the student put it.
    if (!isVisible()) {
        QWidget* asking = QApplication::activeWindow();
        if (asking != this)
            placeBeside(this, asking);
    }
    show();
    raise();
}

void TableWindow::setTableText(const std::string& text)
{
    m_text = text;
    // "\r\n" separates lines; the label breaks at "\n" only.
    QString shown = toQ(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_znach->setText(shown);
}

std::string TableWindow::tableText() const { return m_text; }

} // namespace krivel
