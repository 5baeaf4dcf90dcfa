#pragma once
// BeamWindow (Form2): the beam bending input window. (Placeholder.)
#include <QWidget>

namespace krivel {
class Shell;

class BeamWindow : public QWidget {
    Q_OBJECT
public:
    explicit BeamWindow(Shell& shell, QWidget* parent = nullptr);

private:
    Shell& m_shell;
};

} // namespace krivel
