// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's emblem: a beam on two supports under a force, with its moment
// diagram, 85 x 71 pixels. It is the splash picture and the window icon; the
// same file (src/app/krivel.png) is installed as the program's icon.
#include <QPixmap>

namespace krivel {

// Registers the resources of the app layer (needed once: they live in a
// static library) and returns the emblem.
QPixmap emblem();

} // namespace krivel
