#pragma once
// TableWindow (Form4): the shared table window with its text field `znach`. (Placeholder.)
#include "draw/tableview.h"

#include <QWidget>

class QLabel;

namespace krivel {

class TableWindow : public QWidget, public TableView {
    Q_OBJECT
public:
    explicit TableWindow(QWidget* parent = nullptr);
    void showTable() override;
    void setTableText(const std::string& text) override;
    std::string tableText() const override;

private:
    QLabel* m_znach;
};

} // namespace krivel
