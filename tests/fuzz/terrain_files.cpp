// Feeds arbitrary bytes to the readers of the battle's terrain files: the map description, the
// terrain pixel file and the crater file. The first byte picks the reader. What a reader
// accepts is then used the way a battle uses it: a pixel file becomes a byte map that bodies
// are tested against and a crater mask is cut into it.
#include "battle/sim/BattleUtil.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WMap.h"
#include "battle/sim/WMover.h"
#include "spritekit/WImage.h"

#include "base/Log.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pq::setLogThreshold(pq::LogLevel::Error); // bad input is logged as a warning, expected here
    return 0;
}

namespace {

void exercise(WBPixelByte& map, const CraterMask* mask) {
    WImage burn(mask ? mask->width : 1, mask ? mask->height : 1);
    map.setBreakCircleImage(&burn, mask);
    const float w = float(map.width()), h = float(map.height());
    const b2Vec2 paths[][2] = {{{w / 2, h + 5}, {w / 2, -5}},
                               {{-3, h / 2}, {w + 3, h / 3}},
                               {{w / 3, h / 2}, {w / 3 + 0.5f, h / 2 - 0.5f}},
                               {{w, 0}, {0, h}}};
    for (const auto& path : paths) {
        for (int shape : {WMover::Point, WMover::Circle}) {
            WMover body;
            body.shape = shape;
            body.radius = 7;
            body.prevPos = path[0];
            body.pos = path[1];
            b2Vec2 point, tangent;
            bool stuck = false;
            if (map.CheckCollision(body, &point, &tangent, &stuck, shape == WMover::Point))
                map.drawBreaken(point.x, point.y);
        }
    }
    map.digest();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::span<const uint8_t> rest(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0: {
        std::optional<WMap> map = WMap::parse(rest);
        if (!map) break;
        // The pieces as a battle places them, with their pictures' alpha left out.
        std::vector<WBTerrainPiece> pieces;
        for (const WMap::PIXELIMG& image : map->pixelImages) {
            WBTerrainPiece piece;
            piece.position = image.pos;
            piece.width = std::min(image.size.x, 512.0f);
            piece.height = std::min(image.size.y, 512.0f);
            piece.breakable = image.isBreakable;
            pieces.push_back(piece);
        }
        WBPixelByte terrain;
        terrain.init(pieces);
        exercise(terrain, nullptr);
        break;
    }
    case 1: {
        std::optional<WMemoryPixelByte> cells = BattleUtil::parsePixelFile(rest, "fuzz.pix");
        if (!cells) break;
        WBTerrainPiece piece;
        piece.width = float(cells->width);
        piece.height = float(cells->height);
        piece.pixelFile = &*cells;
        WBPixelByte terrain;
        terrain.init(std::span(&piece, 1));
        exercise(terrain, nullptr);
        break;
    }
    default: {
        std::optional<CraterMask> mask = BattleUtil::parseCraterFile(rest);
        if (!mask) break;
        std::vector<uint8_t> cells(64 * 48, WBPixelByte::kBreakable);
        WBPixelByte terrain;
        terrain.initWithCells(0, 0, 64, 48, std::move(cells));
        exercise(terrain, &*mask);
        break;
    }
    }
    return 0;
}
