#include "section/sectionwindow.h"

#include "basic/numbertext.h"
#include "basic/parse.h"
#include "basic/qtext.h"
#include "shell/asknumber.h"
#include "draw/drawingwindow.h"
#include "shell/shell.h"
#include "draw/ui.h"
#include "section/sectionsheet.h"
#include "section/sectionsolver.h"
#include "section/sectiontable.h"

#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace krivel {

namespace {
// Every text of the window.
constexpr const char* kCaption = "Внецентренное растяжение - сжатие";
constexpr const char* kBadValue = "Введите корректное значение !";
constexpr const char* kAskMagnitude = "Введите величину силы ";
constexpr const char* kAskX = "Введите X силы ";
constexpr const char* kAskY = "Введите Y силы ";
constexpr const char* kAskDirection = "Введите направление силы ";
constexpr const char* kAskB = "Введите B";
constexpr const char* kAskH = "Введите H";
constexpr const char* kAskD = "Введите D";
constexpr const char* kAskPrint = "Распечатать ?";
constexpr const char* kComboList[] = {"Пр. треугольник", "Круг", "Свой Ix", "Прямоугольник"};
constexpr int kComboInitial = 3; // "Прямоугольник"

enum class Look { Plain, Wrapped, Bold, Title, BoldDarkRed, BoldWrapped };

// Labels: name, caption, place in twips (width 0: sized to its text), look.
struct LabelSpec {
    const char* name;
    const char* text;
    double left, top, width, height;
    Look look;
};
const LabelSpec kLabels[] = {
        {"Label1", "ВНЕЦЕНТРЕННОЕ РАСТЯЖЕНИЕ - СЖАТИЕ", 600, 360, 5895, 375, Look::Title},
        {"Label2", "Выберите тип сечения:", 240, 1200, 2175, 255, Look::Bold},
        {"Label3", "или введите свой Ix", 4800, 1200, 2175, 255, Look::Bold},
        {"Label5", "При своём Ix  на картинке изображен квадрат", 1440, 1800, 4335, 255,
         Look::Bold},
        {"Label9", "     Для стандартного сения введите его параметры !!!", 1080, 2280, 5175, 255,
         Look::BoldDarkRed},
        {"Label10", " 1) для треугольника B - длина основания, H - высота", 120, 2760, 4215, 255,
         Look::Plain},
        {"Label11", " 2) для прямоугольника B - основание, H - высота", 120, 3120, 3975, 255,
         Look::Plain},
        {"Label12", " 3) для круга D - диаметр", 120, 3480, 2055, 255, Look::Plain},
        {"Label13", "H -", 4320, 3360, 255, 255, Look::Plain},
        {"Label6",
         " Введите силы, исходя из того, что главные оси всех сечений направлены   \"вверх\" и "
         "\"вправо\" !!! "
         "(аналогично и для произвольного сечения)",
         120, 4080, 6855, 495, Look::BoldWrapped},
        {"Label7", "Введите количество сил: ", 120, 4920, 2295, 255, Look::Bold},
        {"Label8", "В сечение - 1 , из сечения - 0", 5640, 5520, 1215, 375, Look::Wrapped},
        {"Label4", "Свой Ix: ", 240, 5280, 735, 255, Look::Plain},
        {"Label14", "м^4", 2040, 5280, 0, 0, Look::Plain},
        {"Label15", "Свой Iy: ", 240, 5640, 735, 255, Look::Plain},
        {"Label16", "м^4", 2040, 5640, 0, 0, Look::Plain},
        {"Label17", "S сечен.", 2520, 5640, 0, 0, Look::Plain},
};

struct ButtonSpec {
    const char* text;
    double left, top, width, height;
};
// Command1..Command7.
const ButtonSpec kButtons[] = {
        {"Величина F", 3480, 4920, 1695, 375},    {"Координаты X, Y", 5400, 4920, 1695, 375},
        {"Направление", 3480, 5520, 1695, 375},   {"Ввести параметры", 4680, 2760, 2175, 375},
        {"Таблица данных", 120, 6120, 2055, 375}, {"Построить сечение", 2640, 6120, 2055, 375},
        {"ВЫХОД", 5160, 6120, 2055, 375},
};

struct Segment {
    double x1, y1, x2, y2;
};
// The triangle as the sheet draws it, the Own square, and the frame round the own values.
const Segment kSketch[] = {
        {4680, 3360, 4680, 3840}, {5040, 3600, 4680, 3360}, {4680, 3840, 5040, 3600},
        {4680, 3600, 5040, 3600}, {5400, 3360, 5880, 3360}, {5880, 3360, 5880, 3840},
        {5880, 3840, 5400, 3840}, {5400, 3840, 5400, 3360}, {120, 5280, 3360, 5280},
        {3360, 5280, 3360, 6000}, {3360, 6000, 120, 6000},  {120, 6000, 120, 5280},
};

std::string withNumber(const char* prompt, int i) { return prompt + intText(i); }
} // namespace

SectionWindow::SectionWindow(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell)
{
    setObjectName(QStringLiteral("Form6"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQ(kCaption));
    setFont(sansFont(8.25));
    createControls();
    placeControls();
    connectSignals();
}

void SectionWindow::createControls()
{
    for (const LabelSpec& s : kLabels) {
        auto* l = new QLabel(toQ(s.text), this);
        l->setObjectName(QString::fromLatin1(s.name));
        switch (s.look) {
        case Look::Plain:
            break;
        case Look::Wrapped:
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            break;
        case Look::Title:
            l->setFont(sansFont(12, true));
            break;
        case Look::Bold:
            l->setFont(sansFont(8.25, true));
            break;
        case Look::BoldDarkRed: {
            l->setFont(sansFont(8.25, true));
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, QColor(192, 0, 0));
            l->setPalette(pal);
            break;
        }
        case Look::BoldWrapped:
            l->setFont(sansFont(8.25, true));
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            break;
        }
    }

    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("Combo1"));
    m_combo->setEditable(true);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    // A typed text is compared with the kinds exactly: the completer must not
    // turn "прямоугольник" into the list's "Прямоугольник" on Enter.
    m_combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
    for (const char* item : kComboList)
        m_combo->addItem(toQ(item));
    m_combo->setCurrentIndex(kComboInitial);

    auto box = [this](const char* name) {
        auto* e = new QLineEdit(QStringLiteral("0"), this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    m_ks = box("ks");
    m_text1 = box("Text1");
    m_text2 = box("Text2");
    m_text3 = box("Text3");

    for (int i = 1; i <= 7; ++i) {
        m_command[i] = new QPushButton(toQ(kButtons[i - 1].text), this);
        m_command[i]->setObjectName(QStringLiteral("Command%1").arg(i));
    }
}

void SectionWindow::placeControls()
{
    setClientTwips(this, 7290, 6675);
    for (const LabelSpec& s : kLabels) {
        auto* l = findChild<QLabel*>(QString::fromLatin1(s.name));
        if (s.width > 0)
            placeTwips(l, s.left, s.top, s.width, s.height);
        else
            moveTwips(l, s.left, s.top);
    }
    placeTwips(m_combo, 2520, 1200, 2055, 315);
    placeTwips(m_ks, 2520, 4920, 615, 285);
    placeTwips(m_text1, 1080, 5280, 855, 285);
    placeTwips(m_text2, 1080, 5640, 855, 285);
    placeTwips(m_text3, 2520, 5280, 615, 285);
    for (int i = 1; i <= 7; ++i) {
        const ButtonSpec& b = kButtons[i - 1];
        placeTwips(m_command[i], b.left, b.top, b.width, b.height);
    }
}

void SectionWindow::connectSignals()
{
    for (QLineEdit* e : {m_ks, m_text1, m_text2, m_text3})
        connect(e, &QLineEdit::textChanged, this, [this, e] { validate(e); });
    connect(m_command[1], &QPushButton::clicked, this, &SectionWindow::enterMagnitudes);
    connect(m_command[2], &QPushButton::clicked, this, &SectionWindow::enterCoordinates);
    connect(m_command[3], &QPushButton::clicked, this, &SectionWindow::enterDirections);
    connect(m_command[4], &QPushButton::clicked, this, &SectionWindow::enterDimensions);
    connect(m_command[5], &QPushButton::clicked, this, &SectionWindow::showDataTable);
    connect(m_command[6], &QPushButton::clicked, this, &SectionWindow::build);
    connect(m_command[7], &QPushButton::clicked, this, [this] { m_shell.end(); });
}

void SectionWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.translate(contentsRect().topLeft()); // the client area, below a menu bar
    p.setPen(QPen(Qt::black, 1));
    for (const Segment& s : kSketch)
        p.drawLine(twipsToPx(s.x1), twipsToPx(s.y1), twipsToPx(s.x2), twipsToPx(s.y2));
}

void SectionWindow::readControls()
{
    m_problem.comboText = fromQ(m_combo->currentText());
    m_problem.ksText = fromQ(m_ks->text());
    m_problem.decimalSeparator = m_shell.decimalSeparator();
}

void SectionWindow::validate(QLineEdit* box)
{
    if (m_resetting)
        return;
    const char sep = m_shell.decimalSeparator();
    const std::string text = fromQ(box->text());
    const auto v = parseInt16(text, sep);
    bool refused = !v || *v < 0;
    if (box == m_ks)
        refused = refused || *v > kSectionForceSlots;
    if (box == m_text3)
        refused = refused || *v == 0;
    if (refused) {
        m_shell.dialogs().message(kBadValue);
        // The "0" put back is a change of the text like any other: Text1 and
        // Text2 accept it, so the record follows the box and holds 0. It is
        // not checked again as such, since Text3 would refuse its "0" in
        // turn, endlessly; S keeps its last accepted value.
        m_resetting = true;
        box->setText(QStringLiteral("0"));
        m_resetting = false;
        if (box == m_text1)
            m_problem.Ix = 0;
        else if (box == m_text2)
            m_problem.Iy = 0;
        return;
    }
    const float value = parseSingle(text, sep).value_or(0);
    if (box == m_text1)
        m_problem.Ix = value;
    else if (box == m_text2)
        m_problem.Iy = value;
    else if (box == m_text3)
        m_problem.S = value;
}

bool SectionWindow::askInt16(const std::string& prompt, int16_t& field)
{
    const char sep = m_shell.decimalSeparator();
    const auto v = askNumber(m_shell.dialogs(), prompt, kBadValue,
                             [sep](const std::string& t) { return parseInt16(t, sep); });
    if (v)
        field = *v;
    return v.has_value();
}

bool SectionWindow::askSingle(const std::string& prompt, float& field)
{
    const char sep = m_shell.decimalSeparator();
    const auto v = askNumber(m_shell.dialogs(), prompt, kBadValue,
                             [sep](const std::string& t) { return parseSingle(t, sep); });
    if (v)
        field = *v;
    return v.has_value();
}

int SectionWindow::forcesToAsk()
{
    readControls();
    return forceCount(m_problem).value_or(0);
}

void SectionWindow::enterMagnitudes()
{
    const int n = forcesToAsk();
    for (int i = 1; i <= n; ++i)
        if (!askInt16(withNumber(kAskMagnitude, i), m_problem.force(i).F))
            return;
}

void SectionWindow::enterCoordinates()
{
    const int n = forcesToAsk();
    for (int i = 1; i <= n; ++i) {
        SectionForce& f = m_problem.force(i);
        if (!askSingle(withNumber(kAskX, i), f.X) || !askSingle(withNumber(kAskY, i), f.Y))
            return;
    }
}

void SectionWindow::enterDirections()
{
    const int n = forcesToAsk();
    for (int i = 1; i <= n; ++i)
        if (!askInt16(withNumber(kAskDirection, i), m_problem.force(i).dir))
            return;
}

void SectionWindow::enterDimensions()
{
    readControls();
    const auto shape = m_problem.shape();
    if (!shape)
        return;
    switch (*shape) {
    case SectionShape::Rectangle:
    case SectionShape::Triangle:
        if (askInt16(kAskB, m_problem.B))
            askInt16(kAskH, m_problem.H);
        break;
    case SectionShape::Circle:
        askInt16(kAskD, m_problem.D);
        break;
    case SectionShape::Own:
        break;
    }
}

void SectionWindow::showDataTable()
{
    readControls();
    TableView& table = m_shell.tableView();
    table.setTableText(sectionTableText(m_problem));
    table.showTable();
}

void SectionWindow::build()
{
    readControls();
    const auto shape = m_problem.shape();
    if (!shape)
        return;
    {
        SectionProblem trial = m_problem; // the check leaves the record as it is
        const SectionSolution check = solveSection(trial, *shape);
        if (!check.ok()) {
            m_shell.dialogs().message(refusalText(check.refusal));
            return;
        }
    }
    DrawingWindow& w = m_shell.drawingWindow();
    w.showSheet();
    w.clearDrawing();
    drawSectionScreen(*shape, m_problem, w);
    const LabelSlots captions = w.labelSlots();

    if (!m_shell.dialogs().question(kAskPrint))
        return;
    const bool printed = printPage(m_shell.printer(), m_shell.dialogs(), [&](DrawTarget& page) {
        drawSectionPage(*shape, m_problem, page, captions);
    });
    if (printed)
        m_shell.end();
}

} // namespace krivel
