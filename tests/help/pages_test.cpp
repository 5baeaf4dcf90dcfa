// SPDX-License-Identifier: GPL-3.0-or-later
// The pages as a student reads them: the theory they must hold, no words that
// describe what the program no longer does, and the typography of a textbook
// (one minus sign, negative factors in brackets, no E-notation).
#include "help/helpbrowser.h"
#include "help/helppages.h"
#include "help/messagecatalogue.h"

#include "draw/textcatalogue.h"

#include <QRegularExpression>
#include <QTextDocument>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace krivel {
namespace {

// A page's text as the help window shows it (subscripts run on: "Mx").
QString shownText(const char* id)
{
    QTextDocument doc;
    doc.setHtml(helpPageHtml(QString::fromLatin1(id)));
    return doc.toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n'));
}

TEST(HelpPages, TheTheoryPagesStandInTheContents)
{
    const char* const theory[] = {"bending",  "sections",     "stresses", "deflections",
                                  "inertia",  "eccentric",    "kern",     "geometry",
                                  "profiles", "indeterminacy"};
    const QString index = helpPageHtml(QStringLiteral("index"));
    for (const char* id : theory) {
        SCOPED_TRACE(id);
        const HelpPage* page = findHelpPage(id);
        ASSERT_NE(page, nullptr);
        EXPECT_STREQ(page->group, "Теория");
        EXPECT_TRUE(index.contains(QStringLiteral("href=\"%1.html\"").arg(QLatin1String(id))));
    }
}

TEST(HelpPages, TheTheoryAStudentLooksFor)
{
    const struct {
        const char* page;
        const char* words;
    } cases[] = {
            // bending stresses
            {"stresses", "σ = Mx·y/Ix"},
            {"stresses", "Wx = Ix/ymax"},
            {"stresses", "σmax = |Mx|max/Wx ≤ [σ]"},
            {"stresses", "τ = Qy·Sx*/(Ix·b)"},
            {"stresses", "формуле Журавского"},
            {"stresses", "ширина сечения на уровне y"},
            // the shapes' moments of inertia
            {"inertia", "Ix = B·H3/12"},
            {"inertia", "Ix = Iy = π·D4/64"},
            {"inertia", "Ixy = −B2·H2/72"},
            {"inertia", "Ixy = +B2·H2/72"},
            {"inertia", "не главные"},
            {"inertia", "tg 2α0 = −2·Ixy/(Ix − Iy)"},
            {"inertia", "Ix1 = Ix + a2·A"},
            {"inertia", "Ix1y1 = Ixy + a·b·A"},
            // the kern step by step
            {"kern", "по одной касательной на каждую сторону"},
            {"kern", "соедините точки"},
            {"kern", "ромб с диагоналями H/3 вдоль оси y и B/3 вдоль оси x"},
            {"kern", "круг радиусом D/8"},
            {"kern", "уменьшенный в 4 раза относительно центра тяжести"},
            {"kern", "xF = −(Iy/ax + Ixy/ay)/A"},
            // the sign of σ and the axes of the eccentric task
            {"eccentric", "Сила, направленная в сечение, сжимает стержень."},
            {"eccentric", "σ > 0 — сжатие, σ < 0 — растяжение"},
            {"eccentric", "центральные оси, параллельные катетам, не главные"},
            {"eccentric", "σ = 11,11 + 11,11·y + 22,22·x Па"},
            // the composite section in the course's order, and the rule for alpha0
            {"geometry", "Ix = Σ(Ix i + ai2·Ai)"},
            {"geometry", "Ixy = Σ(Ixy i + ai·bi·Ai)"},
            {"geometry", "Iy > Ix: ось u — ось y, повёрнутая на α0"},
            {"geometry", "Iu + Iv = Ix + Iy"},
            {"geometry", "Wu = Iu/vmax"},
            {"geometry", "со знаком «−»"},
            // the tables with their standards, row by row
            {"profiles", "Двутавры, ГОСТ 8239-89"},
            {"profiles", "Швеллеры, ГОСТ 8240-97"},
            {"profiles", "Уголки равнополочные, ГОСТ 8509-93"},
            {"profiles", "Уголки неравнополочные, ГОСТ 8510-86"},
            {"profiles", "20\n200\n100\n5,2\n8,4\n26,8\n1840\n184\n8,28"},
            // the method of forces, Vereshchagin's rule and the three-moment
            // equation, and the worked example's answers
            {"indeterminacy", "n = R − 2"},
            {"indeterminacy", "δ11·X1 + δ12·X2 + … + δ1n·Xn + Δ1P = 0"},
            {"indeterminacy", "EI·δij = ∫ mi·mj dz"},
            {"indeterminacy", "∫ M·m dz = ω·yc"},
            {"indeterminacy",
             "Mn−1·ln + 2Mn·(ln + ln+1) + Mn+1·ln+1 = −6·(ωn·an/ln + ωn+1·bn+1/ln+1)"},
            {"indeterminacy", "X1 = M1 = −q·l2/8"},
            {"indeterminacy", "средняя R = 2·(q·l/2 + q·l/8) = 5q·l/4"},
            {"indeterminacy", "∫ M·mi dz/(EI) = 0"},
            // a refused key puts back the last accepted text
            {"beam", "в поле возвращается последнее принятое число"},
            {"section", "в поле возвращается последнее принятое число"},
            {"messages", "В поле вернётся последнее принятое число"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + ": " + c.words);
        EXPECT_TRUE(shownText(c.page).contains(QString::fromUtf8(c.words)));
    }
}

TEST(HelpPages, NoPageDescribesWhatTheProgramNoLongerDoes)
{
    const struct {
        const char* page;
        const char* words;
    } cases[] = {
            // the triangle's axes are not principal
            {"eccentric", "Оси x и y — главные центральные оси сечения"},
            // a refused key no longer leaves a 0 behind an accepted number
            {"beam", "в поле снова ставится 0"},
            {"section", "и в поле ставится 0"},
            {"messages", "Поле снова покажет 0"},
            // the resultant of a load is no W (the section modulus)
            {"bending", "равнодействующей W"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + ": " + c.words);
        EXPECT_FALSE(shownText(c.page).contains(QString::fromUtf8(c.words)));
    }
}

// A text the student reads in a window, quoted on a page: a row of the text
// catalogue, a series' stem with its slot number ("Введите L силы 1"), or a
// message the messages page lists (the solvers' refusals). The windows'
// trailing spaces are not quoted.
bool aWindowShows(const QString& quote)
{
    for (const TextRow& row : kTexts) {
        const QString text = QString::fromUtf8(row.text);
        if (quote == text.trimmed())
            return true;
        if (row.kind == TextKind::Series && quote.startsWith(text)) {
            bool number = false;
            quote.mid(int(text.size())).toInt(&number);
            if (number)
                return true;
        }
    }
    for (const HelpMessageGroup& g : messageCatalogue())
        for (const HelpMessage& m : g.messages)
            if (quote == QString::fromStdString(m.text))
                return true;
    return false;
}

// Every question a page quotes is one a window asks in those words.
TEST(HelpPages, EveryQuestionAPageQuotesIsAsTheWindowsAskIt)
{
    const QRegularExpression question(QStringLiteral("«((Введите|Увеличение, )[^»]*)»"));
    int quotes = 0;
    std::vector<std::string> ids{kMessagesPage};
    for (const HelpPage& p : helpPages())
        ids.push_back(p.id);
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const QString text = shownText(id.c_str());
        for (auto it = question.globalMatch(text); it.hasNext();) {
            const QString quote = it.next().captured(1);
            ++quotes;
            EXPECT_TRUE(aWindowShows(quote)) << "no window asks «" << quote.toStdString() << "»";
        }
    }
    EXPECT_GE(quotes, 20);
    EXPECT_FALSE(aWindowShows(QStringLiteral("Введите увеличение (0 - Automatic)")));
}

TEST(HelpPages, NumbersAndFormulasAreTypesetAsInATextbook)
{
    // The program's own captions and prompts are quoted «…» as the windows
    // show them («В сечение - 1 , из сечения - 0»); the rest is the help's.
    const QRegularExpression quoted(QStringLiteral("«[^»]*»"));
    const struct {
        const char* rule;
        QRegularExpression pattern;
    } rules[] = {
            {"a hyphen for a minus", QRegularExpression(QStringLiteral("(^|[\\s(=+·×/])-"))},
            {"E-notation", QRegularExpression(QStringLiteral("\\d[eE][+\\-−]?\\d"))},
            {"a negative factor without brackets",
             QRegularExpression(QStringLiteral("[·×/+−]\\s*−"))},
    };
    int pages = 0;
    for (const HelpPage& p : helpPages()) {
        SCOPED_TRACE(p.id);
        const QString text = shownText(p.id).replace(quoted, QStringLiteral("«»"));
        ASSERT_FALSE(text.isEmpty());
        ++pages;
        for (const auto& r : rules) {
            const QRegularExpressionMatch m = r.pattern.match(text);
            EXPECT_FALSE(m.hasMatch())
                    << r.rule << ": …"
                    << text.mid(std::max(0, int(m.capturedStart()) - 30), 60).toStdString() << "…";
        }
    }
    EXPECT_EQ(pages, int(helpPages().size()));
    // The rules catch what they are for.
    for (const char* wrong : {"σ = -3 Па", "a - b", "1.5E-06", "2e5", "−30·−2", "F·−0,5"}) {
        bool caught = false;
        for (const auto& r : rules)
            caught = caught || r.pattern.match(QString::fromUtf8(wrong)).hasMatch();
        EXPECT_TRUE(caught) << wrong;
    }
    for (const char* right : {"σ = −3 Па", "−30·(−2)", "F·(−0,5)", "по-разному", "UTF-8"}) {
        for (const auto& r : rules)
            EXPECT_FALSE(r.pattern.match(QString::fromUtf8(right)).hasMatch()) << right;
    }
}

} // namespace
} // namespace krivel
