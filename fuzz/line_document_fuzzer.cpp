// Drives a line document through arbitrary sequences of operations and compares it, after
// each one, with a plain string edited by the literal rules: lines are found by counting CR LF
// pairs from the start, and an empty last piece is no line.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/require.h"
#include "test_support/files.h"
#include "test_support/plain_rules.h"
#include "text/errors.h"
#include "text/line_document.h"

namespace {

using fuzz::Require;
using test_support::LiteralLines;
using test_support::NormaliseLiterally;
using test_support::UpToNul;

std::filesystem::path ScratchFile() {
  static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                            ("line_document_fuzzer." + std::to_string(::getpid()));
  return file;
}

void CompareWithModel(const text::LineDocument& doc, const LiteralLines& model) {
  Require(doc.Text() == model.text(), "text");
  Require(doc.TextLength() == model.text().size(), "text length");
  const std::vector<std::string> lines = model.Lines();
  const int count = static_cast<int>(lines.size());
  Require(doc.LineCount() == count, "line count");
  for (int i = 0; i < count; ++i) Require(doc.LineView(i) == lines[i], "line i");
  Require(doc.LineView(count).empty() && doc.LineView(-1).empty(), "line past the end");
}

// Up to three pieces as a pane hands them over: no CR, LF or byte 0 in them.
std::vector<std::string> ConsumePieces(FuzzedDataProvider& in) {
  std::vector<std::string> pieces(in.ConsumeIntegralInRange<std::size_t>(0, 3));
  for (std::string& piece : pieces) {
    piece = in.ConsumeRandomLengthString(32);
    std::erase_if(piece, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
  }
  return pieces;
}

void ApplyOne(FuzzedDataProvider& in, text::LineDocument& doc, LiteralLines& model) {
  switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0: {
      const std::string t = in.ConsumeRandomLengthString(64);
      doc.SetText(t);
      model = LiteralLines(UpToNul(t));
      break;
    }
    case 1: {
      const std::string t = in.ConsumeRandomLengthString(64);
      doc.SetNormalisedText(t);
      model = LiteralLines(NormaliseLiterally(UpToNul(t)));
      break;
    }
    case 2:
      doc.NormaliseLineBreaks();
      model = LiteralLines(NormaliseLiterally(model.text()));
      break;
    case 3: {
      const std::size_t pieces = model.Pieces().size();
      const std::size_t first = in.ConsumeIntegralInRange<std::size_t>(0, pieces - 1);
      const std::size_t count = in.ConsumeIntegralInRange<std::size_t>(0, pieces - first);
      std::vector<std::string> replacing = ConsumePieces(in);
      // The empty text is one empty piece: a text never runs out of them.
      if (count == pieces && replacing.empty()) replacing.emplace_back();
      doc.ReplacePieces(first, count, replacing);
      model.ReplacePieces(first, count, replacing);
      break;
    }
    case 4: {
      const std::string t = in.ConsumeRandomLengthString(32);
      doc.AppendLine(t);
      model.AppendLine(UpToNul(t));
      break;
    }
    case 5: {
      // Save writes the text byte for byte and never changes the document.
      doc.Save(ScratchFile());
      Require(test_support::ReadBytes(ScratchFile()) == model.text(), "save writes the text");
      break;
    }
    case 6: {
      const std::string bytes = in.ConsumeRandomLengthString(64);
      test_support::WriteBytes(ScratchFile(), bytes);
      // The bytes as they are, or in the encoding they tell.
      const bool named = in.ConsumeBool();
      doc.Load(ScratchFile(), named ? std::optional(text::Encoding::kCp1251) : std::nullopt);
      model = LiteralLines(named ? NormaliseLiterally(UpToNul(bytes))
                                 : test_support::LoadedLiterally(bytes));
      break;
    }
    case 7: {
      const std::filesystem::path missing = ScratchFile().string() + ".missing";
      try {
        doc.Load(missing);
        Require(false, "loading a missing file fails");
      } catch (const text::Error& error) {
        Require(error.what() == "Cannot open file " + missing.string(), "open error message");
      }
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string start = in.ConsumeRandomLengthString(128);
  text::LineDocument doc(start);
  LiteralLines model(UpToNul(start));
  CompareWithModel(doc, model);
  while (in.remaining_bytes() > 0) {
    const std::uint64_t revision = doc.Revision();
    const std::string before = model.text();
    ApplyOne(in, doc, model);
    CompareWithModel(doc, model);
    Require(doc.Revision() >= revision, "revision never goes back");
    Require(model.text() == before || doc.Revision() > revision, "a change moves the revision on");
  }
  return 0;
}
