// SPDX-License-Identifier: GPL-3.0-or-later
// The window «Варианты», driven through its controls on the offscreen
// platform: the group it writes is the core's, byte for byte; a refused
// entry is told once and every entry stays; the answer form marks exactly
// the wrong, the missing and the malformed answers; the group's report is
// shown, saved as the command line saves it; F1 in a box opens its topic.
#include "variants/variantswindow.h"

#include "help/helpdesk.h"
#include "help/helpwindow.h"
#include "variants/answerkey.h"
#include "variants/checkreportwindow.h"
#include "variants/generation.h"
#include "variants/solutionspdf.h"
#include "variants/variantgroup.h"
#include "variants/varianttemplate.h"

#include "support/pdfread.h"
#include "support/temporaryhome.h"
#include "support/testshell.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace krivel {
namespace {

const std::string kData = KRIVEL_VARIANTS_DATA;
const std::string kPages = KRIVEL_HELP_PAGES;

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class VariantsWindowTest : public ::testing::Test {
protected:
    VariantsWindowTest() : window(shell) { window.show(); }

    template <class T>
    T* child(const char* name) const
    {
        T* c = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void type(const char* box, const std::string& text)
    {
        child<QLineEdit>(box)->setText(QString::fromStdString(text));
    }
    std::string entry(const char* box) const { return child<QLineEdit>(box)->text().toStdString(); }
    void click(const char* button)
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    std::string dir(const char* name) const
    {
        return QDir(tmp.path()).filePath(name).toStdString();
    }

    test::TemporaryHome home;
    QTemporaryDir tmp;
    test::TestShell shell;
    VariantsWindow window;
};

TEST_F(VariantsWindowTest, CreatesTheCoresGroupWithCardsKeyAndSolutions)
{
    type("shablon", kData + "/beam-template.krivel");
    type("kol", "12");
    type("seed", "7");
    type("papka", dir("group"));
    child<QCheckBox>("resh")->setChecked(true);
    click("sozd");
    ASSERT_TRUE(shell.scripted.messages().empty()) << shell.scripted.messages().front();

    // The core's own variants of the same template, count and seed.
    const TemplateRead t = readTemplateFile(kData + "/beam-template.krivel", '.');
    ASSERT_TRUE(t.value);
    const Variants core = generateVariants(*t.value, 12, 7);
    ASSERT_EQ(core.variants.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const std::string name = dir("group") + (i < 9 ? "/variant-0" : "/variant-") +
                std::to_string(i + 1) + ".krivel";
        SCOPED_TRACE(name);
        EXPECT_EQ(fileText(name), variantText(core.variants[i]));
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir("group") + "/variant-13.krivel")));
    EXPECT_EQ(fileText(dir("group") + "/key.csv"), writeCsv(answerKey(core.variants, '.'), ','));
    // The command line's road (no PDF writer) gives the same files.
    const GroupWritten cli =
            writeVariantGroup({kData + "/beam-template.krivel", 12, 7, dir("cli")}, '.');
    ASSERT_FALSE(cli.refusal);
    EXPECT_EQ(fileText(dir("cli") + "/key.csv"), fileText(dir("group") + "/key.csv"));
    EXPECT_EQ(fileText(dir("cli") + "/variant-12.krivel"),
              fileText(dir("group") + "/variant-12.krivel"));

    // The PDFs: two pages of six cards, every variant in the solutions,
    // each from a page of its own.
    EXPECT_EQ(test::pdfPageCount(QString::fromStdString(dir("group") + "/cards.pdf")), 2);
    EXPECT_GE(test::pdfPageCount(QString::fromStdString(dir("group") + "/key.pdf")), 1);
    const QString solutions = QString::fromStdString(dir("group") + "/" + kSolutionsPdfName);
    const QByteArray text =
            test::runTool(QStringLiteral("pdftotext"), {solutions, QStringLiteral("-")});
    ASSERT_FALSE(text.isNull());
    const QList<QByteArray> pages = text.split('\f');
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const QByteArray heading = "Вариант " + QByteArray::number(n) + ". ";
        int page = -1;
        for (int p = 0; p < pages.size(); ++p)
            if (pages[p].contains(heading))
                page = page < 0 ? p : page;
        ASSERT_GE(page, 0);
        EXPECT_TRUE(pages[page].trimmed().startsWith(heading) || n == 1)
                << pages[page].left(80).toStdString();
    }
    // What was written is told in the window, and the key is ready to check with.
    EXPECT_NE(child<QLabel>("itog1")->text().indexOf(QStringLiteral("Вариантов: 12")), -1);
    EXPECT_EQ(entry("kluch"), dir("group") + "/key.csv");
}

TEST_F(VariantsWindowTest, ARefusalIsOneMessageAndEveryEntryStays)
{
    // A template of two variants only (the force's direction).
    writeText(dir("two.krivel"), R"({"format": "krivel-problem", "version": 1, "task": "beam",
  "beam": {"lo": "10", "ps": "0", "vs": "10", "twoHinges": true, "fixedEnd": false,
           "ks": "1", "km": "0", "krn": "0", "zoom": 0,
           "forces": [{"slot": 1, "pos": 3, "value": 2, "dir": 0}], "moments": [],
           "spanLoads": []},
  "variants": {"forces[1].dir": {"choice": [0, 1]}}})");
    QDir().mkpath(QString::fromStdString(dir("taken")));
    writeText(dir("taken") + "/key.csv", "Вариант\r\n");
    // The solutions of a group are its own too: a new group beside them would
    // be taken for theirs.
    QDir().mkpath(QString::fromStdString(dir("solved")));
    writeText(dir("solved") + "/solutions.pdf", "%PDF");
    struct Case {
        const char* name;
        std::string templ, count, seed, folder;
        const char* says;    // in the message
        const char* atFault; // the box with the focus after it
    };
    const Case cases[] = {
            {"no_template", "", "5", "1", dir("out"), "не указан шаблон", "shablon"},
            {"too_few_variants", dir("two.krivel"), "5", "1", dir("out"), "всего 2", "kol"},
            {"no_template_file", dir("none.krivel"), "5", "1", dir("out"), "none.krivel",
             "shablon"},
            {"count_no_number", dir("two.krivel"), "пять", "1", dir("out"), "«пять»", "kol"},
            {"count_too_large", dir("two.krivel"), "301", "1", dir("out"), "от 1 до 300", "kol"},
            {"seed_negative", dir("two.krivel"), "2", "-1", dir("out"), "«-1»", "seed"},
            {"folder_holds_a_group", dir("two.krivel"), "2", "1", dir("taken"), "уже есть варианты",
             "papka"},
            {"folder_holds_solutions", dir("two.krivel"), "2", "1", dir("solved"),
             "(solutions.pdf)", "papka"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell.scripted.clearLog();
        type("shablon", c.templ);
        type("kol", c.count);
        type("seed", c.seed);
        type("papka", c.folder);
        EXPECT_FALSE(window.createVariants());
        const std::vector<std::string> told = shell.scripted.messages();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].rfind("Варианты не созданы: ", 0), 0u) << told[0];
        EXPECT_NE(told[0].find(c.says), std::string::npos) << told[0];
        EXPECT_EQ(entry("shablon"), c.templ);
        EXPECT_EQ(entry("kol"), c.count);
        EXPECT_EQ(entry("seed"), c.seed);
        EXPECT_EQ(entry("papka"), c.folder);
        EXPECT_EQ(window.focusWidget(), child<QWidget>(c.atFault));
        EXPECT_FALSE(QFile::exists(QString::fromStdString(dir("out"))));
    }
    EXPECT_EQ(fileText(dir("taken") + "/key.csv"), "Вариант\r\n"); // the other group untouched
}

// A key of two variants written by hand: variant 2 has no RB (its cell is
// empty, so the form does not ask it).
const char* const kKey = "Вариант;RA [q·L];RB [q·L];R0 [q·L];|M|max [q·L²]\r\n"
                         "1;1,5;2,5;;4\r\n"
                         "2;;;−3;1,2·10^{−8}\r\n";

TEST_F(VariantsWindowTest, TheFormMarksExactlyTheWrongTheMissingAndTheMalformed)
{
    shell.separator = ',';
    writeText(dir("key.csv"), kKey);
    type("kluch", dir("key.csv"));
    type("nomer", "1");
    click("forma");
    ASSERT_EQ(window.formNames(),
              (std::vector<std::string>{"RA [q·L]", "RB [q·L]", "|M|max [q·L²]"}));
    std::vector<QLineEdit*> boxes = window.formBoxes();
    EXPECT_EQ(window.focusWidget(), boxes[0]);
    // Tab from the form's button runs through the boxes, then «Проверить».
    QTest::keyClicks(boxes[0], QStringLiteral("1,5"));
    QTest::keyClick(boxes[0], Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), boxes[1]);
    QTest::keyClicks(boxes[1], QStringLiteral("2,54")); // 1.6 % off: wrong at 1 %
    QTest::keyClick(boxes[1], Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), boxes[2]);
    QTest::keyClick(boxes[2], Qt::Key_Tab); // |M|max left empty
    EXPECT_EQ(window.focusWidget(), child<QWidget>("prov"))
            << window.focusWidget()->objectName().toStdString();
    QTest::keyClick(child<QPushButton>("prov"), Qt::Key_Return);

    const std::vector<QLabel*> marks = window.formMarks();
    EXPECT_EQ(marks[0]->text(), QStringLiteral("✓ верно"));
    EXPECT_EQ(marks[1]->text(), QStringLiteral("✗ неверно"));
    EXPECT_EQ(marks[2]->text(), QStringLiteral("— нет ответа"));
    EXPECT_EQ(child<QLabel>("itog2")->text(),
              QStringLiteral("Вариант 1: не зачтено, верно 1 из 3."));

    // Within a wider tolerance the 1.6 % passes; a text is no number.
    type("dopusk", "2");
    boxes[2]->setText(QStringLiteral("четыре"));
    click("prov");
    EXPECT_EQ(marks[1]->text(), QStringLiteral("✓ верно"));
    EXPECT_EQ(marks[2]->text(), QStringLiteral("✗ не число"));
    boxes[2]->setText(QStringLiteral("4,02"));
    click("prov");
    EXPECT_EQ(child<QLabel>("itog2")->text(), QStringLiteral("Вариант 1: зачтено, верно 3 из 3."));
    EXPECT_TRUE(shell.scripted.messages().empty());

    // Variant 2: the key's own notation, and a variant the key lacks.
    type("nomer", "2");
    click("forma");
    ASSERT_EQ(window.formNames(), (std::vector<std::string>{"R0 [q·L]", "|M|max [q·L²]"}));
    window.formBoxes()[0]->setText(QStringLiteral("-3"));
    window.formBoxes()[1]->setText(QStringLiteral("1,2E-08"));
    click("prov");
    EXPECT_EQ(child<QLabel>("itog2")->text(), QStringLiteral("Вариант 2: зачтено, верно 2 из 2."));
    type("nomer", "3");
    click("forma");
    ASSERT_EQ(shell.scripted.messages().size(), 1u);
    EXPECT_EQ(shell.scripted.messages()[0].rfind("Ответы не проверены: ", 0), 0u);
    EXPECT_NE(shell.scripted.messages()[0].find("нет варианта 3"), std::string::npos);
    EXPECT_EQ(window.formNames().size(), 2u); // the form of variant 2 stays
}

TEST_F(VariantsWindowTest, TheGroupsReportIsShownAndSavedAsTheCommandLineSavesIt)
{
    writeText(dir("key.csv"), kKey);
    writeText(dir("answers.csv"),
              "Вариант;RA [q·L];RB [q·L];|M|max [q·L²];R0 [q·L]\r\n"
              "1;1,5;2,6;4;\r\n"
              "2;;;1,2E-08;x\r\n");
    type("kluch", dir("key.csv"));
    type("gruppa", dir("answers.csv"));
    click("provg");
    ASSERT_TRUE(shell.scripted.messages().empty());
    CheckReportWindow* report = window.reportWindow();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    const QString shown = report->plainText();
    EXPECT_NE(shown.indexOf(QStringLiteral("Зачтено вариантов: 0 из 2")), -1);
    EXPECT_NE(shown.indexOf(QStringLiteral("неверно")), -1);
    EXPECT_NE(shown.indexOf(QStringLiteral("не число")), -1);

    const GroupChecked cli =
            checkGroupFiles(dir("key.csv"), dir("answers.csv"), "", '.', dir("cli.csv"));
    ASSERT_FALSE(cli.refusal);
    ASSERT_TRUE(report->saveCsv(QString::fromStdString(dir("summary.csv"))));
    EXPECT_EQ(fileText(dir("summary.csv")), fileText(dir("cli.csv")));
    ASSERT_TRUE(report->savePdf(QString::fromStdString(dir("summary.pdf"))));
    const QByteArray pdf =
            test::runTool(QStringLiteral("pdftotext"),
                          {QString::fromStdString(dir("summary.pdf")), QStringLiteral("-")});
    EXPECT_TRUE(pdf.contains("Зачтено вариантов: 0 из 2"));
    // «Печать» prints it on the program's printer.
    QTest::mouseClick(report->findChild<QPushButton*>(QStringLiteral("print")), Qt::LeftButton);
    EXPECT_EQ(shell.recorder.opened, 1);
    std::string printed;
    for (const std::string& t : shell.recorder.page.strs(DrawOp::Kind::Text))
        printed += t;
    EXPECT_NE(printed.find("Зачтено вариантов: 0 из 2"), std::string::npos) << printed;

    // No answers named, or answers that cannot be read: one message, the
    // entries as they were.
    type("gruppa", "");
    EXPECT_FALSE(window.checkGroup());
    ASSERT_EQ(shell.scripted.messages().size(), 1u);
    EXPECT_EQ(shell.scripted.messages()[0], "Ответы не проверены: не указаны ответы группы (CSV).");
    EXPECT_EQ(window.focusWidget(), child<QWidget>("gruppa"));
    shell.scripted.clearLog();
    type("gruppa", dir("none.csv"));
    EXPECT_FALSE(window.checkGroup());
    ASSERT_EQ(shell.scripted.messages().size(), 1u);
    EXPECT_EQ(shell.scripted.messages()[0].rfind("Ответы не проверены: " + dir("none.csv"), 0), 0u);
    EXPECT_EQ(entry("gruppa"), dir("none.csv"));
    EXPECT_EQ(window.focusWidget(), child<QWidget>("gruppa"));
}

// Tab runs through the window by its rows, top to bottom; «Проверить»
// waits for a form.
TEST_F(VariantsWindowTest, TabFollowsTheRows)
{
    window.activateWindow();
    child<QWidget>("shablon")->setFocus();
    std::vector<std::string> seen;
    for (int i = 0; i < 16; ++i) {
        seen.push_back(window.focusWidget()->objectName().toStdString());
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"shablon", "fail", "kol", "seed", "papka", "vybor", "resh",
                                        "sozd", "kluch", "kluchf", "dopusk", "nomer", "forma",
                                        "gruppa", "gruppaf", "provg"}));
    EXPECT_EQ(window.focusWidget()->objectName().toStdString(), "shablon");
}

// F1 in each box opens its own topic of the window's page, an anchor the
// page has.
TEST_F(VariantsWindowTest, FOneInEachBoxOpensItsOwnTopic)
{
    HelpDesk help(shell.scripted, [this]() -> PagePrinter& { return shell.recorder; });
    const std::string page = fileText(kPages + "/variants.html");
    for (const char* box :
         {"shablon", "kol", "seed", "papka", "resh", "kluch", "dopusk", "nomer", "gruppa"}) {
        SCOPED_TRACE(box);
        QWidget* w = child<QWidget>(box);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_F1);
        ASSERT_NE(help.window(), nullptr);
        const QString shown = help.window()->currentPage();
        ASSERT_TRUE(shown.startsWith(QStringLiteral("variants.html#"))) << shown.toStdString();
        const std::string anchor = shown.mid(int(std::strlen("variants.html#"))).toStdString();
        EXPECT_NE(page.find("<a name=\"" + anchor + "\">"), std::string::npos) << anchor;
    }
}

} // namespace
} // namespace krivel
