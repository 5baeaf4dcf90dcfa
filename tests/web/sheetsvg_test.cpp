// SPDX-License-Identifier: GPL-3.0-or-later
// «Сохранить рисунок» as SVG on the desktop writes the document the browser
// shows for the same problem: both are the core's SVG of the sheet.
#include "app/program.h"
#include "beam/beamwindow.h"
#include "draw/drawingwindow.h"
#include "problemfile/problemfiles.h"
#include "solution/sheetmenu.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"
#include "web/webbuild.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace krivel {
namespace {

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SheetSvg, DesktopSavesTheBrowsersDocumentOfTheSameBeam)
{
    // A beam on two hinges with a force, a moment and a distributed load.
    const QString problem = QStringLiteral(KRIVEL_SOURCE_DIR "/tests/fuzz/corpus/problemfile/beam");
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    Program program(&dialogs, &printer, [] {});
    program.problemFiles().setSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(program.problemFiles().open(problem));
    BeamWindow* beam = program.beamWindow();
    ASSERT_NE(beam, nullptr);
    dialogs.no(); // "Распечатать ?"
    beam->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    ASSERT_TRUE(dialogs.messages().empty());
    ASSERT_NE(program.sheetMenu(), nullptr);
    const QString saved = dir.filePath(QStringLiteral("sheet.svg"));
    ASSERT_TRUE(program.sheetMenu()->savePicture(saved));

    const QByteArray svg = readBytes(saved);
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(QSvgRenderer(saved).isValid());
    // Every label text as the window shows it.
    int labels = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        const QLabel* label = program.drawingWindow().label(static_cast<Slot>(i));
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        ++labels;
        const QByteArray text = ">" + label->text().toHtmlEscaped().toUtf8() + "<";
        EXPECT_TRUE(svg.contains(text)) << text.toStdString();
    }
    EXPECT_GE(labels, 5); // the reactions' and the diagrams' labels

    const QByteArray text = readBytes(problem);
    const std::string built = webBuild(text.toStdString(), program.decimalSeparator());
    const QJsonObject browser = QJsonDocument::fromJson(QByteArray::fromStdString(built)).object();
    ASSERT_EQ(browser.value(QStringLiteral("task")).toString(), QStringLiteral("beam"));
    EXPECT_EQ(svg.toStdString(), browser.value(QStringLiteral("svg")).toString().toStdString());
}

} // namespace
} // namespace krivel
