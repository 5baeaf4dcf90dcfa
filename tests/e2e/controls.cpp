// SPDX-License-Identifier: GPL-3.0-or-later
// krivel-controls: prints every window's control table for the end-to-end
// driver, one line a control:
//   FORM NAME LEFT TOP WIDTH HEIGHT
// in twips from the window's client corner (a control in a frame is moved by
// the frame's place); a line "FORM . 0 0 WIDTH HEIGHT" gives the client area.
// Reads nothing and opens no window.
#include "app/menuwindow.h"
#include "app/splashwindow.h"
#include "beam/beamwindow.h"
#include "draw/drawingwindow.h"
#include "draw/tablewindow.h"
#include "section/sectionwindow.h"
#include "sketch/sketchwindow.h"

#include <cstdio>
#include <cstring>

namespace {

using krivel::ControlSpec;
using krivel::TwipsRect;
using krivel::WindowSpec;

// The row's place in window twips.
TwipsRect inWindow(const WindowSpec& spec, const ControlSpec& row)
{
    TwipsRect r = row.rect;
    for (const char* parent = row.parent; parent;) {
        const ControlSpec* p = nullptr;
        for (const ControlSpec& c : spec)
            if (std::strcmp(c.name, parent) == 0)
                p = &c;
        if (!p)
            break;
        r.left += p->rect.left;
        r.top += p->rect.top;
        parent = p->parent;
    }
    return r;
}

void print(const WindowSpec& spec)
{
    std::printf("%s . 0 0 %g %g\n", spec.name, spec.width, spec.height);
    for (const ControlSpec& row : spec) {
        const TwipsRect r = inWindow(spec, row);
        std::printf("%s %s %g %g %g %g\n", spec.name, row.name, r.left, r.top, r.width, r.height);
    }
}

} // namespace

int main()
{
    using namespace krivel;
    for (const WindowSpec* spec :
         {&SplashWindow::controlTable(), &MenuWindow::controlTable(), &BeamWindow::controlTable(),
          &SectionWindow::controlTable(), &SketchWindow::controlTable(),
          &DrawingWindow::controlTable(), &TableWindow::controlTable()})
        print(*spec);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
