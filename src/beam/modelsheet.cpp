// SPDX-License-Identifier: GPL-3.0-or-later
#include "beam/modelsheet.h"

namespace krivel {

// The entry points stand so that the task's window links; the drawing, the
// page and the texts are being written.
void drawModelSheet(DrawTarget&, const ModelSheet&) {}

void printModelSheet(DrawTarget&, const ModelSheet&, const LabelSlots&, const std::string&) {}

std::string modelLoadListing(const ModelSheet&, char) { return {}; }

std::string modelReportLines(const ModelSheet&, char) { return {}; }

void modelOtchet(TableView& table, const ModelSheet& sheet, char separator)
{
    table.setTableText(modelLoadListing(sheet, separator) + modelReportLines(sheet, separator));
}

} // namespace krivel
