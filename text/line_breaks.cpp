/*
 * Rewrites line breaks in a single pass, copying the stretches between them unchanged. The one
 * state carried between chunks is a CR that ended a chunk: its CR LF is written by the next
 * non-empty chunk or by Finish, so "a\r" followed by "\nb" gives one break, not two.
 */
#include "text/line_breaks.h"

#include <algorithm>

#include "platform/large_buffer.h"

namespace text {
namespace {

// A plain scan: find_first_of searches its two-character set once for every byte.
std::size_t FindCrOrLf(std::string_view text, std::size_t from) {
  const auto found = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                  [](char c) { return c == '\r' || c == '\n'; });
  return found == text.end() ? std::string_view::npos
                             : static_cast<std::size_t>(found - text.begin());
}

}  // namespace

LineBreakNormaliser::LineBreakNormaliser(std::size_t reserve) {
  platform::ReserveLarge(out_, reserve);
}

void LineBreakNormaliser::Feed(std::string_view chunk) {
  std::size_t at = 0;
  // An empty chunk tells nothing about the next byte, so the CR goes on waiting.
  if (pending_cr_ && !chunk.empty()) {
    out_ += "\r\n";
    pending_cr_ = false;
    if (chunk.front() == '\n') at = 1;
  }
  while (at < chunk.size()) {
    const std::size_t brk = FindCrOrLf(chunk, at);
    out_.append(chunk.substr(at, brk == std::string_view::npos ? brk : brk - at));
    if (brk == std::string_view::npos) return;
    if (chunk[brk] == '\r' && brk + 1 == chunk.size()) {
      pending_cr_ = true;  // the next chunk may start with its LF
      return;
    }
    out_ += "\r\n";
    // Reading brk + 1 stays inside the chunk, since a CR in last place has returned above.
    at = brk + (chunk[brk] == '\r' && chunk[brk + 1] == '\n' ? 2 : 1);
  }
}

std::string LineBreakNormaliser::Finish() && {
  if (pending_cr_) out_ += "\r\n";
  pending_cr_ = false;
  return std::move(out_);
}

std::string NormaliseLineBreaks(std::string_view text) {
  LineBreakNormaliser normaliser(text.size());
  normaliser.Feed(text);
  return std::move(normaliser).Finish();
}

std::string_view UpToFirstNul(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace text
