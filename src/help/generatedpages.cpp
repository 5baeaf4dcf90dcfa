// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/generatedpages.h"

#include "basic/numbertext.h"
#include "help/helppages.h"
#include "help/messagecatalogue.h"
#include "profiles/profiletables.h"
#include "shell/apptitle.h"

#ifndef KRIVEL_VERSION
#error "the build passes KRIVEL_VERSION"
#endif
#ifndef KRIVEL_BUILD_DATE
#error "the build passes KRIVEL_BUILD_DATE"
#endif

namespace krivel {

// Builds three help pages as complete HTML strings: program messages, version and licence, and
// steel profile tables. Each page function starts with a heading looked up in the help's page
// list, appends its parts in reading order to one string and closes the body at the end. Text from
// the message catalogue and the names of the standards passes through htmlText, while the literals
// here already are markup and go in as they stand. The functions keep no state, so a page is
// written anew at each call.
const char* programVersion() { return KRIVEL_VERSION; }
const char* buildDate() { return KRIVEL_BUILD_DATE; }

std::string htmlText(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The text is escaped in a single pass over the input, so an ampersand written by one
        // replacement is not escaped again: "a<b" becomes "a&lt;b". The "\r\n" case checks that a
        // next character exists and then skips it, so "a\r\nb" gives one "<br>" and not two. A
        // '\r' without '\n' after it is copied unchanged. UTF-8 text passes through whole, since
        // the bytes of a multi-byte character never equal the ASCII ones tested here.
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
// The id must be one that helpPages() lists, because the result of findHelpPage is dereferenced
// without a null test. The three callers pass the page constants that the list itself uses. The
// title thus has one source for the contents and the page heading.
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
    // Both loops below number the groups by index in this one list, so link "#group-0" and anchor
    // "group-0" belong to the same group. Reordering the catalogue moves the two together.
    const auto groups = messageCatalogue();
    // The separator goes before each group but the first, so the list ends without a comma and the
    // full stop can follow directly.
    for (std::size_t g = 0; g < groups.size(); ++g)
        h += (g ? ", " : "") + std::string("<a href=\"#group-") + std::to_string(g) + "\">" +
                htmlText(groups[g].title) + "</a>";
    h += ".</p>\n";
    for (std::size_t g = 0; g < groups.size(); ++g) {
        h += "<h2><a name=\"group-" + std::to_string(g) + "\"></a>" + htmlText(groups[g].title) +
                "</h2>\n";
        for (const HelpMessage& m : groups[g].messages) {
            // A copy, because the placeholder is replaced in it while the catalogue entry is
            // const.
            std::string text = m.text;
            // Just the first "%1" is replaced, and its two characters give way to the ellipsis: "A
            // %1 B" is shown as "A … B". A message without the placeholder stays as it is.
            if (const std::size_t name = text.find("%1"); name != std::string::npos)
                text.replace(name, 2, "…"); // a printer's name stands there
            // The anchor goes into the attribute unescaped, so catalogue anchors must hold no
            // quotes or markup characters. It is also the fragment a link to this message needs.
            h += "<p><a name=\"" + m.anchor + "\"></a><b>«" + htmlText(text) + "»</b><br>\n";
            if (!m.follows.empty())
                h += "<i>Дальше в сообщении:</i> " + htmlText(m.follows) + "<br>\n";
            // Where and cause are printed for each message, even if empty; the continuation above
            // and the remedy below lose their label too when they have no text.
            h += "<i>Где:</i> " + htmlText(m.where) + "<br>\n";
            h += "<i>Почему:</i> " + htmlText(m.cause) + "<br>\n";
            if (!m.remedy.empty())
                h += "<i>Что делать:</i> " + htmlText(m.remedy);
            h += "</p>\n";
            // This entry gets the list of reasons that can follow its colon. The block stands
            // after the closing "</p>" because an HTML paragraph cannot contain a list. The match
            // is on the anchor's text, so renaming the anchor in the catalogue would drop the list
            // without an error.
            if (m.anchor == "not-printed") {
                h += "<p>После двоеточия бывает написано:</p>\n<ul>\n";
                for (const std::string& r : notPrintedReasons())
                    h += "<li>«" + htmlText(r) + "»</li>\n";
                h += "</ul>\n<p>Вместо «…» стоит имя принтера, имя папки или файла, или ответ "
                     "очереди печати.</p>\n";
            }
        }
    }
    // Links are written relative to the page. From "help:/messages.html" the browser resolves
    // "printing.html" to "help:/printing.html".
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
    // The std::string in front is needed: a literal and the const char* from programVersion() are
    // both pointers and cannot be added. The version and date go in unescaped, so the build must
    // pass plain text.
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

namespace {
// Numbers take this overload and are aligned right; the formatted text is inserted without
// escaping.
std::string cell(double v) { return "<td align=\"right\">" + sevenDigitText(v, ',') + "</td>"; }
// Text takes this overload and is escaped. The explicit std::string is required because a
// string_view does not convert to one implicitly.
std::string cell(std::string_view text) { return "<td>" + htmlText(std::string(text)) + "</td>"; }
// Column titles are inserted raw, since they carry markup such as "<sub>". Pass literals here, not
// text from data.
std::string header(std::initializer_list<const char*> columns)
{
    std::string h = "<tr>";
    for (const char* c : columns)
        h += std::string("<th>") + c + "</th>";
    return h + "</tr>\n";
}
// Only the opening tag is shared; each section appends its own "</table>".
constexpr const char* kTable = "<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">\n";
} // namespace

// Four sections follow one pattern: anchored heading, explanation, column titles, one row per
// record, closing tag. Titles and cells are matched by position alone, so a column must be added
// or moved in both the header call and the row loop below it.
std::string profilesPageHtml()
{
    std::string h = "<html><body>\n" + heading(kProfilesPage);
    // The units are stated just here. The cells print the table values without conversion, so the
    // records must already be in these units.
    h += "<p>Сортамент — таблицы стандартов на профили горячекатаной стали: для каждого номера "
         "профиля размеры его чертежа и геометрические характеристики сечения. Программа берёт "
         "их отсюда, когда в сечение входит профиль, и при подборе сечения балки по "
         "[σ]. Размеры <i>h</i>, <i>b</i>, <i>s</i>, <i>t</i>, <i>d</i> — в мм, площадь <i>A</i> — "
         "в см<sup>2</sup>, моменты инерции <i>I</i> — в см<sup>4</sup>, моменты сопротивления "
         "<i>W</i> и статический момент полусечения <i>S</i><sub>x</sub> — в см<sup>3</sup>, "
         "радиусы инерции <i>i</i> и расстояния до центра тяжести — в см, масса — в кг на метр "
         "длины. Ось <i>x</i> — ось изгиба в плоскости стенки, <i>y</i> — поперёк неё; обе "
         "проходят через центр тяжести. Подробнее о характеристиках — на странице "
         "<a href=\"geometry.html\">«Геометрические характеристики»</a>.</p>\n";
    // The four fragments must equal the anchor names in the section headings below.
    h += "<p>Таблицы: <a href=\"#ibeams\">двутавры</a>, <a href=\"#channels\">швеллеры</a>, "
         "<a href=\"#equal\">равнополочные уголки</a>, <a href=\"#unequal\">неравнополочные "
         "уголки</a>.</p>\n";

    h += "<h2><a name=\"ibeams\"></a>Двутавры, " + htmlText(std::string(iBeamStandardName())) +
            "</h2>\n";
    h += "<p>Двутавры стальные горячекатаные с уклоном внутренних граней полок: <i>h</i> — "
         "высота, <i>b</i> — ширина полки, <i>s</i> — толщина стенки, <i>t</i> — средняя толщина "
         "полки. Номер — высота в сантиметрах.</p>\n";
    h += kTable;
    // Fourteen titles for the fourteen cells of a row.
    h += header({"№", "<i>h</i>", "<i>b</i>", "<i>s</i>", "<i>t</i>", "<i>A</i>",
                 "<i>I</i><sub>x</sub>", "<i>W</i><sub>x</sub>", "<i>i</i><sub>x</sub>",
                 "<i>S</i><sub>x</sub>", "<i>I</i><sub>y</sub>", "<i>W</i><sub>y</sub>",
                 "<i>i</i><sub>y</sub>", "масса"});
    for (const IBeam& r : iBeamTable())
        h += "<tr>" + cell(r.number) + cell(r.h) + cell(r.b) + cell(r.s) + cell(r.t) + cell(r.A) +
                cell(r.Ix) + cell(r.Wx) + cell(r.ix) + cell(r.Sx) + cell(r.Iy) + cell(r.Wy) +
                cell(r.iy) + cell(r.mass) + "</tr>\n";
    h += "</table>\n";

    h += "<h2><a name=\"channels\"></a>Швеллеры, " + htmlText(std::string(channelStandardName())) +
            "</h2>\n";
    h += "<p>Швеллеры стальные горячекатаные серии У (с уклоном внутренних граней полок): "
         "обозначения как у двутавра; <i>z</i><sub>0</sub> — расстояние от наружной грани "
         "стенки до центра тяжести (ось <i>y</i> не ось симметрии), <i>W</i><sub>y</sub> — для "
         "концов полок.</p>\n";
    h += kTable;
    // The I-beam columns with one more, the centroid distance, placed between the last radius and
    // the mass; the row loop inserts its cell at the same place.
    h += header({"№", "<i>h</i>", "<i>b</i>", "<i>s</i>", "<i>t</i>", "<i>A</i>",
                 "<i>I</i><sub>x</sub>", "<i>W</i><sub>x</sub>", "<i>i</i><sub>x</sub>",
                 "<i>S</i><sub>x</sub>", "<i>I</i><sub>y</sub>", "<i>W</i><sub>y</sub>",
                 "<i>i</i><sub>y</sub>", "<i>z</i><sub>0</sub>", "масса"});
    for (const Channel& r : channelTable())
        h += "<tr>" + cell(r.number) + cell(r.h) + cell(r.b) + cell(r.s) + cell(r.t) + cell(r.A) +
                cell(r.Ix) + cell(r.Wx) + cell(r.ix) + cell(r.Sx) + cell(r.Iy) + cell(r.Wy) +
                cell(r.iy) + cell(r.z0) + cell(r.mass) + "</tr>\n";
    h += "</table>\n";

    h += "<h2><a name=\"equal\"></a>Уголки равнополочные, " +
            htmlText(std::string(equalAngleStandardName())) + "</h2>\n";
    // The stated sum holds because turning the axes keeps the sum of the two moments of inertia,
    // and for equal legs both table axes have the same moment.
    h += "<p><i>b</i> — ширина полки, <i>d</i> — её толщина; номер — ширина полки в "
         "сантиметрах. Ось <i>x</i> параллельна полке; оси таблицы не главные. Главные оси: "
         "<i>x</i><sub>0</sub> — по биссектрисе угла (ось симметрии, <i>I</i><sub>max</sub>), "
         "<i>y</i><sub>0</sub> — поперёк неё (<i>I</i><sub>min</sub>); <i>I</i><sub>x0</sub> + "
         "<i>I</i><sub>y0</sub> = 2·<i>I</i><sub>x</sub>. <i>z</i><sub>0</sub> — расстояние от "
         "наружной грани полки до центра тяжести.</p>\n";
    h += kTable;
    h += header({"№", "<i>b</i>", "<i>d</i>", "<i>A</i>", "<i>I</i><sub>x</sub>",
                 "<i>i</i><sub>x</sub>", "<i>I</i><sub>x0 max</sub>", "<i>i</i><sub>x0</sub>",
                 "<i>I</i><sub>y0 min</sub>", "<i>i</i><sub>y0</sub>", "<i>z</i><sub>0</sub>",
                 "масса"});
    for (const EqualAngle& r : equalAngleTable())
        h += "<tr>" + cell(r.number) + cell(r.b) + cell(r.d) + cell(r.A) + cell(r.Ix) + cell(r.ix) +
                cell(r.Ix0) + cell(r.ix0) + cell(r.Iy0) + cell(r.iy0) + cell(r.z0) + cell(r.mass) +
                "</tr>\n";
    h += "</table>\n";

    h += "<h2><a name=\"unequal\"></a>Уголки неравнополочные, " +
            htmlText(std::string(unequalAngleStandardName())) + "</h2>\n";
    // The maximum moment is given as a formula because the table has no column for it; the same
    // constant sum of moments yields it from three columns that are there.
    h += "<p><i>B</i> — ширина большей полки, <i>b</i> — меньшей, <i>d</i> — толщина; номер — "
         "<i>B</i>/<i>b</i> в сантиметрах. Ось <i>x</i> параллельна меньшей полке, <i>y</i> — "
         "большей; <i>u</i> — главная ось минимума, повёрнутая от оси <i>y</i> на угол α "
         "(tg α — в таблице); <i>I</i><sub>max</sub> = <i>I</i><sub>x</sub> + <i>I</i><sub>y</sub> "
         "− "
         "<i>I</i><sub>u</sub>. <i>x</i><sub>0</sub>, <i>y</i><sub>0</sub> — расстояния от "
         "наружных граней большей и меньшей полок до центра тяжести.</p>\n";
    h += kTable;
    // Titles B and b differ only in case, as do the record's fields; swapping them would exchange
    // the larger and smaller legs.
    h += header({"№", "<i>B</i>", "<i>b</i>", "<i>d</i>", "<i>A</i>", "<i>I</i><sub>x</sub>",
                 "<i>i</i><sub>x</sub>", "<i>I</i><sub>y</sub>", "<i>i</i><sub>y</sub>",
                 "<i>I</i><sub>u min</sub>", "<i>i</i><sub>u</sub>", "tg α", "<i>x</i><sub>0</sub>",
                 "<i>y</i><sub>0</sub>", "масса"});
    for (const UnequalAngle& r : unequalAngleTable())
        h += "<tr>" + cell(r.number) + cell(r.B) + cell(r.b) + cell(r.d) + cell(r.A) + cell(r.Ix) +
                cell(r.ix) + cell(r.Iy) + cell(r.iy) + cell(r.Iu) + cell(r.iu) + cell(r.tgAlpha) +
                cell(r.x0) + cell(r.y0) + cell(r.mass) + "</tr>\n";
    h += "</table>\n";
    h += "<p>При подборе сечения балки по условию прочности берут наименьший номер, у которого "
         "<i>W</i><sub>x</sub> не меньше требуемого; перенапряжение до 5 % курс допускает.</p>\n";
    return h + "</body></html>\n";
}

} // namespace krivel
