// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MenuWindow (Form5): the main menu. All its controls stand in Frame1; the
// buttons only say what was chosen (the program opens the windows):
//   izg "И З Г И Б"                    -> beamChosen()
//   vrs "Внецентренное раст. - сж."    -> sectionChosen()
//   ht  "HELP и Теория"                -> helpChosen()
//   Command1 "Р А М А" (never visible) -> sketchChosen()
//   geom "Геом. характеристики"        -> compositeChosen()
//   neopr "Стат. неопред. балка"       -> indeterminateChosen()
//   var  "Варианты"                    -> variantsChosen()
//   exzt "ВЫХОД"                       -> exitChosen()
// Client area 4680 x 7815 twips.
#include "draw/controltable.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

namespace krivel {

class MenuWindow : public QWidget {
    Q_OBJECT
public:
    explicit MenuWindow(QWidget* parent = nullptr);

    // The window and its controls as they are made.
    static const WindowForm& controlTable();

signals:
    void beamChosen();
    void sectionChosen();
    void helpChosen();
    void sketchChosen();
    void compositeChosen();
    void indeterminateChosen();
    void variantsChosen();
    void exitChosen();

private:
    void createControls();
    void connectSignals();

    QGroupBox* m_frame1 = nullptr;
    QLabel* m_label1 = nullptr;
    QPushButton* m_izg = nullptr;
    QPushButton* m_vrs = nullptr;
    QPushButton* m_ht = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_geom = nullptr;
    QPushButton* m_neopr = nullptr;
    QPushButton* m_var = nullptr;
    QPushButton* m_exzt = nullptr;
};

} // namespace krivel
