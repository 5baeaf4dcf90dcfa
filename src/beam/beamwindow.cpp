#include "beam/beamwindow.h"

namespace krivel {

BeamWindow::BeamWindow(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell)
{
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Расчет на изгиб стат. опр. стержня"));
}

} // namespace krivel
