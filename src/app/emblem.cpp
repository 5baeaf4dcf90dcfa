// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/emblem.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser must be.
static void initAppResources() { Q_INIT_RESOURCE(krivel); }

namespace krivel {

QPixmap emblem()
{
    static const bool registered = (initAppResources(), true);
    (void)registered;
    return QPixmap(QStringLiteral(":/krivel/krivel.png"));
}

} // namespace krivel
