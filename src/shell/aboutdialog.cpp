// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/aboutdialog.h"

#include "basic/qtext.h"
#include "draw/controls.h"
#include "draw/latinkeys.h"
#include "draw/textcatalogue.h"
#include "draw/ui.h"
#include "shell/apptitle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#ifndef KRIVEL_VERSION
#error "the build passes KRIVEL_VERSION"
#endif

namespace krivel {

// Builds the about box and runs it: the constructor fills a rich-text template with the program's
// title and build version and puts it in a selectable label above a single close button. showAbout
// shows the dialog application-modal for the caller's window and returns once it is closed. Each
// showing builds a fresh dialog on the stack, so nothing carries over between showings.
const char* const kAboutCaption = text(TextId::AboutCaption);

namespace {
const char* const kAboutText =
        "<h2>%1</h2>"
        "<p>Учебный калькулятор по сопротивлению материалов: изгиб статически определимого "
        "стержня (реакции опор, эпюры Qy и Mx, прогибы и углы поворота) и внецентренное "
        "растяжение – сжатие стержня (напряжения, нейтральная линия, ядро сечения). "
        "Окно «Решение» показывает ход решения последнего листа.</p>"
        "<p>Версия %2</p>"
        "<p>Свободная программа: её можно распространять и изменять на условиях "
        "GNU General Public License версии 3 или (по вашему выбору) любой более поздней "
        "версии (GPL-3.0-or-later). Программа распространяется без каких-либо гарантий.</p>"
        "<p>Справка: кнопка «HELP и Теория» главного меню или клавиша F1 в любом окне "
        "(страница того окна, вопроса или сообщения); справка встроена в программу и "
        "работает без сети. В терминале — <code>man krivel</code>.</p>";
} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(toQ(kAboutCaption));
    // Both values go in through one arg call, so %1 and %2 are replaced together and a percent
    // mark inside the title could not be taken for a placeholder.
    m_text = new QLabel(toQ(kAboutText).arg(toQ(kAppTitle), QStringLiteral(KRIVEL_VERSION)), this);
    m_text->setObjectName(QStringLiteral("aboutText"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setAccessibleName(toQ(kAboutCaption));
    m_close = new QPushButton(QStringLiteral("&Закрыть"), this);
    m_close->setObjectName(QStringLiteral("close"));
    // The qualifier is needed: inside the class the plain name finds QWidget::accessibleName,
    // which takes no text.
    m_close->setAccessibleName(krivel::accessibleName(m_close->text()));
    m_close->setDefault(true);
    addLatinMnemonic(this, m_close);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_text, 1);
    column->addLayout(buttons);
    resize(fittedSize(this, QSize(480, 360)));
}

QString AboutDialog::text() const { return m_text->text(); }

void AboutDialog::showAbout(QWidget* over)
{
    AboutDialog dialog(over);
    // Modality has to be set before show(): on a window already visible, Qt applies the change
    // only after it is hidden and shown again.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    placeBeside(&dialog, over);
    dialog.exec();
}

} // namespace krivel
