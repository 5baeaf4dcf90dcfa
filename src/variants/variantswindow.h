// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// VariantsWindow (Form11): «Варианты», the teacher's variants of a group and
// the check of the students' answers. Two frames, top to bottom:
//   Frame1 «Варианты группы»
//     shablon   the template (a problem file with "variants"), typed or
//               chosen by «Файл…» (fail, Alt+Ф)
//     kol, seed the count 1…300 and the seed
//     papka     the folder, typed or chosen by «Папка…» (vybor, Alt+П)
//     resh      also the worked solutions of all variants as one PDF
//     sozd      «Создать варианты» (Alt+С): writes the group as `krivel
//               variants` does (variantgroup.h; with resh also
//               solutions.pdf), what was written told in itog1
//   Frame2 «Проверка ответов»
//     kluch     the answer key (key.csv), «Ключ…» (kluchf, Alt+К)
//     dopusk    the tolerance in percent (1 to begin with)
//     nomer     a variant's number; «Бланк ответов» (forma, Alt+Б) lays
//               out its form in Frame3: one row an answer of the key (its
//               name, a box "otvN" for the student's answer, its mark)
//     prov      «Проверить» (Alt+Р): marks every row right, wrong, missing
//               or not a number, and the variant passed or not (itog2)
//     gruppa    a group's answers (CSV), «Ответы…» (gruppaf, Alt+О)
//     provg     «Проверить группу» (Alt+Г): the report of `krivel check`
//               in the window «Итоги проверки» (checkreportwindow.h)
// A refused entry (a template that cannot be read or cannot give the
// count, with the number it gives; a folder that holds a group; a key or
// answers that cannot be read) is told in one message, the focus goes to
// the box at fault, and every entry stays as it was. F1 in a box opens its
// own topic of the help page (each box carries its catalogue row).
#include "draw/controltable.h"
#include "draw/textcatalogue.h"
#include "variants/csv.h"
#include "variants/variantgroup.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace krivel {

class CheckReportWindow;
class Shell;

class VariantsWindow : public QWidget {
    Q_OBJECT
public:
    explicit VariantsWindow(Shell& shell, QWidget* parent = nullptr);
    ~VariantsWindow() override;

    // The window and its controls as they are made.
    static const WindowForm& controlTable();

    // «Создать варианты»: true when the group was written.
    bool createVariants();
    // «Бланк ответов»: true when the key gave the variant's answers.
    bool showAnswerForm();
    // «Проверить»: true when the form was checked.
    bool checkForm();
    // «Проверить группу»: true when the report is shown.
    bool checkGroup();

    // The group written last (empty before the first).
    const GroupWritten& written() const { return m_written; }
    // The answer form's rows as they stand: the key's names, the boxes.
    std::vector<std::string> formNames() const { return m_formNames; }
    std::vector<QLineEdit*> formBoxes() const;
    std::vector<QLabel*> formMarks() const;
    CheckReportWindow* reportWindow() const;

    // Tests: the file dialogs' answers (empty: cancelled) instead of the dialogs.
    using Chooser = std::function<QString(bool folder, const QString& current)>;
    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }

protected:
    // The report goes with the window.
    void closeEvent(QCloseEvent* event) override;

private:
    struct FormRow {
        QLabel* name = nullptr;
        QLineEdit* box = nullptr;
        QLabel* mark = nullptr;
    };

    void createControls();
    void connectSignals();
    void choose(QLineEdit* box, bool folder, const QString& filter);
    void refuse(TextId message, const GroupRefusal& why, QWidget* atFault);
    void clearForm();
    std::string entry(const QLineEdit* box) const;

    Shell& m_shell;
    Chooser m_chooser;
    GroupWritten m_written;
    CsvTable m_formKey; // the key the answer form was laid out from
    int m_formVariant = 0;
    std::vector<std::string> m_formNames;
    std::vector<FormRow> m_form;
    QPointer<CheckReportWindow> m_report;

    QLineEdit* m_template = nullptr;
    QLineEdit* m_count = nullptr;
    QLineEdit* m_seed = nullptr;
    QLineEdit* m_folder = nullptr;
    QCheckBox* m_solutions = nullptr;
    QPushButton* m_chooseTemplate = nullptr;
    QPushButton* m_chooseFolder = nullptr;
    QPushButton* m_create = nullptr;
    QLabel* m_made = nullptr;
    QLineEdit* m_key = nullptr;
    QPushButton* m_chooseKey = nullptr;
    QLineEdit* m_tolerance = nullptr;
    QLineEdit* m_number = nullptr;
    QPushButton* m_showForm = nullptr;
    QGroupBox* m_formFrame = nullptr;
    QScrollArea* m_formArea = nullptr;
    QPushButton* m_check = nullptr;
    QLabel* m_verdict = nullptr;
    QLineEdit* m_answers = nullptr;
    QPushButton* m_chooseAnswers = nullptr;
    QPushButton* m_checkGroup = nullptr;
};

} // namespace krivel
