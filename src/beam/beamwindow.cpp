#include "beam/beamwindow.h"

#include "basic/numbertext.h"
#include "basic/parse.h"
#include "basic/qtext.h"
#include "beam/beamsheet.h"
#include "beam/beamtexts.h"
#include "shell/asknumber.h"
#include "draw/drawingwindow.h"
#include "shell/shell.h"
#include "draw/ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace krivel {

namespace {

// Every text of the window.
const char* const kCaption = "Расчет на изгиб стат. опр. стержня";
const char* const kWrongValue = "Введите корректное значение !";
const char* const kWrongCount = "Введите корректное значение меньше 10 !";
const char* const kEmptyBeam = "СТЕРЖЕНЬ НЕ НАГРУЖЕН !!!\r\nВведите хотя бы одну силу !!!";
const char* const kPrintQuestion = "Распечатать ?";
const char* const kAutomatic = "Automatic";

struct LabelText {
    const char* name;
    const char* text;
};
const LabelText kLabels[] = {
        {"Label1", "И З Г И Б"},
        {"Label2", "( расчет статически определимого стержня )"},
        {"Label3", "Два шарнира"},
        {"Label4", "Заделка"},
        {"Label6", "Все указания длин ведутся с левого конца !!! Все величины целые !!!"},
        {"Label5", "L         длина стержня"},
        {"Label7", "L     1ый шарнир"},
        {"Label9", "Заделка слева !!!"},
        {"Label12", "Вверх (против часовой) - 1 Вниз - 0"},
        {"Label8", "L      2ой шарнир"},
        {"Label18", "( если есть )"},
        {"Label11", "Все размеры указываются подряд начиная с левого конца !!!"},
        {"Label10", "Введите количество сил: "},
        {"Label16", "Величиа сил в q*l, моментов в q*(l^2) и распр. нагр. в q "},
        {"Label14", "Введите количество моментов:"},
        {"Label15", "Введите количесво распределенных нагрузок: "},
        {"Label17", "Увеличение:"},
};
const LabelText kButtons[] = {
        {"Command1", "L сил"},
        {"Command2", "Величина "},
        {"Command3", "Направление"},
        {"Command6", "L момента"},
        {"Command7", "Величина"},
        {"Command8", "Направление"},
        {"Command9", "L1, L2"},
        {"Command10", "Величина"},
        {"Command11", "Направление"},
        {"Command12", "Таблица введ. сил"},
        {"Command4", "Построить стержень"},
        {"Command5", "ВЫХОД"},
};

const char* const kForcePos = "Введите L силы ";
const char* const kForceValue = "Введите величину силы ";
const char* const kForceDir = "Введите направление силы ";
const char* const kMomentPos = "Введите L момента ";
const char* const kMomentValue = "Введите величину момента ";
const char* const kMomentDir = "Введите направление момента ";
const char* const kSpanStart = "Введите L1 нагрузки ";
const char* const kSpanEnd = "Введите L2 нагрузки ";
const char* const kSpanValue = "Введите величину нагрузки ";
const char* const kSpanDir = "Введите направление нагрузки ";

// Places in twips: left, top, width, height (0 x 0: sized to its text).
struct Place {
    const char* name;
    double left, top, width, height;
};
const Place kPlaces[] = {
        {"Label1", 2520, 240, 2295, 495},     {"Label2", 360, 840, 6495, 375},
        {"Check1", 360, 1560, 255, 255},      {"Label3", 840, 1560, 2175, 375},
        {"Label4", 5280, 1560, 975, 255},     {"Check2", 6480, 1560, 255, 255},
        {"Label6", 960, 1920, 5415, 255},     {"lo", 2160, 2280, 735, 285},
        {"Label5", 3000, 2280, 2295, 255},    {"ps", 240, 2640, 495, 285},
        {"Label7", 840, 2640, 1815, 255},     {"Label9", 3600, 2880, 1695, 255},
        {"Label12", 6000, 2760, 1095, 615},   {"vs", 240, 3120, 495, 285},
        {"Label8", 840, 3120, 1575, 255},     {"Label18", 3960, 3120, 0, 0},
        {"Label11", 1320, 3480, 4815, 255},   {"Label10", 240, 3840, 2295, 375},
        {"ks", 2760, 3840, 615, 285},         {"Command1", 3720, 3840, 975, 375},
        {"Command2", 4800, 3840, 975, 375},   {"Command3", 5880, 3840, 1215, 375},
        {"Label16", 2880, 4320, 4335, 255},   {"Label14", 240, 4440, 2415, 375},
        {"km", 2760, 4680, 615, 285},         {"Command6", 3720, 4680, 975, 375},
        {"Command7", 4800, 4680, 975, 375},   {"Command8", 5880, 4680, 1215, 375},
        {"Label15", 240, 5040, 2415, 615},    {"krn", 2760, 5280, 615, 285},
        {"Command9", 3720, 5280, 975, 375},   {"Command10", 4800, 5280, 975, 375},
        {"Command11", 5880, 5280, 1215, 375}, {"Label17", 480, 5880, 1215, 255},
        {"HScroll1", 1800, 5880, 4455, 255},  {"uv", 6360, 5880, 855, 255},
        {"Command12", 480, 6240, 1815, 375},  {"Command4", 2640, 6240, 1935, 375},
        {"Command5", 4920, 6240, 1815, 375},
};
// Labels in MS Sans Serif 8.25 pt bold.
const char* const kBoldLabels[] = {"Label3", "Label4",  "Label5",  "Label7",  "Label9",
                                   "Label8", "Label10", "Label14", "Label15", "Label17"};

} // namespace

BeamWindow::BeamWindow(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell)
{
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQ(kCaption));
    createControls();
    placeControls();
    connectSignals();
}

QLabel* BeamWindow::addLabel(const char* name, const char* text)
{
    auto* l = new QLabel(toQ(text), this);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(sansFont(8.25));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLineEdit* BeamWindow::addBox(const char* name)
{
    auto* e = new QLineEdit(QStringLiteral("0"), this);
    e->setObjectName(QString::fromLatin1(name));
    e->setFont(sansFont(8.25));
    return e;
}

QPushButton* BeamWindow::addButton(const char* name, const char* text)
{
    auto* b = new QPushButton(toQ(text), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(sansFont(8.25));
    return b;
}

void BeamWindow::createControls()
{
    for (const LabelText& l : kLabels)
        addLabel(l.name, l.text);
    for (const char* name : kBoldLabels)
        findChild<QLabel*>(QString::fromLatin1(name))->setFont(sansFont(8.25, true));
    findChild<QLabel*>(QStringLiteral("Label1"))->setFont(sansFont(18, true));
    findChild<QLabel*>(QStringLiteral("Label2"))->setFont(monoFont(12, true));
    auto* label18 = findChild<QLabel*>(QStringLiteral("Label18"));
    label18->setWordWrap(false);
    auto* label11 = findChild<QLabel*>(QStringLiteral("Label11"));
    QPalette pal = label11->palette();
    pal.setColor(QPalette::WindowText, QColor(192, 0, 0));
    label11->setPalette(pal);

    m_check1 = new QCheckBox(this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setChecked(true);
    m_check2 = new QCheckBox(this);
    m_check2->setObjectName(QStringLiteral("Check2"));

    m_lo = addBox("lo");
    m_ps = addBox("ps");
    m_vs = addBox("vs");
    m_ks = addBox("ks");
    m_km = addBox("km");
    m_krn = addBox("krn");

    m_scroll = new QScrollBar(Qt::Horizontal, this);
    m_scroll->setObjectName(QStringLiteral("HScroll1"));
    m_scroll->setRange(0, 1000);
    m_uv = addLabel("uv", kAutomatic);

    for (const LabelText& b : kButtons)
        addButton(b.name, b.text);
}

void BeamWindow::placeControls()
{
    setClientTwips(this, 7380, 6690);
    for (const Place& p : kPlaces) {
        auto* w = findChild<QWidget*>(QString::fromLatin1(p.name));
        if (p.width == 0) {
            moveTwips(w, p.left, p.top);
            w->adjustSize();
        } else {
            placeTwips(w, p.left, p.top, p.width, p.height);
        }
    }
}

void BeamWindow::connectSignals()
{
    const struct {
        QLineEdit* box;
        Check check;
    } checks[] = {{m_ks, Check::Count},  {m_km, Check::Count}, {m_krn, Check::Count},
                  {m_lo, Check::Length}, {m_ps, Check::Hinge}, {m_vs, Check::Hinge}};
    for (const auto& c : checks) {
        QLineEdit* box = c.box;
        const Check check = c.check;
        connect(box, &QLineEdit::textChanged, this, [this, box, check] { validate(box, check); });
    }

    const auto button = [this](const char* name) {
        return findChild<QPushButton*>(QString::fromLatin1(name));
    };
    const auto series = [this, button](const char* name, Series s) {
        connect(button(name), &QPushButton::clicked, this, [this, s] { askSeries(s); });
    };
    series("Command1",
           {m_ks,
            {kForcePos, nullptr},
            {[](BeamProblem& p, int i, int16_t v) { p.forces.at(i).pos = v; }, nullptr}});
    series("Command2",
           {m_ks,
            {kForceValue, nullptr},
            {[](BeamProblem& p, int i, int16_t v) { p.forces.at(i).value = v; }, nullptr}});
    series("Command3",
           {m_ks,
            {kForceDir, nullptr},
            {[](BeamProblem& p, int i, int16_t v) { p.forces.at(i).dir = v; }, nullptr}});
    series("Command6",
           {m_km,
            {kMomentPos, nullptr},
            {[](BeamProblem& p, int i, int16_t v) { p.moments.at(i).pos = v; }, nullptr}});
    series("Command7",
           {m_km,
            {kMomentValue, nullptr},
            {[](BeamProblem& p, int i, int16_t v) { p.moments.at(i).value = v; }, nullptr}});
    series("Command8",
           {m_km,
            {kMomentDir, nullptr},
            {[](BeamProblem& p, int i, int16_t v) { p.moments.at(i).dir = v; }, nullptr}});
    series("Command9",
           {m_krn,
            {kSpanStart, kSpanEnd},
            {[](BeamProblem& p, int i, int16_t v) { p.spanLoads.at(i).l1 = v; },
             [](BeamProblem& p, int i, int16_t v) { p.spanLoads.at(i).l2 = v; }}});
    series("Command10",
           {m_krn,
            {kSpanValue, nullptr},
            {[](BeamProblem& p, int i, int16_t v) { p.spanLoads.at(i).q = v; }, nullptr}});
    series("Command11",
           {m_krn,
            {kSpanDir, nullptr},
            {[](BeamProblem& p, int i, int16_t v) { p.spanLoads.at(i).dir = v; }, nullptr}});

    connect(button("Command12"), &QPushButton::clicked, this, [this] { showListing(); });
    connect(button("Command4"), &QPushButton::clicked, this, [this] { build(); });
    connect(button("Command5"), &QPushButton::clicked, this, [this] { m_shell.end(); });
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int v) { zoomChanged(v); });
}

void BeamWindow::validate(QLineEdit* box, Check check)
{
    if (m_resetting)
        return; // the "0" put back is not checked again (for lo it would fail)
    const char sep = m_shell.decimalSeparator();
    const auto v = parseInt16(fromQ(box->text()), sep);
    bool ok = false;
    switch (check) {
    case Check::Count:
        ok = v && *v >= 0 && *v <= 10;
        break;
    case Check::Length:
        ok = v && *v > 0;
        break;
    case Check::Hinge: {
        const auto lo = parseNumber(fromQ(m_lo->text()), sep);
        ok = v && *v >= 0 && lo && *lo >= *v;
        break;
    }
    }
    if (ok)
        return;
    m_shell.dialogs().message(check == Check::Count ? kWrongCount : kWrongValue);
    m_resetting = true;
    box->setText(QStringLiteral("0"));
    m_resetting = false;
}

void BeamWindow::askSeries(const Series& s)
{
    const char sep = m_shell.decimalSeparator();
    const int n = std::min<int>(parseInt16(fromQ(s.count->text()), sep).value_or(0), kLoadSlots);
    for (int i = 1; i <= n; ++i) {
        for (int q = 0; q < 2 && s.prompts[q]; ++q) {
            const std::string prompt = s.prompts[q] + intText(i);
            const auto v = askNumber(m_shell.dialogs(), prompt, kWrongValue,
                                     [sep](const std::string& t) { return parseInt16(t, sep); });
            if (!v)
                return; // Cancel ends the series; later slots keep their values
            s.stores[q](m_tables, i, *v);
        }
    }
}

BeamProblem BeamWindow::problem() const
{
    BeamProblem p = m_tables;
    p.lo = fromQ(m_lo->text());
    p.ps = fromQ(m_ps->text());
    p.vs = fromQ(m_vs->text());
    p.ks = fromQ(m_ks->text());
    p.km = fromQ(m_km->text());
    p.krn = fromQ(m_krn->text());
    p.scheme = m_check1->isChecked() ? SupportScheme::TwoHinges : SupportScheme::FixedLeft;
    p.zoom = static_cast<int16_t>(m_scroll->value());
    p.uv = fromQ(m_uv->text());
    p.separator = m_shell.decimalSeparator();
    return p;
}

void BeamWindow::setLoadTables(const BeamProblem& p)
{
    m_tables.forces = p.forces;
    m_tables.moments = p.moments;
    m_tables.spanLoads = p.spanLoads;
}

void BeamWindow::showListing()
{
    TableView& table = m_shell.tableView();
    table.showTable();
    table.setTableText(loadListing(problem()));
}

void BeamWindow::build()
{
    const BeamProblem p = problem();
    const auto isZero = [&p](const std::string& t) {
        const auto v = parseNumber(t, p.separator);
        return v && *v == 0;
    };
    if (isZero(p.ks) && isZero(p.km) && isZero(p.krn)) {
        m_shell.dialogs().message(kEmptyBeam);
        return;
    }
    if (!m_check1->isChecked() && !m_check2->isChecked())
        return;
    const bool hinges = p.scheme == SupportScheme::TwoHinges;
    const BeamRefusal refusal = screenRefusal(p);
    if (refusal != BeamRefusal::None) {
        m_shell.dialogs().message(refusalMessage(refusal));
        return;
    }
    DrawingWindow& w = m_shell.drawingWindow();
    w.showSheet();
    m_results = (hinges ? sharnir(w, p) : zadelka(w, p)).results;

    if (!m_shell.dialogs().question(kPrintQuestion))
        return;
    TableView& table = m_shell.tableView();
    const auto page = [&](DrawTarget& t) {
        if (hinges)
            sharnir1(t, p, w.labelSlots(), table);
        else
            zadelka1(t, p, w.labelSlots(), table);
    };
    if (printPage(m_shell.printer(), m_shell.dialogs(), page))
        m_shell.end();
}

void BeamWindow::zoomChanged(int value)
{
    m_uv->setText(value == 0 ? toQ(kAutomatic) : toQ(intText(value)));
}

void BeamWindow::paintEvent(QPaintEvent*)
{
    // The double frame around the title and the boxes around the scheme
    // row, the lengths and the loads, in the client area below a menu bar.
    QPainter p(this);
    p.translate(contentsRect().topLeft());
    const auto frame = [&p](double l, double t, double r, double b, int width) {
        QPen pen(Qt::black);
        pen.setWidth(width);
        p.setPen(pen);
        p.drawRect(twipsRect(l, t, r - l, b - t));
    };
    frame(120, 120, 7240, 1320, 2);
    frame(200, 200, 7160, 1240, 2);
    frame(120, 1480, 7240, 1850, 1);
    frame(120, 2220, 7240, 3480, 1);
    frame(120, 3720, 7240, 5760, 1);
}

} // namespace krivel
