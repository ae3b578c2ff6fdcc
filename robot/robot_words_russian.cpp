// The robot's pages in Russian.
#include "robot/robot_words.h"
#include "text/decimal.h"

namespace robot {
namespace {

// `deadline` goes into the sentence unchanged and the full stop is added here, so the text passed
// in should not bring one of its own.
std::string OpenUntil(std::string_view deadline) {
  return "Журналы принимаются до " + std::string(deadline) + ".";
}

// Unlike OpenUntil, this adds no full stop: the line ends just as `why` ends.
std::string NotScoredBecause(std::string_view why) {
  return "Очки журнала подсчитать нельзя: " + std::string(why);
}

// The word that goes with `count`: one, few (2-4) or many.
std::string_view Plural(std::int64_t count, std::string_view one, std::string_view few,
                        std::string_view many) {
  // Russian picks the noun's form by the last digit, except that 11 to 14 go by the last two, so
  // both remainders are needed. For 112 they are 12 and 2; for 122 they are 22 and 2.
  const std::int64_t last_two = count % 100, last = count % 10;
  // Must come before the tests of the last digit: 11 would otherwise take `one`, and 12 to 14
  // `few`. So 112 gives `many`, while 122 passes on and gives `few`.
  if (last_two >= 11 && last_two <= 14) return many;
  if (last == 1) return one;
  if (last >= 2 && last <= 4) return few;
  // What is left is a last digit of 0 or 5 to 9, as in 0, 5 or 20. A negative count also ends
  // here, since its remainders are zero or negative.
  return many;
}

// The first and last forms are spelled alike, but Plural still needs all three: 1 байт, 2 байта, 5
// байт. 1024 ends in 24, so it gives «1024 байта».
std::string Bytes(std::int64_t count) {
  return text::IntToStr(count) + " " + std::string(Plural(count, "байт", "байта", "байт"));
}

// «Через» takes the accusative, hence «секунду» and not «секунда» for one: 21 gives «21 секунду»,
// 3 gives «3 секунды» and 11 gives «11 секунд».
std::string TooManyUploads(std::int64_t per_minute, std::int64_t seconds) {
  return "С вашего адреса пришло больше " + text::IntToStr(per_minute) +
         " журналов за минуту. Отправьте журнал снова через " + text::IntToStr(seconds) + " " +
         std::string(Plural(seconds, "секунду", "секунды", "секунд")) + ".";
}

// The number stands after a colon, so the noun before it keeps its form and Plural is not needed.
std::string LogsCount(std::int64_t logs) {
  return "Журналы прислали позывных: " + text::IntToStr(logs) +
         ". В каждой строке — последний журнал позывного.";
}

}  // namespace

// The compiler demands that these initializers follow the order in which RobotWords declares its
// members. The nested lists, such as `unchecked_reasons` and `refusals`, go by position alone:
// swap two strings there and the code still compiles with the texts exchanged. Sentences that
// carry a value are given as the functions above. With constinit an initializer that needs work at
// run time is refused, so the table is ready before dynamic initialization starts.
constinit const RobotWords kRussianRobotWords = {
    .language = "ru",
    .default_title = "Лог-робот",
    .language_switch = "Язык:",

    .send_a_log = "Отправить журнал",
    .logs_received = "Полученные журналы",

    .upload_heading = "Отправьте свой журнал",
    .upload_intro =
        "Отправьте журнал Cabrillo файлом или вставьте его текст. Вы сразу увидите, "
        "что прочитано, и очки до перекрёстной проверки. Журнал, присланный снова, "
        "заменяет прежний журнал того же позывного.",
    .file_label = "Файл журнала Cabrillo",
    .text_label = "или текст журнала",
    .send_button = "Отправить",
    .open_until = OpenUntil,
    .deadline_passed = "Срок прошёл: журналы больше не принимаются.",

    .received_heading = "Ваш журнал получен",
    .what_was_read = "Что прочитано",
    .callsign = "Позывной",
    .categories = "Категории",
    .qso_lines_kept = "Строк QSO",
    .column_suggested = "Столбец принятого контрольного номера",
    .no_column = "определить не удаётся",
    .unchecked_heading = "Строки QSO, которые перекрёстная проверка не может прочитать",
    .unchecked_intro =
        "Эти строки приносят очки, но ни один другой журнал не может их "
        "подтвердить. Исправьте их и отправьте журнал снова до окончания срока.",
    .every_line_checkable = "Перекрёстная проверка может прочитать каждую строку QSO.",
    .line_number = "Строка",
    .line_as_logged = "Как в журнале",
    .why = "Причина",
    .unchecked_reasons =
        {
            "меньше пяти слов: нужны частота, вид работы, дата и время",
            "слова после времени не делятся на переданный и принятый номер",
            "дата — не настоящая дата ГГГГ-ММ-ДД",
            "время — не ЧЧММ",
        },
    .score_heading = "Очки до перекрёстной проверки",
    .score_intro =
        "Так подсчитывает журнал программа соревнования до сверки журналов друг с "
        "другом.",
    .qso_points = "Очки за QSO",
    .zones = "Зоны",
    .clubs = "Клубы",
    .total_score = "Результат",
    .claimed_score = "Заявленный результат",
    .no_claim = "не указан",
    .not_scored_because = NotScoredBecause,
    .receipt_heading = "Квитанция",
    .receipt_intro = "Журнал сохранён в том виде, в каком он прислан. Сохраните эту квитанцию.",
    .submission_number = "Номер",
    .received_at = "Получен",
    .size = "Размер",
    .bytes = Bytes,
    .sha256 = "SHA-256",

    .refused_heading = "Журнал не принят",
    .refusals =
        {
            "Это не текст: журнал — текстовый файл.",
            "Это не журнал Cabrillo: его первой строкой должна быть START-OF-LOG:.",
            "В нём нет строки CALLSIGN: с позывным.",
            "Позывной может состоять только из латинских букв, цифр, «/» и «-» (не больше 32).",
            "В нём нет ни одной строки QSO:.",
        },
    .form_problems =
        {
            "Ничего не прислано: выберите файл или вставьте текст журнала.",
            "Имя файла содержит «/», «\\», «:», «..» или управляющий символ.",
            "Журнал больше 4 МиБ.",
        },
    .request_too_large = "Запрос больше 5 МиБ.",
    .too_many_uploads = TooManyUploads,
    .nothing_kept = "Ничего из него не сохранено.",
    .not_kept_fault =
        "Журнал не удалось сохранить на диске сервера. Отправьте его позже; "
        "если снова не получится, сообщите судейской коллегии.",

    .not_found_heading = "Такой страницы нет",
    .not_found = "По этому адресу у робота нет страницы.",
    .error_heading = "Запрос не выполнен",

    .logs_heading = "Полученные журналы",
    .logs_count = LogsCount,
    .no_logs = "Пока не получено ни одного журнала.",
    .latest_at = "Получен",
};

}  // namespace robot
