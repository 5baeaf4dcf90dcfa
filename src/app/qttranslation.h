// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own Russian texts (standard buttons, the line edit's context menu),
// whatever the system language: qtbase_ru.qm from Qt's translations folder
// (Debian's qt6-translations-l10n). Without the file the program still runs,
// with Qt's English texts where the program sets none of its own.
namespace krivel {

// Installs the translation once for the application; true when it loaded.
bool installQtRussian();

} // namespace krivel
