#include "sketch/sketchwindow.h"

#include "basic/qtext.h"
#include "shell/shell.h"
#include "draw/drawtarget.h"
#include "draw/ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace krivel {

namespace {
// Every text of the window.
const char* const kCaption = "Р А М А";
const char* const kCommandLineLabel = "Командная строка:";
const char* const kEnterCaption = "ENTER";
const char* const kLineCommand = "line";

constexpr double kClientWidth = 8400;
constexpr double kClientHeight = 6840;
} // namespace

SketchWindow::SketchWindow(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell)
{
    setObjectName(QStringLiteral("Form8"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQ(kCaption));
    createControls();
    placeControls();
    connectSignals();
}

void SketchWindow::createControls()
{
    // comstr is made first so that it is first in the tab order and has the
    // focus when the window opens.
    m_comstr = new QLineEdit(this);
    m_comstr->setObjectName(QStringLiteral("comstr"));
    m_label1 = new QLabel(toQ(kCommandLineLabel), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_command1 = new QPushButton(toQ(kEnterCaption), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    // Not the default button: Enter in the command line does not run it.
    m_command1->setAutoDefault(false);
    m_command1->setDefault(false);
    setTabOrder(m_comstr, m_command1);
    m_comstr->setFocus();
}

void SketchWindow::placeControls()
{
    setClientTwips(this, kClientWidth, kClientHeight);
    const QFont font = sansFont(8.25);
    for (QWidget* w : {static_cast<QWidget*>(m_label1), static_cast<QWidget*>(m_comstr),
                       static_cast<QWidget*>(m_command1)})
        w->setFont(font);
    placeTwips(m_label1, 120, 6360, 1575, 255);
    placeTwips(m_comstr, 1800, 6360, 4695, 315);
    placeTwips(m_command1, 6720, 6360, 1455, 375);
}

void SketchWindow::connectSignals()
{
    connect(m_command1, &QPushButton::clicked, this, &SketchWindow::enter);
}

void SketchWindow::enter()
{
    if (fromQ(m_comstr->text()) != kLineCommand)
        return;
    if (const std::optional<SketchLine> line =
                lain(m_shell.dialogs(), m_shell.decimalSeparator())) {
        m_lines.push_back(*line);
        update();
    }
}

void SketchWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPen pen(Qt::black);
    pen.setWidth(1);
    pen.setCosmetic(true);
    p.setPen(pen);
    const double k = logicalDpi() / kTwipsPerInch;
    for (const SketchLine& l : m_lines)
        p.drawLine(QLineF(l.from.x * k, l.from.y * k, l.to.x * k, l.to.y * k));
}

} // namespace krivel
