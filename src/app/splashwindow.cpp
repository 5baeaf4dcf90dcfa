#include "app/splashwindow.h"

#include "app/emblem.h"
#include "basic/numbertext.h"
#include "basic/parse.h"
#include "basic/qtext.h"
#include "shell/qtdialogs.h"
#include "draw/ui.h"

#include <QLabel>
#include <QTimer>

namespace krivel {

namespace {
// Every text of the window.
const char* const kCountStart = "10";
const char* const kCredit = "Учебная программа";

constexpr int kTickMs = 100;
} // namespace

SplashWindow::SplashWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(toQ(kAppTitle));
    createControls();
    placeControls();
    connectSignals();
    m_timer1->start();
}

void SplashWindow::createControls()
{
    m_label1 = new QLabel(toQ(kAppTitle), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_image1 = new QLabel(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setPixmap(emblem());
    m_image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label2 = new QLabel(toQ(kCountStart), this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label3 = new QLabel(toQ(kCredit), this);
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(kTickMs);
}

void SplashWindow::placeControls()
{
    setClientTwips(this, 3180, 2865);
    m_label1->setFont(serifFont(14.25, true));
    placeTwips(m_label1, 720, 240, 1935, 375);
    placeTwips(m_image1, 960, 840, 1275, 1065);
    m_label2->setFont(sansFont(18, true));
    placeTwips(m_label2, 1440, 2040, 615, 495);
    m_label3->setFont(sansFont(8.25));
    moveTwips(m_label3, 960, 2520);
}

void SplashWindow::connectSignals()
{
    connect(m_timer1, &QTimer::timeout, this, &SplashWindow::tick);
}

void SplashWindow::tick()
{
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
    m_timer1->stop();
    emit countdownFinished();
    hide();
}

} // namespace krivel
