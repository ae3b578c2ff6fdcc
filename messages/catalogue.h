/*
 * Keeps each message as one row of a table, with its Id, English text and Russian text, and proves
 * at compile time that the table is consistent. The value of an Id is the index of its row, so a
 * lookup is a plain array access. PlaceholderAt recognises one placeholder, PlaceholdersIn gathers
 * those of a text into a bit set, and ArgumentCount derives from that how many arguments a message
 * takes. FirstFaultyEntry applies all of this to every row, and the assertions at the end stop the
 * build on a fault. A new message needs an enumerator before kCount and a row at the same
 * position.
 */
#pragma once

// Every text a program prints for a person outside its windows, in English and in Russian
// (UTF-8). A placeholder {0}, {1}, ... stands for an argument; both texts of a message hold
// the same placeholders. The English texts are also what the windows' error boxes show, so
// they stay byte for byte as the windows have always shown them.

#include <cstddef>
#include <iterator>
#include <string_view>

namespace messages {

// Texts holds one field for each of these; a further language needs a field there and its checks
// in FirstFaultyEntry.
enum class Language { kEnglish, kRussian };

// The values run from 0 without a gap because each is an index into kCatalogue. Giving one an
// explicit value, or moving it without its row, breaks the lookup and is caught by the assertions
// below.
enum class Id {
  // Errors (text::Error), shown in the windows' error boxes in English.
  kCannotOpenFile,
  // The text ends with {0} and has no full stop. Where one is wanted, as in the error boxes and on
  // standard error, it is added on output.
  kCannotCreateFile,
  // Takes no argument, so it does not say which file was being written.
  kStreamWriteError,
  // The limit applies to the text after lone line breaks have become CR LF, so a file smaller than
  // the capacity can still exceed it.
  kTextExceedsCapacity,
  // The quotation marks are part of the texts and differ between them, so {0} is passed bare.
  kNotAValidInteger,
  // Has no placeholder, unlike the message before it: the number concerned is not shown.
  kIntegerOverflow,
  // Both texts bring their own full stop, unlike the file errors above; code that adds one has to
  // allow for that.
  kNoColumnSuggested,
  // {0} is the folder and {1} the cause. It starts with a small letter, as it reads on after a
  // program's name and a colon.
  kCannotReadFolder,
  // Takes its arguments in the same order as kCannotReadFolder: the folder first, then the cause.
  kCannotCreateFolder,
  // Does not say whether {0} is a file or a folder, so it fits either.
  kCannotRemove,
  // The log robot's data folder.
  kDatabaseFailed,
  // {0} names the file that should hold the token.
  kCommitteeTokenEmpty,
  // Wrong command lines (program_shell::UsageError).
  kUnknownOption,
  // The texts add no dashes, so {0} has to be the option as it is typed, such as --out.
  kGivenTwice,
  // For an option that came without a value. A value of the wrong kind has messages of its own
  // further down, such as kNeedsAWholeNumber.
  kNeedsAValue,
  // English puts {0} first and Russian puts it last, which works because arguments are matched by
  // number and not by position.
  kIsMissing,
  // {1} is the whole list of names, handed in by the caller, so a new encoding needs no change
  // here. With UTF8 as {0} it reads: unknown encoding UTF8; the names are CP1251, CP866 and so on.
  kUnknownEncoding,
  // Here the permitted names are part of the texts, so a further language means editing both of
  // them.
  kUnknownLanguage,
  // REPORT is the word of the usage line and stays untranslated, so that the reader finds it
  // there. The same holds for IN, OUT and LOG below.
  kMoreThanOneReport,
  // States what is wanted and not what was found, so one text serves for too few files and for too
  // many.
  kExpectsInAndOut,
  // For a number whose limits are not told; where there are limits to tell, the next message fits.
  kNeedsAWholeNumber,
  // {1} and {2} are the lowest and highest values allowed, both included. For the minutes of the
  // cross-check it reads: --minutes needs a whole number from 0 to 1440.
  kNeedsAWholeNumberFromTo,
  // Together with the next message this covers the usage line's (--zone N | --zone-column N):
  // exactly one of the two has to be given.
  kZoneOptionsExcludeEachOther,
  // Needed beside kIsMissing because that one names a single option, and here either of two would
  // do.
  kZoneOptionMissing,
  // Concerns qsotally-contest, whose usage nests --minutes inside --cross-check. qsotally-robot
  // takes --minutes on its own.
  kMinutesNeedCrossCheck,
  // The fit compares a log's times with those of the other logs, which is the work of the
  // cross-check.
  kClockFitNeedsCrossCheck,
  // No LOG argument at all. When there are folders but nothing in them, the next message applies.
  kNoLogGiven,
  // A folder stands for the files in it, so a command line that names a LOG can still end up with
  // nothing to score.
  kLogFoldersHoldNoFile,
  // The texts already contain --out, so {0} is the path alone.
  kOutIsNoFolder,
  // A run replaces what an earlier one left in the folder. standings.csv is the sign of such a
  // run; without it the files might be somebody's own, and the folder is refused.
  kOutHoldsNoEarlierRun,
  // Rulings overrule what the check says about a log's lines, so without a check there is nothing
  // for them to act on.
  kRulingsNeedCrossCheck,
  // Port 0 is within the range on purpose: the robot's usage gives it the meaning of any free
  // port.
  kNeedsHostAndPort,
  // The closing Z is a required part of the form and marks the time as UTC, so a local time cannot
  // be given by mistake.
  kNeedsUtcMinute,
  // A committee's rulings file that cannot be used (contest::RulingsError).
  kRulingsCannotOpen,
  // Logs may come in several encodings, told by their bytes or named by an option; a rulings file
  // has just this one.
  kRulingsNotUtf8,
  // Like the other rulings messages it says nothing of the place. The usage text shows the form
  // FILE:N: MESSAGE, in which file and line stand in front.
  kRulingsUnclosedQuote,
  // The text gives the CSV rule to follow: a field a"b has to be written as "a""b".
  kRulingsStrayQuote,
  // The column names are what the file must contain, so the Russian text keeps them in English.
  kRulingsHeader,
  // {0} is the number of fields found. The wanted number, 4, and the names are written into the
  // texts, so a new column changes this entry and the header message together.
  kRulingsFieldCount,
  // Can also concern a callsign whose log is in the run: a plain report is scored but takes no
  // part in the check, which compares Cabrillo logs.
  kRulingsNoSuchLog,
  // {0} is the line and {1} the callsign. The line may well exist in the log and still be wrong
  // here, for instance one of its header lines.
  kRulingsNoSuchLine,
  // The four names are words of the file format and stay English in both texts. A further ruling
  // has to be added to each list.
  kRulingsUnknownRuling,
  // {0} is a ruling such as disqualify or check log, which covers the entire log; a line beside it
  // would contradict that.
  kRulingsLineWithWholeLogRuling,
  // The reverse case: accept and remove act on a single QSO line and mean nothing without its
  // number.
  kRulingsNoLineWithLineRuling,
  // What the tools say besides their results.
  kColumnSuggested,
  // With 4 as {0} the English reads: kept 4 QSO lines of a Cabrillo log. The Russian puts the
  // number after a colon, so its noun need not agree with it.
  kQsoLinesKept,
  // {1} is the text of the failure itself, so this entry wraps another message and should be given
  // one in the same language.
  kFailedAtLine,
  // The arguments are logs scored, logs failed and seconds, in that order. Each label comes before
  // its number, so the wording holds for 0 and 1 as well.
  kContestDone,
  // {0} is how many are done and {1} how many there are, as in 30/120 logs.
  kProgressCount,
  // {0} is the rate per second and {1} the time left. The two blanks between the parts belong to
  // the texts.
  kProgressRate,
  // The robot's usage promises the address on the first line it prints, so nothing should be
  // printed ahead of this message.
  kListeningOn,
  // The robot then exits with status 1, as its usage says; status 2 is kept for a wrong command
  // line.
  kCannotListen,
  // The usage and --help of every program.
  kLogprepBatchUsage,
  // The usage and help texts span several lines and bring their own line breaks, the last one
  // included. The compiler joins the adjacent literals without anything between them, so each
  // printed line needs its \n.
  kQsotallyBatchUsage,
  // Ranges and defaults, such as 0 to 1440 minutes with 5 as default or 1 to 256 jobs, are written
  // out in both languages. The checks below do not compare them with each other or with the
  // program, so a changed limit has to be edited in both texts by hand.
  kQsotallyContestUsage,
  // The zone column has a default here (8), whereas qsotally-contest insists on one of its two
  // zone options. As above, the numbers are plain text in both languages.
  kQsotallyRobotUsage,
  // Used by main before the application object exists. It takes no argument, so it is complete
  // without anything from the window.
  kLogprepHelp,
  // The one usage or help text with a placeholder: {0} is the place where the calculator writes
  // its result files.
  kQsotallyHelp,
  // The log robot's committee pages.
  kContestRunStopped,
  // Has to stay last. Its value is then the number of enumerators before it, which is compared
  // with the length of the table and also serves as the answer for no faulty row.
  kCount  // not a message: the number of messages
};

// One row of the table. The views refer to string literals, which last as long as the program, so
// a copy of a row or of a view stays valid.
struct Texts {
  // Repeats what the row's index already says; the repetition is what lets FirstFaultyEntry notice
  // a row in the wrong place.
  Id id;
  // ArgumentCount reads the placeholders from this text alone and relies on the check that the
  // other text holds the same ones.
  std::string_view english;
  // In UTF-8 a Cyrillic letter takes two bytes, so size() is not the number of characters and
  // cannot be used to align columns.
  std::string_view russian;
};

// In the order of Id.
inline constexpr Texts kCatalogue[] = {
    {Id::kCannotOpenFile, "Cannot open file {0}", "Не удаётся открыть файл {0}"},
    {Id::kCannotCreateFile, "Cannot create file {0}", "Не удаётся создать файл {0}"},
    {Id::kStreamWriteError, "Stream write error", "Ошибка записи в файл"},
    {Id::kTextExceedsCapacity, "Text exceeds memo capacity", "Текст превышает допустимый объём"},
    {Id::kNotAValidInteger, "'{0}' is not a valid integer value", "«{0}» не является целым числом"},
    {Id::kIntegerOverflow, "Integer overflow", "Целочисленное переполнение"},
    {Id::kNoColumnSuggested, "No column of the received exchange can be suggested.",
     "Не удаётся определить столбец принятого контрольного номера."},
    {Id::kCannotReadFolder, "cannot read the folder {0}: {1}",
     "не удаётся прочитать папку {0}: {1}"},
    {Id::kCannotCreateFolder, "cannot create the folder {0}: {1}",
     "не удаётся создать папку {0}: {1}"},
    {Id::kCannotRemove, "cannot remove {0}: {1}", "не удаётся удалить {0}: {1}"},
    {Id::kDatabaseFailed, "the database {0} failed: {1}", "сбой базы данных {0}: {1}"},
    {Id::kCommitteeTokenEmpty, "the committee's token file {0} holds no token",
     "в файле ключа комиссии {0} нет ключа"},

    {Id::kUnknownOption, "unknown option {0}", "неизвестный параметр {0}"},
    {Id::kGivenTwice, "{0} given twice", "{0} задан дважды"},
    {Id::kNeedsAValue, "{0} needs a value", "для {0} нужно значение"},
    {Id::kIsMissing, "{0} is missing", "не задан {0}"},
    {Id::kUnknownEncoding, "unknown encoding {0}; the names are {1}",
     "неизвестная кодировка {0}; возможные: {1}"},
    {Id::kUnknownLanguage, "unknown language {0}; the names are ru and en",
     "неизвестный язык {0}; возможные: ru и en"},
    {Id::kMoreThanOneReport, "more than one REPORT given", "задано больше одного REPORT"},
    {Id::kExpectsInAndOut, "expects two files, IN and OUT", "нужны два файла, IN и OUT"},
    {Id::kNeedsAWholeNumber, "{0} needs a whole number", "для {0} нужно целое число"},
    {Id::kNeedsAWholeNumberFromTo, "{0} needs a whole number from {1} to {2}",
     "для {0} нужно целое число от {1} до {2}"},
    {Id::kZoneOptionsExcludeEachOther, "--zone and --zone-column exclude each other",
     "--zone и --zone-column нельзя задавать вместе"},
    {Id::kZoneOptionMissing, "--zone or --zone-column is missing",
     "не задан ни --zone, ни --zone-column"},
    {Id::kMinutesNeedCrossCheck, "--minutes needs --cross-check",
     "--minutes задаётся только вместе с --cross-check"},
    {Id::kClockFitNeedsCrossCheck, "--clock-fit needs --cross-check",
     "--clock-fit задаётся только вместе с --cross-check"},
    {Id::kNoLogGiven, "no LOG given", "не задан ни один LOG"},
    {Id::kLogFoldersHoldNoFile, "the LOG folders hold no file", "в папках LOG нет ни одного файла"},
    {Id::kOutIsNoFolder, "--out {0} is not a folder", "--out {0} не является папкой"},
    {Id::kOutHoldsNoEarlierRun,
     "--out {0} is not empty and holds no standings.csv of an earlier run",
     "--out {0} не пуста, а standings.csv прошлого запуска в ней нет"},
    {Id::kRulingsNeedCrossCheck, "--rulings needs --cross-check",
     "--rulings задаётся только вместе с --cross-check"},
    {Id::kNeedsHostAndPort, "{0} needs HOST:PORT, the port from 0 to 65535",
     "для {0} нужно HOST:PORT, порт от 0 до 65535"},
    {Id::kNeedsUtcMinute, "{0} needs a UTC time as YYYY-MM-DDTHH:MMZ",
     "для {0} нужно время UTC в виде YYYY-MM-DDTHH:MMZ"},

    {Id::kRulingsCannotOpen, "cannot open the file", "не удаётся открыть файл"},
    {Id::kRulingsNotUtf8, "the text is not UTF-8", "текст не в кодировке UTF-8"},
    {Id::kRulingsUnclosedQuote, "a quoted field is never closed", "поле в кавычках не закрыто"},
    {Id::kRulingsStrayQuote,
     "a quotation mark within a field: quote the whole field and double the mark",
     "кавычка внутри поля: заключите всё поле в кавычки, а кавычку удвойте"},
    {Id::kRulingsHeader, "the first line must be the header callsign,line,ruling,reason",
     "первой строкой должен быть заголовок callsign,line,ruling,reason"},
    {Id::kRulingsFieldCount, "a ruling has 4 fields, callsign,line,ruling,reason; this one has {0}",
     "у решения 4 поля, callsign,line,ruling,reason; здесь их {0}"},
    {Id::kRulingsNoSuchLog, "no log that takes part in the check has the callsign {0}",
     "ни у одного журнала, участвующего в проверке, нет позывного {0}"},
    {Id::kRulingsNoSuchLine, "line {0} is no QSO line of the log of {1}",
     "строка {0} не является строкой QSO журнала {1}"},
    {Id::kRulingsUnknownRuling,
     "unknown ruling {0}; the rulings are accept, remove, disqualify and check log",
     "неизвестное решение {0}; возможные: accept, remove, disqualify и check log"},
    {Id::kRulingsLineWithWholeLogRuling, "{0} is a ruling on a whole log: leave its line empty",
     "{0} — решение по всему журналу: номер строки не указывается"},
    {Id::kRulingsNoLineWithLineRuling, "{0} is a ruling on one line: give its line",
     "{0} — решение по одной строке: укажите её номер"},

    {Id::kColumnSuggested, "column {0}", "столбец {0}"},
    {Id::kQsoLinesKept, "kept {0} QSO lines of a Cabrillo log",
     "из журнала Cabrillo оставлено строк QSO: {0}"},
    {Id::kFailedAtLine, "line {0}: {1}", "строка {0}: {1}"},
    {Id::kContestDone, "logs scored: {0}, failed: {1}, seconds: {2}",
     "журналов подсчитано: {0}, с ошибкой: {1}, секунд: {2}"},
    {Id::kProgressCount, "{0}/{1} logs", "{0}/{1} журналов"},
    {Id::kProgressRate, "{0} logs/s  {1} left", "{0} журн./с  осталось {1}"},
    {Id::kListeningOn, "Listening on {0}", "Ожидаю соединений на {0}"},
    {Id::kCannotListen, "cannot listen on {0}", "не удаётся принимать соединения на {0}"},

    {Id::kLogprepBatchUsage,
     "Usage: logprep-batch [--encoding NAME] [--language ru|en] IN OUT\n"
     "  or:  logprep-batch --help | --version\n"
     "Loads the raw report IN, turns every run of separators (blank . , ! ?) within a line into\n"
     "one blank, and saves the result as OUT (Windows-1251 bytes, CR LF line breaks).\n"
     "A Cabrillo log (START-OF-LOG: first) keeps only its QSO: lines.\n"
     "IN may be Windows-1251, UTF-8 or UTF-16, told by its bytes; --encoding NAME says which\n"
     "outright: CP1251, CP866, KOI8-R, ISO-8859-5, UTF-8, UTF-16LE or UTF-16BE.\n"
     "--language ru|en gives the messages in Russian or English (default: the user's\n"
     "language); OUT is the same in both.\n",
     "Использование: logprep-batch [--encoding NAME] [--language ru|en] IN OUT\n"
     "  или: logprep-batch --help | --version\n"
     "Загружает исходный отчёт IN, заменяет каждую группу разделителей (пробел . , ! ?)\n"
     "внутри строки одним пробелом и сохраняет результат в OUT (байты Windows-1251,\n"
     "переводы строк CR LF).\n"
     "От журнала Cabrillo (первая строка START-OF-LOG:) остаются только строки QSO:.\n"
     "IN может быть в Windows-1251, UTF-8 или UTF-16, это определяется по его байтам;\n"
     "--encoding NAME задаёт кодировку явно: CP1251, CP866, KOI8-R, ISO-8859-5, UTF-8,\n"
     "UTF-16LE или UTF-16BE.\n"
     "--language ru|en выводит сообщения по-русски или по-английски (по умолчанию на языке\n"
     "пользователя); OUT от этого не меняется.\n"},
    {Id::kQsotallyBatchUsage,
     "Usage: qsotally-batch --column TEXT|auto --call TEXT --zone TEXT [--out DIR]\n"
     "                      [--encoding NAME] [--language ru|en] REPORT\n"
     "  or:  qsotally-batch --help | --version\n"
     "Scores the formatted report REPORT as the calculator's open-and-score button does, with\n"
     "the three answers given: the column of the received reports, the callsign and the own "
     "zone.\n"
     "Writes Ball_OSO.cbr and CALL_itog.cbr, CALL_zone.cbr, CALL_club.cbr into DIR (default: "
     "the\n"
     "current folder) and prints the summary line. On an error prints its message and exits 1,\n"
     "as qsotally-batch: REPORT:N: MESSAGE when it stopped at line N of REPORT (a zone number\n"
     "that does not convert); a wrong command line exits 2.\n"
     "--column auto takes the column of the received exchange that a report of Cabrillo QSO:\n"
     "lines suggests, and names it on standard error.\n"
     "REPORT may be Windows-1251, UTF-8 or UTF-16, told by its bytes; --encoding NAME says\n"
     "which outright: CP1251, CP866, KOI8-R, ISO-8859-5, UTF-8, UTF-16LE or UTF-16BE.\n"
     "--language ru|en gives the messages in Russian or English (default: the user's\n"
     "language); the result files are the same in both.\n",
     "Использование: qsotally-batch --column TEXT|auto --call TEXT --zone TEXT [--out DIR]\n"
     "                              [--encoding NAME] [--language ru|en] REPORT\n"
     "  или: qsotally-batch --help | --version\n"
     "Подсчитывает очки отформатированного отчёта REPORT так же, как кнопка калькулятора\n"
     "«Открыть отформ.отчёт», с тремя заданными ответами: столбец принятых контрольных\n"
     "номеров, позывной и своя зона. Записывает Ball_OSO.cbr и CALL_itog.cbr, CALL_zone.cbr,\n"
     "CALL_club.cbr в DIR (по умолчанию в текущую папку) и печатает итоговую строку.\n"
     "При ошибке печатает её текст и завершается с кодом 1, в виде\n"
     "qsotally-batch: REPORT:N: MESSAGE, если подсчёт остановился на строке N отчёта REPORT\n"
     "(номер зоны, который не читается как число); при неверной командной строке код 2.\n"
     "--column auto берёт столбец принятого контрольного номера, который подсказывают\n"
     "строки QSO: журнала Cabrillo, и называет его в стандартном потоке ошибок.\n"
     "REPORT может быть в Windows-1251, UTF-8 или UTF-16, это определяется по его байтам;\n"
     "--encoding NAME задаёт кодировку явно: CP1251, CP866, KOI8-R, ISO-8859-5, UTF-8,\n"
     "UTF-16LE или UTF-16BE.\n"
     "--language ru|en выводит сообщения по-русски или по-английски (по умолчанию на языке\n"
     "пользователя); файлы результатов от этого не меняются.\n"},
    {Id::kQsotallyContestUsage,
     "Usage: qsotally-contest (--column N | --column auto) (--zone N | --zone-column N)\n"
     "                        [--cross-check [--minutes N] [--clock-fit] [--rulings FILE]]\n"
     "                        [--jobs N] [--encoding NAME] [--language ru|en] --out DIR LOG...\n"
     "  or:  qsotally-contest --help | --version\n"
     "Scores every LOG of a contest, each on its own, as qsotally-batch scores a report, and\n"
     "writes the standings of all of them into DIR as standings.csv and standings.html.\n"
     "A LOG that is a folder stands for every file in it, in name order.\n"
     "A Cabrillo log (START-OF-LOG: first) is scored on its QSO: lines, formatted as\n"
     "logprep-batch formats them; any other file is taken as a formatted report. The callsign\n"
     "is the log's CALLSIGN:, or else its file name without the extension.\n"
     "  --column N        the column of the received reports; auto: each log's suggested column\n"
     "  --zone N          the own zone of every log\n"
     "  --zone-column N   each log's own zone: the first two characters of column N of its\n"
     "                    first QSO: line (of its first line that is not empty, for a report)\n"
     "  --cross-check     check the Cabrillo logs against each other first: each log is scored\n"
     "                    without its contacts that are not in the other station's log or\n"
     "                    hold a call or exchange copied wrong; writes DIR/crosscheck.csv,\n"
     "                    DIR/missing-logs.csv and a check report per log\n"
     "  --minutes N       how far two logs' clocks may differ for one contact (0 to 1440;\n"
     "                    default 5)\n"
     "  --clock-fit       fit each log's clock first: a log at least half of whose contacts (of\n"
     "                    10 or more) are off from the other logs' by about the same minutes,\n"
     "                    more than --minutes, is checked with its times moved by their median\n"
     "  --rulings FILE    the committee's rulings, a CSV file with the header\n"
     "                    callsign,line,ruling,reason: accept or remove a QSO line whatever\n"
     "                    the check says, or disqualify or check log a whole log (line empty),\n"
     "                    which keeps its score but no rank; crosscheck.csv gains the column\n"
     "                    ruling. A file that cannot be used stops the run with FILE:N: MESSAGE\n"
     "                    and exit status 2 before DIR is touched\n"
     "  --jobs N          logs scored at once (1 to 256; default: the number of cores)\n"
     "  --encoding NAME   the encoding of every log: CP1251, CP866, KOI8-R, ISO-8859-5, UTF-8,\n"
     "                    UTF-16LE or UTF-16BE (default: told by each log's bytes)\n"
     "  --language ru|en  the language of the messages, the standings page and the check\n"
     "                    reports (default: the user's language); the files for programs\n"
     "                    are the same in both\n"
     "  --out DIR         created when missing; it must be empty or hold an earlier run, which\n"
     "                    is replaced\n"
     "Each log's four result files go into DIR/CALLSIGN/, the callsign made safe as a file\n"
     "name. One failing log never stops the others. Exits 0 when every log scored, 1 when one\n"
     "failed (the standings are written all the same), 2 for a wrong command line or rulings\n"
     "file.\n",
     "Использование: qsotally-contest (--column N | --column auto) (--zone N | --zone-column N)\n"
     "                                [--cross-check [--minutes N] [--clock-fit]\n"
     "                                [--rulings FILE]] [--jobs N] [--encoding NAME]\n"
     "                                [--language ru|en] --out DIR LOG...\n"
     "  или: qsotally-contest --help | --version\n"
     "Подсчитывает очки каждого журнала LOG соревнования, каждого отдельно, так же, как\n"
     "qsotally-batch подсчитывает отчёт, и записывает итоговую таблицу всех журналов в DIR\n"
     "в виде standings.csv и standings.html.\n"
     "LOG, который является папкой, означает все файлы в ней по порядку имён.\n"
     "Журнал Cabrillo (первая строка START-OF-LOG:) подсчитывается по его строкам QSO:,\n"
     "отформатированным так же, как их форматирует logprep-batch; любой другой файл\n"
     "считается отформатированным отчётом. Позывной берётся из CALLSIGN: журнала, а если\n"
     "его нет, из имени файла без расширения.\n"
     "  --column N        столбец принятых контрольных номеров; auto: столбец, который\n"
     "                    подсказывает каждый журнал\n"
     "  --zone N          своя зона всех журналов\n"
     "  --zone-column N   своя зона каждого журнала: первые два символа столбца N его первой\n"
     "                    строки QSO: (у отчёта — его первой непустой строки)\n"
     "  --cross-check     сначала сверить журналы Cabrillo друг с другом: каждый журнал\n"
     "                    подсчитывается без связей, которых нет в журнале корреспондента\n"
     "                    или в которых позывной или контрольный номер принят с ошибкой;\n"
     "                    записывает DIR/crosscheck.csv, DIR/missing-logs.csv и отчёт\n"
     "                    о проверке каждого журнала\n"
     "  --minutes N       на сколько минут могут расходиться часы двух журналов в одной\n"
     "                    связи (от 0 до 1440; по умолчанию 5)\n"
     "  --clock-fit       сначала подогнать часы журналов: журнал, у которого не меньше\n"
     "                    половины связей (из 10 и более) расходятся с журналами\n"
     "                    корреспондентов примерно на одно и то же число минут, большее\n"
     "                    --minutes, проверяется со временем, сдвинутым на медиану расхождений\n"
     "  --rulings FILE    решения судейской коллегии, файл CSV с заголовком\n"
     "                    callsign,line,ruling,reason: засчитать (accept) или снять (remove)\n"
     "                    строку QSO, что бы ни сказала проверка, или дисквалифицировать\n"
     "                    (disqualify) журнал целиком либо принять его для контроля\n"
     "                    (check log), line пустой: очки остаются, места нет;\n"
     "                    в crosscheck.csv добавляется столбец ruling. Если файлом нельзя\n"
     "                    воспользоваться, запуск останавливается с FILE:N: MESSAGE и кодом 2,\n"
     "                    DIR не меняется\n"
     "  --jobs N          сколько журналов подсчитывать одновременно (от 1 до 256;\n"
     "                    по умолчанию — число ядер)\n"
     "  --encoding NAME   кодировка всех журналов: CP1251, CP866, KOI8-R, ISO-8859-5, UTF-8,\n"
     "                    UTF-16LE или UTF-16BE (по умолчанию определяется по байтам\n"
     "                    каждого журнала)\n"
     "  --language ru|en  язык сообщений, итоговой страницы и отчётов о проверке\n"
     "                    (по умолчанию — язык пользователя); файлы для программ от него\n"
     "                    не зависят\n"
     "  --out DIR         создаётся, если её нет; она должна быть пуста или содержать\n"
     "                    результаты прошлого запуска, которые тогда заменяются\n"
     "Четыре файла результатов каждого журнала записываются в DIR/CALLSIGN/, где позывной\n"
     "приведён к виду, допустимому в имени файла. Ошибка в одном журнале не останавливает\n"
     "остальные. Код завершения 0, если подсчитаны все журналы, 1, если хотя бы в одном\n"
     "ошибка (итоговая таблица всё равно записывается), 2 при неверной командной строке\n"
     "или неверном файле решений.\n"},
    {Id::kQsotallyRobotUsage,
     "Usage: qsotally-robot --data DIR [--listen HOST:PORT] [--zone-column N]\n"
     "                      [--deadline YYYY-MM-DDTHH:MMZ] [--title TEXT]\n"
     "                      [--uploads-per-minute N] [--minutes N] [--language ru|en]\n"
     "  or:  qsotally-robot --help | --version\n"
     "Serves a contest's log robot over HTTP: participants send their Cabrillo logs from a\n"
     "browser and at once see what was read, the QSO lines the cross-check cannot read, the\n"
     "score before the cross-check and a receipt; every log accepted is kept in DIR.\n"
     "Prints the address it listens on as its first line.\n"
     "  --data DIR              where the logs are kept: DIR/submissions/ (every log sent,\n"
     "                          never overwritten), DIR/logs/ (the latest of each callsign,\n"
     "                          for qsotally-contest) and DIR/robot.sqlite; created when missing\n"
     "  --listen HOST:PORT      the address to listen on (default 127.0.0.1:8080; port 0: any\n"
     "                          free port)\n"
     "  --zone-column N         each log's own zone: the first two characters of column N of\n"
     "                          its first QSO: line (default 8)\n"
     "  --deadline TIME         no log is accepted after this UTC time, YYYY-MM-DDTHH:MMZ\n"
     "  --title TEXT            the contest's name on every page (default: Log robot)\n"
     "  --uploads-per-minute N  the logs one address may send in a minute (1 to 100000;\n"
     "                          default 30)\n"
     "  --minutes N             how far two logs' clocks may differ for one contact in the\n"
     "                          committee's cross-check (0 to 1440; default 5)\n"
     "  --language ru|en        the language of the messages (default: the user's language);\n"
     "                          each page is in its reader's language\n"
     "Exits 2 for a wrong command line, 1 when DIR or the address cannot be used.\n",
     "Использование: qsotally-robot --data DIR [--listen HOST:PORT] [--zone-column N]\n"
     "                              [--deadline YYYY-MM-DDTHH:MMZ] [--title TEXT]\n"
     "                              [--uploads-per-minute N] [--minutes N] [--language ru|en]\n"
     "  или: qsotally-robot --help | --version\n"
     "Лог-робот соревнования, работающий по HTTP: участники отправляют свои журналы\n"
     "Cabrillo из браузера и сразу видят, что прочитано, какие строки QSO не поддаются\n"
     "перекрёстной проверке, очки до проверки и квитанцию; каждый принятый журнал\n"
     "хранится в DIR. Первой строкой печатает адрес, на котором ожидает соединений.\n"
     "  --data DIR              где хранятся журналы: DIR/submissions/ (все присланные,\n"
     "                          без перезаписи), DIR/logs/ (последний журнал каждого\n"
     "                          позывного, для qsotally-contest) и DIR/robot.sqlite;\n"
     "                          создаётся, если её нет\n"
     "  --listen HOST:PORT      адрес для соединений (по умолчанию 127.0.0.1:8080; порт 0 —\n"
     "                          любой свободный)\n"
     "  --zone-column N         своя зона каждого журнала: первые два символа столбца N его\n"
     "                          первой строки QSO: (по умолчанию 8)\n"
     "  --deadline TIME         после этого времени UTC журналы не принимаются,\n"
     "                          YYYY-MM-DDTHH:MMZ\n"
     "  --title TEXT            название соревнования на каждой странице\n"
     "                          (по умолчанию «Лог-робот»)\n"
     "  --uploads-per-minute N  сколько журналов можно прислать с одного адреса за минуту\n"
     "                          (от 1 до 100000; по умолчанию 30)\n"
     "  --minutes N             на сколько минут могут расходиться часы двух журналов в одной\n"
     "                          связи при проверке судейской коллегии (от 0 до 1440;\n"
     "                          по умолчанию 5)\n"
     "  --language ru|en        язык сообщений (по умолчанию — язык пользователя); каждая\n"
     "                          страница — на языке её читателя\n"
     "Код завершения 2 при неверной командной строке, 1, если DIR или адрес нельзя\n"
     "использовать.\n"},
    {Id::kLogprepHelp,
     "Usage: logprep [--help | --version]\n"
     "Opens the report formatter's window. Begin opens a raw report and turns every run of\n"
     "separators (blank . , ! ?) within a line into one blank; once everything but the lines "
     "of\n"
     "received reports is deleted, Save stores the formatted report that qsotally scores.\n"
     "The window reads no other argument (Qt's own, such as -platform, still apply).\n",
     "Использование: logprep [--help | --version]\n"
     "Открывает окно форматирования отчёта. Кнопка Begin открывает исходный отчёт и заменяет\n"
     "каждую группу разделителей (пробел . , ! ?) внутри строки одним пробелом; когда\n"
     "удалено всё, кроме строк принятых контрольных номеров, кнопка Save сохраняет\n"
     "отформатированный отчёт, который подсчитывает qsotally.\n"
     "Других аргументов окно не читает (аргументы самого Qt, например -platform,\n"
     "действуют).\n"},
    {Id::kQsotallyHelp,
     "Usage: qsotally [--help | --version]\n"
     "Opens the score calculator's window. Its button \"Открыть отформ.отчёт\" opens a "
     "formatted\n"
     "report, asks for the column of the received reports, the callsign and the own zone, "
     "scores\n"
     "every received exchange, shows the QSO points, zones and clubs worked and the total "
     "score,\n"
     "and writes Ball_OSO.cbr and CALL_itog.cbr, CALL_zone.cbr, CALL_club.cbr into {0}.\n"
     "The window reads no other argument (Qt's own, such as -platform, still apply).\n",
     "Использование: qsotally [--help | --version]\n"
     "Открывает окно калькулятора очков. Кнопка «Открыть отформ.отчёт» открывает\n"
     "отформатированный отчёт, спрашивает столбец принятых контрольных номеров, позывной\n"
     "и свою зону, начисляет очки за каждый принятый контрольный номер, показывает очки\n"
     "за QSO, сработанные зоны и клубы и общий результат и записывает Ball_OSO.cbr\n"
     "и CALL_itog.cbr, CALL_zone.cbr, CALL_club.cbr в {0}.\n"
     "Других аргументов окно не читает (аргументы самого Qt, например -platform,\n"
     "действуют).\n"},
    {Id::kContestRunStopped, "the contest run stopped: {0}", "подсчёт соревнования прерван: {0}"},
};

// The number of the placeholder ({0} to {9}) that begins at text[i]; -1 when none does.
constexpr int PlaceholderAt(std::string_view text, std::size_t i) {
  // The bound is tested first, so the two later reads stay inside the text. In "file {0}", 8 bytes
  // long, the brace is at 5 and 5 + 2 = 7 is still within it; a text that ends in "{0" is turned
  // away here.
  if (i + 2 >= text.size() || text[i] != '{' || text[i + 2] != '}') return -1;
  const char digit = text[i + 1];
  // Just one digit counts: in "{10}" the byte two places on is 0 and not the closing brace, so the
  // whole of it is ordinary text. A message can thus have at most ten arguments.
  return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

// The placeholders that `text` holds, one bit for each.
constexpr unsigned PlaceholdersIn(std::string_view text) {
  // Bit n stands for {n}. "{1} of {0}, {1}" gives binary 11, or 3: neither order nor repetition
  // matters, so the two languages may differ in both.
  unsigned found = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The number is at most 9, so the shift stays within an unsigned. The -1 for no placeholder
    // must not reach the shift, hence the test.
    if (const int number = PlaceholderAt(text, i); number >= 0) found |= 1u << number;
  }
  return found;
}

// How many arguments a message takes: its placeholders are {0} up to one less than that.
constexpr std::size_t ArgumentCount(Id id) {
  std::size_t count = 0;
  // Climbs from bit 0 to the first bit not set. Placeholders {0} and {1} give binary 11 and a
  // count of 2; {0} and {2} give 101 and a count of 1, a gap that FirstFaultyEntry reports. Bit 10
  // cannot be set, so the loop ends there at the latest. The id has to be a real message: kCount
  // would index past the table.
  while (PlaceholdersIn(kCatalogue[static_cast<std::size_t>(id)].english) & (1u << count)) {
    ++count;
  }
  return count;
}

// The first entry that is out of its place, lacks a text, has a Russian text that is the
// English one, or whose texts' placeholders differ or skip a number; kCount when none.
constexpr std::size_t FirstFaultyEntry() {
  // Goes by the table's own length and not by kCount, so a table that is too short is not read
  // past its end.
  for (std::size_t i = 0; i < std::size(kCatalogue); ++i) {
    const Texts& texts = kCatalogue[i];
    const unsigned placeholders = PlaceholdersIn(texts.english);
    // The order of the tests matters: ArgumentCount uses the id as an index and is reached only
    // once the id is known to equal i. The last test compares the bits with an unbroken run from
    // {0}. For two arguments that is (1 << 2) - 1 = 3; a text with {0} and {2} has 5 against (1 <<
    // 1) - 1 = 1 and fails. Without placeholders both sides are 0.
    if (texts.id != static_cast<Id>(i) || texts.english.empty() || texts.russian.empty() ||
        texts.russian == texts.english || PlaceholdersIn(texts.russian) != placeholders ||
        placeholders != (1u << ArgumentCount(texts.id)) - 1) {
      return i;
    }
  }
  // Cannot be mistaken for a row, since the rows of a table of the right length end at kCount - 1.
  return static_cast<std::size_t>(Id::kCount);
}

// Needed beside the next assertion: with the last row missing, all the remaining rows are still in
// place and FirstFaultyEntry would find no fault.
static_assert(std::size(kCatalogue) == static_cast<std::size_t>(Id::kCount),
              "every message has its entry in the catalogue");
// Evaluated by the compiler wherever this header is included, so a misplaced row or a missing
// translation stops the build instead of showing up as a wrong message. To find the row at fault,
// look at the index that FirstFaultyEntry returns.
static_assert(FirstFaultyEntry() == static_cast<std::size_t>(Id::kCount),
              "every entry is in the order of Id, with an English and a Russian text that hold "
              "the same placeholders, {0} on without a gap");

}  // namespace messages
