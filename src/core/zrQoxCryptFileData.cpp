/*
 * Tells scrambled images from plain ones and gives both to the caller through the same buffer and
 * size. The constructors fill the bytes and run the header check once, which restores a matching
 * payload in place and sets two flags. The getters read only those flags and the bytes, so a
 * pointer they return points into the object and lasts no longer than it. Scrambling writes the
 * layout the check reads and shares its rearranging step.
 */
#include "core/zrQoxCryptFileData.h"

#include "base/Log.h"
#include "core/FileData.h"

#include <algorithm>

zrQoxCryptFileData::zrQoxCryptFileData(const std::string& path, const char* mode) {
    if (auto bytes = jovcommon::FileData::getFileData(path, mode)) bytes_ = std::move(*bytes);
    check(path);
}

zrQoxCryptFileData::zrQoxCryptFileData(std::string_view path, std::vector<uint8_t> bytes)
    : bytes_(std::move(bytes)) {
    check(path);
}

void zrQoxCryptFileData::check(std::string_view path) {
    // Files shorter than the header stay plain; past this line the fixed header offsets, up to
    // byte 67, can be read without further checks.
    if (bytes_.size() < kHeaderBytes) return;
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes_.begin())) return;
    std::string name;
    for (size_t i = 0; i < kNameBytes && bytes_[kNameOffset + i] != 0; ++i)
        name += static_cast<char>(~bytes_[kNameOffset + i]);
    if (path.find(name) == std::string_view::npos) return;
    uint32_t length = 0;
    for (size_t i = 0; i < 4; ++i)
        length = (length << 8) | bytes_[kLengthOffset + i];
    size_t payload = bytes_.size() - kHeaderBytes;
    // The length may be smaller than the payload: with 100 payload bytes and a length of 90, the
    // first 90 are rearranged, the last 10 stay put, and getSize() still gives 100.
    if (length > payload) {
        pq::logWarn("images", "scrambled image ", path, " claims ", length, " bytes, holds ",
                    payload);
        failed_ = true;
        return;
    }
    crypt_ = true;
    rearrange(std::span(bytes_).subspan(kHeaderBytes), length,
              pq::buildSettings().imagePayloadOrder);
}

const uint8_t* zrQoxCryptFileData::getBuffer() const {
    if (failed_ || bytes_.empty()) return nullptr;
    return crypt_ ? bytes_.data() + kHeaderBytes : bytes_.data();
}

size_t zrQoxCryptFileData::getSize() const {
    if (failed_ || bytes_.empty()) return 0;
    return crypt_ ? bytes_.size() - kHeaderBytes : bytes_.size();
}

void zrQoxCryptFileData::rearrange(std::span<uint8_t> payload, uint32_t length,
                                   pq::ImagePayloadOrder order) {
    size_t count = std::min<size_t>(length, payload.size());
    if (order == pq::ImagePayloadOrder::Reversed)
        std::reverse(payload.begin(), payload.begin() + static_cast<long>(count));
}

std::vector<uint8_t> zrQoxCryptFileData::scramble(std::span<const uint8_t> image,
                                                  std::string_view name,
                                                  pq::ImagePayloadOrder order) {
    std::vector<uint8_t> out(kHeaderBytes, 0);
    std::copy(kMagic.begin(), kMagic.end(), out.begin());
    for (size_t i = 0; i < kNameBytes && i < name.size(); ++i)
        out[kNameOffset + i] = static_cast<uint8_t>(~static_cast<uint8_t>(name[i]));
    auto length = static_cast<uint32_t>(image.size());
    for (size_t i = 0; i < 4; ++i)
        out[kLengthOffset + i] = static_cast<uint8_t>(length >> (24 - 8 * i));
    out.insert(out.end(), image.begin(), image.end());
    rearrange(std::span(out).subspan(kHeaderBytes), length, order);
    return out;
}
