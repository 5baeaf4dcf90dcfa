#include "app/menuwindow.h"

#include "basic/qtext.h"
#include "shell/qtdialogs.h"
#include "draw/ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace krivel {

// Every text of the window.
const char* const kBeamSheetCaption = "СТЕРЖЕНЬ";
const char* const kSectionSheetCaption = "СЕЧЕНИЕ";

namespace {
const char* const kIzgCaption = "И З Г И Б";
const char* const kVrsCaption = "Внецентренное раст. - сж.";
const char* const kHtCaption = "HELP и Теория";
const char* const kSketchCaption = "Р А М А";
const char* const kExitCaption = "ВЫХОД";

// Buttons: x 600 within the frame, 3135 x 495 twips.
constexpr double kButtonLeft = 600;
constexpr double kButtonWidth = 3135;
constexpr double kButtonHeight = 495;
constexpr double kButtonPoints = 8.25;

QPushButton* makeButton(const char* name, const char* caption, QWidget* parent)
{
    auto* b = new QPushButton(toQ(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}
} // namespace

MenuWindow::MenuWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(toQ(kAppTitle));
    createControls();
    placeControls();
    connectSignals();
}

void MenuWindow::createControls()
{
    m_frame1 = new QGroupBox(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_label1 = new QLabel(toQ(kAppTitle), m_frame1);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_izg = makeButton("izg", kIzgCaption, m_frame1);
    m_vrs = makeButton("vrs", kVrsCaption, m_frame1);
    m_ht = makeButton("ht", kHtCaption, m_frame1);
    m_command1 = makeButton("Command1", kSketchCaption, m_frame1);
    m_command1->setVisible(false); // the hidden way into the frame sketch
    m_exzt = makeButton("exzt", kExitCaption, m_frame1);
}

void MenuWindow::placeControls()
{
    setClientTwips(this, 4680, 6375);
    m_frame1->setFont(sansFont(kButtonPoints, true));
    placeTwips(m_frame1, 240, 120, 4215, 6135);
    m_label1->setFont(sansFont(13.5, true));
    placeTwips(m_label1, 1200, 480, 1935, 495);
    const struct {
        QPushButton* button;
        double top;
    } rows[] = {{m_izg, 1320}, {m_vrs, 2040}, {m_ht, 2760}, {m_command1, 3480}, {m_exzt, 4200}};
    for (const auto& r : rows) {
        r.button->setFont(sansFont(kButtonPoints, true));
        placeTwips(r.button, kButtonLeft, r.top, kButtonWidth, kButtonHeight);
    }
}

void MenuWindow::connectSignals()
{
    connect(m_izg, &QPushButton::clicked, this, &MenuWindow::beamChosen);
    connect(m_vrs, &QPushButton::clicked, this, &MenuWindow::sectionChosen);
    connect(m_ht, &QPushButton::clicked, this, &MenuWindow::helpChosen);
    connect(m_command1, &QPushButton::clicked, this, &MenuWindow::sketchChosen);
    connect(m_exzt, &QPushButton::clicked, this, &MenuWindow::exitChosen);
}

} // namespace krivel
