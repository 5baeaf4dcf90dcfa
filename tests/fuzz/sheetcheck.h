#pragma once
// Shared by the fuzz targets that draw: a table that only keeps its text, and
// the check that no recorded operation carries a coordinate that is not a
// finite number (a silent division by zero or an overflow into infinity).
#include "draw/recordingtarget.h"
#include "draw/tableview.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace krivel::fuzz {

class TextTable : public TableView {
public:
    void showTable() override {}
    void setTableText(const std::string& t) override { m_text = t; }
    std::string tableText() const override { return m_text; }

private:
    std::string m_text;
};

inline void requireFinite(const RecordingTarget& t)
{
    for (const DrawOp& op : t.ops())
        if (!std::isfinite(op.a) || !std::isfinite(op.b) || !std::isfinite(op.c) || !std::isfinite(op.d))
            std::abort();
}

} // namespace krivel::fuzz
