// The pages' and reports' words in Russian. Counts stand after a colon or before an
// abbreviation, so that no word has to agree with a number.
#include "contest/page_words.h"
#include "text/decimal.h"

namespace contest {
namespace {

// The labels keep one form whatever the number: a single scored log gives "Журналов: 1,
// подсчитано: 1, с ошибкой: 0."
std::string LogCounts(std::int64_t logs, std::int64_t scored, std::int64_t failed) {
  return "Журналов: " + text::IntToStr(logs) + ", подсчитано: " + text::IntToStr(scored) +
         ", с ошибкой: " + text::IntToStr(failed) + ".";
}

// This and its neighbours share their names with the English functions without a clash, because
// both sets are in unnamed namespaces; code elsewhere reaches them through the pointers in
// PageWords.
std::string CategoryHeading(std::string_view category) {
  return "Категория " + std::string(category);
}

std::string MissingLogsCount(std::int64_t calls, std::int64_t shown) {
  // Zero needs a sentence of its own, as the one below states that calls are missing.
  if (calls == 0) return "Все позывные, сработанные двумя и более журналами, прислали журнал.";
  // The number comes last, so one wording serves 1, 2 and 5 alike, with no test for the singular.
  // The sentence is left open for the two endings below.
  const std::string worked =
      "Не прислали журнал позывных, сработанных двумя и более журналами: " + text::IntToStr(calls);
  if (shown == calls) return worked + ".";
  // With 40 calls and 25 shown, this adds "; ниже 25 из них" after the 40, and the final colon
  // leads into the list.
  return worked + "; ниже " + text::IntToStr(shown) +
         " из них, сработанных наибольшим числом журналов:";
}

std::string CheckTitle(std::string_view callsign) {
  return "Перекрёстная проверка " + std::string(callsign);
}

// The masculine form agrees with "журнал". The error's own text is added unchanged, in whatever
// language it arrives.
std::string NotScoredBecause(std::string_view error) {
  return "не подсчитан: " + std::string(error);
}

std::string ClockOffsetMinutes(std::int64_t minutes) {
  // The abbreviation fits every number: 1 gives "+1 мин", and 0 gives "0 мин" without a sign.
  return (minutes > 0 ? "+" : "") + text::IntToStr(minutes) + " мин";
}

// Both arguments have the same type, so swapping them still compiles: the exchange received comes
// first, the one sent second. The masculine forms agree with "номер".
std::string BustedExchange(std::string_view logged, std::string_view sent) {
  return "принят " + std::string(logged) + ", передан " + std::string(sent);
}

}  // namespace

// constinit makes the compiler set up the whole table, so code that runs before main can already
// use it. The Cyrillic literals are UTF-8 only if the compiler reads and writes narrow strings as
// UTF-8. The status words are feminine singular where they describe one "строка", while the
// matching column headings are plural, so the two lists are not interchangeable.
constinit const PageWords kRussianPageWords = {
    .language = "ru",

    .standings_title = "Итоги теста",
    .log_counts = LogCounts,
    .legend_on_ground = "Строка на таком фоне",
    .legend_rest = ": результат не совпадает с заявленным.",
    .highest_scores = "Лучшие результаты",
    .no_log_scored = "Ни один журнал не подсчитан.",
    .all_logs = "Все журналы",
    .category_heading = CategoryHeading,
    .scoring_details = "Подробности подсчёта по каждому журналу",
    .check_details = "Подробности перекрёстной проверки по каждому журналу",
    .column_headings =
        {
            "Место",
            "Позывной",
            "Категория",
            "Файл журнала",
            "Папка",
            "Строк QSO",
            "Очки за QSO",
            "Зоны",
            "Клубы",
            "Результат",
            "Заявленный результат",
            "Разница",
            "Состояние",
            "Результат до проверки",
            "Нет в журнале",
            "Ошибка в позывном",
            "Ошибка в номере",
            "Уникальные",
            "Нет журнала",
            "Не проверены",
        },
    .missing_logs_heading = "Станции, не приславшие журнал",
    .missing_logs_count = MissingLogsCount,
    .missing_log_columns = {"Позывной", "Журналов", "Строк"},
    .all_missing_logs = "Все они (missing-logs.csv)",
    .status_ok = "в порядке",
    .status_repeated_callsign = "повторный позывной",

    .rulings = {"засчитать", "снять", "дисквалифицирован", "контрольный журнал"},

    .check_title = CheckTitle,
    .back_to_standings = "\xE2\x86\x90 Все итоги",  // "←"
    .log_file = "Файл журнала",
    .claimed_score = "Заявленный результат",
    .no_claim = "нет",
    .score_before = "Результат до проверки",
    .score_after = "Результат после проверки",
    .not_scored = "не подсчитан",
    .not_scored_because = NotScoredBecause,
    .clock_offset = "Сдвиг часов",
    .clock_offset_minutes = ClockOffsetMinutes,
    .check_statuses = {"в порядке", "нет в журнале", "ошибка в позывном", "ошибка в номере",
                       "уникальная", "нет журнала", "не проверена"},
    .lines_by_band = "Строки QSO по диапазонам",
    .band = "диапазон",
    .before_the_check = "до проверки",
    .after_the_check = "после проверки",
    .total = "всего",
    .lost_with_removed_lines = "Зоны и клубы, которые принесли только ваши снятые строки",
    .zones = "зоны",
    .clubs = "клубы",
    .none_lost = "нет",
    .lost_not_known = "неизвестно: весь журнал подсчитать не удалось",
    .questioned_lines = "Ваши строки с замечаниями",
    .copied_wrong_lines = "Строки других журналов, где вас приняли с ошибкой",
    .none = "Нет.",
    .line = "строка",
    .status = "состояние",
    .other_log = "другой журнал",
    .other_line = "его строка",
    .detail = "подробности",
    .as_logged = "как в журнале",
    .log_file_column = "файл журнала",
    .callsign = "позывной",
    .rulings_heading = "Решения судейской коллегии",
    .log_ruling = "Решение по журналу",
    .ruling = "решение",
    .reason = "причина",
    .busted_exchange = BustedExchange,
};

}  // namespace contest
