// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpsite.h"

#include "draw/svgtarget.h"
#include "help/generatedpages.h"

#include <cmath>
#include <cstring>

namespace krivel {

namespace {

// The match is literal: src has to be the first attribute, and withPictureFiles takes the text up
// to the next "> as the id. An img tag written in another way is not recognised and passes through
// as it is.
constexpr const char* kPictureStart = "<img src=\"picture:";
// The help window shows a picture at 15 twips a pixel, as the sheets.
constexpr double kTwipsPerPixel = 15;

// What a screen reader says for a picture: the pictures have no caption on
// the desktop, the page's text around them tells what they show.
const char* pictureText(const std::string& id)
{
    static const struct {
        const char* id;
        const char* text;
    } texts[] = {
            {"force-0", "Сосредоточенная сила, направленная вниз"},
            {"force-1", "Сосредоточенная сила, направленная вверх"},
            {"moment-0", "Сосредоточенный момент по часовой стрелке"},
            {"moment-1", "Сосредоточенный момент против часовой стрелки"},
            {"load-0", "Распределённая нагрузка, направленная вниз"},
            {"load-1", "Распределённая нагрузка, направленная вверх"},
            {"hinge", "Промежуточный шарнир"},
            {"beam-sheet", "Лист балки на двух шарнирных опорах: схема, эпюры Q и M"},
            {"cantilever-sheet", "Лист консоли с заделкой: схема, эпюры Q и M"},
            {"section-sheet", "Лист сечения: прямоугольник, точка силы, нейтральная линия"},
            {"deflection", "Эпюры прогибов и углов поворота балки"},
            {"inertia-rectangle", "Прямоугольник с центральными осями и размерами"},
            {"inertia-triangle", "Прямоугольный треугольник с центральными и главными осями"},
            {"inertia-circle", "Круг с центральными осями и диаметром"},
            {"kern-rectangle", "Построение ядра прямоугольника"},
            {"kern-triangle", "Построение ядра прямоугольного треугольника"},
            {"kern-circle", "Построение ядра круга"},
    };
    // id is a std::string, so the comparison is by content, not by pointer.
    for (const auto& t : texts)
        if (id == t.id)
            return t.text;
    // Reached by a picture without a row above, so its alt text is general but not empty; a new
    // picture needs a row of its own.
    return "Рисунок";
}

// Rounds to the nearest whole pixel: 1000 twips / 15 = 66.67 gives "67".
std::string pixels(double twips) { return std::to_string(std::lround(twips / kTwipsPerPixel)); }

std::string bodyOf(const std::string& html)
{
    const std::size_t open = html.find("<body>");
    const std::size_t close = html.rfind("</body>");
    // Text without both tags counts as a bare fragment and is returned whole, as is a page whose
    // body tag carries attributes. The order check keeps the unsigned length below from wrapping
    // round.
    if (open == std::string::npos || close == std::string::npos || close < open)
        return html;
    // For "<body>Hi</body>" open is 0 and close is 8, so the length is 8 - 0 - 6 = 2.
    return html.substr(open + std::strlen("<body>"), close - open - std::strlen("<body>"));
}

// The pictures as files of the folder; a picture the help does not know
// stays as it was (the desktop shows nothing there either).
std::string withPictureFiles(const std::string& body)
{
    std::string s;
    // Everything before from is already in s. In a<img src="picture:hinge">b the tag starts at 1,
    // the id at 19 and its end is 24, so from becomes 26, the position of b.
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = body.find(kPictureStart, from);
        if (at == std::string::npos)
            break;
        const std::size_t idStart = at + std::strlen(kPictureStart);
        const std::size_t end = body.find("\">", idStart);
        // A tag that is never closed ends the search; from has not moved, so the tail added after
        // the loop still holds it.
        if (end == std::string::npos)
            break;
        const HelpPicture* picture = findHelpPicture(body.substr(idStart, end - idStart));
        s += body.substr(from, at - from);
        if (picture)
            s += "<img src=\"" + helpPictureFile(*picture) + "\" width=\"" +
                    pixels(picture->width) + "\" height=\"" + pixels(picture->height) +
                    "\" alt=\"" + markupEscaped(pictureText(picture->id)) + "\">";
        else
            s += body.substr(at, end + 2 - at);
        from = end + 2;
    }
    return s + body.substr(from);
}

std::string contents(const HelpPage& current)
{
    std::string s =
            "<nav aria-label=\"Содержание справки\"><details><summary>Содержание</summary>\n<ul>\n";
    // Starts empty, so leading pages without a group become direct items of the outer list.
    std::string group;
    for (const HelpPage& p : helpPages()) {
        // A heading is written when the group changes, so pages of one group must stand together
        // in helpPages(), or the heading appears twice.
        if (p.group != group) {
            if (!group.empty())
                s += "</ul></li>\n";
            group = p.group;
            if (!group.empty())
                s += "<li>" + htmlText(group) + "\n<ul>\n";
        }
        // The current page is recognised by address: current must be the very element of
        // helpPages(), since a copy with the same id would leave no entry marked.
        s += std::string("<li><a href=\"") + helpPageFile(p) + "\"" +
                (&p == &current ? " aria-current=\"page\"" : "") + ">" + htmlText(p.title) +
                "</a></li>\n";
    }
    // The loop closes a group only when the next one begins, so the last is closed here.
    if (!group.empty())
        s += "</ul></li>\n";
    return s + "</ul>\n</details></nav>\n";
}

} // namespace

// Both the contents links and the exporter take the name from here, which keeps links and written
// files in step.
std::string helpPageFile(const HelpPage& page) { return std::string(page.id) + ".html"; }

std::string helpPictureFile(const HelpPicture& picture) { return std::string(picture.id) + ".svg"; }

// The exporter calls this with an empty source first: an empty result tells it that the page has
// to be read from its file.
std::string desktopPageHtml(const HelpPage& page, const std::string& source)
{
    const std::string id = page.id;
    if (id == kMessagesPage)
        return messagesPageHtml();
    if (id == kAboutPage)
        return aboutPageHtml();
    if (id == kProfilesPage)
        return profilesPageHtml();
    return source;
}

// Only the inside of the desktop page's body is taken, so its own head and body tags do not end up
// nested in <main>. The relative links expect help.css beside the page and index.html one folder
// up.
std::string sitePage(const HelpPage& page, const std::string& desktopHtml)
{
    return "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<title>" +
            htmlText(page.title) +
            " — КРИВЕЛЬ</title>\n"
            "<link rel=\"stylesheet\" href=\"help.css\">\n</head>\n<body>\n"
            "<header><a href=\"../index.html\">КРИВЕЛЬ: к задачам</a></header>\n" +
            contents(page) + "<main>" + withPictureFiles(bodyOf(desktopHtml)) +
            "</main>\n</body>\n</html>\n";
}

std::string pictureSvg(const HelpPicture& picture)
{
    // The picture has to be drawn into the target before document() is asked for the text.
    SvgTarget target(SvgTarget::Texts::Pictures);
    picture.draw(target);
    return target.document(picture.left, picture.top, picture.width, picture.height);
}

} // namespace krivel
