// SPDX-License-Identifier: GPL-3.0-or-later
// The help of the site (built by web/help into the WebAssembly build's
// site/help) against the desktop help: every page there with the same text,
// every picture it shows as a valid SVG file, and every link reaching a page
// and an anchor that exist.
#include "help/helpbrowser.h"
#include "help/helppages.h"
#include "help/helppictures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace krivel {
namespace {

// Reads the exported help straight from disk and holds it against the in-memory pages that
// helpPages and helpPageHtml supply. The first test starts from the page list: it cuts the main
// element out of each exported file, compares it as rendered text, then follows the desktop's
// picture names to the SVG files. The second starts from the HTML files in the folder and resolves
// their links. Both need the site built beforehand, and neither writes to it.
const QDir kHelp(QStringLiteral(KRIVEL_WEB_SITE "/help"));

// A file that can't be opened gives the same empty string as an empty one, so callers test the
// text rather than the open.
QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// What the help window shows of a page's HTML, as text (a picture is one
// object character on either side).
QString shownText(const QString& html)
{
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText();
}

// Takes the first opening tag and the last closing one. The opening tag must carry no attributes;
// if either tag is missing the result is empty.
QString mainOf(const QString& page)
{
    const int open = page.indexOf(QStringLiteral("<main>"));
    const int close = page.lastIndexOf(QStringLiteral("</main>"));
    if (open < 0 || close < open)
        return QString();
    // 6 is the length of "<main>": for "<main>ab</main>", open is 0 and close is 8, so two
    // characters are taken from position 6.
    return page.mid(open + 6, close - open - 6);
}

// The pattern needs a capture group, as group 1 is what is kept. Matches stay in text order with
// repeats.
QStringList matches(const QString& text, const QString& pattern)
{
    QStringList found;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

TEST(HelpSite, EveryPageHasTheDesktopTextAndItsPicturesAsSvg)
{
    ASSERT_TRUE(kHelp.exists()) << kHelp.path().toStdString();
    for (const HelpPage& page : helpPages()) {
        const QString id = QString::fromUtf8(page.id);
        SCOPED_TRACE(page.id);
        const QString site = readText(kHelp.filePath(id + QStringLiteral(".html")));
        ASSERT_FALSE(site.isEmpty());
        EXPECT_TRUE(site.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"ru\">")));
        EXPECT_TRUE(site.contains(QStringLiteral("<title>") + QString::fromUtf8(page.title)));
        QString desktop = helpPageHtml(id), exported = mainOf(site);
        ASSERT_FALSE(desktop.isEmpty());
        if (id == QLatin1String(kAboutPage)) {
            // Each build writes the day it was configured.
            const QRegularExpression day(QStringLiteral("\\d{4}-\\d{2}-\\d{2}"));
            // Replacing on both sides still compares where the dates stand and how many there are.
            desktop.replace(day, QStringLiteral("DAY"));
            exported.replace(day, QStringLiteral("DAY"));
        }
        EXPECT_EQ(shownText(exported).toStdString(), shownText(desktop).toStdString());

        const QStringList pictures =
                matches(desktop, QStringLiteral("<img src=\"picture:([^\"]+)\""));
        // An exported image without numeric sizes or a non-empty alt drops out of this list, so
        // the comparison fails for it too.
        EXPECT_EQ(matches(exported,
                          QStringLiteral("<img src=\"([^\"]+)\\.svg\" width=\"\\d+\" "
                                         "height=\"\\d+\" alt=\"[^\"]+\""))
                          .join(QLatin1Char(' '))
                          .toStdString(),
                  pictures.join(QLatin1Char(' ')).toStdString());
        for (const QString& picture : pictures) {
            SCOPED_TRACE(picture.toStdString());
            ASSERT_NE(findHelpPicture(picture.toStdString()), nullptr);
            const QString file = kHelp.filePath(picture + QStringLiteral(".svg"));
            const QString svg = readText(file);
            QXmlStreamReader xml(svg);
            // Errors appear only as the reader advances; atEnd also turns true on an error, which
            // ends the loop.
            while (!xml.atEnd())
                xml.readNext();
            EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
            EXPECT_TRUE(QSvgRenderer(file).isValid());
            EXPECT_TRUE(svg.contains(QStringLiteral("<path"))); // something is drawn
        }
    }
}

TEST(HelpSite, EveryLinkReachesAPageAndAnAnchorThatExist)
{
    const QStringList files = kHelp.entryList({QStringLiteral("*.html")});
    ASSERT_EQ(files.size(), qsizetype(helpPages().size()));
    int links = 0;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString page = readText(kHelp.filePath(file));
        for (const QString& href : matches(page, QStringLiteral("href=\"([^\"]*)\""))) {
            SCOPED_TRACE(href.toStdString());
            ++links;
            const int hash = href.indexOf(QLatin1Char('#'));
            const QString target = hash < 0 ? href : href.left(hash);
            // "#a" leaves an empty target and means the same file; "b.html#a" gives the file
            // b.html and the anchor a.
            const QString path = target.isEmpty() ? kHelp.filePath(file) : kHelp.filePath(target);
            ASSERT_TRUE(QFile::exists(path));
            if (hash < 0)
                continue;
            // Escaped because it goes into a pattern, where a dot would match any character.
            const QString anchor = QRegularExpression::escape(href.mid(hash + 1));
            EXPECT_TRUE(readText(path).contains(
                    QRegularExpression(QStringLiteral("(name|id)=\"") + anchor + "\"")));
        }
    }
    // Without a minimum, a pattern that matched no links would let the test pass.
    EXPECT_GT(links, 200);
}

} // namespace
} // namespace krivel
