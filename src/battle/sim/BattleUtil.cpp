/*
 * Turns the battle's terrain resources into cells, crater masks and pictures. Cell files take one
 * path: read_buffer() fetches the bytes, unpack() descrambles and inflates them, and cellsOf()
 * checks the header before a parser copies the cells out. Pictures go through zrQoxCryptFileData
 * and the image decoder instead. Failures travel back as an empty optional, which getCircleImg()
 * turns into its rule for the two outputs. The functions keep no state between calls.
 */
#include "battle/sim/BattleUtil.h"

#include "base/Log.h"
#include "core/zrQoxCryptFileData.h"
#include "engine/FileSource.h"
#include "engine/Image.h"
#include "net/Scrambler.h"
#include "spritekit/WImage.h"

#include <cstring>

namespace {

constexpr const char* kArea = "terrain";

// Assembled byte by byte, so the result depends on neither the host's byte order nor the alignment
// of `at`; the caller must have four readable bytes there.
uint32_t littleEndian(const uint8_t* at) {
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

/// Checks magic, sizes and cell count of an inflated file; the cells follow the sizes.
bool cellsOf(const std::vector<uint8_t>& inflated, std::string_view magic, int& w, int& h,
             size_t& offset) {
    // The header is the magic plus two 4-byte sizes: 16 bytes for the 8-letter pixel magic, 17 for
    // the 9-letter crater magic. The length test comes first, so neither the comparison nor the
    // size reads can run past the buffer.
    offset = magic.size() + 8;
    if (inflated.size() < offset || std::memcmp(inflated.data(), magic.data(), magic.size()) != 0)
        return false;
    uint32_t width = littleEndian(inflated.data() + magic.size());
    uint32_t height = littleEndian(inflated.data() + magic.size() + 4);
    // The side limit keeps the casts to int in range, and the product is taken in 64 bits so that
    // it cannot wrap. A 100 x 50 pixel file needs at least 16 + 5000 bytes; surplus bytes are
    // accepted.
    if (width == 0 || height == 0 || width > 16384 || height > 16384 ||
        uint64_t(width) * height > inflated.size() - offset)
        return false;
    w = int(width), h = int(height);
    return true;
}

} // namespace

std::optional<std::vector<uint8_t>> BattleUtil::read_buffer(std::string_view path) {
    eng::FileSource& files = eng::files();
    std::string resolved = files.resolve(path);
    std::optional<std::vector<uint8_t>> bytes = files.read(resolved);
    if (!bytes || bytes->empty()) return std::nullopt;
    return bytes;
}

std::optional<std::vector<uint8_t>> BattleUtil::unpack(std::span<const uint8_t> file,
                                                       size_t sizeHint) {
    if (file.size() < 2) return std::nullopt;
    std::vector<uint8_t> plain = pq::unscramble(file, pq::scramblerKey());
    if (plain.empty()) return std::nullopt;
    std::optional<std::vector<uint8_t>> inflated = eng::inflate(plain, sizeHint, kMaxInflated);
    if (!inflated || inflated->empty()) return std::nullopt;
    return inflated;
}

std::optional<WMemoryPixelByte> BattleUtil::parsePixelFile(std::span<const uint8_t> file,
                                                           std::string_view path) {
    std::optional<std::vector<uint8_t>> inflated = unpack(file, kPixelSizeHint);
    if (!inflated) {
        // unpack() reports every failure the same way, so there is no length to log but 0.
        pq::logWarn(kArea, "bad file length : 0 file : ", path);
        return std::nullopt;
    }
    int w = 0, h = 0;
    size_t offset = 0;
    if (!cellsOf(*inflated, kPixelMagic, w, h, offset)) {
        pq::logWarn(kArea, "bad file length : ", inflated->size(), " file : ", path);
        return std::nullopt;
    }
    pq::logInfo(kArea, "good file length : ", inflated->size(), " file : ", path);
    // cellsOf() has proved that these w x h bytes exist; whatever follows them is left out.
    auto first = inflated->begin() + long(offset);
    WMemoryPixelByte cells;
    cells.init(std::vector<uint8_t>(first, first + long(size_t(w) * size_t(h))), w, h);
    return cells;
}

std::optional<WMemoryPixelByte> BattleUtil::read(std::string_view path) {
    std::optional<std::vector<uint8_t>> bytes = read_buffer(path);
    if (!bytes) return std::nullopt;
    return parsePixelFile(*bytes, path);
}

std::optional<CraterMask> BattleUtil::parseCraterFile(std::span<const uint8_t> file) {
    std::optional<std::vector<uint8_t>> inflated = unpack(file, 0);
    if (!inflated) return std::nullopt;
    int w = 0, h = 0;
    size_t offset = 0;
    if (!cellsOf(*inflated, kCraterMagic, w, h, offset)) return std::nullopt;
    CraterMask mask;
    mask.width = w, mask.height = h, mask.bytesPerCell = 1;
    auto first = inflated->begin() + long(offset);
    mask.bytes.assign(first, first + long(size_t(w) * size_t(h)));
    return mask;
}

std::string BattleUtil::craterPath(std::string_view burnPicturePath) {
    // "x/burn.png" gives "x/burn.cle". A dot before the last slash belongs to a folder, so
    // "a.b/burn" gets the ending appended: "a.b/burn.cle".
    size_t dot = burnPicturePath.rfind('.');
    size_t slash = burnPicturePath.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::string(burnPicturePath) + ".cle";
    return std::string(burnPicturePath.substr(0, dot)) + ".cle";
}

std::optional<WImage> BattleUtil::loadPicture(std::string_view path) {
    std::optional<std::vector<uint8_t>> bytes = read_buffer(path);
    if (!bytes) return std::nullopt;
    zrQoxCryptFileData file(path, std::move(*bytes));
    if (!file.getBuffer()) return std::nullopt;
    if (!file.isCrypt()) {
        pq::logWarn(kArea, "pixel picture is not scrambled: ", path);
        return std::nullopt;
    }
    std::optional<eng::Image> image =
        eng::Image::decode(std::span<const uint8_t>(file.getBuffer(), file.getSize()));
    if (!image) return std::nullopt;
    WImage picture;
    if (!picture.initWithImage(*image)) return std::nullopt;
    return picture;
}

void BattleUtil::getCircleImg(std::string_view burnPicturePath, std::unique_ptr<WImage>& outBurn,
                              std::unique_ptr<CraterMask>& outMask) {
    const std::string path = craterPath(burnPicturePath);
    std::optional<std::vector<uint8_t>> bytes = read_buffer(path);
    if (!bytes) return;
    std::optional<CraterMask> mask = parseCraterFile(*bytes);
    if (!mask) {
        pq::logWarn(kArea, "crater file refused: ", path);
        return;
    }
    std::optional<WImage> burn = loadPicture(burnPicturePath);
    if (!burn) {
        pq::logWarn(kArea, "burn picture does not load: ", burnPicturePath);
        outBurn.reset();
        outMask.reset();
        return;
    }
    // Scaling the picture gives both one grid and leaves the mask bytes as the file gave them.
    if (burn->width() != mask->width || burn->height() != mask->height)
        burn->scaleTo(mask->width, mask->height);
    // Assigned last and together, so the caller never holds a new picture beside an old mask.
    outBurn = std::make_unique<WImage>(std::move(*burn));
    outMask = std::make_unique<CraterMask>(std::move(*mask));
}
