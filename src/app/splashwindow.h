// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SplashWindow (Form1): the start-up window. It counts down "10", "9", ...
// "0" in Label2, one step at each tick of Timer1 (100 ms), and at the tenth
// tick hides itself for the rest of the run, stops its timer and says
// countdownFinished() once; the program then shows the main menu.
//
// The caption of Label2 is the count: each tick reads it back as a 16-bit
// integer n and writes n - 1. Client area 3180 x 2865 twips.
#include "draw/controltable.h"

#include <QWidget>

class QLabel;
class QTimer;

namespace krivel {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // The window and its controls as they are made.
    static const WindowForm& controlTable();

    QTimer* timer() const { return m_timer1; }

public slots:
    // One countdown step (the Timer event of Timer1). Once the count is done
    // a further call changes nothing.
    void tick();

signals:
    void countdownFinished();

private:
    void createControls();
    void connectSignals();

    QLabel* m_label1 = nullptr;
    QLabel* m_image1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_label3 = nullptr;
    QTimer* m_timer1 = nullptr;
    bool m_done = false;
};

} // namespace krivel
