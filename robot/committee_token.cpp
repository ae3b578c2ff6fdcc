#include "robot/committee_token.h"

#include <memory>
#include <optional>
#include <random>

#include "messages/message.h"
#include "platform/file_system.h"
#include "platform/path_text.h"
#include "text/errors.h"

namespace robot {
namespace {

std::string NewRandomToken() {
  std::random_device random;
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string token;
  while (token.size() < 64) {
    const unsigned draw = random();
    for (int shift = 0; shift < 32 && token.size() < 64; shift += 4) {
      token += kDigits[(draw >> shift) & 0xF];
    }
  }
  return token;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

CommitteeToken CommitteeToken::ReadOrCreate(const std::filesystem::path& file) {
  platform::FileSystem& file_system = platform::NativeFileSystem();
  const std::string shown_name = platform::PathToUtf8(file);
  if (std::unique_ptr<platform::NewFile> created =
          file_system.CreateNew(file, platform::Readers::kOwnerOnly)) {
    std::string token = NewRandomToken();
    if (!created->Write(token + "\n") || !created->Flush() || !created->Close()) {
      // Never used: the next start makes a whole one instead of refusing a broken one.
      created.reset();
      file_system.Remove(file);
      throw text::WriteError();
    }
    return CommitteeToken(std::move(token));
  }
  const std::optional<std::string> bytes = platform::ReadWholeFile(file_system, file);
  if (!bytes) throw text::OpenError(shown_name);
  const std::string_view token = Trimmed(*bytes);
  if (token.empty()) {
    throw text::Error(messages::Message::Of<messages::Id::kCommitteeTokenEmpty>(shown_name));
  }
  return CommitteeToken(std::string(token));
}

bool CommitteeToken::Matches(std::string_view presented) const {
  // Every byte presented is compared, with no exit on the first that differs; a length that
  // differs fails the match without ending the loop early either.
  unsigned difference = presented.size() == token_.size() ? 0 : 1;
  for (std::size_t i = 0; i < presented.size(); ++i) {
    difference |= static_cast<unsigned char>(presented[i]) ^
                  static_cast<unsigned char>(token_[i % token_.size()]);
  }
  return difference == 0;
}

}  // namespace robot
