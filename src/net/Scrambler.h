#pragma once
/// The client scrambler: a keyed XOR with one random byte stored at a random position and the
/// position in the last byte. It hides bytes from a casual look and nothing more; it is not
/// encryption. The key (10 lower-case letters) is a setting shared with the server.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pq {

inline constexpr size_t kScramblerKeyLength = 10;
inline constexpr std::string_view kDefaultScramblerKey = "lanternfig";

/// The key in use; the default until the settings install another.
std::string scramblerKey();
/// Installs a key; refuses (false) one that is not 10 lower-case letters.
bool setScramblerKey(std::string_view key);

/// n bytes in, n + 2 out; draws position and byte from `pq::random()`. An empty input gives a
/// zero byte and a random position byte.
std::vector<uint8_t> scramble(std::span<const uint8_t> plain, std::string_view key);
/// The inverse; empty when the input is shorter than 2 bytes or its position byte points
/// outside it.
std::vector<uint8_t> unscramble(std::span<const uint8_t> scrambled, std::string_view key);

} // namespace pq
