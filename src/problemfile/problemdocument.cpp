// SPDX-License-Identifier: GPL-3.0-or-later
#include "problemfile/problemdocument.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QWidget>

namespace krivel {

ProblemDocument::ProblemDocument(QWidget& window, Snapshot snapshot)
    : QObject(&window), m_window(window), m_snapshot(std::move(snapshot)),
      m_caption(window.windowTitle()), m_unchanged(m_snapshot())
{
    watch();
}

QString ProblemDocument::title(const QString& caption, const QString& path, bool modified)
{
    QString t = caption;
    if (!path.isEmpty())
        t += QStringLiteral(" — ") + QFileInfo(path).fileName();
    if (modified)
        t += QLatin1Char('*');
    return t;
}

bool ProblemDocument::isModified() const { return m_snapshot() != m_unchanged; }

void ProblemDocument::markUnchanged(const QString& path)
{
    m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    m_unchanged = m_snapshot();
    refresh();
}

void ProblemDocument::refresh()
{
    // While the window goes, its entries are no longer there to compare.
    if (m_windowGoing)
        return;
    m_window.setWindowTitle(title(m_caption, m_path, isModified()));
}

void ProblemDocument::watch()
{
    // Every way an entry changes; a button is heard after the window's own
    // slot, which is connected first.
    for (QLineEdit* box : m_window.findChildren<QLineEdit*>())
        connect(box, &QLineEdit::textChanged, this, &ProblemDocument::refresh);
    for (QAbstractButton* button : m_window.findChildren<QAbstractButton*>()) {
        connect(button, &QAbstractButton::toggled, this, &ProblemDocument::refresh);
        connect(button, &QAbstractButton::clicked, this, &ProblemDocument::refresh);
    }
    for (QAbstractSlider* slider : m_window.findChildren<QAbstractSlider*>())
        connect(slider, &QAbstractSlider::valueChanged, this, &ProblemDocument::refresh);
    for (QComboBox* combo : m_window.findChildren<QComboBox*>())
        connect(combo, &QComboBox::currentTextChanged, this, &ProblemDocument::refresh);
    // The controls go only with the window, the first made first: from then
    // on no signal of theirs reads the half-destroyed window.
    for (QObject* child : m_window.children())
        if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow())
            connect(control, &QObject::destroyed, this, [this] { m_windowGoing = true; });
}

} // namespace krivel
