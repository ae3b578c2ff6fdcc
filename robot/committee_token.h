#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace robot {

// The secret that opens the committee's page, kept in a file of the data folder so that it
// stays the same across starts and the committee can read it there.
class CommitteeToken {
 public:
  // Reads the token from `file`, blanks and line breaks around it ignored. At the first start,
  // when there is no such file, creates it, readable by its owner alone, holding 64 lower-case
  // hex digits from std::random_device (the system's non-deterministic source) and a line
  // break. Throws text::Error: "Cannot open file" when the file can be neither made nor read,
  // "Stream write error" when a new one cannot be written, and a message of its own when it
  // holds no token; such a file is never replaced, lest the token the committee uses change
  // without its knowing.
  static CommitteeToken ReadOrCreate(const std::filesystem::path& file);

  // Whether `presented` is the token. Takes as long whichever byte differs, so that the time
  // of an answer never tells how much of a guess was right.
  bool Matches(std::string_view presented) const;

 private:
  explicit CommitteeToken(std::string token) : token_(std::move(token)) {}
  std::string token_;
};

}  // namespace robot
