#include "shell/qtdialogs.h"

#include "basic/qtext.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace krivel {


namespace {
QWidget* parentWindow() { return QApplication::activeWindow(); }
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
    return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title)
{
    QInputDialog dlg(parentWindow());
    dlg.setWindowTitle(toQ(title.empty() ? std::string(kAppTitle) : title));
    dlg.setLabelText(toQ(prompt));
    dlg.setTextValue(QString());
    dlg.setOkButtonText(QStringLiteral("ОК"));
    dlg.setCancelButtonText(QStringLiteral("Отмена"));
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQ(dlg.textValue());
}

} // namespace krivel
