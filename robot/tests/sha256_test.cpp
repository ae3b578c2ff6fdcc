/*
 * Compares the hex digest of fixed messages with digests known beforehand. The message lengths are
 * chosen around the 64-byte block, where padding mistakes show. A message is padded with at least
 * 9 bytes, one marker and an 8-byte length: 55 bytes fill one block exactly, while 56 need a
 * second. In the same way 119 bytes fill two blocks and 120 need a third.
 */
#include "robot/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace robot {
namespace {

using namespace std::string_literals;

struct Vector {
  const char* name;
  // A std::string carries its length, so the message that starts with a zero byte is hashed whole;
  // a plain C string would end there.
  std::string bytes;
  const char* digest;
};

// The FIPS 180 examples, then messages whose padding just fits in their last block, just does
// not, or fills a block of its own (digests from coreutils' sha256sum), and bytes above 0x7F.
const Vector kVectors[] = {
    {"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"448 bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"a million a", std::string(1'000'000, 'a'),
     "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    {"55 bytes", std::string(55, 'x'),
     "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
    {"56 bytes", std::string(56, 'x'),
     "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
    {"63 bytes", std::string(63, 'x'),
     "75220b47218278e656f2013bb8f0c455a25eaf01e86c64924e9d48d89776d6f2"},
    {"64 bytes", std::string(64, 'x'),
     "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
    {"65 bytes", std::string(65, 'x'),
     "9537c5fdf120482f7d58d25e9ed583f52c02b4e304ea814db1633ad565aed7e9"},
    {"119 bytes", std::string(119, 'x'),
     "000b48d4edf0fa7bee3c6236ecd2785baa5db4eeb8bb54341b029e0d9fa5fb0c"},
    {"120 bytes", std::string(120, 'x'),
     "13f05a0b594787f5ecd315edc96141bd3243203d1b7d4f0836f37308b276ba98"},
    {"high bytes", "\x00\xFF\x80"s,
     "f742b965f156c10374bc23aea96e3a8aff8facd6fc079defeaa30219ad86f211"},
};

TEST(Sha256, GivesTheKnownDigestsInLowerCaseHex) {
  for (const Vector& vector : kVectors) {
    // Names the failing message in the output, which would otherwise show two digests and no hint
    // of the length involved.
    SCOPED_TRACE(vector.name);
    EXPECT_EQ(Sha256Hex(vector.bytes), vector.digest);
  }
}

}  // namespace
}  // namespace robot
