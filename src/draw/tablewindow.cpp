#include "draw/tablewindow.h"

#include "basic/qtext.h"
#include "draw/ui.h"

#include <QLabel>

namespace krivel {

namespace {
const char* const kCaption = "Таблица значений ";
const char* const kTitle = "ТАБЛИЦА ЗНАЧЕНИЙ";
} // namespace

TableWindow::TableWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQ(kCaption));
    createControls();
    placeControls();
}

void TableWindow::createControls()
{
    m_title = new QLabel(toQ(kTitle), this);
    m_title->setObjectName(QStringLiteral("Label1"));
    m_title->setFont(sansFont(12, true));
    m_znach = new QLabel(this);
    m_znach->setObjectName(QStringLiteral("znach"));
    m_znach->setTextFormat(Qt::PlainText);
    m_znach->setWordWrap(true);
    m_znach->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TableWindow::placeControls()
{
    setClientTwips(this, 8490, 7035);
    placeTwips(m_title, 2880, 240, 2895, 375);
    placeTwips(m_znach, 480, 720, 7455, 6015);
}

void TableWindow::showTable()
{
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
