/*
 * Pins down how the robot's command line becomes settings: defaults, accepted spellings and
 * refusals. The address and deadline readers are also tried on their own, where a bad text gives
 * an empty optional, while the whole command line reports a mistake by throwing UsageError. The
 * printing functions are checked beside the readers, so that what is read is shown in its expected
 * form.
 */
#include "robot/robot_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_shell/command_line.h"

namespace robot {
namespace {

using Arguments = std::vector<std::string>;

// --data is the one option given here, so the other values seen are the defaults.
TEST(RobotArguments, DefaultsBesideTheDataFolder) {
  const RobotArguments given = ParseRobotArguments({"--data", "robot data"});
  EXPECT_EQ(given.data, std::filesystem::path("robot data"));
  EXPECT_EQ(given.listen, (ListenAddress{"127.0.0.1", 8080}));
  EXPECT_EQ(given.zone_column, 8);
  EXPECT_EQ(given.deadline, std::nullopt);
  EXPECT_EQ(given.title, std::nullopt);
  EXPECT_EQ(given.uploads_per_minute, 30);
  EXPECT_EQ(given.cross_check_minutes, 5);
}

TEST(RobotArguments, TakesEveryOption) {
  // The lower-case t and z in the deadline are accepted, the brackets around the IPv6 address are
  // dropped, and port 0 is allowed. --data may come last, and 1440 is the largest --minutes value,
  // as WrongCommandLines refuses 1441.
  const RobotArguments given = ParseRobotArguments(
      {"--listen", "[::1]:0", "--zone-column", "11", "--deadline", "2026-12-20t18:05z", "--title",
       "Кубок <Велимора>", "--uploads-per-minute", "100000", "--minutes", "1440", "--data", "d"});
  EXPECT_EQ(given.listen, (ListenAddress{"::1", 0}));
  EXPECT_EQ(given.zone_column, 11);
  // 2026-12-20 is day 20,807 since 1970-01-01.
  EXPECT_EQ(given.deadline->time_since_epoch().count(), 20807 * 1440 + 18 * 60 + 5);
  EXPECT_EQ(given.title, "Кубок <Велимора>");
  EXPECT_EQ(given.uploads_per_minute, 100000);
  EXPECT_EQ(given.cross_check_minutes, 1440);
}

TEST(RobotArguments, ListenAddresses) {
  // 65535 is the highest port and 65536 is refused. An IPv6 address needs brackets, because in
  // ::1:8080 the port can't be told from the address. Signs and trailing letters are refused,
  // though common number parsers would accept some of them.
  const struct {
    std::string text;
    std::optional<ListenAddress> address;
  } cases[] = {
      {"0.0.0.0:80", ListenAddress{"0.0.0.0", 80}},
      {"localhost:65535", ListenAddress{"localhost", 65535}},
      {"[2001:db8::1]:8080", ListenAddress{"2001:db8::1", 8080}},
      {"127.0.0.1:65536", std::nullopt},
      {"127.0.0.1:", std::nullopt},
      {":8080", std::nullopt},
      {"127.0.0.1", std::nullopt},
      {"127.0.0.1:+80", std::nullopt},
      {"127.0.0.1:-1", std::nullopt},
      {"127.0.0.1:80x", std::nullopt},
      {"::1:8080", std::nullopt},
      {"[]:8080", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadListenAddress(c.text), c.address);
  }
  // UrlOf puts back the brackets that reading removed, since a URL needs them around an IPv6 host.
  EXPECT_EQ(UrlOf({"::1", 80}), "http://[::1]:80/");
  EXPECT_EQ(UrlOf({"127.0.0.1", 8080}), "http://127.0.0.1:8080/");
}

TEST(RobotArguments, DeadlinesAreRealUtcMinutes) {
  // An empty `shown` means the text must be refused. 2024 is a leap year and 2023 is not, so
  // February 29 passes in one and fails in the other. Year 1 is the lowest accepted, and 24:00 is
  // not taken as the next midnight.
  const struct {
    std::string text;
    std::optional<std::string> shown;
  } cases[] = {
      {"2024-02-29T23:59Z", "2024-02-29 23:59 UTC"},
      {"0001-01-01T00:00Z", "0001-01-01 00:00 UTC"},
      {"2023-02-29T12:00Z", std::nullopt},
      {"2026-12-20T24:00Z", std::nullopt},
      {"2026-12-20T18:60Z", std::nullopt},
      {"0000-01-01T00:00Z", std::nullopt},
      {"2026-12-20T18:00", std::nullopt},
      {"2026-12-20 18:00Z", std::nullopt},
      {"2026-12-20T18:00+00", std::nullopt},
      {"2026-1-20T18:00Z", std::nullopt},
      {"2026-12-2xT18:00Z", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<UtcMinute> minute = ReadUtcMinute(c.text);
    // Ends the test on a mismatch, so the comparison below never dereferences an empty `shown`.
    ASSERT_EQ(minute.has_value(), c.shown.has_value());
    if (minute) {
      EXPECT_EQ(ShownUtcMinute(*minute), *c.shown);
    }
  }
}

TEST(RobotArguments, WrongCommandLines) {
  // The first two lack --data, which has no default. The others give a bad value, one just out of
  // range (0 uploads, 1441 minutes), an unknown option, a stray word, or an option twice.
  const Arguments wrong[] = {
      {},
      {"--listen", "127.0.0.1:1"},
      {"--data", "d", "--listen", "8080"},
      {"--data", "d", "--deadline", "tomorrow"},
      {"--data", "d", "--zone-column", "eight"},
      {"--data", "d", "--uploads-per-minute", "0"},
      {"--data", "d", "--minutes", "1441"},
      {"--data", "d", "--port", "80"},
      {"--data", "d", "logs"},
      {"--data", "d", "--data", "e"},
  };
  for (const Arguments& arguments : wrong) {
    EXPECT_THROW(ParseRobotArguments(arguments), program_shell::UsageError)
        << ::testing::PrintToString(arguments);
  }
}

}  // namespace
}  // namespace robot
