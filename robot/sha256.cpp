/*
 * Computes SHA-256 in one call over bytes already in memory. Sha256Hex starts from a fresh copy of
 * the initial state, feeds the whole 64-byte blocks to Compress straight from the input, and
 * leaves the remainder and padding to CompressLast. The eight-word state carries the result from
 * block to block, so blocks must go in order. Nothing is shared between calls.
 */
#include "robot/sha256.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace robot {
namespace {

using State = std::array<std::uint32_t, 8>;

constexpr State kInitialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Reads exactly 64 bytes at `block` and folds them into `state` in place.
void Compress(State& state, const unsigned char* block) {
  std::array<std::uint32_t, 64> schedule{};
  for (std::size_t i = 0; i < 16; ++i) {
    // Big-endian: bytes 61 62 63 80 give 0x61626380. Widening first keeps a byte of 0x80 or more
    // from being shifted into the sign bit of an int.
    schedule[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
                  std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
  }
  for (std::size_t i = 16; i < 64; ++i) {
    const std::uint32_t w15 = schedule[i - 15];
    const std::uint32_t w2 = schedule[i - 2];
    const std::uint32_t sigma0 = std::rotr(w15, 7) ^ std::rotr(w15, 18) ^ (w15 >> 3);
    const std::uint32_t sigma1 = std::rotr(w2, 17) ^ std::rotr(w2, 19) ^ (w2 >> 10);
    schedule[i] = schedule[i - 16] + sigma0 + schedule[i - 7] + sigma1;
  }
  // A copy, not a reference: `state` must keep its old words for the addition at the end.
  auto [a, b, c, d, e, f, g, h] = state;
  for (std::size_t i = 0; i < 64; ++i) {
    const std::uint32_t sum1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
    const std::uint32_t choice = (e & f) ^ (~e & g);
    // Unsigned sums wrap modulo 2^32, as the algorithm requires.
    const std::uint32_t t1 = h + sum1 + choice + kRoundConstants[i] + schedule[i];
    const std::uint32_t sum0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
    const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
    const std::uint32_t t2 = sum0 + majority;
    // The order matters: each word is read before it is overwritten, so `e` takes the old `d`, and
    // `a` comes last.
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  const State worked = {a, b, c, d, e, f, g, h};
  for (std::size_t i = 0; i < state.size(); ++i) state[i] += worked[i];
}

// The last one or two blocks: the bytes after the whole blocks, 0x80, zeros, and the
// message's length in bits, big-endian, in the last eight bytes.
void CompressLast(State& state, const char* rest, std::uint64_t total_bytes) {
  const std::size_t count = total_bytes % 64;
  std::array<unsigned char, 128> tail{};
  std::copy_n(rest, count, tail.begin());
  tail[count] = 0x80;
  // The 0x80 byte and the length need 9 bytes: 55 left over fill one block exactly, 56 need a
  // second.
  const std::size_t length = count < 56 ? 64 : 128;
  const std::uint64_t bits = total_bytes * 8;
  for (std::size_t i = 0; i < 8; ++i) {
    // The lowest byte goes last: a 3-byte message has 24 bits, so tail[63] is 0x18 and the seven
    // bytes before it are 0.
    tail[length - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
  }
  for (std::size_t offset = 0; offset < length; offset += 64) Compress(state, &tail[offset]);
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
  State state = kInitialState;
  // Rounds down to a multiple of 64: 130 bytes give 128, leaving 2 for CompressLast.
  const std::size_t whole_blocks = bytes.size() / 64 * 64;
  for (std::size_t offset = 0; offset < whole_blocks; offset += 64) {
    Compress(state, reinterpret_cast<const unsigned char*>(bytes.data() + offset));
  }
  CompressLast(state, bytes.data() + whole_blocks, bytes.size());

  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  hex.reserve(64);
  for (const std::uint32_t word : state) {
    // High digit first, with leading zeros kept, so eight words give 64 digits.
    for (int shift = 28; shift >= 0; shift -= 4) hex += kDigits[(word >> shift) & 0xF];
  }
  return hex;
}

}  // namespace robot
