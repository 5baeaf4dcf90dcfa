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
#include "composite/compositewindow.h"
#include "draw/controltable.h"
#include "draw/drawingwindow.h"
#include "draw/tablewindow.h"
#include "section/sectionwindow.h"
#include "sketch/sketchwindow.h"

#include <cstdio>

namespace {

using krivel::ControlRow;
using krivel::inWindow;
using krivel::TwipsRect;
using krivel::WindowForm;

void print(const WindowForm& form)
{
    std::printf("%s . 0 0 %g %g\n", form.name, form.width, form.height);
    for (const ControlRow& row : form) {
        const TwipsRect r = inWindow(form, row);
        std::printf("%s %s %g %g %g %g\n", form.name, row.name, r.left, r.top, r.width, r.height);
    }
}

} // namespace

int main()
{
    using namespace krivel;
    for (const WindowForm* form : {&SplashWindow::controlTable(), &MenuWindow::controlTable(),
                                   &BeamWindow::controlTable(), &SectionWindow::controlTable(),
                                   &SketchWindow::controlTable(), &DrawingWindow::controlTable(),
                                   &TableWindow::controlTable(), &CompositeWindow::controlTable()})
        print(*form);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
