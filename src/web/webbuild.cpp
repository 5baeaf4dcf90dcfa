// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/webbuild.h"

#include "basic/numbertext.h"
#include "basic/parse.h"
#include "beam/beamsheet.h"
#include "beam/beamsolver.h"
#include "beam/beamtexts.h"
#include "beam/modelsheet.h"
#include "composite/compositeentries.h"
#include "composite/compositesheet.h"
#include "composite/compositesolver.h"
#include "draw/svgtarget.h"
#include "draw/tableview.h"
#include "draw/textcatalogue.h"
#include "indeterminate/indeterminateentries.h"
#include "indeterminate/indeterminatesheetdata.h"
#include "indeterminate/indeterminatesolver.h"
#include "problemfile/json.h"
#include "problemfile/problemfile.h"
#include "section/sectionsheet.h"
#include "section/sectionsolver.h"
#include "section/sectiontable.h"
#include "solution/builtsheet.h"
#include "solution/compositehandover.h"
#include "solution/solutionmessages.h"
#include "web/sheetrecorder.h"
#include "web/solutionhtml.h"
#include "web/webentries.h"

#include <iterator>
#include <vector>

namespace krivel {

namespace {

// The drawing window's client area, the least the sheet's picture shows.
constexpr double kSheetTwips = 8580;

// The table window as the tasks write it: its text only.
class TextTable : public TableView {
public:
    // Nothing to show here: the text is fetched through tableText() instead.
    void showTable() override { }
    void setTableText(const std::string& text) override { m_text = text; }
    std::string tableText() const override { return m_text; }

private:
    std::string m_text;
};

// What one build has gathered so far. The builders fill it step by step and return at a refusal,
// so whatever comes after that step keeps its empty value. outcomeJson() writes all the keys
// either way.
struct Outcome {
    const char* task = "";
    std::vector<std::string> messages;
    // More than a list of operations: its label slots are an input to the beam, section and
    // indeterminate pages, so this sheet has to be drawn before those pages.
    SheetRecorder sheet;
    SheetRecorder page;
    // Gets the same drawing calls as sheet. outcomeJson() looks at sheet's operations to decide
    // whether this one is written, so the two must be drawn together.
    SvgTarget svg;
    // The printed page as the desktop's PDF page prints it: its texts
    // measured in the page's font, the report wrapped to its width.
    SvgTarget pageSvg{SvgTarget::Texts::Printed, kPageWidthTwips};
    std::string table, report;
    SolutionDocument solution;
    std::string file, field, handOver;
};

// Writes a JSON array of strings, one to a line. The indent is that of the line the array starts
// on: items stand two spaces deeper and the closing bracket stands at the indent itself. No items
// give "[]" on one line.
std::string list(const std::vector<std::string>& items, const char* indent)
{
    std::string s = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        s += (i ? ",\n" : "\n") + std::string(indent) + "  " + json::quote(items[i]);
    return s + (items.empty() ? "]" : "\n" + std::string(indent) + "]");
}

// Writes a stored picture operation in the words SheetRecorder uses, so "pictures" and "sheet" can
// be read in the same way. A change to the recorder's wording has to be made here too.
std::string pictureOp(const PictureOp& op)
{
    switch (op.kind) {
    case PictureOp::Kind::Line:
        return "line " + exactText(op.a) + ' ' + exactText(op.b) + ' ' + exactText(op.c) + ' ' +
                exactText(op.d);
    case PictureOp::Kind::Circle:
        return "circle " + exactText(op.a) + ' ' + exactText(op.b) + ' ' + exactText(op.c);
    case PictureOp::Kind::Width:
        return "width " + std::to_string(op.value);
    case PictureOp::Kind::Color:
        return "color " + std::to_string(op.value);
    case PictureOp::Kind::Text:
        return std::string("text ") + slotName(op.slot) + ' ' + exactText(op.a) + ' ' +
                exactText(op.b) + ' ' + op.text;
    case PictureOp::Kind::SlotColor:
        return std::string("slotcolor ") + slotName(op.slot) + ' ' + std::to_string(op.value);
    case PictureOp::Kind::FontSize:
        return "fontsize " + exactText(op.size);
    case PictureOp::Kind::FontBold:
        return "fontbold " + std::to_string(op.value);
    }
    // Reached only when kind holds none of the values above.
    return "";
}

std::string outcomeJson(const Outcome& o)
{
    std::string labels = "[";
    // Goes over all the slots, whether or not anything was drawn, so "labels" has kSlotCount
    // entries after a refusal too.
    for (int i = 0; i < kSlotCount; ++i) {
        const Slot slot = static_cast<Slot>(i);
        const LabelSlot& s = o.sheet.labelSlots()[slot];
        labels += std::string(i ? ",\n    " : "\n    ") +
                "{\"slot\": " + json::quote(slotName(slot)) +
                ", \"caption\": " + json::quote(s.caption) + ", \"left\": " + exactText(s.left) +
                ", \"top\": " + exactText(s.top) + ", \"color\": " + std::to_string(s.color) + "}";
    }
    labels += "\n  ]";
    std::string pictures = "[";
    // Tells whether a comma is due. The block's index would not do, since blocks of other kinds
    // are skipped: with a text block and then a picture, the picture is still the first item.
    bool first = true;
    for (const Block& b : o.solution.blocks) {
        if (b.kind != Block::Kind::Picture)
            continue;
        std::vector<std::string> ops;
        for (const PictureOp& op : b.picture.ops())
            ops.push_back(pictureOp(op));
        pictures += (first ? "\n    " : ",\n    ") + list(ops, "    ");
        first = false;
    }
    // Still set when there was no picture, and then the array closes at once as "[]".
    pictures += first ? "]" : "\n  ]";
    // An SVG document is asked for only when the matching recorder holds operations, and the HTML
    // only when the solution has blocks. A build that stopped early thus gives "" for them, not a
    // document with nothing in it.
    return "{\n  \"task\": " + json::quote(o.task) +
            ",\n  \"messages\": " + list(o.messages, "  ") +
            ",\n  \"sheet\": " + list(o.sheet.ops(), "  ") + ",\n  \"svg\": " +
            json::quote(o.sheet.ops().empty() ? "" : o.svg.document(kSheetTwips, kSheetTwips)) +
            ",\n  \"labels\": " + labels + ",\n  \"table\": " + json::quote(o.table) +
            ",\n  \"report\": " + json::quote(o.report) +
            ",\n  \"page\": " + list(o.page.ops(), "  ") + ",\n  \"pageSvg\": " +
            json::quote(o.page.ops().empty()
                                ? ""
                                : o.pageSvg.document(0, 0, kPageWidthTwips, kPageHeightTwips)) +
            ",\n  \"solution\": " + json::quote(o.solution.plainText()) +
            ",\n  \"solutionHtml\": " +
            json::quote(o.solution.blocks.empty() ? "" : solutionHtml(o.solution)) +
            ",\n  \"pictures\": " + pictures + ",\n  \"file\": " + json::quote(o.file) +
            ",\n  \"field\": " + json::quote(o.field) +
            ",\n  \"handOver\": " + json::quote(o.handOver) + "\n}\n";
}

// Order matters here: the load listing comes first, so that a refused beam still has its table,
// then the checks, the solver, the screen, the report and the page, which needs both the screen's
// labels and the report.
void buildBeam(const BeamEntries& entries, const SolutionInputs& inputs, Outcome& o)
{
    o.task = "beam";
    const BeamProblem& p = entries.problem;
    TextTable table;
    table.setTableText(loadListing(p));
    // Copied out now because otchet() is given the same table below, and the report is then read
    // back from it.
    o.table = table.tableText();
    // As the window: an unloaded beam is refused before anything else, and
    // nothing is built when neither scheme box is checked.
    if (beamUnloaded(p)) {
        o.messages.push_back(text(TextId::EmptyBeam));
        return;
    }
    // Ends without a message, unlike the refusals: the outcome holds the listing and no sheet.
    if (!entries.twoHinges && !entries.fixedEnd)
        return;
    const BeamSolution solution = solveBeam(p);
    if (!solution.ok()) {
        o.messages.push_back(refusalMessage(solution.refusal));
        return;
    }
    // The recorder and the SVG get the same call with the same solution, so the operations and the
    // picture agree.
    drawBeamSheet(o.sheet, p, solution);
    drawBeamSheet(o.svg, p, solution);
    otchet(table, p, solution.result);
    o.report = table.tableText();
    // Both pages take their labels from the recorded screen sheet, which is why the screen is
    // drawn first.
    printBeamSheet(o.page, p, solution, o.sheet.labelSlots(), o.report);
    printBeamSheet(o.pageSvg, p, solution, o.sheet.labelSlots(), o.report);
    o.solution = solutionDocument(BuiltSheet::ofBeam(p), inputs);
}

void buildSection(const SectionEntries& entries, const SolutionInputs& inputs, Outcome& o)
{
    o.task = "section";
    // A working copy: applySolution() is given this record, while the entries stay as they were
    // read.
    SectionProblem p = entries.problem;
    o.table = sectionTableText(p);
    const auto shape = p.shape();
    // With no shape there is nothing to solve. The section's table text is already set, and no
    // message is added.
    if (!shape)
        return;
    const SectionSolution solution = solveSection(p);
    if (!solution.ok()) {
        o.messages.push_back(refusalMessage(solution.refusal));
        return;
    }
    // Comes before the drawing and the worked solution, which are all handed p after this step.
    applySolution(p, solution);
    drawSectionScreen(p, solution, o.sheet);
    drawSectionScreen(p, solution, o.svg);
    drawSectionPage(p, solution, o.page, o.sheet.labelSlots());
    drawSectionPage(p, solution, o.pageSvg, o.sheet.labelSlots());
    o.solution = solutionDocument(BuiltSheet::ofSection(p, *shape), inputs);
}

// The box of a row that a composite refusal names (".b", ".profile"), as
// its text ends, "" for the row as a whole.
std::string refusedBox(const std::string& error)
{
    // Paired by position with entryRefusalTexts(): the text at index 1 stands for ".h". A new
    // order in one list needs the same in the other. The loop ends with the shorter of the two.
    const char* const boxes[] = {".b", ".h", ".d", ".profile", ".x", ".y"}; // entryRefusalTexts
    const std::vector<std::string> texts = entryRefusalTexts();
    // The length is tested before the tail is compared, as the subtraction is unsigned and would
    // wrap for an error shorter than the text. With an error of 30 bytes and a text of 10, the
    // comparison starts at byte 20.
    for (std::size_t i = 0; i < texts.size() && i < std::size(boxes); ++i)
        if (error.size() >= texts[i].size() &&
            error.compare(error.size() - texts[i].size(), texts[i].size(), texts[i]) == 0)
            return boxes[i];
    return "";
}

// «Во внецентренное растяжение»: the built section as the section window
// takes it, its own kind with the boxes Ix, Iy and S, the record and the
// outline; the window's other entries are not the composite's to give.
std::string handedOverSection(const CompositeResult& result, char separator)
{
    constexpr double kMetresPerCm = 0.01; // the composite window's lengths are in cm
    const OwnSection own = handOverComposite(result, kMetresPerCm);
    SectionEntries e;
    e.problem.comboText = shapeText(SectionShape::Own);
    e.problem.Ix = static_cast<float>(own.Iu);
    e.problem.Iy = static_cast<float>(own.Iv);
    e.problem.S = static_cast<float>(own.A);
    e.problem.outline = own.outline;
    // The box texts are made from the values already narrowed to float, not from the doubles in
    // own, so each text shows the number the record holds.
    e.ixText = singleText(e.problem.Ix, separator);
    e.iyText = singleText(e.problem.Iy, separator);
    e.sText = singleText(e.problem.S, separator);
    return writeProblem(e);
}

void buildComposite(const CompositeEntries& entries, char separator, const SolutionInputs& inputs,
                    Outcome& o)
{
    o.task = "composite";
    const CompositeBuild made = compositeProblem(entries, separator);
    if (!made.problem) {
        o.messages.push_back(refusalMessage(made));
        // Without a positive row the refusal is not tied to one, and the field stays as it was.
        // Row 2 with an error that ends in the second refusal text gives "composite.row.2.h".
        if (made.row > 0)
            o.field = "composite.row." + std::to_string(made.row) + refusedBox(made.error);
        return;
    }
    const CompositeSolution solution = solveComposite(*made.problem);
    if (!solution.ok()) {
        o.messages.push_back(refusalMessage(made, solution.refusal, solution.refusedPart));
        // The index is checked before it is used on rowOfPart. The field carries the row, not the
        // part: a refused part 1 with rowOfPart[1] equal to 3 gives "composite.row.3".
        if (solution.refusedPart >= 0 && solution.refusedPart < kMaxCompositeParts)
            o.field = "composite.row." + std::to_string(made.rowOfPart[solution.refusedPart]);
        return;
    }
    drawCompositeScreen(solution, o.sheet, separator);
    drawCompositeScreen(solution, o.svg, separator);
    drawCompositePage(solution, o.page, separator);
    drawCompositePage(solution, o.pageSvg, separator);
    // Reached only for a solved section, so a refused one leaves "handOver" empty.
    o.handOver = handedOverSection(solution.result, separator);
    o.solution = solutionDocument(BuiltSheet::ofComposite(*made.problem, separator), inputs);
}

// The box an indeterminate refusal points at, as webbuild.h names it.
std::string indeterminateField(const EntryAtFault& f)
{
    // Made once for all the cases; those without a row number in their name do not use it.
    const std::string row = std::to_string(f.row);
    switch (f.field) {
    case EntryField::None:
        return "";
    case EntryField::Length:
        return "indeterminate.length";
    case EntryField::Hinge:
        return "indeterminate.hinge." + row;
    case EntryField::ForcePlace:
        return "indeterminate.force." + row + ".at";
    case EntryField::ForceValue:
        return "indeterminate.force." + row + ".value";
    case EntryField::CouplePlace:
        return "indeterminate.couple." + row + ".at";
    case EntryField::CoupleValue:
        return "indeterminate.couple." + row + ".value";
    case EntryField::SpanStart:
        return "indeterminate.span." + row + ".l1";
    case EntryField::SpanEnd:
        return "indeterminate.span." + row + ".l2";
    case EntryField::SpanStartValue:
        return "indeterminate.span." + row + ".q1";
    case EntryField::SpanEndValue:
        return "indeterminate.span." + row + ".q2";
    }
    return "";
}

// As the window's «Построить»: the entries read with the separator, the
// model solved once, the sheet filled from it for the screen, the table
// window's listing and report and the page; «Решение» from the same model.
void buildIndeterminate(const IndeterminateEntries& entries, char separator,
                        const SolutionInputs& inputs, Outcome& o)
{
    o.task = "indeterminate";
    const IndeterminateBuild made = indeterminateModel(entries, separator);
    // The entries themselves were refused, so the message and the field come straight from the
    // reading.
    if (!made.ok()) {
        o.messages.push_back(made.error);
        o.field = indeterminateField(made.fault);
        return;
    }
    const IndeterminateSolution solved = solveIndeterminate(*made.model);
    if (!solved.ok()) {
        // The solver reports only a check. refusedBuild() takes it with the entries to get the
        // message and the box at fault, in the same form as a refusal while reading.
        const IndeterminateBuild refused = refusedBuild(entries, solved.check);
        o.messages.push_back(refused.error);
        o.field = indeterminateField(refused.fault);
        return;
    }
    // The listing, the drawings, the report and the pages all work from this one sheet.
    const ModelSheet sheet = indeterminateSheet(*made.model, solved, separator);
    o.table = modelLoadListing(sheet, separator);
    drawModelSheet(o.sheet, sheet);
    drawModelSheet(o.svg, sheet);
    TextTable table;
    modelOtchet(table, sheet, separator);
    o.report = table.tableText();
    printModelSheet(o.page, sheet, o.sheet.labelSlots(), o.report);
    printModelSheet(o.pageSvg, sheet, o.sheet.labelSlots(), o.report);
    o.solution = solutionDocument(BuiltSheet::ofIndeterminate(*made.model, separator), inputs);
}

// The fields as the solution window reads them; the first one refused is
// the field the refusal names.
constexpr const char* kFieldNames[] = {"q", "L", "sigma", "E", "I", "n"};
// Goes on after a refused field, so each bad one adds its message and the good ones still count.
// The build itself is not stopped by a refusal here.
SolutionInputs readFields(const SolutionFields& fields, char separator, Outcome& o)
{
    // An entry stays empty both for a blank field and for a refused one; only the message tells
    // them apart.
    std::optional<double> values[6];
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string& t = fields[i];
        // Spaces and tabs alone count as a blank field: not given, and no message.
        if (t.find_first_not_of(" \t") == std::string::npos)
            continue;
        const auto v = parseNumber(t, separator);
        // Zero passes; only negative numbers and text that does not parse are refused.
        if (!v || *v < 0) {
            o.messages.push_back(kBadValueMessage);
            // Keeps the first name only. With "abc" for L and "-2" for sigma there are two
            // messages, and the field is "solution.L".
            if (o.field.empty())
                o.field = std::string("solution.") + kFieldNames[i];
        } else
            values[i] = v;
    }
    SolutionInputs in;
    // The positions follow kFieldNames and the order of SolutionFields; all three must change
    // together.
    in.q = values[0];
    in.L = values[1];
    in.sigma = values[2];
    in.E = values[3];
    in.I = values[4];
    in.n = values[5];
    return in;
}

} // namespace

// Reads the text, hands the record to the builder of its task and returns JSON on each path,
// refusals included.
std::string webBuild(std::string_view problemText, char separator, const SolutionFields& fields)
{
    Outcome o;
    const ProblemRead read = readProblem(problemText, separator);
    if (!read.file) {
        // The builders set the task's name, so "task" and "file" stay empty on this path.
        o.messages.push_back(read.error);
        o.field = refusedField(read.error);
        return outcomeJson(o);
    }
    // Read ahead of the build, so these messages come before the task's own. A composite or
    // indeterminate refusal that names a field writes over the one set here.
    const SolutionInputs inputs = readFields(fields, separator, o);
    const ProblemFile& file = *read.file;
    switch (file.task) {
    case ProblemTask::Beam:
        // Written before the build, here and in the other cases, so a problem its task then
        // refuses still comes back in "file".
        o.file = writeProblem(file.beam);
        buildBeam(file.beam, inputs, o);
        break;
    case ProblemTask::Section:
        o.file = writeProblem(file.section);
        buildSection(file.section, inputs, o);
        break;
    case ProblemTask::Composite:
        o.file = writeProblem(file.composite);
        buildComposite(file.composite, separator, inputs, o);
        break;
    case ProblemTask::Indeterminate:
        o.file = writeProblem(file.indeterminate);
        buildIndeterminate(file.indeterminate, separator, inputs, o);
        break;
    }
    return outcomeJson(o);
}

} // namespace krivel
