// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet of a beam on any supports (BeamModel): the loaded beam with
// every hinge and fixed end, the beam with its reactions, and the Qy and Mx
// diagrams with their extremes and places in red, drawn by the bending
// sheet's own routines and glyphs (beamsheet.h, glyphs). The statically
// indeterminate task draws its sheet and its page through it; the diagrams
// arrive already solved, so the sheet never solves.
//
// The task fills a ModelSheet once per build (its solver's reactions,
// support moments, samples and extremes) and the sheet, the page, the
// report and the load table read only that.
#include "beam/beammodel.h"
#include "draw/drawtarget.h"
#include "draw/labelslots.h"
#include "draw/tableview.h"

#include <string>
#include <vector>

namespace krivel {

struct ModelSheetSupport {
    SupportKind kind = SupportKind::Hinge;
    double at = 0;       // L
    int number = 0;      // its number as the student sees it, 1-based, left to right
    double reaction = 0; // vertical, q*L, + upwards
    double moment = 0;   // a fixed end's reaction moment, q*L^2, + counter-clockwise
};

// A signed value of largest magnitude and its place (the leftmost of equals).
struct ModelSheetExtreme {
    double value = 0;
    double at = 0; // L
};

struct ModelSheet {
    BeamModel model;                        // as entered, the loads that take part
    std::vector<ModelSheetSupport> supports; // left to right
    // The bending moments at the intermediate supports and the fixed ends
    // (the redundants as the worked solution names them), q*L^2, left to right.
    std::vector<double> supportMoments;
    // Q (q*L) and M (q*L^2, + sagging) at places spread over 0..length, both
    // ends included, left to right; at a jump the value just left of it.
    std::vector<double> at, shear, moment;
    ModelSheetExtreme Qext, Mext;
    int degree = 0;       // the degree of indeterminacy n
    char separator = '.'; // the decimal separator of the sheet's own numbers
    // The loaded beam alone (row 1: the beam, its supports as `supports`
    // place them, its loads), no reactions, diagrams, values or slots: the
    // scheme of a task handed out, before anything is solved.
    bool inputsOnly = false;
};

// The screen sheet on the drawing window (sets its label slots), and the
// printed page: the captions the screen left in `shown`, " I N F O" and the
// report text.
void drawModelSheet(DrawTarget& window, const ModelSheet& sheet);
void printModelSheet(DrawTarget& page, const ModelSheet& sheet, const LabelSlots& shown,
                     const std::string& report);

// The sheet's layout, twips, y downwards, as the bending sheet's
// (beamsheet.h): x0 = 700 on the screen and 2400 on the page, row 1 (the
// loaded beam, every hinge and fixed end) at kSheetY0, row 2 (the
// reactions) 1500 below, the Qy and Mx baselines 3000 and 5200 below; the
// beam is kBeamTwips long whatever its length (scale = kBeamTwips / length
// twips per L). Each diagram's largest ordinate is kAutoZoomTwips from its
// baseline. Screen slots: Label1 "n= ..." (the degree), Label2 cleared,
// Label3 "Qy", Label5 "Mx", Label4 / Label6 the extremes' magnitudes and
// maq / mam their places, all four in red, as the bending sheet shows them.
// The page prints what the screen left in Label1..Label6 (not maq, mam).
//
// The values at the supports are more than eight slots hold: the reactions
// beside their arrows, the walls' moments, and the support moments at their
// supports on Mx (except where the red extreme already stands). They are
// written as strokes into the window's drawing (stroketext.h) and printed
// as text on the page, at the places modelSheetValues gives.
struct ModelSheetValue {
    double left = 0, top = 0; // the text's top-left corner
    std::string text;
};
std::vector<ModelSheetValue> modelSheetValues(const ModelSheet& sheet, int x0);

// The supports (indices into `supports`) the support moments stand at, left
// to right: the fixed ends and the hinges between the outermost supports.
// Empty when the count differs from supportMoments' (then no support is
// named for them).
std::vector<int> supportMomentPlaces(const ModelSheet& sheet);

// The load listing of the table window, and the report the page prints: the
// listing, then the reactions, the support moments and the extremes with
// their places, in the bending report's style; numbers as number text with
// the decimal separator given.
std::string modelLoadListing(const ModelSheet& sheet, char separator);
std::string modelReportLines(const ModelSheet& sheet, char separator);
// Writes listing and report into the table window's text without showing it.
void modelOtchet(TableView& table, const ModelSheet& sheet, char separator);

} // namespace krivel
