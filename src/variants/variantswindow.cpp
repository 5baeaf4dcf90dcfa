// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/variantswindow.h"

#include "basic/qtext.h"
#include "draw/controls.h"
#include "draw/ui.h"
#include "print/pageprinter.h"
#include "shell/shell.h"
#include "variants/cardpdf.h"
#include "variants/checkreportwindow.h"
#include "variants/solutionspdf.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace krivel {

namespace {
using K = ControlKind;

// Lays out the window that makes a group of variants and checks answers, and connects its boxes to
// the file and checking functions of variantgroup. A constant table describes the controls;
// createControls builds them and keeps pointers that the other methods share. createVariants
// writes a group and puts its key into the key box, from where showAnswerForm lays out one
// variant's answer boxes for checkForm, while checkGroup takes a whole file of answers and opens a
// report window. Input errors end in refuse, which tells the reason and moves the focus to the box
// concerned. checkForm relies on the state left by the last showAnswerForm.
constexpr double kWidth = 8400;
// Both subtractions take a margin of 120 on each side: the frames are 8160 wide and their content
// 7920.
constexpr double kFrameW = kWidth - 240;
constexpr double kInnerW = kFrameW - 240;
// A box starts at 120 and ends at 6900; the button beside it runs from 6960 to 8040, which is also
// 120 + kInnerW, the right edge of the content.
constexpr double kBoxW = 6780, kBrowseL = 6960, kBrowseW = 1080;

// For the two result labels, whose text is set at run time and may need more than one line.
constexpr unsigned kText = kWrap | kTopLeft;

// Positions are twips inside the frame named in the row, so Label1 and Label5 both stand at 300
// although their frames are far apart. A row's name is the key by which rowOf finds it below;
// renaming one means changing both places. The frames are stacked with gaps of 120: the first ends
// at 3360, the second starts at 3480.
constexpr ControlRow kRows[] = {
        {"Frame1", K::Frame, "Варианты группы", {120, 120, kFrameW, 3240}, kFormBold},
        {"Label1",
         K::Label,
         text(TextId::VariantsTemplateLabel),
         {120, 300, 6000, 255},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame1"},
        captioned({"shablon",
                   K::TextBox,
                   "",
                   {120, 570, kBoxW, 315},
                   kFormFont,
                   kStyleColor,
                   kNoFlags,
                   "Frame1"},
                  "Label1"),
        {"fail",
         K::Button,
         "Файл…",
         {kBrowseL, 570, kBrowseW, 315},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame1",
         u'Ф'},
        {"Label2",
         K::Label,
         text(TextId::VariantsCountLabel),
         {120, 1020, 2400, 255},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame1"},
        captioned({"kol",
                   K::TextBox,
                   "30",
                   {2520, 990, 840, 315},
                   kFormFont,
                   kStyleColor,
                   kNoFlags,
                   "Frame1"},
                  "Label2"),
        {"Label3",
         K::Label,
         text(TextId::VariantsSeedLabel),
         {3600, 1020, 2280, 255},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame1"},
        captioned({"seed",
                   K::TextBox,
                   "1",
                   {5880, 990, 2160, 315},
                   kFormFont,
                   kStyleColor,
                   kNoFlags,
                   "Frame1"},
                  "Label3"),
        {"Label4",
         K::Label,
         text(TextId::VariantsFolderLabel),
         {120, 1440, 6000, 255},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame1"},
        captioned({"papka",
                   K::TextBox,
                   "",
                   {120, 1710, kBoxW, 315},
                   kFormFont,
                   kStyleColor,
                   kNoFlags,
                   "Frame1"},
                  "Label4"),
        {"vybor",
         K::Button,
         "Папка…",
         {kBrowseL, 1710, kBrowseW, 315},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame1",
         u'П'},
        {"resh",
         K::CheckBox,
         text(TextId::VariantsSolutionsBox),
         {120, 2190, 5280, 315},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame1"},
        {"sozd",
         K::Button,
         "Создать варианты",
         {5640, 2190, 2400, 345},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame1",
         u'С'},
        {"itog1",
         K::Label,
         "",
         {120, 2640, kInnerW, 480},
         kFormFont,
         kStyleColor,
         kText | kPlainText,
         "Frame1"},

        {"Frame2", K::Frame, "Проверка ответов", {120, 3480, kFrameW, 5460}, kFormBold},
        {"Label5",
         K::Label,
         text(TextId::VariantsKeyLabel),
         {120, 300, 6000, 255},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame2"},
        captioned({"kluch",
                   K::TextBox,
                   "",
                   {120, 570, kBoxW, 315},
                   kFormFont,
                   kStyleColor,
                   kNoFlags,
                   "Frame2"},
                  "Label5"),
        {"kluchf",
         K::Button,
         "Ключ…",
         {kBrowseL, 570, kBrowseW, 315},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame2",
         u'К'},
        {"Label6",
         K::Label,
         text(TextId::VariantsToleranceLabel),
         {120, 1020, 1200, 255},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame2"},
        captioned({"dopusk",
                   K::TextBox,
                   "1",
                   {1320, 990, 840, 315},
                   kFormFont,
                   kStyleColor,
                   kNoFlags,
                   "Frame2"},
                  "Label6"),
        {"Label7",
         K::Label,
         text(TextId::VariantsNumberLabel),
         {2520, 1020, 1080, 255},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame2"},
        captioned({"nomer",
                   K::TextBox,
                   "",
                   {3600, 990, 840, 315},
                   kFormFont,
                   kStyleColor,
                   kNoFlags,
                   "Frame2"},
                  "Label7"),
        {"forma",
         K::Button,
         "Бланк ответов",
         {4680, 990, 1800, 315},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame2",
         u'Б'},
        // The answer form's rows are laid out here when a variant is chosen.
        {"Frame3",
         K::Frame,
         "",
         {120, 1440, kInnerW, 2160},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame2"},
        {"prov",
         K::Button,
         "Проверить",
         {120, 3720, 1800, 375},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame2",
         u'Р'},
        {"itog2",
         K::Label,
         "",
         {2040, 3720, 6000, 375},
         kFormBold,
         kStyleColor,
         kText | kPlainText,
         "Frame2"},
        {"Label8",
         K::Label,
         text(TextId::VariantsGroupLabel),
         {120, 4200, 6000, 255},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame2"},
        captioned({"gruppa",
                   K::TextBox,
                   "",
                   {120, 4470, kBoxW, 315},
                   kFormFont,
                   kStyleColor,
                   kNoFlags,
                   "Frame2"},
                  "Label8"),
        {"gruppaf",
         K::Button,
         "Ответы…",
         {kBrowseL, 4470, kBrowseW, 315},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame2",
         u'О'},
        {"provg",
         K::Button,
         "Проверить группу",
         {120, 4920, 2400, 375},
         kFormFont,
         kStyleColor,
         kNoFlags,
         "Frame2",
         u'Г'},
};

// The height follows from the second frame: 3480 + 5460 + a margin of 120 = 9060. Making that
// frame taller means raising this number too.
constexpr WindowForm kWindow =
        windowForm("Form11", text(TextId::VariantsWindowCaption), kWidth, 9060, kRows);

// Row numbers are worked out at compile time from name and kind, so rows can be moved or inserted
// in kRows without touching these constants.
constexpr std::size_t kShablon = rowOf(kRows, "shablon", K::TextBox);
constexpr std::size_t kFail = rowOf(kRows, "fail", K::Button);
constexpr std::size_t kKol = rowOf(kRows, "kol", K::TextBox);
constexpr std::size_t kSeed = rowOf(kRows, "seed", K::TextBox);
constexpr std::size_t kPapka = rowOf(kRows, "papka", K::TextBox);
constexpr std::size_t kVybor = rowOf(kRows, "vybor", K::Button);
constexpr std::size_t kResh = rowOf(kRows, "resh", K::CheckBox);
constexpr std::size_t kSozd = rowOf(kRows, "sozd", K::Button);
constexpr std::size_t kItog1 = rowOf(kRows, "itog1", K::Label);
constexpr std::size_t kKluch = rowOf(kRows, "kluch", K::TextBox);
constexpr std::size_t kKluchf = rowOf(kRows, "kluchf", K::Button);
constexpr std::size_t kDopusk = rowOf(kRows, "dopusk", K::TextBox);
constexpr std::size_t kNomer = rowOf(kRows, "nomer", K::TextBox);
constexpr std::size_t kForma = rowOf(kRows, "forma", K::Button);
constexpr std::size_t kFrame3 = rowOf(kRows, "Frame3", K::Frame);
constexpr std::size_t kProv = rowOf(kRows, "prov", K::Button);
constexpr std::size_t kItog2 = rowOf(kRows, "itog2", K::Label);
constexpr std::size_t kGruppa = rowOf(kRows, "gruppa", K::TextBox);
constexpr std::size_t kGruppaf = rowOf(kRows, "gruppaf", K::Button);
constexpr std::size_t kProvg = rowOf(kRows, "provg", K::Button);

// An answer form's row: the answer's name, the box, the mark; twips.
// The rows leave room for the frame's scroll bar.
constexpr double kFormNameW = 3360, kFormBoxW = 2160, kFormMarkW = 1800, kFormRowH = 315,
                 kFormRowStep = 360;

// The literals hold Cyrillic as UTF-8 bytes, which have to be decoded as such whatever the
// system's locale.
QString ru(const char* text) { return QString::fromUtf8(text); }

// F1 in a control opens its catalogue row's topic (helpdesk.h).
void carries(QWidget* w, TextId id) { w->setProperty(kTextIdProperty, static_cast<int>(id)); }

QString markText(Verdict v)
{
    // No default branch, so a compiler that warns about unhandled enumerators points here when
    // Verdict grows. A value outside the cases gives an empty mark.
    switch (v) {
    case Verdict::Right:
        return ru("✓ верно");
    case Verdict::Wrong:
        return ru("✗ неверно");
    case Verdict::Missing:
        return ru("— нет ответа");
    case Verdict::Malformed:
        return ru("✗ не число");
    }
    return {};
}
} // namespace

// The table is a constant of static storage, so the reference stays valid without any window.
const WindowForm& VariantsWindow::controlTable() { return kWindow; }

// The controls have to exist before connectSignals uses their pointers. The shell is kept by
// reference and must outlive the window.
VariantsWindow::VariantsWindow(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell)
{
    setFont(sansFont(kFormPoints));
    createControls();
    connectSignals();
}

// The report window is made without being given this window as parent, so it is deleted by hand.
// If no group was ever checked the pointer is null and nothing happens.
VariantsWindow::~VariantsWindow() { delete m_report; }

void VariantsWindow::createControls()
{
    applyWindowForm(this, kWindow);
    // Each control is fetched by its row number as the widget class that fits the row's kind: a
    // TextBox as QLineEdit, a Frame as QGroupBox. A change of kind in the table has to be followed
    // here and in the rowOf constant.
    const ControlSet controls(this, kWindow);
    m_template = controls.at<QLineEdit>(kShablon);
    m_chooseTemplate = controls.at<QPushButton>(kFail);
    m_count = controls.at<QLineEdit>(kKol);
    m_seed = controls.at<QLineEdit>(kSeed);
    m_folder = controls.at<QLineEdit>(kPapka);
    m_chooseFolder = controls.at<QPushButton>(kVybor);
    m_solutions = controls.at<QCheckBox>(kResh);
    m_create = controls.at<QPushButton>(kSozd);
    m_made = controls.at<QLabel>(kItog1);
    m_key = controls.at<QLineEdit>(kKluch);
    m_chooseKey = controls.at<QPushButton>(kKluchf);
    m_tolerance = controls.at<QLineEdit>(kDopusk);
    m_number = controls.at<QLineEdit>(kNomer);
    m_showForm = controls.at<QPushButton>(kForma);
    m_formFrame = controls.at<QGroupBox>(kFrame3);
    m_check = controls.at<QPushButton>(kProv);
    m_verdict = controls.at<QLabel>(kItog2);
    m_answers = controls.at<QLineEdit>(kGruppa);
    m_chooseAnswers = controls.at<QPushButton>(kGruppaf);
    m_checkGroup = controls.at<QPushButton>(kProvg);

    // The form scrolls when a key has more answers than the frame shows.
    m_formArea = new QScrollArea(m_formFrame);
    m_formArea->setObjectName(QStringLiteral("otvety"));
    m_formArea->setFrameShape(QFrame::NoFrame);
    // The rows are placed by hand without a layout, so the area must leave their widget at the
    // size showAnswerForm gives it. Resized to the visible part, it would cut the lower rows off
    // instead of scrolling to them.
    m_formArea->setWidgetResizable(false);
    m_formArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps the area itself out of the Tab order, so Tab steps from box to box.
    m_formArea->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(m_formFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_formArea);

    // The pointers are copied into the list, so it has to come after the lookups above. A browse
    // button shares the topic of its box; the boxes of the answer form get theirs when they are
    // made.
    const std::pair<QWidget*, TextId> topics[] = {
            {m_template, TextId::VariantsTemplateLabel},
            {m_chooseTemplate, TextId::VariantsTemplateLabel},
            {m_count, TextId::VariantsCountLabel},
            {m_seed, TextId::VariantsSeedLabel},
            {m_folder, TextId::VariantsFolderLabel},
            {m_chooseFolder, TextId::VariantsFolderLabel},
            {m_solutions, TextId::VariantsSolutionsBox},
            {m_key, TextId::VariantsKeyLabel},
            {m_chooseKey, TextId::VariantsKeyLabel},
            {m_tolerance, TextId::VariantsToleranceLabel},
            {m_number, TextId::VariantsNumberLabel},
            {m_showForm, TextId::VariantsNumberLabel},
            {m_formFrame, TextId::VariantsNumberLabel},
            {m_check, TextId::VariantsNumberLabel},
            {m_answers, TextId::VariantsGroupLabel},
            {m_chooseAnswers, TextId::VariantsGroupLabel},
            {m_checkGroup, TextId::VariantsGroupLabel},
    };
    for (const auto& [w, id] : topics)
        carries(w, id);
    // Enter is bound to the number box and the answer boxes, so no button offers itself as the
    // default one.
    for (QPushButton* b : {m_chooseTemplate, m_chooseFolder, m_create, m_chooseKey, m_showForm,
                           m_check, m_chooseAnswers, m_checkGroup})
        b->setAutoDefault(false);
    m_check->setEnabled(false); // until a form is laid out
}

void VariantsWindow::connectSignals()
{
    // The window is given as the context of each connection, so the lambdas, which use its
    // members, are disconnected when it goes.
    connect(m_chooseTemplate, &QPushButton::clicked, this, [this] {
        choose(m_template, false, ru("Задачи и шаблоны КРИВЕЛЬ (*.krivel);;Все файлы (*)"));
    });
    connect(m_chooseFolder, &QPushButton::clicked, this, [this] { choose(m_folder, true, {}); });
    connect(m_chooseKey, &QPushButton::clicked, this,
            [this] { choose(m_key, false, ru("Таблицы CSV (*.csv);;Все файлы (*)")); });
    connect(m_chooseAnswers, &QPushButton::clicked, this,
            [this] { choose(m_answers, false, ru("Таблицы CSV (*.csv);;Все файлы (*)")); });
    connect(m_create, &QPushButton::clicked, this, &VariantsWindow::createVariants);
    connect(m_showForm, &QPushButton::clicked, this, &VariantsWindow::showAnswerForm);
    // Enter after typing a variant number does the same as the form button.
    connect(m_number, &QLineEdit::returnPressed, this, &VariantsWindow::showAnswerForm);
    connect(m_check, &QPushButton::clicked, this, &VariantsWindow::checkForm);
    connect(m_checkGroup, &QPushButton::clicked, this, &VariantsWindow::checkGroup);
}

// The checks and the file calls read the boxes through this, so blanks alone count as an empty
// box. The refusal code compares file names with the same trimmed text.
std::string VariantsWindow::entry(const QLineEdit* box) const
{
    return fromQ(box->text().trimmed());
}

// Fills `box` with a chosen file or folder. Cancelling leaves the text as it was, and the focus
// returns to the box either way.
void VariantsWindow::choose(QLineEdit* box, bool folder, const QString& filter)
{
    QString chosen;
    // A chooser that has been set takes the place of the dialog. It gets the folder flag and the
    // current text, and an empty answer counts as cancelled.
    if (m_chooser) {
        chosen = m_chooser(folder, box->text());
    } else {
        QFileDialog dialog(this, {}, box->text().trimmed());
        dialog.setOption(QFileDialog::DontUseNativeDialog); // Qt's own, in the program's language
        if (folder) {
            dialog.setWindowTitle(ru("Папка для файлов вариантов"));
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly);
        } else {
            dialog.setWindowTitle(ru("Выберите файл"));
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.setNameFilter(filter);
        }
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().first();
    }
    if (!chosen.isEmpty())
        box->setText(QDir::toNativeSeparators(chosen));
    box->setFocus();
}

// Joins the catalogue's heading, the file if there is one, and the reason. Without a widget at
// fault the focus is left alone.
void VariantsWindow::refuse(TextId message, const GroupRefusal& why, QWidget* atFault)
{
    m_shell.dialogs().message(std::string(text(message)) +
                              (why.file.empty() ? std::string() : why.file + ": ") + why.why);
    if (atFault)
        atFault->setFocus();
}

// Checks the boxes one by one and stops at the first bad one, so a refusal has one reason and one
// box to go to. Only the text is checked here; the range of the count and the state of the folder
// are left to writeVariantGroup.
bool VariantsWindow::createVariants()
{
    if (entry(m_template).empty()) {
        refuse(TextId::VariantsNotMade, {"", "не указан шаблон — файл задачи."}, m_template);
        return false;
    }
    const auto count = readCount(entry(m_count));
    if (!count) {
        refuse(TextId::VariantsNotMade, {"", countRefusal(entry(m_count))}, m_count);
        return false;
    }
    const auto seed = readSeed(entry(m_seed));
    if (!seed) {
        refuse(TextId::VariantsNotMade, {"", seedRefusal(entry(m_seed))}, m_seed);
        return false;
    }
    if (entry(m_folder).empty()) {
        refuse(TextId::VariantsNotMade, {"", "не указана папка для файлов."}, m_folder);
        return false;
    }
    const char sep = m_shell.decimalSeparator();
    const bool solutions = m_solutions->isChecked();
    std::string solutionsFile;
    // Captures locals by reference, which holds because the writer is called only inside the
    // writeVariantGroup call below. It also hands the solutions' path back through solutionsFile.
    const GroupPdfWriter pdfs = [&](const std::vector<ProblemFile>& variants, const CsvTable& key,
                                    const std::string& folder) {
        std::string why = writeGroupPdfs(variants, key, folder, sep);
        // The solutions are written only after the cards and the key succeeded; an error in either
        // refuses the whole group.
        if (why.empty() && solutions) {
            solutionsFile = folder + "/" + kSolutionsPdfName;
            why = writeSolutionsPdf(variants, solutionsFile, sep);
            // This writer's reason is given the file name here, because the refusal made from it
            // carries no file of its own.
            if (!why.empty())
                why = solutionsFile + ": " + why;
        }
        return why;
    };
    // Three hundred variants with their solutions take a while.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The braces fill GroupRequest in the order of its fields: template, count, seed, folder. The
    // result replaces the previous one even when it is a refusal.
    m_written = writeVariantGroup(
            {entry(m_template), *count, *seed, fromQ(m_folder->text().trimmed())}, sep, pdfs);
    // Undone before any message is shown, so the user does not answer it under a wait cursor. Each
    // set cursor needs one restore.
    QApplication::restoreOverrideCursor();
    if (m_written.refusal) {
        const GroupRefusal& r = *m_written.refusal;
        // The refusal carries the template's path exactly as it was passed in, so comparing it
        // with the box tells a template error from one about the folder or a file in it.
        QWidget* atFault = r.file.empty()     ? static_cast<QWidget*>(m_count)
                : r.file == entry(m_template) ? static_cast<QWidget*>(m_template)
                                              : static_cast<QWidget*>(m_folder);
        // Too few distinct variants is reported with the template's name, yet the count is what
        // the user can lower. Asking for 30 where 12 are possible therefore puts the focus on the
        // count.
        if (m_written.possible)
            atFault = m_count;
        refuse(TextId::VariantsNotMade, r, atFault);
        m_made->clear();
        return false;
    }
    std::string told = groupWrittenText(m_written);
    // A path set by a failed solutions file does not get here, since that failure has already
    // returned as a refusal.
    if (!solutionsFile.empty())
        told += ", решения: " + solutionsFile;
    m_made->setText(toQ(told + "."));
    // The key just written is the one to check against.
    m_key->setText(toQ(m_written.keyFile));
    return true;
}

// Forgets the laid-out form and deletes its widgets. It must not be reached from a signal of one
// of the form's own boxes, which would be deleted while still handling it; the number box and the
// form button are outside the form.
void VariantsWindow::clearForm()
{
    m_form.clear();
    m_formNames.clear();
    m_formVariant = 0;
    // takeWidget hands the ownership back, so the rows have to be deleted here, with their labels
    // and boxes as children. Before the first form it returns null, which delete accepts.
    delete m_formArea->takeWidget();
    m_check->setEnabled(false);
    m_verdict->clear();
}

// Everything is read and checked before clearForm, so a refused number or key leaves the form on
// screen as it was, with the answers typed so far.
bool VariantsWindow::showAnswerForm()
{
    if (entry(m_key).empty()) {
        refuse(TextId::AnswersNotChecked, {"", "не указан ключ ответов (key.csv)."}, m_key);
        return false;
    }
    const CsvRead key = readCsvFile(entry(m_key));
    if (!key.table) {
        refuse(TextId::AnswersNotChecked, {entry(m_key), key.error}, m_key);
        return false;
    }
    const auto number = readCount(entry(m_number));
    // readCount accepts 0, but variants are numbered from 1. Its upper limit makes the casts to
    // int below lossless.
    if (!number || *number < 1) {
        refuse(TextId::AnswersNotChecked,
               {"",
                entry(m_number).empty()
                        ? std::string("не введён номер варианта.")
                        : "номер варианта — целое число от 1, а не «" + entry(m_number) + "»."},
               m_number);
        return false;
    }
    const KeyVariant names = keyVariant(*key.table, static_cast<int>(*number));
    if (!names.error.empty()) {
        refuse(TextId::AnswersNotChecked, {entry(m_key), names.error}, m_number);
        return false;
    }
    clearForm();
    // The form keeps its own copy of the key. Editing the key box or rewriting the file afterwards
    // does not change what the shown form is checked against.
    m_formKey = *key.table;
    m_formVariant = static_cast<int>(*number);
    m_formNames = names.names;

    auto* rows = new QWidget;
    rows->setObjectName(QStringLiteral("otvetyRows"));
    // Three answers need 60 + 3 × 360 = 1140 twips. Six need 2220, more than the 2160 of the
    // frame, and so scroll.
    const double height = 60 + kFormRowStep * static_cast<double>(m_formNames.size());
    // The width comes to 7440 twips, 480 less than the frame, which is the room left for the
    // scroll bar.
    rows->resize(twipsToPx(kFormNameW + kFormBoxW + 120 + kFormMarkW), twipsToPx(height));
    QWidget* previous = m_showForm;
    for (std::size_t i = 0; i < m_formNames.size(); ++i) {
        const double top = 60 + kFormRowStep * static_cast<double>(i);
        FormRow r;
        r.name = new QLabel(toQ(m_formNames[i]), rows);
        // The name comes from a CSV file, and a QLabel left to itself could take a text with tags
        // for markup.
        r.name->setTextFormat(Qt::PlainText);
        // Centres the label on its box: 30 above and 30 below a height of 255 make the box's 315.
        placeTwips(r.name, 120, top + 30, kFormNameW - 180, 255);
        r.box = new QLineEdit(rows);
        r.box->setObjectName(QStringLiteral("otv%1").arg(i + 1));
        r.box->setAccessibleName(toQ(m_formNames[i]));
        placeTwips(r.box, kFormNameW, top, kFormBoxW, kFormRowH);
        carries(r.box, TextId::VariantsNumberLabel);
        r.mark = new QLabel(rows);
        r.mark->setObjectName(QStringLiteral("mark%1").arg(i + 1));
        placeTwips(r.mark, kFormNameW + kFormBoxW + 120, top + 30, kFormMarkW, 255);
        connect(r.box, &QLineEdit::returnPressed, this, &VariantsWindow::checkForm);
        m_form.push_back(r);
    }
    // The area takes ownership of the rows. They are filled first, because children added to a
    // widget already on screen stay hidden until shown one by one.
    m_formArea->setWidget(rows);
    // Tab runs from «Бланк ответов» through the boxes to «Проверить».
    for (const FormRow& r : m_form) {
        // Qt orders only widgets of the same window, so this has to wait until setWidget has
        // brought the rows into this one.
        QWidget::setTabOrder(previous, r.box);
        previous = r.box;
    }
    m_check->setEnabled(true);
    m_verdict->setText(ru("Вариант ") + QString::number(m_formVariant) + ru(": введите ответы."));
    if (!m_form.empty())
        m_form.front().box->setFocus();
    return true;
}

// Checks the typed answers against the key and variant remembered by showAnswerForm, not against
// the present text of the key and number boxes. Only the tolerance is read afresh, so it can be
// changed between two checks of the same form.
bool VariantsWindow::checkForm()
{
    // Without rows there is nothing to check, and no message is shown.
    if (m_form.empty())
        return false;
    const auto tolerance = readTolerance(entry(m_tolerance));
    if (!tolerance) {
        refuse(TextId::AnswersNotChecked, {"", toleranceRefusal(entry(m_tolerance))}, m_tolerance);
        return false;
    }
    std::vector<std::string> answers;
    // The answers go in row order, which is the order of m_formNames; the checker pairs the two
    // lists by position.
    for (const FormRow& r : m_form)
        answers.push_back(entry(r.box));
    const CheckReport report =
            checkVariantAnswers(m_formKey, m_formVariant, m_formNames, answers, *tolerance);
    // The second test protects the call of front() further down.
    if (!report.ok() || report.variants.empty()) {
        refuse(TextId::AnswersNotChecked, {"", report.error}, m_key);
        return false;
    }
    // Cells are matched to rows by column name, not by position, so the order of the report does
    // not matter. A cell whose column is not in the form is passed over.
    for (const CellCheck& c : report.cells)
        for (std::size_t i = 0; i < m_formNames.size(); ++i)
            if (m_formNames[i] == c.column)
                m_form[i].mark->setText(markText(c.verdict));
    const VariantCheck& v = report.variants.front();
    // The four counts together are the answers asked for: 3 right, 1 wrong and 1 missing read as 3
    // out of 5.
    const int asked = v.right + v.wrong + v.missing + v.malformed;
    m_verdict->setText(ru("Вариант ") + QString::number(v.variant) + ru(": ") +
                       (v.passed() ? ru("зачтено") : ru("не зачтено")) + ru(", верно ") +
                       QString::number(v.right) + ru(" из ") + QString::number(asked) + ru("."));
    return true;
}

bool VariantsWindow::checkGroup()
{
    // Both files are asked for before either is read, the key first.
    for (const auto& [box, what] : {std::pair{m_key, "не указан ключ ответов (key.csv)."},
                                    std::pair{m_answers, "не указаны ответы группы (CSV)."}})
        if (entry(box).empty()) {
            refuse(TextId::AnswersNotChecked, {"", what}, box);
            return false;
        }
    // No summary path is passed, so this check writes no file; the report goes to the report
    // window only.
    const GroupChecked checked = checkGroupFiles(entry(m_key), entry(m_answers), entry(m_tolerance),
                                                 m_shell.decimalSeparator());
    if (checked.refusal) {
        const GroupRefusal& r = *checked.refusal;
        // A tolerance error and an error from the checker both come without a file. Reading the
        // tolerance again tells them apart: if it is valid, the focus goes to the answers.
        QWidget* atFault = r.file == entry(m_answers)                  ? m_answers
                : r.file == entry(m_key)                               ? m_key
                : r.file.empty() && !readTolerance(entry(m_tolerance)) ? m_tolerance
                                                                       : m_answers;
        refuse(TextId::AnswersNotChecked, r, atFault);
        return false;
    }
    if (!m_report)
        m_report = new CheckReportWindow(m_shell.dialogs(), m_shell.printer());
    // The window is made at the first successful check and used again afterwards, so a new check
    // replaces the report shown before.
    m_report->setReport(checked.report, checked.tolerancePercent, m_shell.decimalSeparator());
    m_report->show();
    // Showing a window that is already open does not bring it forward, hence the two calls.
    m_report->raise();
    m_report->activateWindow();
    return true;
}

// Null until a group has been checked successfully.
CheckReportWindow* VariantsWindow::reportWindow() const { return m_report; }

// The report window has not been given this one as parent, so Qt would leave it open on its own.
void VariantsWindow::closeEvent(QCloseEvent* event)
{
    if (m_report)
        m_report->close();
    QWidget::closeEvent(event);
}

// The boxes in row order. The pointers hold only until the next clearForm, which deletes the
// widgets, so they are not to be kept across showAnswerForm.
std::vector<QLineEdit*> VariantsWindow::formBoxes() const
{
    std::vector<QLineEdit*> out;
    for (const FormRow& r : m_form)
        out.push_back(r.box);
    return out;
}

// Same order as formBoxes, so equal indexes belong to the same answer, and the pointers live
// equally long. A mark is empty until the form has been checked.
std::vector<QLabel*> VariantsWindow::formMarks() const
{
    std::vector<QLabel*> out;
    for (const FormRow& r : m_form)
        out.push_back(r.mark);
    return out;
}

} // namespace krivel
