// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recordingprinter.h"

namespace krivel {

namespace {
// Passes each drawing call on to the printer's own `page`, so the record outlives this object,
// which the caller owns. It holds the printer by reference, so the printer must outlive the pages
// it opened.
class RecordingPage : public PrintPage {
public:
    explicit RecordingPage(RecordingPrinter& p) : m_p(p) { }
    void line(float x1, float y1, float x2, float y2) override { m_p.page.line(x1, y1, x2, y2); }
    void circle(float cx, float cy, float r) override { m_p.page.circle(cx, cy, r); }
    void setDrawWidth(int16_t w) override { m_p.page.setDrawWidth(w); }
    void setForeColor(Color c) override { m_p.page.setForeColor(c); }
    void text(Slot s, float l, float t, const std::string& x) override
    {
        m_p.page.text(s, l, t, x);
    }
    void setSlotColor(Slot s, Color c) override { m_p.page.setSlotColor(s, c); }
    void setFontSize(float p) override { m_p.page.setFontSize(p); }
    void setFontBold(bool b) override { m_p.page.setFontBold(b); }
    PrintOutcome finish() override
    {
        // Counts the call whatever `outcome` holds, so a page chosen to fail is counted too.
        ++m_p.finished;
        return m_p.outcome;
    }

private:
    RecordingPrinter& m_p;
};
} // namespace

std::unique_ptr<PrintPage> RecordingPrinter::open(std::string& whyNot)
{
    if (refuseOpen) {
        whyNot = "принтер недоступен";
        return nullptr;
    }
    ++opened;
    // Drops the earlier page's operations only; pen width, colour and label slots carry over.
    page.clear();
    return std::make_unique<RecordingPage>(*this);
}

} // namespace krivel
