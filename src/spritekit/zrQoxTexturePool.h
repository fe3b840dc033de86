#pragma once
/// Key textures: the frames of a tile animation show no picture of their own; each frame's
/// texture stands for a frame key (set, frame, equipment description), which the tile sprite
/// reads back when it draws. The three values are kept whole, so no number of sets, frames or
/// descriptions can make one key alias another. A key texture owns no picture and is never
/// bound; the pool hands out one per key and forgets those nothing else holds.
#include "engine/Ref.h"

#include <compare>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace eng {
class Texture;
}

struct zrQoxFrameKey {
    uint32_t setId = 0;
    uint32_t frameIndex = 0;
    uint32_t descId = 0;
    auto operator<=>(const zrQoxFrameKey&) const = default;
};

class zrQoxTexturePool {
public:
    static zrQoxTexturePool& sharedTexturePool();

    /// The key texture of a frame key.
    eng::Ptr<eng::Texture> applyTexture2D(const zrQoxFrameKey& key);
    /// The key a texture stands for; null for any other texture.
    const zrQoxFrameKey* keyOf(const eng::Texture* texture) const;
    /// Drops the key textures that only the pool holds.
    void purge();
    size_t count() const { return byKey_.size(); }

private:
    static constexpr size_t kFirstPurge = 256;
    zrQoxTexturePool() = default;
    std::map<zrQoxFrameKey, eng::Ptr<eng::Texture>> byKey_;
    std::unordered_map<const eng::Texture*, zrQoxFrameKey> keys_;
    size_t purgeAt_ = kFirstPurge;
};
