#include "section/sectionwindow.h"

namespace krivel {

SectionWindow::SectionWindow(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell)
{
    setObjectName(QStringLiteral("Form6"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Внецентренное растяжение - сжатие"));
}

} // namespace krivel
