#pragma once
/// The running checksum of a connection's sent packet headers: every field XORed in byte by
/// byte, never reset, so a packet's checksum byte covers the headers of all packets sent so far.
#include <cstdint>

class CheckProtocolHelp {
public:
    void check(int16_t value) { sum_ ^= (value >> 8) & 0xFF, sum_ ^= value & 0xFF; }
    void check(int32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            sum_ ^= (value >> shift) & 0xFF;
    }
    void check(const uint8_t* bytes, int count) {
        if (bytes == nullptr) return;
        for (int i = 0; i < count; ++i)
            sum_ ^= bytes[i];
    }
    int getCheckSum() const { return sum_; }

private:
    int sum_ = 0;
};
