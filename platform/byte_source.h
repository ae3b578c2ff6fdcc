#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace platform {

// What a byte source throws when the file cannot be read on.
class ReadFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of an open file, read from its start.
class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // Fills the start of `buffer` with the next bytes and tells how many; 0 at the end of the
  // file. Throws ReadFailure.
  virtual std::size_t Read(std::span<char> buffer) = 0;
  // Whether reading can go back to an earlier byte: a pipe cannot.
  virtual bool CanSeek() const = 0;
  // The next Read starts at byte `offset` of the file. Throws ReadFailure.
  virtual void SeekTo(std::uint64_t offset) = 0;
};

}  // namespace platform
