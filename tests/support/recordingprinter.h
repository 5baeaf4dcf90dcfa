// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RecordingPrinter: a PagePrinter for tests. Each page records into `page`
// (a RecordingTarget the test reads) and finishes with the outcome the test
// chose; `refuseOpen` makes open() fail.
#include "print/printing.h"
#include "support/recordingtarget.h"

namespace krivel {

class RecordingPrinter : public PagePrinter {
public:
    std::unique_ptr<PrintPage> open(std::string& whyNot) override;

    RecordingTarget page; // what the last page drew
    PrintOutcome outcome{PrintOutcome::Kind::Printed, {}};
    bool refuseOpen = false;
    int opened = 0;
    int finished = 0;
};

} // namespace krivel
