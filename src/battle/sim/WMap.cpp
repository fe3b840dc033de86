/*
 * Turns a scrambled map file into a WMap. A name passes through GetMapFromResource, readMap, parse
 * and parseText, which in turn build the path, load the bytes, check the leading magic and
 * unscramble the rest, and read the XML. The small readers at the top return false at the first
 * bad attribute, and that refuses the whole map, so callers get a complete map or none.
 * initMapWithData is a second way in, filling a map from fixed-size records without any XML.
 */
#include "battle/sim/WMap.h"

#include "base/Log.h"
#include "battle/sim/BattleUtil.h"
#include "core/CheckedXml.h"
#include "core/ResourceName.h"
#include "net/Scrambler.h"

#include <tinyxml.h>

#include <cctype>
#include <cstring>

namespace {

constexpr const char* kArea = "map";

/// A decimal integer from its leading digits (an optional sign first; what follows them is
/// ignored); false for a missing attribute, no digits or a magnitude beyond the limit.
bool number(const TiXmlElement* element, const char* name, int& out) {
    const char* text = element->Attribute(name);
    if (!text) {
        pq::logWarn(kArea, "<", element->Value(), "> lacks \"", name, "\"");
        return false;
    }
    const char* at = text;
    // Leading blanks are skipped, so " -7" reads as -7 and "12px" as 12.
    while (*at == ' ' || *at == '\t')
        ++at;
    bool negative = false;
    if (*at == '-' || *at == '+') negative = *at++ == '-';
    // The cast matters because isdigit is undefined for negative char values, which bytes above
    // 127 can be.
    if (!std::isdigit(static_cast<unsigned char>(*at))) {
        pq::logWarn(kArea, "\"", name, "\" of <", element->Value(), "> is not a number");
        return false;
    }
    long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*at)); ++at) {
        value = value * 10 + (*at - '0');
        // Testing after each digit stops an overlong number soon after it passes the limit,
        // instead of letting the sum grow with the text. The sign is not applied yet, so the limit
        // holds for both directions.
        if (value > WMap::kMaxNumber) {
            pq::logWarn(kArea, "\"", name, "\" of <", element->Value(), "> is out of range");
            return false;
        }
    }
    out = int(negative ? -value : value);
    return true;
}

bool point(const TiXmlElement* element, b2Vec2& out) {
    int x = 0, y = 0;
    // Both coordinates must be read before out is written, so a failure leaves it unchanged.
    if (!number(element, "x", x) || !number(element, "y", y)) return false;
    out = b2Vec2(float(x), float(y));
    return true;
}

/// A picture or pixel file name of the map folder; names that could leave it are refused.
bool fileName(const TiXmlElement* element, const char* name, std::string& out) {
    const char* text = element->Attribute(name);
    if (!text || !pq::isContainedName(text)) {
        pq::logWarn(kArea, "<", element->Value(), "> has no usable \"", name, "\"");
        return false;
    }
    // The stored path already carries the map folder, so users of it must not add the folder
    // again.
    out = std::string(WMap::kFolder) + text;
    return true;
}

bool readImages(const TiXmlElement* root, const char* tag, std::vector<WMap::BGIMG>& out) {
    // A map without such elements passes with an empty list. A bad element stops the loop with the
    // earlier ones already in out, which is harmless because parseText then drops the map.
    for (const TiXmlElement* e = root->FirstChildElement(tag); e; e = e->NextSiblingElement(tag)) {
        WMap::BGIMG image;
        if (!fileName(e, "img", image.path) || !point(e, image.pos)) return false;
        out.push_back(std::move(image));
    }
    return true;
}

bool readPieces(const TiXmlElement* root, std::vector<WMap::PIXELIMG>& out) {
    for (const TiXmlElement* e = root->FirstChildElement("pixel_img"); e;
         e = e->NextSiblingElement("pixel_img")) {
        WMap::PIXELIMG piece;
        int breakType = 0;
        if (!fileName(e, "img", piece.path) || !point(e, piece.pos) ||
            !number(e, "break_type", breakType))
            return false;
        // Only a break type of 1 makes a piece unbreakable; 0, 2 or any other number leaves it
        // breakable.
        piece.isBreakable = breakType != 1;
        // Width and height are required only along with a pixel file. A piece without one keeps an
        // empty pixelFile and its default size.
        if (e->Attribute("break_data")) {
            int w = 0, h = 0;
            if (!fileName(e, "break_data", piece.pixelFile) || !number(e, "w", w) ||
                !number(e, "h", h))
                return false;
            // The number reader accepts zero and negative values, so the size needs its own check.
            if (w <= 0 || h <= 0) {
                pq::logWarn(kArea, "a pixel file of size ", w, " x ", h);
                return false;
            }
            piece.size = b2Vec2(float(w), float(h));
        }
        out.push_back(std::move(piece));
    }
    return true;
}

} // namespace

std::optional<WMap> WMap::GetMapFromResource(std::string_view name) {
    // The extra slash test limits names to files directly in the map folder. A name such as "cave"
    // becomes the folder followed by "cave.map".
    if (!pq::isContainedName(name) || name.find('/') != std::string_view::npos) {
        pq::logWarn(kArea, "map name refused");
        return std::nullopt;
    }
    return readMap(std::string(kFolder) + std::string(name) + ".map");
}

std::optional<WMap> WMap::readMap(std::string_view path) {
    std::optional<std::vector<uint8_t>> bytes = BattleUtil::read_buffer(path);
    if (!bytes) {
        pq::logWarn(kArea, "no map file ", path);
        return std::nullopt;
    }
    std::optional<WMap> map = parse(*bytes);
    // parse sees only bytes and refuses a wrong magic without logging, so this is where the log
    // gets the path of the refused file.
    if (!map) pq::logWarn(kArea, "map file refused: ", path);
    return map;
}

std::optional<WMap> WMap::parse(std::span<const uint8_t> bytes) {
    // The size is compared first so that memcmp never reads past the end of a short file.
    if (bytes.size() < kMagic.size() ||
        std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0)
        return std::nullopt;
    // The magic itself is stored unscrambled, so it is cut off before the rest is decoded.
    std::vector<uint8_t> text = pq::unscramble(bytes.subspan(kMagic.size()), pq::scramblerKey());
    if (text.empty()) return std::nullopt;
    // The view borrows from text, which outlives the call; the map that comes back holds its own
    // strings.
    return parseText(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

std::optional<WMap> WMap::parseText(std::string_view xml) {
    TiXmlDocument document;
    std::string why;
    if (!pq::parseCheckedXml(document, xml, why)) {
        pq::logWarn(kArea, "map description does not parse: ", why);
        return std::nullopt;
    }
    const TiXmlElement* root = document.RootElement();
    if (!root) return std::nullopt;
    WMap map;
    int r = 0, g = 0, b = 0, pw = 0, ph = 0, bw = 0, bh = 0, mw = 0, mh = 0;
    // All nine numbers are required, and the chain stops at the first that fails, so the log names
    // just that one. The name attribute must be present, but its value is not read here.
    if (!number(root, "r", r) || !number(root, "g", g) || !number(root, "b", b) ||
        !number(root, "pixelWidth", pw) || !number(root, "pixelHeight", ph) ||
        !number(root, "bgWidth", bw) || !number(root, "bgHeight", bh) ||
        !number(root, "midWidth", mw) || !number(root, "midHeight", mh) || !root->Attribute("name"))
        return std::nullopt;
    map.bgColour[0] = uint8_t(r), map.bgColour[1] = uint8_t(g), map.bgColour[2] = uint8_t(b);
    map.pixelSize = b2Vec2(float(pw), float(ph));
    map.bgSize = b2Vec2(float(bw), float(bh));
    map.midSize = b2Vec2(float(mw), float(mh));
    if (!readImages(root, "background_img", map.bgImages) ||
        !readImages(root, "mid_img", map.midImages) || !readPieces(root, map.pixelImages))
        return std::nullopt;
    // Points keep their order in the file, and a map with none is accepted.
    for (const TiXmlElement* e = root->FirstChildElement("point"); e;
         e = e->NextSiblingElement("point")) {
        b2Vec2 p;
        if (!point(e, p)) return std::nullopt;
        map.points.push_back(p);
    }
    return map;
}

namespace {

std::string plainText(const char (&field)[WMap::kPlainPathSize]) {
    // A path that fills the whole field has no terminating zero, so the length is capped at the
    // field size.
    return std::string(field, strnlen(field, WMap::kPlainPathSize));
}

} // namespace

// Entries are appended to what the map already holds, and its colour, sizes and points are left
// alone. Paths are taken as they stand, without the folder that fileName puts in front.
void WMap::initMapWithData(WMap& map, std::span<const BGIMG_STRUCT> bgList,
                           std::span<const BGIMG_STRUCT> midList,
                           std::span<const PIXELIMG_STRUCT> pixelList) {
    for (const BGIMG_STRUCT& bg : bgList)
        map.bgImages.push_back({plainText(bg.path), b2Vec2(bg.x, bg.y)});
    for (const BGIMG_STRUCT& mid : midList)
        map.midImages.push_back({plainText(mid.path), b2Vec2(mid.x, mid.y)});
    for (const PIXELIMG_STRUCT& piece : pixelList) {
        PIXELIMG record;
        record.path = plainText(piece.path);
        record.pixelFile = plainText(piece.pixelFile);
        record.pos = b2Vec2(piece.x, piece.y);
        record.isBreakable = piece.breakType != 1;
        // As in readPieces, a size is set only for a piece that has a pixel file; otherwise the
        // record's w and h are ignored.
        if (!record.pixelFile.empty()) record.size = b2Vec2(piece.w, piece.h);
        map.pixelImages.push_back(std::move(record));
    }
}
