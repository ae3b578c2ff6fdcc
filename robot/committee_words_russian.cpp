// The committee's pages in Russian. Counts stand after a colon, so that no word has to agree
// with a number.
#include "robot/committee_words.h"
#include "text/decimal.h"

namespace robot {
namespace {

// The start time closes the sentence directly after the verb, with no preposition, so the text
// passed in has to read as a time by itself.
std::string RunningSince(std::string_view started) {
  return "Идёт подсчёт соревнования, начат " + std::string(started) + ".";
}

// Each count follows its own label, so 1 and 5 need no different wording. The order is that of the
// function pointer's parameters, scored before failed; both are the same type, so a swap would
// still compile.
std::string FinishedAt(std::string_view ended, std::int64_t scored, std::int64_t failed) {
  return "Последний подсчёт закончен " + std::string(ended) +
         ". Журналов подсчитано: " + text::IntToStr(scored) +
         ", с ошибкой: " + text::IntToStr(failed) + ".";
}

// The error stands last, after a colon, and brings its own punctuation.
std::string FailedAt(std::string_view ended, std::string_view error) {
  return "Последний подсчёт не удался " + std::string(ended) + ": " + std::string(error);
}

// The noun stays in the genitive plural before the colon, whatever the number after it.
std::string SubmissionsCount(std::int64_t submissions) {
  return "Присланных журналов: " + text::IntToStr(submissions) + ", все сохранены.";
}

}  // namespace

// The header's extern declaration gives this const object external linkage; without that include
// it would be private to this file and CommitteeWordsIn could not link to it. The names
// committee-token and results stay untranslated because they are what the reader has to find in
// the data folder.
constinit const CommitteeWords kRussianCommitteeWords = {
    .login_heading = "Страница судейской коллегии",
    .login_intro =
        "Эта страница — для судейской коллегии соревнования. Введите ключ из файла "
        "committee-token в папке данных робота.",
    .token_label = "Ключ",
    .login_button = "Открыть",
    .wrong_token =
        "Это не ключ судейской коллегии. Сверьте его с файлом committee-token в папке "
        "данных робота и введите снова.",

    .committee_heading = "Страница судейской коллегии",
    .run_heading = "Подсчёт соревнования",
    .run_intro =
        "Подсчитывает последний журнал каждого позывного, сверив журналы друг с другом, в "
        "папку results в папке данных робота; прошлый подсчёт заменяется.",
    .run_button = "Подсчитать соревнование",
    .never_run = "После запуска робота соревнование ещё не подсчитывалось.",
    .running_since = RunningSince,
    .finished_at = FinishedAt,
    .failed_at = FailedAt,
    .already_running = "Подсчёт уже идёт: второй не начат.",
    .standings_link = "Итоговая таблица",

    .submissions_heading = "Все присланные журналы",
    .submissions_count = SubmissionsCount,
    .no_submissions = "Ещё не прислан ни один журнал.",
    .submission_columns = {"№", "Получен (UTC)", "Позывной", "Категории", "Байт", "SHA-256",
                           "Строк QSO", "Очки", "С адреса", "Журнал"},
    .download = "скачать",
    .not_scored = "не подсчитан",
};

}  // namespace robot
