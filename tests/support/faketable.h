// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FakeTable: the table window for tests, keeping only its text and how often
// it was shown.
#include "draw/tableview.h"

#include <string>

namespace krivel::test {

class FakeTable : public TableView {
public:
    void showTable() override { ++shown; }
    void setTableText(const std::string& t) override { text = t; }
    std::string tableText() const override { return text; }
    std::string text;
    int shown = 0;
};

} // namespace krivel::test
