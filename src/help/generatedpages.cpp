// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/generatedpages.h"

#include "help/helppages.h"
#include "help/messagecatalogue.h"
#include "shell/apptitle.h"

#ifndef KRIVEL_VERSION
#error "the build passes KRIVEL_VERSION"
#endif
#ifndef KRIVEL_BUILD_DATE
#error "the build passes KRIVEL_BUILD_DATE"
#endif

namespace krivel {

const char* programVersion() { return KRIVEL_VERSION; }
const char* buildDate() { return KRIVEL_BUILD_DATE; }

std::string htmlText(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            out += "<br>", ++i;
        else if (c == '\n')
            out += "<br>";
        else
            out += c;
    }
    return out;
}

namespace {
std::string heading(const char* id)
{
    return std::string("<h1>") + htmlText(findHelpPage(id)->title) + "</h1>\n";
}
} // namespace

std::string messagesPageHtml()
{
    std::string h = "<html><body>\n" + heading(kMessagesPage);
    h += "<p>Здесь собраны все сообщения, которые может показать программа. У каждого сказано, "
         "где оно появляется, почему и что делать. Сообщение закрывается кнопкой «ОК». "
         "Нажмите F1, пока сообщение на экране, — справка откроется на нём.</p>\n";
    h += "<p>Группы: ";
    const auto groups = messageCatalogue();
    for (std::size_t g = 0; g < groups.size(); ++g)
        h += (g ? ", " : "") + std::string("<a href=\"#group-") + std::to_string(g) + "\">" +
                htmlText(groups[g].title) + "</a>";
    h += ".</p>\n";
    for (std::size_t g = 0; g < groups.size(); ++g) {
        h += "<h2><a name=\"group-" + std::to_string(g) + "\"></a>" + htmlText(groups[g].title) +
                "</h2>\n";
        for (const HelpMessage& m : groups[g].messages) {
            std::string text = m.text;
            if (const std::size_t name = text.find("%1"); name != std::string::npos)
                text.replace(name, 2, "…"); // a printer's name stands there
            h += "<p><a name=\"" + m.anchor + "\"></a><b>«" + htmlText(text) + "»</b><br>\n";
            if (!m.follows.empty())
                h += "<i>Дальше в сообщении:</i> " + htmlText(m.follows) + "<br>\n";
            h += "<i>Где:</i> " + htmlText(m.where) + "<br>\n";
            h += "<i>Почему:</i> " + htmlText(m.cause) + "<br>\n";
            if (!m.remedy.empty())
                h += "<i>Что делать:</i> " + htmlText(m.remedy);
            h += "</p>\n";
            if (m.anchor == "not-printed") {
                h += "<p>После двоеточия бывает написано:</p>\n<ul>\n";
                for (const std::string& r : notPrintedReasons())
                    h += "<li>«" + htmlText(r) + "»</li>\n";
                h += "</ul>\n<p>Вместо «…» стоит имя принтера, имя папки или файла, или ответ "
                     "очереди печати.</p>\n";
            }
        }
    }
    h += "<p>См. также: <a href=\"printing.html\">Печать и файл PDF</a>, "
         "<a href=\"index.html\">Справка КРИВЕЛЬ</a>.</p>\n</body></html>\n";
    return h;
}

std::string aboutPageHtml()
{
    std::string h = "<html><body>\n" + heading(kAboutPage);
    h += std::string("<p><b>") + kAppTitle +
            "</b> — учебная программа по сопротивлению "
            "материалов: изгиб статически определимого стержня и внецентренное растяжение – "
            "сжатие стержня.</p>\n";
    h += "<table cellpadding=\"3\">\n";
    h += std::string("<tr><td><i>Версия</i></td><td>") + programVersion() + "</td></tr>\n";
    h += std::string("<tr><td><i>Дата сборки</i></td><td>") + buildDate() + "</td></tr>\n";
    h += "<tr><td><i>Лицензия</i></td><td>GNU General Public License версии 3 или любой "
         "более поздней версии (GPL-3.0-or-later). Программу можно свободно запускать, "
         "изучать, изменять и распространять на условиях этой лицензии. Программа "
         "предоставляется без каких-либо гарантий.</td></tr>\n";
    h += "<tr><td><i>Шрифты</i></td><td>Liberation Sans, Liberation Serif и Liberation Mono "
         "(пакет fonts-liberation2, лицензия SIL Open Font License 1.1); если их нет — "
         "DejaVu Sans, DejaVu Serif и DejaVu Sans Mono (fonts-dejavu-core).</td></tr>\n";
    h += "<tr><td><i>Окна</i></td><td>библиотека Qt 6</td></tr>\n";
    h += "</table>\n";
    h += "<p>Справка работает без сети: все её страницы и рисунки — внутри программы.</p>\n";
    h += "<p><a href=\"index.html\">Справка КРИВЕЛЬ</a></p>\n</body></html>\n";
    return h;
}

} // namespace krivel
