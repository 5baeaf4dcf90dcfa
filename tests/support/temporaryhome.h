// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TemporaryHome: HOME (and the XDG configuration) pointed at a temporary
// folder for the life of the object, so that the pages and documents saved
// to a dated PDF land in its documents folder, never in the user's.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace krivel::test {

class TemporaryHome {
public:
    TemporaryHome() : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", m_dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(".config").toUtf8());
    }
    ~TemporaryHome()
    {
        qputenv("HOME", m_home);
        if (m_config.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_config);
    }
    QString documents() const { return QDir(m_dir.path()).filePath(QStringLiteral("Documents")); }

private:
    QTemporaryDir m_dir;
    QByteArray m_home, m_config;
};

} // namespace krivel::test
