// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TableView: the shared table window's one text field `znach`, as the tasks
// see it. Writing creates the window if needed without showing it.
#include <string>

namespace krivel {

class TableView {
public:
    virtual ~TableView() = default;
    virtual void showTable() = 0; // modeless; the caller's window stays usable
    virtual void setTableText(const std::string& text) = 0;
    virtual std::string tableText() const = 0;
};

} // namespace krivel
