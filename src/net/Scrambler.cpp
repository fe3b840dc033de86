/*
 * XORs bytes with a repeating key and one random byte, and keeps the process-wide key under a
 * lock. scramble() and unscramble() use the key passed to them, not the stored one. Both
 * directions need the same key: a wrong one gives wrong bytes without an error.
 */
#include "net/Scrambler.h"

#include "base/Random.h"

#include <mutex>

namespace pq {
namespace {
std::mutex keyLock;
std::string& key() {
    static std::string k(kDefaultScramblerKey);
    return k;
}
} // namespace

std::string scramblerKey() {
    std::lock_guard<std::mutex> guard(keyLock);
    return key();
}

bool setScramblerKey(std::string_view k) {
    if (k.size() != kScramblerKeyLength) return false;
    for (char c : k)
        if (c < 'a' || c > 'z') return false;
    std::lock_guard<std::mutex> guard(keyLock);
    key() = std::string(k);
    return true;
}

std::vector<uint8_t> scramble(std::span<const uint8_t> plain, std::string_view k) {
    const size_t n = plain.size();
    if (n == 0) return {0, static_cast<uint8_t>(random().lrand48() & 0xFF)};
    // p is below n and at most 255, so it fits the last byte. With n = 3 and p = 1 the output is
    // v0, r, v1, v2, 1.
    const size_t p = static_cast<size_t>(random().lrand48() % static_cast<int64_t>(n)) & 0xFF;
    const uint8_t r = static_cast<uint8_t>(random().lrand48() & 0xFF);
    std::vector<uint8_t> out(n + 2);
    for (size_t i = 0; i < n; ++i) {
        uint8_t keyByte = k.empty() ? 0 : static_cast<uint8_t>(k[i % k.size()]);
        uint8_t v = plain[i] ^ r ^ keyByte;
        out[i < p ? i : i + 1] = v;
    }
    out[p] = r;
    out[n + 1] = static_cast<uint8_t>(p);
    return out;
}

std::vector<uint8_t> unscramble(std::span<const uint8_t> in, std::string_view k) {
    if (in.size() < 2) return {};
    const size_t n = in.size() - 2;
    const size_t p = in[in.size() - 1];
    // p == n is accepted: the random byte then sits right after the data.
    if (p > n) return {};
    const uint8_t r = in[p];
    std::vector<uint8_t> out(n);
    for (size_t i = 0; i < n; ++i) {
        uint8_t keyByte = k.empty() ? 0 : static_cast<uint8_t>(k[i % k.size()]);
        out[i] = in[i < p ? i : i + 1] ^ r ^ keyByte;
    }
    return out;
}

} // namespace pq
