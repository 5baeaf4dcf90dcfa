// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace krivel {

namespace {

// The texts Qt's Russian catalogue lacks: the types the file dialog shows.
class MissingQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    // Nothing is loaded from a file here, so the base class would report this translator as empty,
    // and installing an empty one returns false and sends no LanguageChange event.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        struct Text {
            const char* english;
            const char* russian;
        };
        static const Text texts[] = {
                {"Folder", "Папка"},    {"File Folder", "Папка"}, {"Drive", "Диск"},
                {"Shortcut", "Ссылка"}, {"Alias", "Ссылка"},      {"Unknown", "Неизвестно"},
                {"%1 File", "Файл %1"}, {"File", "Файл"},
        };
        // A null QString means "not found here", so Qt goes on to the next translator or to the
        // source text. An answer for any other context would hide that.
        if (!context || !sourceText || std::strcmp(context, "QAbstractFileIconProvider") != 0)
            return QString();
        for (const Text& t : texts)
            if (std::strcmp(sourceText, t.english) == 0)
                return QString::fromUtf8(t.russian);
        return QString();
    }
};

} // namespace

// The static pointer is set only after a successful load: later calls then return true at once,
// while after a failure the next call tries the catalogue again without adding the gap texts
// twice.
bool installQtRussian()
{
    static QTranslator* translator = nullptr;
    if (translator)
        return true;
    // Installed first, so asked last: Qt's catalogue answers before it.
    static bool gapsInstalled = false;
    if (!gapsInstalled) {
        QCoreApplication::installTranslator(new MissingQtTexts(QCoreApplication::instance()));
        gapsInstalled = true;
    }
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Not installed yet, so nothing else refers to it and it can go now instead of waiting for
        // the application, its parent.
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    translator = t;
    return true;
}

} // namespace krivel
