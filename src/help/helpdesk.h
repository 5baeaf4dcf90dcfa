// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HelpDesk: the help as the program offers it. It makes the help window on
// demand (made afresh after the student closed it) and opens it on a page;
// and it answers F1 anywhere in the program with the page of what has the
// focus: the window's page (or, for a control that carries a catalogue
// row's id, kTextIdProperty, that row's topic), in an input box the page of
// its prompt (by the id the box carries, or by its prompt among its
// window's), in
// a message box that message's entry, in an open menu the menu's page
// (helptopics.h).
//
// The input and message boxes are modal: F1 there shows the help modal too,
// beside the box (made smaller if the screen needs it, never over the box),
// so it can be read and closed before the box is answered. A page opened
// from outside the help clears the help's search, so the contents show it.
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace krivel {

class Dialogs;
class HelpWindow;
class PagePrinter;

class HelpDesk : public QObject {
    Q_OBJECT
public:
    // The printer is asked for only when a page is printed.
    HelpDesk(Dialogs& dialogs, std::function<PagePrinter&()> printer);
    ~HelpDesk() override;

    // Shows the help window on a page ("beam.html#forces"; empty: the first).
    void open(const QString& page = QString());
    // The help window, nullptr when not made or closed.
    HelpWindow* window() const;
    void close();

    // The page F1 opens for a window of the program (or a box).
    static QString pageFor(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Dialogs& m_dialogs;
    std::function<PagePrinter&()> m_printer;
    QPointer<HelpWindow> m_window;
};

} // namespace krivel
