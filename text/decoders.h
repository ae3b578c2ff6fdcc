#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "text/encoding.h"

namespace text {

// Turns a file's bytes, chunk by chunk, into Windows-1251 text; a chunk may end inside a
// character. U+0000 becomes the byte 0, which ends the text for whoever reads it.
class Decoder {
 public:
  virtual ~Decoder() = default;

  // The text of `bytes`, written into `scratch` (emptied first) unless the bytes are the text
  // already.
  virtual std::string_view Decode(std::string_view bytes, std::string& scratch) = 0;
  // The text of what the last chunk left open.
  virtual std::string Finish() = 0;
};

// A decoder for a file in `encoding`, without a byte order mark (the caller drops it).
// Each character Windows-1251 cannot hold becomes '?', as on the screen: in UTF-8 also each
// maximal invalid subsequence, in UTF-16 a surrogate pair, an unpaired surrogate and an odd
// final byte.
std::unique_ptr<Decoder> MakeDecoder(Encoding encoding);

}  // namespace text
