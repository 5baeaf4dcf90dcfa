// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/splashwindow.h"

#include "app/emblem.h"
#include "basic/numbertext.h"
#include "basic/parse.h"
#include "basic/qtext.h"
#include "draw/controls.h"
#include "shell/apptitle.h"

#include <QLabel>
#include <QTimer>

namespace krivel {

namespace {
using K = ControlKind;

constexpr ControlRow kRows[] = {
        {"Label1", K::Label, kAppTitle, {720, 240, 1935, 375}, {FontFace::Serif, 14.25, true}},
        captioned({"Image1", K::Image, nullptr, {960, 840, 1275, 1065}, {}, kStyleColor, kTopLeft},
                  "Label1"),
        {"Label2", K::Label, "10", {1440, 2040, 615, 495}, {FontFace::Sans, 18, true}},
        {"Label3", K::Label, "Учебная программа", {960, 2520, 0, 0}, kFormFont},
};
constexpr WindowForm kWindow = windowForm("Form1", kAppTitle, 3180, 2865, kRows);
// Row indexes are worked out from the table at compile time, so rows can be reordered without
// touching createControls().
constexpr std::size_t kLabel1 = rowOf(kRows, "Label1", K::Label);
constexpr std::size_t kImage1 = rowOf(kRows, "Image1", K::Image);
constexpr std::size_t kLabel2 = rowOf(kRows, "Label2", K::Label);
constexpr std::size_t kLabel3 = rowOf(kRows, "Label3", K::Label);

constexpr int kTickMs = 100;
} // namespace

const WindowForm& SplashWindow::controlTable() { return kWindow; }

SplashWindow::SplashWindow(QWidget* parent) : QWidget(parent)
{
    // The controls come first: connectSignals() and start() both use m_timer1, which
    // createControls() makes.
    createControls();
    connectSignals();
    m_timer1->start();
}

void SplashWindow::createControls()
{
    applyWindowForm(this, kWindow);
    const ControlSet controls(this, kWindow);
    m_label1 = controls.at<QLabel>(kLabel1);
    m_image1 = controls.at<QLabel>(kImage1);
    m_image1->setPixmap(emblem());
    m_label2 = controls.at<QLabel>(kLabel2);
    m_label3 = controls.at<QLabel>(kLabel3);
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(kTickMs);
}

void SplashWindow::connectSignals()
{
    connect(m_timer1, &QTimer::timeout, this, &SplashWindow::tick);
}

// Starting from "10", the first tick reads 10 and writes "9"; the tenth reads 1, writes "0" and
// goes on to the finish, about one second after the start at 100 ms a tick.
void SplashWindow::tick()
{
    // The slot is public and may be called after the end; without this check the caption would go
    // on from "0" to "-1".
    if (m_done)
        return;
    // The caption is only ever written here, so it always reads back.
    const int n = parseInt16(fromQ(m_label2->text())).value_or(1);
    m_label2->setText(toQ(intText(n - 1)));
    if (n != 1)
        return;
    // The menu is shown before the splash hides, so that no moment passes
    // without a visible window.
    m_done = true;
    // By now m_done is set, so a tick() called from a slot of countdownFinished() returns at once
    // and the signal cannot be emitted twice.
    m_timer1->stop();
    emit countdownFinished();
    hide();
}

} // namespace krivel
