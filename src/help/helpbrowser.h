// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HelpBrowser: the page view of the help. Pages live at "help:/<id>.html":
// the shipped ones are read from the resources (":/help/<id>.html"), the
// messages and about pages are written by the program, and
// "picture:<id>" images are drawn by the program's own routines the first
// time a page shows them. Nothing is ever fetched from outside: a link that
// names no page of the help is not followed.
#include <QHash>
#include <QImage>
#include <QTextBrowser>

namespace krivel {

// "beam.html#forces" -> "help:/beam.html#forces".
QUrl helpUrl(const QString& page);
// The page id of a help URL ("beam"), empty when it is no page of the help.
QString helpPageId(const QUrl& url);
// The rich text of a page (empty for an unknown id).
QString helpPageHtml(const QString& id);
// A picture of the help (a null image for an unknown id).
QImage helpPictureImage(const QString& id);

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // Shows a page of the help ("beam.html#forces"); false, and nothing
    // changes, when it names none.
    bool openPage(const QUrl& url);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void follow(const QUrl& link);

    QHash<QString, QImage> m_pictures;
};

} // namespace krivel
