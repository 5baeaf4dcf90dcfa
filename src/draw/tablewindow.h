// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TableWindow (Form4): the shared table window. Its one text field `znach`
// holds the beam load listing, the section data table or the beam report;
// lines are separated by "\r\n". The text is kept exactly as it was set; the
// field shows it broken at each "\r\n" and wrapped at word boundaries in its
// fixed area, without scrolling.
#include "draw/controltable.h"
#include "draw/tableview.h"

#include <QWidget>

#include <string>

class QLabel;

namespace krivel {

class TableWindow : public QWidget, public TableView {
    Q_OBJECT
public:
    explicit TableWindow(QWidget* parent = nullptr);

    // The window and its controls as they are made.
    static const WindowForm& controlTable();

    void showTable() override;
    void setTableText(const std::string& text) override;
    std::string tableText() const override;

private:
    void createControls();

    QLabel* m_title = nullptr;
    QLabel* m_znach = nullptr;
    std::string m_text;
};

} // namespace krivel
