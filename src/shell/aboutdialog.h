// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AboutDialog «О программе»: what the program is, its version, its licence
// (GNU GPL, version 3 or later) and where its help is: «HELP и Теория» in the
// main menu, F1 in any window, the manual page. Esc or «Закрыть» closes it.
#include <QDialog>

class QLabel;
class QPushButton;

namespace krivel {

extern const char* const kAboutCaption; // "О программе"

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // The dialog's text (rich text), as shown.
    QString text() const;

    // Shows the dialog beside `over` (modal to it) until it is closed.
    static void showAbout(QWidget* over);

private:
    QLabel* m_text;
    QPushButton* m_close;
};

} // namespace krivel
