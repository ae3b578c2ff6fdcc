// Reports read from a pipe, which cannot seek back to where the reading was decided. Named
// pipes are made with mkfifo, so these run on POSIX systems.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/path_text.h"
#include "test_support/files.h"
#include "test_support/utf16.h"
#include "text/errors.h"
#include "text/text_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test_support::Utf16Bytes;

const std::string kPrivet = "\xCF\xF0\xE8\xE2\xE5\xF2";  // Привет

// A report that is a named pipe, which `write` fills from another thread until it returns or
// the reader goes away.
class Pipe {
 public:
  explicit Pipe(const std::function<void(std::ofstream&)>& write) {
    if (::mkfifo(path().c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
    writer_ = std::jthread([this, write] {
      std::ofstream pipe(path(), std::ios::binary);
      write(pipe);
    });
  }
  fs::path path() const { return folder_ / "report.txt"; }

  std::string Read(std::size_t capacity = std::size_t{64} << 20) const {
    return text::ReadNormalisedText(path(), PathToUtf8(path()), capacity, std::nullopt);
  }

 private:
  test_support::ScratchFolder folder_;
  std::jthread writer_;
};

// A writer that never ends: the load must stop as soon as the text is sure to pass the
// capacity, whether or not it has yet decided how to read it.
TEST(LoadEncoding, AnEndlessFileStopsAtTheCapacity) {
  std::signal(SIGPIPE, SIG_IGN);
  const struct {
    const char* name;
    std::string start;
    std::string repeated;
  } cases[] = {
      {"valid UTF-8 without a mark", "", "жё"},
      {"UTF-16 with a mark", "\xFF\xFE", Utf16Bytes(u"жё", true)},
      {"Windows-1251", "", "\xE6\xB8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Pipe pipe([&](std::ofstream& out) {
      out << c.start;
      while (out << c.repeated) {
      }
    });
    try {
      pipe.Read(4096);
      ADD_FAILURE() << "an endless text loaded";
    } catch (const text::Error& error) {
      EXPECT_STREQ(error.what(), "Text exceeds memo capacity");
    }
  }
}

// What was read to decide the reading is read again from memory.
TEST(LoadEncoding, APipeReadsAsAFileDoes) {
  const std::string ascii(70'000, 'a');
  const struct {
    const char* name;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"UTF-8", ascii + "Привет\n" + ascii + "ё", ascii + kPrivet + "\r\n" + ascii + "\xB8"},
      {"Windows-1251 that begins like UTF-8", "\xD0\xB8" + ascii + kPrivet,
       "\xD0\xB8" + ascii + kPrivet},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Pipe pipe([&](std::ofstream& out) { out << c.bytes; });
    EXPECT_EQ(pipe.Read(), c.text);
  }
}

}  // namespace
}  // namespace platform
