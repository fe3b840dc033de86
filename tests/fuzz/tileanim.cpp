// Feeds arbitrary bytes to the tile-animation readers: the set file (and, when it reads, every
// animation built and measured from it), the atlas file and the atlas with embedded pictures.
#include "base/Log.h"
#include "spritekit/KitStream.h"
#include "spritekit/WIwcoManager.h"
#include "spritekit/zrQoxAnimationPool.h"
#include "spritekit/zrQoxWCO.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pq::setLogThreshold(pq::LogLevel::Error); // bad input is logged as a warning, expected here
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    {
        pq::KitStream s = pq::KitStream::view(bytes);
        if (eng::Ptr<zrQoxIWCO> set = zrQoxIWCO::fromStream(s, "fuzz")) {
            zrQoxAnimationPool& pool = zrQoxAnimationPool::sharedAnimationPool();
            pool.reset();
            pool.adoptIWCO("fuzz", set);
            std::vector<zrQoxAnimationPool::PlacedTile> tiles;
            for (const auto& [name, des] : set->animations()) {
                for (bool defaults : {true, false}) {
                    eng::Ptr<zrQoxAnimation> a =
                        pool.animation("fuzz", name, {{"weapon", "sword"}}, defaults);
                    for (size_t i = 0; a && i < a->frameCount(); ++i) {
                        pool.getFrameRect(a->key(i));
                        pool.collectTiles(a->key(i), tiles);
                    }
                }
            }
            pool.reset();
        }
    }
    {
        pq::KitStream s = pq::KitStream::view(bytes);
        zrQoxWCO::parse(s);
    }
    WWco wco;
    if (wco.initWithBytes("fuzz.wco", std::vector<uint8_t>(data, data + size))) {
        for (int32_t i = 0; i < int32_t(wco.imageCount()) && i < 4; ++i)
            wco.getResImg(i);
        wco.getWcoTile(0);
    }
    eng::ReleasePool::instance().drain(); // what the end of a frame does
    return 0;
}
