/*
 * Shows a block of text in a window of its own; the text lives only in the child label, so
 * tableText reads back what setTableText put there.
 */
#include "beam/tablewindow.h"

#include "basic/qtext.h"

#include <QLabel>

namespace krivel {

TableWindow::TableWindow(QWidget* parent) : QWidget(parent), m_znach(new QLabel(this))
{
    setObjectName(QStringLiteral("Form4"));
    // Closing the window deletes the object, so it must be created with new, and plain pointers to
    // it dangle afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Таблица значений "));
    m_znach->setObjectName(QStringLiteral("znach"));
}

void TableWindow::showTable()
{
    show();
    raise();
}

void TableWindow::setTableText(const std::string& text) { m_znach->setText(toQ(text)); }
std::string TableWindow::tableText() const { return fromQ(m_znach->text()); }

} // namespace krivel
