// Times the calculator window on a large report: a scoring run from the last prompt answered to
// the totals painted and to the last pane line shown, against the same run without a window in
// the same process; then typing into the report pane that holds the result, and taking that
// edit in before the next run.
// Usage: window_bench REPORT [COLUMN]   (see bench/window_bench.sh)
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "desktop/application.h"
#include "qsotally/calculator_window.h"
#include "qsotally/scoring_run.h"
#include "test_support/scripted_dialogue.h"

namespace {

// The best of these runs is reported, so one slowed by other work on the machine does not set the
// figure.
constexpr int kRuns = 3;
constexpr int kKeys = 200;

// Nanoseconds keep the fraction that elapsed() would drop: 250,000 ns give 0.25 ms, which matters
// for single keys.
double Milliseconds(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

// sendEvent handles each event before it returns and leaves its ownership here, so both can live
// on the stack and the caller can time the key.
void PressKey(QWidget& widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &press);
  QApplication::sendEvent(&widget, &release);
}

// Every run starts from a fresh state, and the clock starts once the script is set up, so only the
// scoring run is timed.
double HeadlessRun(const std::filesystem::path& report, const std::string& column,
                   const std::filesystem::path& results) {
  qsotally::CalculatorState state;
  test_support::ScriptedDialogue dialogue;
  dialogue.files_to_open = {report};
  dialogue.answers = {column, "QQ9XX", "12"};
  QElapsedTimer timer;
  timer.start();
  qsotally::RunScoring(state, dialogue, qsotally::ResultFolder(results));
  return Milliseconds(timer);
}

// The open dialog and the prompts are answered by a script; the clock runs from its last
// answer until the window has painted.
class ClockedScript : public test_support::ScriptedDialogue {
 public:
  bool InputQuery(std::string_view caption, std::string_view prompt, std::string& value) override {
    const bool confirmed = ScriptedDialogue::InputQuery(caption, prompt, value);
    // The clock starts when the base class has used up the answers: with three preset, at the
    // third prompt.
    if (answers.empty()) since_last_answer.start();
    return confirmed;
  }

  QElapsedTimer since_last_answer;
};

// The 1e9 ms are a start value for std::min, which the first run replaces.
struct WindowTimes {
  double whole_press = 1e9;  // from the click, the report's load included, to the totals painted
  double totals_painted = 1e9;
  double panes_complete = 1e9;
};

// A pane counts as filling while it is read-only, and one such pane is enough. The names must
// exist in the form, as the pointers are used unchecked.
bool PanesFilling(const qsotally::CalculatorWindow& form) {
  for (const char* name : {"Memo1", "Memo2", "Memo3"}) {
    if (form.findChild<QPlainTextEdit*>(name)->isReadOnly()) return true;
  }
  return false;
}

WindowTimes WindowRun(qsotally::CalculatorWindow& form, ClockedScript& script,
                      const std::filesystem::path& report, const std::string& column) {
  script.files_to_open = {report};
  script.answers = {column, "QQ9XX", "12"};
  // A reference, since the script starts this clock later, during the click.
  const QElapsedTimer& since_answer = script.since_last_answer;
  QElapsedTimer since_click;
  since_click.start();
  form.findChild<QPushButton*>("Button1")->click();
  // repaint() paints at once, where update() would only queue the painting and leave it out of the
  // times below.
  form.repaint();
  WindowTimes times;
  times.totals_painted = Milliseconds(since_answer);
  times.whole_press = Milliseconds(since_click);
  while (PanesFilling(form)) QApplication::processEvents();
  // The last lines may only have scheduled their painting; this brings it into the time.
  form.repaint();
  times.panes_complete = Milliseconds(since_answer);
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt chooses its platform when the application is constructed, so this comes first. A value
  // already set wins, which allows a run on a real display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  desktop::Application application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_bench REPORT [COLUMN]\n");
    return 2;
  }
  const std::filesystem::path report = std::filesystem::absolute(argv[1]);
  const std::string column = argc > 2 ? argv[2] : "3";
  const std::filesystem::path results =
      std::filesystem::temp_directory_path() / "window_bench_results";

  // The runs without a window come before the form exists, so it cannot slow them.
  double headless = 1e9;
  WindowTimes window;
  for (int run = 0; run < kRuns; ++run)
    headless = std::min(headless, HeadlessRun(report, column, results));

  // Declared before the form, so that it outlives it.
  ClockedScript script;
  qsotally::CalculatorWindow form{qsotally::ResultFolder(results), script};
  form.show();
  // Handles the events of showing the window now, so that the first run is not charged for them.
  QApplication::processEvents();
  for (int run = 0; run < kRuns; ++run) {
    const WindowTimes times = WindowRun(form, script, report, column);
    // Each figure takes its own minimum, so the three may come from different runs.
    window.whole_press = std::min(window.whole_press, times.whole_press);
    window.totals_painted = std::min(window.totals_painted, times.totals_painted);
    window.panes_complete = std::min(window.panes_complete, times.panes_complete);
  }
  const auto lines = static_cast<std::size_t>(form.state().report.LineCount());

  auto& pane = *form.findChild<QPlainTextEdit*>("Memo1");
  pane.setFocus();
  // The count includes the document's closing separator, so only the difference from a later count
  // is used.
  const int characters_before = pane.document()->characterCount();
  std::vector<double> keys;
  // Keys go in at both ends of the text, 200 at each, which gives 400 times.
  for (const QTextCursor::MoveOperation where : {QTextCursor::Start, QTextCursor::End}) {
    pane.moveCursor(where);
    for (int i = 0; i < kKeys; ++i) {
      QElapsedTimer key;
      key.start();
      PressKey(pane, Qt::Key_X, "x");
      pane.repaint();
      keys.push_back(Milliseconds(key));
    }
  }
  std::sort(keys.begin(), keys.end());
  const double all_keys = std::accumulate(keys.begin(), keys.end(), 0.0);
  // Needs the sorted order: of 400 times this is index 396, with three slower or equal ones after
  // it.
  const double percentile_99 = keys[keys.size() * 99 / 100];
  // Equals the 400 keys sent when each put in one character; a lower number shows that the pane
  // did not take them all.
  const int keys_taken = pane.document()->characterCount() - characters_before;
  QElapsedTimer take;
  take.start();
  // The typing above left the pane edited, so this call has a change to take in.
  form.TakeEdits();
  const double take_ms = Milliseconds(take);

  std::filesystem::remove_all(results);
  std::printf("report pane after the run: %zu lines\n", lines);
  std::printf("scoring run, last prompt answered to totals painted: %.1f ms (best of %d)\n",
              window.totals_painted, kRuns);
  std::printf("  ... to the last line of every pane shown:          %.1f ms (best of %d)\n",
              window.panes_complete, kRuns);
  std::printf("whole press, report loaded, answers preset:          %.1f ms (best of %d)\n",
              window.whole_press, kRuns);
  std::printf("the same run without a window:                      %.1f ms (best of %d)\n",
              headless, kRuns);
  // Both times include loading the report: 300 ms against 200 ms would print 1.50, the window
  // adding half.
  std::printf("whole press / run without a window:                  %.2f\n",
              window.whole_press / headless);
  std::printf(
      "a key typed into the pane, painted: %.2f ms average, %.2f ms at the 99th "
      "percentile, %.2f ms slowest (%d keys)\n",
      all_keys / double(keys.size()), percentile_99, keys.back(), keys_taken);
  std::printf("taking the edited pane in before the next run:     %.1f ms\n", take_ms);
  return 0;
}
