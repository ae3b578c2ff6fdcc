#include "test_support/scoring_run_model.h"

#include <charconv>
#include <set>
#include <stdexcept>

#include "test_support/cabrillo_model.h"
#include "test_support/plain_rules.h"
#include "text/cp1251.h"

namespace test_support {
namespace {

const std::string kEmptyField(11, ' ');
const std::string kPlaceholder(11, ' ');
const std::string kPending(26, ' ');
const std::string kNoZone(13, ' ');
const std::string kNoClubOfSignalReport(11, ' ');
const std::string kNoClubOfZoneNumber(6, ' ');

// What stops a run: its message.
struct Stop {
  std::string message;
};

std::string NotAnInteger(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid integer value";
}

std::int32_t Converted(std::string_view text) {
  const std::optional<std::int32_t> value = StrToIntLiterally(text);
  if (!value) throw Stop{NotAnInteger(text)};
  return *value;
}

// Exact sums and products; a value past 64 bits stops the run.
std::int64_t Sum(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) throw Stop{"Integer overflow"};
  return sum;
}
std::int64_t Product(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) throw Stop{"Integer overflow"};
  return product;
}

// The field a column picks: the text between separator c - 1 and separator c, the start and
// the end of the line counting as separators 0 and the last; the empty text for a column
// of 0 or less, or past the last field.
std::string PickedField(const std::string& line, std::int32_t column) {
  const std::vector<std::string> fields = PickerFields(line);
  if (column < 1 || static_cast<std::size_t>(column) > fields.size()) return "";
  return fields[static_cast<std::size_t>(column) - 1];
}

struct Classification {
  std::int64_t points = 0;
  std::string zone;
  std::string club;
};

// The code's character at a position from 1, by its byte value; 0 past the end.
unsigned CharacterAt(const std::string& code, std::size_t position) {
  return position <= code.size() ? static_cast<unsigned char>(code[position - 1]) : 0;
}

// Whether each of the code's first characters lies in its range, given as {lowest, highest}.
bool Matches(const std::string& code, const std::vector<std::pair<unsigned, unsigned>>& ranges) {
  for (std::size_t position = 1; position <= ranges.size(); ++position) {
    const unsigned c = CharacterAt(code, position);
    if (c < ranges[position - 1].first || c > ranges[position - 1].second) return false;
  }
  return true;
}

Classification ZoneReport(const std::string& code, std::int32_t own_zone, std::string club) {
  const std::int32_t zone = Converted(code.substr(0, 2));
  const std::int64_t distance =
      zone > own_zone ? std::int64_t{zone} - own_zone : std::int64_t{own_zone} - zone;
  return {distance == 0 ? 1 : distance, std::to_string(zone), std::move(club)};
}

// The patterns A, B, C and D in this order, a later match replacing an earlier one; no match
// keeps the previous line's values.
Classification Classify(const std::string& code, std::int32_t own_zone,
                        Classification classification) {
  if (Matches(code, {{48, 57}, {0, 57}, {48, 57}})) {
    classification = {5, kNoZone, kNoClubOfSignalReport};
  }
  if (Matches(code, {{59, 255}, {59, 255}, {59, 255}})) {
    classification = {5, kNoZone, code.substr(0, 7)};
  }
  if (Matches(code, {{48, 57}, {0, 57}, {0, 57}, {48, 255}, {0, 57}})) {
    classification = ZoneReport(code, own_zone, kNoClubOfZoneNumber);
  }
  if (Matches(code, {{0, 57}, {0, 57}, {65, 255}})) {
    classification = ZoneReport(code, own_zone, code.substr(2, 7));
  }
  return classification;
}

std::string Annotated(const std::string& line, const Classification& classification) {
  return line + std::string(10, ' ') + std::to_string(classification.points) + std::string(6, ' ') +
         classification.club + std::string(4, ' ') + classification.zone;
}

// Every line equal to an earlier line becomes the placeholder.
void BlankOutDuplicates(PlainLineDocument& pane) {
  std::set<std::string> seen;
  for (int i = 0; i < pane.LineCount(); ++i) {
    if (!seen.insert(pane.Line(i)).second) pane.ReplaceLine(i, kPlaceholder);
  }
}

int CountLines(const PlainLineDocument& pane, std::size_t characters_after_blank) {
  int count = 0;
  for (int i = 0; i < pane.LineCount(); ++i) {
    const std::string line = pane.Line(i);
    bool counts = line.size() >= characters_after_blank;
    for (std::size_t at = 0; counts && at < characters_after_blank; ++at) {
      counts = static_cast<unsigned char>(line[at]) > ' ';
    }
    count += counts ? 1 : 0;
  }
  return count;
}

std::string SummaryLine(const std::string& callsign, std::int64_t points, std::int64_t zones,
                        std::int64_t clubs, std::int64_t score) {
  return callsign + "   " + std::to_string(points) + "  ball for QSO   " + std::to_string(zones) +
         "   zone  " + std::to_string(clubs) + "  club    " +
         "      Itog:  " + std::to_string(score);
}

class Run {
 public:
  explicit Run(const PlainRunInput& input)
      : input_(input), report_(input.report), zones_(input.zones), clubs_(input.clubs) {
    result_.fields = input.fields;
  }

  PlainRunResult Result() {
    try {
      Steps();
    } catch (const Stop& stop) {
      result_.error = stop.message;
    }
    result_.report = report_.Text();
    result_.zones = zones_.Text();
    result_.clubs = clubs_.Text();
    return std::move(result_);
  }

 private:
  // The answer at a prompt; nothing when it is cancelled.
  std::optional<std::string> Ask(std::size_t prompt) const {
    return prompt < input_.answers.size() ? input_.answers[prompt] : std::nullopt;
  }

  void Steps() {
    if (input_.file_bytes) report_ = PlainLineDocument(LoadedLiterally(*input_.file_bytes));
    report_ = PlainLineDocument(NormaliseLiterally(report_.Text()));
    result_.fields.assign(5, kEmptyField);
    const std::optional<std::int32_t> suggested = SuggestedColumnLiterally(report_.Text());
    result_.column_preset = suggested ? std::to_string(*suggested) : "";
    const std::optional<std::string> column_text = Ask(0);
    if (!column_text) return;
    const std::optional<std::string> callsign = Ask(1);
    if (!callsign) return;
    result_.fields[1] = *callsign;
    const std::optional<std::string> own_zone_text = Ask(2);
    if (!own_zone_text) return;
    const std::int32_t column = Converted(*column_text);
    const std::int32_t own_zone = Converted(*own_zone_text);
    ExtractColumn(column);
    RemoveEmptyLines();
    zones_ = PlainLineDocument(report_.Text());
    clubs_ = PlainLineDocument(report_.Text());
    const std::int64_t points = ScoreLines(own_zone);
    Save("C:\\Ball_OSO.cbr", report_);
    result_.fields[0] = std::to_string(points);
    BlankOutDuplicates(zones_);
    const std::int64_t zones = CountLines(zones_, 1);
    result_.fields[2] = std::to_string(zones);
    BlankOutDuplicates(clubs_);
    const std::int64_t clubs = CountLines(clubs_, 2);
    result_.fields[3] = std::to_string(clubs);
    const std::int64_t score = Product(Sum(zones, clubs), points);
    result_.fields[4] = std::to_string(score);
    report_.AppendLine(SummaryLine(*callsign, points, zones, clubs, score));
    Save("C:\\" + *callsign + "_itog.cbr  ", report_);
    Save("C:\\" + *callsign + "_zone.cbr  ", zones_);
    Save("C:\\" + *callsign + "_club.cbr  ", clubs_);
  }

  void ExtractColumn(std::int32_t column) {
    const int n = report_.LineCount();
    for (int i = 0; i < n; ++i)
      report_.ReplaceLine(i, PickedField(report_.Line(i), column).substr(0, 9));
  }

  void RemoveEmptyLines() {
    const int n = report_.LineCount();
    int d = 0;
    for (int repetition = 0; repetition < n; ++repetition) {
      if (report_.Line(d).empty()) {
        report_.DeleteLine(d);
      } else {
        ++d;
      }
    }
  }

  std::int64_t ScoreLines(std::int32_t own_zone) {
    std::int64_t total = 0;
    Classification classification;
    const int n = report_.LineCount();
    for (int i = 0; i < n; ++i) {
      zones_.ReplaceLine(i, kPending);
      clubs_.ReplaceLine(i, kPending);
      classification = Classify(report_.Line(i).substr(0, 9), own_zone, classification);
      zones_.ReplaceLine(i, classification.zone);
      clubs_.ReplaceLine(i, classification.club);
      total = Sum(total, classification.points);
      report_.ReplaceLine(i, Annotated(report_.Line(i), classification));
    }
    return total;
  }

  void Save(const std::string& name_as_built, const PlainLineDocument& pane) {
    const std::optional<std::string> name =
        PlainResultFileName(name_as_built, input_.unsafe_names_made_safe);
    if (!name) throw Stop{"Cannot create file " + name_as_built};
    result_.files[text::Cp1251ToUtf8(*name)] = pane.Text();
  }

  const PlainRunInput& input_;
  PlainLineDocument report_;
  PlainLineDocument zones_;
  PlainLineDocument clubs_;
  PlainRunResult result_;
};

}  // namespace

// A text put into a document is taken only up to its first byte 0.
PlainLineDocument::PlainLineDocument(std::string_view text) : pieces_(1) {
  text = text.substr(0, text.find('\0'));
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text.substr(at, 2) == "\r\n") {
      pieces_.emplace_back();
      ++at;
    } else {
      pieces_.back() += text[at];
    }
  }
}

std::string PlainLineDocument::Text() const {
  std::string text;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += pieces_[i];
  }
  return text;
}

// An empty last piece is no line.
int PlainLineDocument::LineCount() const {
  const int pieces = static_cast<int>(pieces_.size());
  return pieces_.back().empty() ? pieces - 1 : pieces;
}

std::string PlainLineDocument::Line(int i) const {
  return i >= 0 && i < LineCount() ? pieces_[static_cast<std::size_t>(i)] : "";
}

// The line breaks before and after the line stay where they are.
void PlainLineDocument::ReplaceLine(int i, std::string_view line) {
  if (i >= 0 && i < LineCount())
    pieces_[static_cast<std::size_t>(i)] = line.substr(0, line.find('\0'));
}

// The line goes with the line break after it; a last line without one leaves the line break
// before it, so the text then ends with a line break.
void PlainLineDocument::DeleteLine(int i) {
  if (i < 0 || i >= LineCount()) return;
  const auto at = static_cast<std::size_t>(i);
  if (at + 1 < pieces_.size()) {
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(at));
  } else {
    pieces_[at].clear();
  }
}

// A line break first, unless the text is empty or ends with one.
void PlainLineDocument::AppendLine(std::string_view line) {
  if (!pieces_.back().empty()) pieces_.emplace_back();
  pieces_.back() += line.substr(0, line.find('\0'));
}

PlainRunResult PlainScoringRun(const PlainRunInput& input) { return Run(input).Result(); }

std::optional<std::string> PlainResultFileName(std::string_view name_as_built,
                                               bool unsafe_names_made_safe) {
  std::string name(name_as_built.substr(name_as_built.starts_with("C:\\") ? 3 : 0));
  while (name.ends_with(' ')) name.pop_back();
  if (name.empty()) return std::nullopt;
  for (char& c : name) {
    if (static_cast<unsigned char>(c) >= 32 &&
        std::string_view("/\\:*?\"<>|").find(c) == std::string_view::npos) {
      continue;
    }
    if (!unsafe_names_made_safe) return std::nullopt;
    c = '-';
  }
  return name;
}

std::optional<std::int32_t> StrToIntLiterally(std::string_view text) {
  // All of `digits` as one unsigned number in `base`: from_chars takes no sign and no prefix
  // for an unsigned type, so anything but digits is refused.
  const auto read_all = [](std::string_view digits, int base) -> std::optional<std::uint64_t> {
    std::uint64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
  };
  while (text.starts_with(' ')) text.remove_prefix(1);
  for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (!text.starts_with(prefix)) continue;
    const auto pattern = read_all(text.substr(prefix.size()), 16);
    if (!pattern || *pattern > 0xFFFFFFFFu) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*pattern));
  }
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const auto magnitude = read_all(text, 10);
  if (!magnitude || *magnitude > (negative ? 2147483648u : 2147483647u)) return std::nullopt;
  const auto value = static_cast<std::int64_t>(*magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace test_support
