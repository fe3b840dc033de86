/*
 * Builds block reads and skipping on the single-byte read() that a concrete source supplies.
 */
#include "net/InputStream.h"

namespace {
constexpr int kScratchSize = 2048;
}

int InputStream::read(uint8_t* buffer, int offset, int count) {
    if (buffer == nullptr || offset < 0 || count <= 0) return 0;
    int done = 0;
    while (done < count) {
        int b = read();
        if (b < 0) break;
        buffer[offset + done++] = static_cast<uint8_t>(b);
    }
    return done == 0 ? -1 : done;
}

int64_t InputStream::skip(int64_t n) {
    if (n <= 0) return 0;
    if (!scratch_) scratch_ = std::make_unique<uint8_t[]>(kScratchSize);
    int64_t left = n;
    while (left > 0) {
        int piece = static_cast<int>(left < kScratchSize ? left : kScratchSize);
        // A skip of 5000 asks for 2048, 2048 and 904 bytes; a source that ends early makes the
        // answer smaller.
        int got = read(scratch_.get(), 0, piece);
        if (got <= 0) break;
        left -= got;
    }
    return n - left;
}
