// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own Russian texts (standard buttons, the line edit's context menu, the
// file dialog), whatever the system language: qtbase_ru.qm from Qt's
// translations folder (Debian's qt6-translations-l10n; qt_ru.qm there only
// points on to qtbase_ru and qtmultimedia_ru, so it adds nothing for the
// widgets). Qt 6.4's catalogue misses the texts of the file icon provider
// (the file dialog's «Тип» column: "Folder", "%1 File", …); the program fills
// those few itself, and the catalogue's own wins where it has them. Without
// the file the program still runs, with Qt's English texts where the program
// sets none of its own.
namespace krivel {

// Installs the translations once for the application; true when Qt's
// catalogue loaded.
bool installQtRussian();

} // namespace krivel
