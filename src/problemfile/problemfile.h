// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The problem file: one task window's entries as a small JSON text (UTF-8,
// extension .krivel), so that a problem survives the run. The format is
// described field by field in docs/problem-format.md. Version 2 added the
// composite section, the statically indeterminate beam and the outline of a
// handed-over own section; the beam
// window and a section without an outline still write version 1, so that an
// older program opens their files, and both versions are read.
//
// A file holds what the window holds, as the student left it: every text box
// as typed (never a number made of it), the check boxes, the zoom, and every
// load or force slot that holds data, those beyond the count included, since
// the window keeps them and a raised count brings them back.
//
// The reader is strict: it yields a whole set of entries or none, and its
// refusal is one Russian sentence naming what is wrong and where (the line of
// the file and the field). A text is accepted only when the window itself
// would hold it (a box's own check passes, or it is the "0" a refused text is
// set back to), read with the decimal separator of the running program.
#include "beam/beamproblem.h"
#include "composite/compositeentries.h"
#include "indeterminate/indeterminateentries.h"
#include "section/sectionproblem.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace krivel {

constexpr const char* kProblemFormat = "krivel-problem";
// The newest version this program reads and writes; the version that
// brought a task is the one its files carry.
constexpr int kProblemFormatVersion = 2;
constexpr int kFirstCompositeVersion = 2;
constexpr int kFirstIndeterminateVersion = 2;
// A section handed over with its outline is written as version 2 (the field
// `outline`); one without stays version 1.
constexpr int kFirstOutlineVersion = 2;
constexpr const char* kProblemFileSuffix = ".krivel";
// No problem comes near this size (a full file is some 10 KB): anything
// larger is refused before it is read.
constexpr std::size_t kMaxProblemFileBytes = 1024 * 1024;
// The longest text a box may hold in a file: a line edit holds at most 32767
// UTF-16 units, three bytes of UTF-8 each at most, so every text a window
// holds is written and read back (nine such texts still fit the file).
constexpr std::size_t kMaxBoxTextBytes = 3 * 32767;
// The beam window accepts load counts up to 10; the section window up to 25.
constexpr int kMaxBeamCount = 10;
constexpr int kMaxZoom = 1000;

enum class ProblemTask { Beam, Section, Composite, Indeterminate };
constexpr int kProblemTasks = 4;

// The beam window's entries. The problem's texts, tables and zoom are the
// window's; `fixedEnd` is the second check box, which the problem alone does
// not keep (the scheme follows the first box: two hinges whenever it is
// checked).
struct BeamEntries {
    BeamProblem problem;
    bool twoHinges = true; // Check1
    bool fixedEnd = false; // Check2
};

// The section window's entries: the record, and the three boxes of the own
// section's Ix, Iy and S as typed. The record's Ix, Iy and S are kept apart
// from them, since a refused S text is set back to "0" while S keeps its
// value, and a build writes its own Ix and Iy back.
struct SectionEntries {
    SectionProblem problem;
    std::string ixText = "0"; // Text1
    std::string iyText = "0"; // Text2
    std::string sText = "0";  // Text3
};

struct ProblemFile {
    ProblemTask task = ProblemTask::Beam;
    BeamEntries beam;                   // when task is Beam
    SectionEntries section;             // when task is Section
    CompositeEntries composite;         // when task is Composite
    IndeterminateEntries indeterminate; // when task is Indeterminate
};

// The file text: pretty-printed, the same entries give the same bytes.
std::string writeProblem(const BeamEntries& entries);
std::string writeProblem(const SectionEntries& entries);
std::string writeProblem(const CompositeEntries& entries);
std::string writeProblem(const IndeterminateEntries& entries);

struct ProblemRead {
    std::optional<ProblemFile> file; // set only when everything was right
    std::string error;               // otherwise why not, in Russian
    bool newerVersion = false;       // refused as written by a newer program
};

// Reads a file text. `separator` is the running program's decimal separator:
// the texts are checked with it and the problems get it.
ProblemRead readProblem(std::string_view text, char separator);

// Reads the file at `path`: a regular file of at most kMaxProblemFileBytes,
// never more read than that.
ProblemRead readProblemFile(const std::string& path, char separator);

} // namespace krivel
