#pragma once
// SectionWindow (Form6): the eccentric tension-compression input window. (Placeholder.)
#include <QWidget>

namespace krivel {
class Shell;

class SectionWindow : public QWidget {
    Q_OBJECT
public:
    explicit SectionWindow(Shell& shell, QWidget* parent = nullptr);

private:
    Shell& m_shell;
};

} // namespace krivel
