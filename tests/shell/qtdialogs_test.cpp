// SPDX-License-Identifier: GPL-3.0-or-later
// The real modal boxes as the student meets them: their title, their Russian
// buttons, the default button, the empty answer field, and what each button
// gives back.
#include "shell/qtdialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace krivel {
namespace {

// What the box showed, seen from inside while it is open.
struct Seen {
    QString title;
    QStringList buttons; // the visible buttons' texts, sorted
    QString defaultButton;
    QString answerField; // the input box's text when it opened
    bool modal = false;
};

QStringList buttonTexts(const QWidget* box, QString* defaultText)
{
    QStringList texts;
    for (QPushButton* b : box->findChildren<QPushButton*>()) {
        if (!b->isVisible())
            continue;
        texts << b->text().remove(QLatin1Char('&'));
        if (b->isDefault())
            *defaultText = b->text().remove(QLatin1Char('&'));
    }
    texts.sort(); // the order on screen is the platform's
    return texts;
}

// Runs `open` while a timer looks at the box that opens, records it and then
// acts on it: clicks the button captioned `press` after typing `type` into an
// input box's field, or presses Escape when `press` is empty.
void withBox(const std::function<void()>& open, Seen& seen, const QString& press,
             const QString& type = {})
{
    bool acted = false;
    std::function<void()> look = [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            QTimer::singleShot(5, look);
            return;
        }
        box->show();
        seen.title = box->windowTitle();
        seen.modal = box->isModal();
        seen.buttons = buttonTexts(box, &seen.defaultButton);
        if (auto* field = box->findChild<QLineEdit*>()) {
            seen.answerField = field->text();
            if (!type.isEmpty())
                QTest::keyClicks(field, type);
        }
        acted = true;
        if (press.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->text().remove(QLatin1Char('&')) == press) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no button " << press.toStdString();
        box->close();
    };
    QTimer::singleShot(0, look);
    open();
    EXPECT_TRUE(acted);
}

TEST(QtDialogs, MessageBoxTitledWithTheProgramAndAnsweredWithOk)
{
    QtDialogs dialogs;
    Seen seen;
    withBox([&] { dialogs.message("Введите корректное значение !"); }, seen, QStringLiteral("ОК"));
    EXPECT_EQ(seen.title, QStringLiteral("КРИВЕЛЬ"));
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("ОК")});
    EXPECT_TRUE(seen.modal);
}

TEST(QtDialogs, QuestionIsYesOrNoWithYesTheDefault)
{
    struct Case {
        const char* name;
        QString press; // empty: Escape
        bool answer;
    };
    const Case cases[] = {
            {"yes", QStringLiteral("Да"), true},
            {"no", QStringLiteral("Нет"), false},
            {"escape_is_no", QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QtDialogs dialogs;
        Seen seen;
        bool answer = !c.answer;
        withBox([&] { answer = dialogs.question("Распечатать ?"); }, seen, c.press);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(seen.title, QStringLiteral("КРИВЕЛЬ"));
        EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
        EXPECT_EQ(seen.defaultButton, QStringLiteral("Да"));
    }
}

TEST(QtDialogs, InputBoxTitleButtonsAndAnswer)
{
    struct Case {
        const char* name;
        std::string title; // as the caller passes it
        QString shownTitle;
        QString type;
        QString press;
        std::optional<std::string> answer;
    };
    const Case cases[] = {
            {"untitled_shows_the_program", "", QStringLiteral("КРИВЕЛЬ"), QStringLiteral("2,5"),
             QStringLiteral("ОК"), std::string("2,5")},
            {"sketch_title", "Line", QStringLiteral("Line"), QStringLiteral("-0.5"),
             QStringLiteral("ОК"), std::string("-0.5")},
            {"ok_with_nothing_typed_is_empty", "", QStringLiteral("КРИВЕЛЬ"), QString(),
             QStringLiteral("ОК"), std::string()},
            {"cancel_is_nothing", "", QStringLiteral("КРИВЕЛЬ"), QStringLiteral("7"),
             QStringLiteral("Отмена"), std::nullopt},
            {"escape_is_nothing", "Line", QStringLiteral("Line"), QStringLiteral("7"), QString(),
             std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QtDialogs dialogs;
        Seen seen;
        std::optional<std::string> answer = std::string("unset");
        withBox([&] { answer = dialogs.input("Введите X первой точки: ", c.title); }, seen, c.press,
                c.type);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(seen.title, c.shownTitle);
        EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("ОК"), QStringLiteral("Отмена")}));
        EXPECT_EQ(seen.answerField, QString()); // no default text
        EXPECT_TRUE(seen.modal);
    }
}

} // namespace
} // namespace krivel
