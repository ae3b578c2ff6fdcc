#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// Turns every lone CR and every lone LF into CR LF, chunk by chunk, so a file can be
// normalised while it is read. A CR at the end of one chunk waits for the next to see
// whether an LF follows.
class LineBreakNormaliser {
 public:
  explicit LineBreakNormaliser(std::size_t reserve = 0);
  void Feed(std::string_view chunk);
  // The normalised text; a CR left waiting at the very end becomes CR LF.
  std::string Finish() &&;
  // The length of what Finish would give for the chunks fed so far.
  std::size_t size() const { return out_.size() + (pending_cr_ ? 2 : 0); }

  // Where the text stands, to go back to when what is fed after it has to be taken back.
  struct Position {
    std::size_t normalised = 0;
    bool pending_cr = false;
  };
  Position Here() const { return {out_.size(), pending_cr_}; }
  void GoBackTo(Position position) {
    out_.resize(position.normalised);
    pending_cr_ = position.pending_cr;
  }

 private:
  std::string out_;
  bool pending_cr_ = false;
};

std::string NormaliseLineBreaks(std::string_view text);

// The text up to its first byte 0.
std::string_view UpToFirstNul(std::string_view text);

}  // namespace text
