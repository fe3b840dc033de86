/*
 * Hands out one placeholder texture per frame key and maps it back to the key, so the texture on a
 * sprite identifies a frame. byKey_ owns the textures, keys_ is the reverse index by address, and
 * both change together.
 */
#include "spritekit/zrQoxTexturePool.h"

#include "engine/Image.h"
#include "engine/Texture.h"

#include <algorithm>

zrQoxTexturePool& zrQoxTexturePool::sharedTexturePool() {
    static zrQoxTexturePool pool;
    return pool;
}

eng::Ptr<eng::Texture> zrQoxTexturePool::applyTexture2D(const zrQoxFrameKey& key) {
    if (auto it = byKey_.find(key); it != byKey_.end()) return it->second;
    if (byKey_.size() >= purgeAt_) {
        purge();
        // If 600 textures survive, the next purge waits for at least 1200, so a full pool is not
        // scanned at each new key.
        purgeAt_ = std::max(kFirstPurge, byKey_.size() * 2);
    }
    // One transparent pixel, marked premultiplied so that sprites keep the tiles' blending.
    eng::Ptr<eng::Texture> texture = eng::Texture::create(eng::Image(1, 1), true);
    byKey_.emplace(key, texture);
    keys_.emplace(texture.get(), key);
    return texture;
}

const zrQoxFrameKey* zrQoxTexturePool::keyOf(const eng::Texture* texture) const {
    if (!texture) return nullptr;
    auto it = keys_.find(texture);
    return it == keys_.end() ? nullptr : &it->second;
}

void zrQoxTexturePool::purge() {
    for (auto it = byKey_.begin(); it != byKey_.end();) {
        // A count of 1 means only byKey_ holds the texture. Its address leaves keys_ before the
        // texture is freed, so a later texture at that address cannot match the old key.
        if (it->second->refCount() == 1) {
            keys_.erase(it->second.get());
            it = byKey_.erase(it);
        } else {
            ++it;
        }
    }
}
