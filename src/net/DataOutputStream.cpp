/*
 * Splits values into big-endian bytes and passes them to the wrapped stream. Floats and longs go
 * out through writeInt, and texts through writeShort for their prefix. A refused text sets a flag
 * that stays set, so a caller can write a whole message and check failed() once at the end.
 */
#include "net/DataOutputStream.h"

#include "base/Log.h"

#include <cstring>

namespace {
// The most a u16 length prefix can hold.
constexpr size_t kMaxUtfBytes = 0xFFFF;
} // namespace

void DataOutputStream::writeShort(int v) {
    uint8_t b[2] = {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    out_->write(b, 0, 2);
}

void DataOutputStream::writeInt(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    uint8_t b[4] = {static_cast<uint8_t>(u >> 24), static_cast<uint8_t>(u >> 16),
                    static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u)};
    out_->write(b, 0, 4);
}

void DataOutputStream::writeFloat(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    writeInt(static_cast<int32_t>(bits));
}

void DataOutputStream::writeLong(int64_t v) {
    writeInt(static_cast<int32_t>(static_cast<uint64_t>(v) >> 32));
    writeInt(static_cast<int32_t>(v));
}

void DataOutputStream::writeUTF(std::string_view text) {
    // Checked before the prefix goes out, since 70,000 cut to 16 bits would announce 4,464 bytes.
    if (text.size() > kMaxUtfBytes) {
        pq::logWarn("streams", "text of ", text.size(), " bytes refused: over ", kMaxUtfBytes);
        refused_ = true;
        return;
    }
    writeShort(static_cast<int>(text.size()));
    out_->write(reinterpret_cast<const uint8_t*>(text.data()), 0, static_cast<int>(text.size()));
}

void DataOutputStream::close() {
    if (owns_ && out_ != nullptr) {
        out_->close();
        delete out_;
        // From here failed() reports only refused texts, as the stream's own state went with it.
        out_ = nullptr;
    }
}
