// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/messagecatalogue.h"

#include "composite/compositeentries.h"
#include "composite/compositesolver.h"
#include "indeterminate/indeterminatecheck.h"
#include "indeterminate/indeterminateentries.h"

#include "beam/beamsolver.h"
#include "draw/textcatalogue.h"
#include "help/sectionmessage.h"

namespace krivel {

namespace {

// Refusal enums are probed value by value up to this bound: far above any
// list of refusals a solver will have.
constexpr int kRefusalProbe = 64;

// The default value, with both pointers null, means "no explanation": every explain() returns it
// for values it has no text for, and entry() turns it into a placeholder and `explained` = false.
// The pointers are not owned. They point at string literals, which live as long as the program, so
// an Explanation can be copied and returned freely.
struct Explanation {
    // This pointer alone decides whether a message counts as explained. A remedy given without a
    // cause would still be listed as unexplained.
    const char* cause = nullptr;
    // May stay null when there is nothing to advise; entry() then stores an empty string.
    const char* remedy = nullptr;
};

// Stands in the cause column when the cause is null. Code that needs to know whether a message is
// explained should read HelpMessage::explained, not compare with this text.
const char* const kUnexplained = "Это сообщение ещё не описано в справке.";

// Every case is listed, so the compiler names a refusal that has no text here.
Explanation explain(BeamRefusal refusal)
{
    switch (refusal) {
    case BeamRefusal::None:
        return {};
    case BeamRefusal::LengthNotPositive:
        return {"В поле длины стержня (L) стоит не число, или длина равна нулю.",
                "Введите длину стержня целым числом больше нуля, например 10."};
    // The limit 7000 is written out in both strings and is not read from the solver, so a change
    // of the solver's limit has to be repeated here by hand.
    case BeamRefusal::LengthTooLong:
        return {"Длина стержня больше 7000 L: такой стержень не поместится на лист.",
                "Введите длину не больше 7000. Обычно хватает длины от 1 до 20."};
    case BeamRefusal::LengthNotWhole:
        return {"Длина стержня дробная, и стержень вышел бы за край листа.",
                "Введите длину целым числом: все величины в программе целые."};
    case BeamRefusal::HingeNotNumber:
        return {"В поле первого или второго шарнира стоит не число.",
                "Введите положения шарниров числами, от левого конца стержня."};
    case BeamRefusal::HingesCoincide:
        return {"Оба шарнира стоят в одной точке. Такая балка может повернуться вокруг "
                "этой точки: реакции найти нельзя.",
                "Поставьте шарниры в разные точки стержня."};
    case BeamRefusal::Overflow:
        return {"Произведение величины нагрузки на её положение слишком велико для "
                "расчёта, или нагрузка лежит далеко за концом стержня.",
                "Проверьте величины и положения нагрузок: они должны лежать на стержне."};
    // The range 0 to 10 stands here and again in the WrongCount entry of messageCatalogue(); the
    // two texts have to change together.
    case BeamRefusal::BadCount:
        return {"Количество сил, моментов или распределённых нагрузок — не целое число.",
                "Введите количество целым числом от 0 до 10."};
    }
    // Reached for a value that is none of the enumerators. Such values can arrive, because
    // addRefusals() casts plain integers to the enum; the empty result makes entry() mark the
    // message as unexplained instead of running off the end of the function.
    return {};
}

Explanation explain(SectionRefusal refusal)
{
    switch (refusal) {
    case SectionRefusal::None:
    // NoShape shares the empty result of None. Should the solver give it a message text,
    // addRefusals() would list it, and it would appear as unexplained until it gets a case of its
    // own.
    case SectionRefusal::NoShape:
        return {};
    case SectionRefusal::BadForceCount:
        return {"В поле количества сил стоит не целое число или число больше 25.",
                "Введите количество сил целым числом от 0 до 25."};
    case SectionRefusal::ZeroArea:
        return {"Основание B или высота H сечения равны нулю: площадь сечения равна нулю, "
                "и напряжение N/A найти нельзя.",
                "Нажмите «Ввести параметры» и введите B и H больше нуля."};
    case SectionRefusal::ZeroDiameter:
        return {"Диаметр круга D равен нулю: у сечения нет площади.",
                "Нажмите «Ввести параметры» и введите D больше нуля."};
    case SectionRefusal::OwnZeroArea:
        return {"Для своего сечения не задана площадь S.",
                "Введите площадь в поле «S сечен.» (в м²)."};
    // The condition in the text matters to the reader: a zero Iy is named as the cause together
    // with both moments being non-zero. The OwnZeroIx text has the same form for the stress
    // Mx·y/Ix.
    case SectionRefusal::OwnZeroIy:
        return {"Для своего сечения Iy равен нулю, а оба момента Mx и My не равны нулю: "
                "нейтральную линию построить нельзя.",
                "Введите свой Iy (в м⁴) больше нуля."};
    case SectionRefusal::OwnZeroIx:
        return {"Для своего сечения Ix равен нулю, а оба момента Mx и My не равны нулю: "
                "напряжение Mx·y/Ix найти нельзя.",
                "Введите свой Ix (в м⁴) больше нуля."};
    case SectionRefusal::TooLarge:
        return {"Силы или их координаты так велики, что напряжение выходит за пределы чисел "
                "программы.",
                "Проверьте величины и координаты сил: координаты задаются в метрах от центра "
                "сечения."};
    }
    return {};
}

Explanation explain(CompositeRefusal refusal)
{
    switch (refusal) {
    case CompositeRefusal::None:
        return {};
    case CompositeRefusal::NoParts:
        return {"Ни в одной строке окна не выбрана фигура: сечение пусто.",
                "Выберите фигуру хотя бы в одной строке и задайте её размеры."};
    case CompositeRefusal::TooManyParts:
        return {"Частей больше десяти.", "Составьте сечение не больше чем из десяти частей."};
    case CompositeRefusal::BadDimension:
        return {"Размер части не положителен или не число.",
                "Введите b, h или d положительным числом в сантиметрах."};
    case CompositeRefusal::BadPlacement:
        return {"Координата опорной точки части — не число.",
                "Введите x и y опорной точки числами в сантиметрах."};
    // Two refusals share one explanation because the user's remedy is the same, another profile
    // number. If both have a message text, they still get separate entries, since addRefusals()
    // numbers the anchors by value.
    case CompositeRefusal::BadGivenData:
    case CompositeRefusal::BadGivenOutline:
        return {"Данные профиля из таблицы не годятся для расчёта.",
                "Выберите другой номер профиля из списка."};
    case CompositeRefusal::AreaNotPositive:
        return {"Отверстия занимают не меньше площади, чем сплошные части: площадь сечения "
                "получилась нулевой или отрицательной.",
                "Проверьте, у каких частей отмечено «Отв.», и их размеры: отверстие должно "
                "лежать внутри сплошной части и быть меньше её."};
    case CompositeRefusal::TooLarge:
        return {"Размеры или координаты так велики, что моменты инерции выходят за пределы "
                "чисел программы.",
                "Задайте размеры и координаты в сантиметрах, как в задаче."};
    }
    return {};
}

Explanation explain(IndeterminateRefusal refusal)
{
    using R = IndeterminateRefusal;
    switch (refusal) {
    case R::None:
        return {};
    case R::LengthNotPositive:
        return {"В поле «Длина балки l, L» стоит не число, или длина не больше нуля.",
                "Введите длину балки числом больше нуля (в L), например 2 или 1,5."};
    case R::NotFinite:
        return {"Место или величина опоры или нагрузки — не конечное число.",
                "Введите места и величины обычными числами."};
    case R::Mechanism:
        return {"У балки нет опор или только одна шарнирная опора без заделки: балка может "
                "сместиться или повернуться, реакции найти нельзя.",
                "Задайте места хотя бы двух шарнирных опор или отметьте заделку."};
    case R::TooManyHinges:
        return {"Шарнирных опор больше шести.", "Оставьте не больше шести шарнирных опор."};
    // The quoted captions are copies of what the window shows, not values taken from it, so a
    // renamed caption has to be renamed here too.
    case R::FixedNotAtEnd:
        return {"Заделка стоит не на конце балки.",
                "Заделка бывает только на левом или правом конце: отметьте «заделка слева» "
                "или «заделка справа»."};
    // The remedy tells the user where the cursor is. That is a promise about the window, so a
    // change in which field gets the focus after this refusal calls for a change of this text.
    case R::SupportOffBeam:
        return {"Место шарнирной опоры меньше нуля или больше длины балки l.",
                "Введите место опоры от 0 до l. Курсор стоит в поле этой опоры."};
    case R::SupportsCoincide:
        return {"Две опоры стоят в одной точке (или шарнир — в точке заделки).",
                "Поставьте опоры в разные точки или очистите лишнее поле опоры."};
    // A force and a couple off the beam are one mistake to the user, a load position outside 0 to
    // l, hence one text for both values.
    case R::ForceOffBeam:
    case R::CoupleOffBeam:
        return {"Место силы или момента меньше нуля или больше длины балки l.",
                "Введите место нагрузки от 0 до l. Курсор стоит в этом поле."};
    case R::SpanOffBeam:
        return {"Начало l1 или конец l2 распределённой нагрузки лежит вне балки.",
                "Введите l1 и l2 от 0 до l. Курсор стоит в поле l1 этой нагрузки."};
    case R::OutOfRange:
        return {"Длина или нагрузки так велики, что при расчёте числа выходят за пределы "
                "чисел программы.",
                "Задайте длину и нагрузки в долях L и q, как в задаче."};
    }
    return {};
}

// All entries are built here in the end, the refusals directly and the catalogue rows through the
// overload below. The strings are taken by value and moved on, so a caller's temporary is not
// copied again.
HelpMessage entry(std::string anchor, std::string text, std::string follows, std::string where,
                  const Explanation& e)
{
    // The initialisers follow the member order of HelpMessage. Six of the seven members are
    // strings, so swapping two members in the header would still compile and put the texts in the
    // wrong columns. The null checks are needed because a std::string must not be constructed from
    // a null pointer.
    return {std::move(anchor),
            std::move(text),
            std::move(follows),
            std::move(where),
            e.cause ? e.cause : kUnexplained,
            e.remedy ? e.remedy : "",
            e.cause != nullptr};
}

// A message box of the text catalogue: its text as the windows show it and its
// anchor from the row's topic ("messages#anchor").
HelpMessage entry(TextId id, std::string follows, std::string where, const Explanation& e)
{
    // The text and the anchor both come from the same row, so a text edited in the catalogue
    // changes on the help page and in the matching of messageAnchor() at once.
    const TextRow& row = textRow(id);
    const std::string topic = row.help;
    // Takes what stands after the '#': for "messages#abc" find() gives 8 and substr(9) gives
    // "abc". Without a '#', find() gives npos, npos + 1 wraps round to 0, and the whole topic
    // becomes the anchor.
    return entry(topic.substr(topic.find('#') + 1), row.text, std::move(follows), std::move(where),
                 e);
}

// Adds one entry for each value of Refusal that `message` has a text for. Refusal appears in no
// parameter, so the caller must name it, while Message is deduced. The explain() overload is
// picked by the enum type, so a new refusal enum needs its own overload before it can be passed
// here.
template <class Refusal, class Message>
void addRefusals(std::vector<HelpMessage>& out, const char* anchorStem, const char* where,
                 Message message)
{
    // Counts through the integers because C++ cannot list an enum's values. The values tried are 0
    // to 63: an enumerator with a negative value or one from 64 up would be left out silently.
    for (int v = 0; v < kRefusalProbe; ++v) {
        const auto refusal = static_cast<Refusal>(v);
        // `message` may return a std::string or a C string. A C string must not be null, even for
        // values that are no enumerator; an empty one is the sign for "no such message".
        const std::string text = message(refusal);
        // Goes on instead of stopping, so a value without a text, such as a None at 0 or a gap in
        // the numbering, does not hide the refusals after it.
        if (text.empty())
            continue;
        // The anchor is the stem and the enum's number, so value 3 with the stem "beam-" becomes
        // "beam-3". Inserting an enumerator in the middle of the enum therefore shifts the anchors
        // after it, and links to them have to follow. The empty `follows` makes messageAnchor()
        // demand the whole text unless it holds a %1.
        out.push_back(entry(anchorStem + std::to_string(v), text, "", where, explain(refusal)));
    }
}

const char* const kBeamWindow = "Окно «И З Г И Б»";
const char* const kSectionWindow = "Окно сечения";
const char* const kCompositeWindow = "Окно «Геометрические характеристики сечения»";
const char* const kIndeterminateWindow = "Окно «Статически неопределимая балка»";
// A refusal of the indeterminate task as the messages page lists it: the
// number of the entry it names stands as %1, which the page shows as «…»
// and F1 over the message box matches whatever the number
// («Опора %1 лежит вне балки»).
std::string indeterminateRefusalShown(IndeterminateRefusal r)
{
    // Asks for the message twice with different entry numbers; if the texts differ, the number is
    // part of the message. "Опора 1 лежит вне балки" and "Опора 2 лежит вне балки" differ, so the
    // first '1' becomes %1. This relies on no other '1' standing before the number in the text;
    // where the texts are equal, a '1' in them is left alone.
    std::string text = refusalMessage(r, 1);
    if (text != refusalMessage(r, 2))
        text.replace(text.find('1'), 1, "%1");
    return text;
}

const char* const kBothWindows = "Окно «И З Г И Б» и окно сечения";
// What the windows add on a second line of a refused number.
const char* const kAcceptedLine =
        "вторая строка «Допустимо: …»: какие числа принимает поле или вопрос и какой "
        "десятичный разделитель на этом компьютере";

} // namespace

// Picks the Reason rows in the order of kTexts, which is thus the order of the returned list.
// Reasons are not entries of messageCatalogue(), so messageAnchor() does not find a reason by
// itself.
std::vector<std::string> notPrintedReasons()
{
    std::vector<std::string> out;
    for (const TextRow& row : kTexts) {
        if (row.kind != TextKind::Reason)
            continue;
        std::string s = row.text;
        // Replaces each occurrence of both marks, so "a %1 b %2" becomes "a … b …". Searching from
        // the start after each replacement is sound although the ellipsis is longer than the mark
        // in UTF-8: it contains no '%', so each round removes one mark and the loop ends.
        for (const char* mark : {"%1", "%2"})
            for (std::size_t at = s.find(mark); at != std::string::npos; at = s.find(mark))
                s.replace(at, 2, "…");
        out.push_back(s);
    }
    return out;
}

// Builds the complete list afresh on each call and keeps nothing between calls. The order of the
// push_back calls is the order of the groups and also the order in which messageAnchor() searches,
// where the first match wins. A group is moved into the result once it is filled, so messages have
// to be added before that.
std::vector<HelpMessageGroup> messageCatalogue()
{
    std::vector<HelpMessageGroup> groups;

    HelpMessageGroup input{"Ввод чисел", {}};
    // The braces at the end build an Explanation, cause first and then remedy. The text is not
    // repeated here: it comes from the catalogue row named by the id.
    input.messages.push_back(entry(
            TextId::WrongValue, kAcceptedLine, "Окно «И З Г И Б», окно сечения и окно «Решение»",
            {"В поле или в окне вопроса введено не число (буквы, пустое поле) или число вне "
             "допустимых пределов: отрицательное там, где нужно не меньше нуля, больше "
             "32767 или меньше −32768. В окне «И З Г И Б» так же отвечают поле длины L, "
             "если длина не больше нуля, поле шарнира, если шарнир стоит дальше конца "
             "стержня, и вопрос «Увеличение, от 0 до 1000 (0 - Automatic):», если число не от 0 "
             "до 1000. Дробное число в поле целого округляется, это не ошибка. В окне «Решение» "
             "так отвечают поля q, L, [σ], E, I и n, если в них не число или число меньше "
             "нуля; второй строки там нет.",
             "Нажмите «ОК». В поле вернётся последнее принятое число, курсор — на прежнем "
             "месте: продолжайте ввод (поле, где ещё не было верного числа, покажет 0). В окне "
             "вопроса программа спросит то же число ещё раз. В окне «Решение» поле станет "
             "пустым («не задано»): введите число заново."}));
    input.messages.push_back(entry(
            TextId::WrongCount, kAcceptedLine, kBeamWindow,
            {"Количество сил, моментов или распределённых нагрузок — не целое число от 0 до 10.",
             "Нажмите «ОК» и введите количество от 0 до 10 (10 можно)."}));
    groups.push_back(std::move(input));

    HelpMessageGroup beam{"Построение стержня", {}};
    beam.messages.push_back(
            entry(TextId::EmptyBeam, "", kBeamWindow,
                  {"Все три количества — сил, моментов и распределённых нагрузок — равны нулю. "
                   "На ненагруженном стержне нечего считать.",
                   "Введите количество хотя бы одной нагрузки и ответьте на вопросы о ней."}));
    // The lambda is needed because refusalMessage is overloaded for several refusal enums, and a
    // bare overloaded name would leave Message impossible to deduce.
    addRefusals<BeamRefusal>(beam.messages, "beam-", kBeamWindow,
                             [](BeamRefusal r) { return refusalMessage(r); });
    groups.push_back(std::move(beam));

    HelpMessageGroup section{"Построение сечения", {}};
    addRefusals<SectionRefusal>(section.messages, "section-", kSectionWindow,
                                [](SectionRefusal r) { return sectionRefusalMessage(r); });
    groups.push_back(std::move(section));

    HelpMessageGroup composite{"Геометрические характеристики сечения", {}};
    {
        // Numbers the anchors by position in entryRefusalTexts(): "composite-entry-0",
        // "composite-entry-1" and so on. Reordering that list moves the anchors. They cannot
        // collide with the refusals below, whose stem "composite-" is followed directly by a
        // digit.
        int n = 0;
        for (const std::string& text : entryRefusalTexts())
            composite.messages.push_back(
                    entry("composite-entry-" + std::to_string(n++), "Часть …: " + text,
                          "номер строки окна, где ошибка", kCompositeWindow,
                          {"В этой строке окна размер или координата не число или размер не больше "
                           "нуля (числа пишутся с десятичным разделителем этого компьютера), или у "
                           "профиля не выбран номер. Курсор стоит в этом поле.",
                           "Нажмите «ОК», исправьте поле и снова нажмите «Построить сечение»: "
                           "остальные данные не изменились."}));
    }
    addRefusals<CompositeRefusal>(composite.messages, "composite-", kCompositeWindow,
                                  [](CompositeRefusal r) { return refusalMessage(r); });
    groups.push_back(std::move(composite));

    HelpMessageGroup indeterminate{"Статически неопределимая балка", {}};
    {
        // As in the composite group, the anchor number is the position in the list, here that of
        // indeterminateEntryTexts(). The part before the text names the field, and `follows` tells
        // the reader which names can stand there.
        int n = 0;
        for (const std::string& text : indeterminateEntryTexts())
            indeterminate.messages.push_back(entry(
                    "indeterminate-entry-" + std::to_string(n++), "…: " + text,
                    "поле, где ошибка («Опора 2», «Сила F3», «Момент m1», «Нагрузка q4»), и "
                    "вторая строка «Допустимо: …» с десятичным разделителем этого компьютера",
                    kIndeterminateWindow,
                    {"В этом поле окна не число (числа пишутся с десятичным разделителем этого "
                     "компьютера), или в строке нагрузки заполнены не все нужные поля. Курсор "
                     "стоит в этом поле.",
                     "Нажмите «ОК», исправьте поле и снова нажмите «Построить»: остальные данные "
                     "не изменились. Пустая строка в расчёте не участвует."}));
    }
    // Passes indeterminateRefusalShown instead of refusalMessage, so that the entries hold %1 in
    // place of a concrete number. With the plain message for entry 1, messageAnchor() would miss
    // the same refusal for entry 2.
    addRefusals<IndeterminateRefusal>(indeterminate.messages, "indeterminate-",
                                      kIndeterminateWindow, indeterminateRefusalShown);
    groups.push_back(std::move(indeterminate));

    HelpMessageGroup files{"Файлы задач", {}};
    files.messages.push_back(entry(
            TextId::RestoreQuestion, "", "При запуске программы",
            {"Прошлая работа закончилась печатью или кнопкой «ВЫХОД», и программа сохранила "
             "введённые задачи.",
             "«Да» — окна задач откроются с прежними данными. «Нет» — программа начнёт с пустых "
             "окон; больше этот вопрос о тех задачах не задаётся."}));
    // The box adds the file name and the fault after the fixed text, so `follows` must not be
    // empty here, or the shown message would have to equal the bare row text to be found.
    files.messages.push_back(entry(
            TextId::NotOpened, "имя файла и что в нём не так", kBothWindows,
            {"Файл задачи повреждён, обрезан, это не файл задачи, или он записан более новой "
             "версией программы; или символические ссылки на файл замкнуты в круг (ссылка ведёт "
             "сама на себя или на другую, а та обратно). После имени файла написано, что не так "
             "и в какой строке.",
             "Нажмите «ОК»: данные в окне не изменились. Откройте другой файл или введите задачу "
             "заново."}));
    files.messages.push_back(entry(
            TextId::NotSaved, "что не удалось", kBothWindows,
            {"Файл нельзя записать: папка закрыта для записи, на диске нет места или файл нельзя "
             "заменить. Прежний файл с таким именем не тронут.",
             "Сохраните задачу в другую папку, например в папку документов, или освободите место "
             "на диске."}));
    files.messages.push_back(entry(
            TextId::SaveChangesQuestion, "", kBothWindows,
            {"Вы выбрали «Открыть…», «Недавние задачи» или «Новая задача», а в окне, которое "
             "откроет файл или начнёт задачу заново, введено то, чего нет в его файле (или в "
             "пустом окне). Звёздочка «*» в заголовке окна отмечает такие изменения.",
             "«Сохранить» — записать задачу в её файл (нет файла — выбрать, куда) и продолжить. "
             "«Не сохранять» — продолжить, изменения пропадут. «Отмена» — ничего не делать."}));
    files.messages.push_back(entry(
            TextId::RecoveryNotKept, "что не удалось", "В конце работы",
            {"Программа не смогла записать введённые задачи в свою папку данных "
             "(~/.local/share/krivel): папка закрыта для записи, на её месте стоит файл или на "
             "диске нет места. После двоеточия написано, что не так. При следующем запуске эти "
             "задачи не будут предложены.",
             "Нажмите «ОК»: работа закончится. В следующий раз сохраните задачу в файл "
             "(«Файл» → «Сохранить») до выхода, освободите место на диске или разрешите "
             "запись в папку данных."}));
    groups.push_back(std::move(files));

    HelpMessageGroup print{"Печать", {}};
    print.messages.push_back(
            entry(TextId::PrintQuestion, "", kBothWindows,
                  {"Лист построен. Программа спрашивает, напечатать ли его.",
                   "«Да» — лист уходит на принтер, и программа закрывается. «Нет» — лист остаётся "
                   "на экране, можно менять данные и строить снова."}));
    print.messages.push_back(entry(
            TextId::SavedToFile, "путь к файлу PDF",
            "После «Распечатать ?», в справке и в окне «Решение»",
            {"В системе нет принтера по умолчанию. Лист не потерян: он записан в файл PDF в "
             "папке документов, имя файла содержит дату и время.",
             "Откройте этот файл и напечатайте его позже, на любом компьютере с принтером."}));
    // "Список ниже" in these strings points to a list of reasons, the one notPrintedReasons()
    // supplies; it is kept apart because its items follow this message and are not boxes of their
    // own.
    print.messages.push_back(
            entry(TextId::NotPrinted, "причина (список ниже)",
                  "После «Распечатать ?», в справке и в окне «Решение»",
                  {"Принтер не принял лист, или файл PDF нельзя записать. Причина написана после "
                   "двоеточия (см. список ниже).",
                   "Проверьте, что принтер включён и в нём есть бумага, или что в папке документов "
                   "можно создавать файлы. Программа не закрылась: все данные на месте, нажмите "
                   "«Построить» ещё раз."}));
    print.messages.push_back(entry(
            TextId::NoAnswerMessage, "путь к файлу PDF",
            "После «Распечатать ?», в справке и в окне «Решение»",
            {"Принтер (служба печати) не ответил за 15 секунд. Задание отменено, лист не потерян: "
             "он записан в файл PDF в папке документов.",
             "Программа не закрылась: все данные на месте. Проверьте принтер и нажмите "
             "«Построить» (в справке и в «Решении» — «Печать») ещё раз, или напечатайте файл "
             "позже."}));
    print.messages.push_back(entry(
            TextId::QueuePaused, "", "После «Распечатать ?», в справке и в окне «Решение»",
            {"Лист отправлен на принтер, но очередь этого принтера приостановлена. Лист "
             "напечатается, когда очередь возобновят.",
             "Возобновите очередь принтера в настройках печати системы (или попросите об этом "
             "преподавателя)."}));
    groups.push_back(std::move(print));

    HelpMessageGroup solution{"Решение и рисунок листа", {}};
    solution.messages.push_back(entry(
            TextId::FileNotSaved, "путь к файлу и причина", "Окно «Решение» и меню «Лист»",
            {"Решение или рисунок листа нельзя записать в файл, путь к которому написан после "
             "двоеточия; в скобках — причина: папки нет или в ней нельзя создавать файлы, на "
             "диске нет места, ошибка записи. Прежний файл с таким именем не тронут.",
             "Выберите другую папку, например папку документов, и сохраните ещё раз. Решение и "
             "лист остаются на экране."}));
    groups.push_back(std::move(solution));

    HelpMessageGroup variants{"Варианты и проверка ответов", {}};
    variants.messages.push_back(entry(
            TextId::VariantsNotMade, "файл или папка и причина", "Окно «Варианты»",
            {"Кнопка «Создать варианты» ничего не записала: шаблон не читается (после двоеточия — "
             "файл, строка и поле), число вариантов или зерно введены неверно, шаблон не даёт "
             "столько различных вариантов (в сообщении сказано, сколько он даёт), папка уже "
             "содержит варианты другой группы или в неё нельзя писать.",
             "Исправьте то, что названо в сообщении: все поля окна остались как были, курсор стоит "
             "в поле, которое надо исправить. Вариантов мало — уменьшите их число или расширьте "
             "правила шаблона; папка занята — выберите другую."}));
    variants.messages.push_back(entry(
            TextId::AnswersNotChecked, "файл и причина", "Окно «Варианты»",
            {"Ответы не проверены: ключ или таблица ответов не читаются как CSV, в них нет столбца "
             "«Вариант», в ключе нет варианта с таким номером, или допуск — не число процентов от "
             "0 до 100.",
             "Выберите файл key.csv, записанный вместе с вариантами, и таблицу ответов, первая "
             "строка которой — названия столбцов ключа; введите номер варианта из ключа и допуск "
             "от 0 до 100."}));
    groups.push_back(std::move(variants));
    return groups;
}

// Finds the entry by text alone, in one of three ways: around a %1, by equality, or by the
// beginning when something follows. The first match in catalogue order is returned, so a prefix
// entry whose text also begins a later message would hide that one.
std::string messageAnchor(const std::string& shownText)
{
    // The catalogue returned here is a temporary that the loop keeps alive until it ends, so the
    // references g and m are valid throughout, and the anchor is copied out on return.
    for (const HelpMessageGroup& g : messageCatalogue())
        for (const HelpMessage& m : g.messages) {
            // The same mark stands for the entry number in the indeterminate refusals. The text is
            // split at the first %1 and nowhere else; whatever follows, including another mark, is
            // compared literally.
            const std::size_t name = m.text.find("%1"); // a printer's name stands there
            if (name != std::string::npos) {
                // The 2 skips the mark itself: "A %1 B" gives "A " and " B". Either part may be
                // empty when the mark stands at an end of the text.
                const std::string before = m.text.substr(0, name), after = m.text.substr(name + 2);
                // The shown text must be at least as long as both parts together, which is the
                // entry's length less the two characters of the mark. For "A %1 B" that is 4, so
                // "A 12 B" passes, while "A B" is refused although it begins with "A " and ends
                // with " B", sharing one space. The check also keeps shownText.size() -
                // after.size() from wrapping below zero, so it has to come first.
                if (shownText.size() >= m.text.size() - 2 &&
                    shownText.compare(0, before.size(), before) == 0 &&
                    shownText.compare(shownText.size() - after.size(), after.size(), after) == 0)
                    return m.anchor;
            } else if (m.follows.empty() ? shownText == m.text
                                         : shownText.compare(0, m.text.size(), m.text) == 0) {
                // A shown text shorter than the entry's does not match here: compare() then sees
                // fewer characters and returns non-zero, without throwing, since it starts at
                // position 0.
                return m.anchor;
            }
        }
    // An empty result means that no entry matched, so the caller has to check for it before
    // building a link from the anchor.
    return std::string();
}

} // namespace krivel
