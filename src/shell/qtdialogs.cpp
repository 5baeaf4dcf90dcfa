// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtdialogs.h"

#include "basic/qtext.h"

#include "draw/latinkeys.h"
#include "draw/ui.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace krivel {

namespace {
// The window a box belongs to: the active one, or, in the moment between two
// boxes of a series when none is active, the one the last box belonged to,
// so that every box of a series opens at the same place over it.
QWidget* parentWindow()
{
    static QPointer<QWidget> last;
    QWidget* active = QApplication::activeWindow();
    if (active && !qobject_cast<QDialog*>(active))
        last = active;
    return last;
}
} // namespace

void QtDialogs::message(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, toQ(kAppTitle), toQ(text), QMessageBox::Ok,
                    parentWindow());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    box.exec();
}

bool QtDialogs::question(const std::string& text)
{
    QMessageBox box(QMessageBox::Question, toQ(kAppTitle), toQ(text),
                    QMessageBox::Yes | QMessageBox::No, parentWindow());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    box.setDefaultButton(QMessageBox::Yes);
    // Beside the window it asks about (the sheet), not over it.
    box.show();
    placeBeside(&box, box.parentWidget());
    return box.exec() == QMessageBox::Yes;
}

SaveAnswer QtDialogs::saveQuestion(const std::string& text)
{
    QMessageBox box(QMessageBox::Question, toQ(kAppTitle), toQ(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parentWindow());
    box.button(QMessageBox::Save)->setText(QStringLiteral("&Сохранить"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("&Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    latinButtonMnemonics(box);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::DontSave;
    default:
        return SaveAnswer::Cancel;
    }
}

namespace {
std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                    std::optional<TextId> id)
{
    QInputDialog dlg(parentWindow());
    if (id)
        dlg.setProperty(kPromptIdProperty, static_cast<int>(*id));
    dlg.setWindowTitle(toQ(title.empty() ? std::string(kAppTitle) : title));
    dlg.setLabelText(toQ(prompt));
    dlg.setTextValue(QString());
    dlg.setOkButtonText(QStringLiteral("ОК"));
    dlg.setCancelButtonText(QStringLiteral("Отмена"));
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQ(dlg.textValue());
}
} // namespace

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title)
{
    return inputBox(prompt, title, std::nullopt);
}

std::optional<std::string> QtDialogs::ask(TextId id, const std::string& prompt)
{
    return inputBox(prompt, std::string(), id);
}

} // namespace krivel
