// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpbrowser.h"

#include "basic/qtext.h"
#include "help/generatedpages.h"
#include "help/helppages.h"
#include "help/helppictures.h"
#include "help/imagetarget.h"

#include <QFile>
#include <QTextDocument>

// The pages live in this static library: their resources are registered by hand.
static void initHelpResources() { Q_INIT_RESOURCE(help); }

namespace krivel {

namespace {
// helpUrl spells this scheme out again in its literal, so the two must change together or
// helpPageId would reject the URLs made there.
const QString kScheme = QStringLiteral("help");
const QString kPictureScheme = QStringLiteral("picture");
} // namespace

QUrl helpUrl(const QString& page) { return QUrl(QStringLiteral("help:/") + page); }

QString helpPageId(const QUrl& url)
{
    if (url.scheme() != kScheme)
        return QString();
    QString path = url.path();
    // For "help:/beam.html#forces" the path is "/beam.html", as the fragment is not part of it;
    // dropping the slash and the five characters of ".html" leaves "beam".
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    if (!path.endsWith(QStringLiteral(".html")))
        return QString();
    path.chop(5);
    return findHelpPage(fromQ(path)) ? path : QString();
}

QString helpPageHtml(const QString& id)
{
    // The generated pages are tested first: they are in the page list too, and would otherwise be
    // sought in the resources.
    if (id == QLatin1String(kMessagesPage))
        return toQ(messagesPageHtml());
    if (id == QLatin1String(kAboutPage))
        return toQ(aboutPageHtml());
    if (id == QLatin1String(kProfilesPage))
        return toQ(profilesPageHtml());
    if (!findHelpPage(fromQ(id)))
        return QString();
    QFile file(QStringLiteral(":/help/") + id + QStringLiteral(".html"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QImage helpPictureImage(const QString& id)
{
    const HelpPicture* picture = findHelpPicture(fromQ(id));
    if (!picture)
        return QImage();
    // The picture's rectangle, in its drawing coordinates, sets the area of the target; the image
    // is taken after drawing.
    ImageTarget target(QRectF(picture->left, picture->top, picture->width, picture->height));
    picture->draw(target);
    return target.take();
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    initHelpResources();
    setObjectName(QStringLiteral("HelpPage"));
    // Links are followed here, and only to pages of the help.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // With link opening switched off, a click only emits this signal, so follow decides.
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::follow);
}

bool HelpBrowser::openPage(const QUrl& url)
{
    if (helpPageId(url).isEmpty())
        return false;
    // setSource gets the page's text back through loadResource below.
    setSource(url, QTextDocument::HtmlResource);
    return true;
}

// Resolving against the current page turns "#forces" on "help:/beam.html" into
// "help:/beam.html#forces".
void HelpBrowser::follow(const QUrl& link) { openPage(source().resolved(link)); }

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource) {
        if (name.scheme() != kPictureScheme)
            return QVariant();
        const QString id = name.path();
        auto it = m_pictures.find(id);
        // A null image is stored as well, so an unknown id is looked up once.
        if (it == m_pictures.end())
            it = m_pictures.insert(id, helpPictureImage(id));
        return it->isNull() ? QVariant() : QVariant(*it);
    }
    if (type == QTextDocument::HtmlResource) {
        const QString id = helpPageId(name);
        return id.isEmpty() ? QVariant() : QVariant(helpPageHtml(id));
    }
    return QVariant(); // no style sheets or other files from anywhere
}

} // namespace krivel
