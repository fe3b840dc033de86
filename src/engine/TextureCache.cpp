/*
 * Keeps textures by key and loads missing ones either at once or through a loader thread. A
 * background request sits in `queue_` for the thread and in `results_` for the UI side; the thread
 * only reads and decodes, and `processAsync` later turns the images into textures and runs the
 * callback. `lock_` guards the two queues, the bytes filter and the stop flag. `textures_`,
 * `pinned_` and the scale hook are used without it, so they must stay on the UI thread.
 */
#include "engine/TextureCache.h"

#include "base/Log.h"
#include "engine/FileSource.h"
#include "engine/MissingResource.h"

#include <algorithm>

namespace eng {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

// The thread finishes the request it is working on before it sees the flag; requests still queued
// are dropped without a callback.
TextureCache::~TextureCache() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void TextureCache::setBytesFilter(BytesFilter filter) {
    std::lock_guard guard(lock_);
    filter_ = std::move(filter);
}

std::optional<Image> TextureCache::loadFile(const std::string& path) const {
    auto bytes = files().read(path);
    if (!bytes) return std::nullopt;
    // The filter is copied under the lock and run outside it, so slow work on the bytes does not
    // block the other thread and a filter may itself call `setBytesFilter`.
    BytesFilter filter;
    {
        std::lock_guard guard(lock_);
        filter = filter_;
    }
    if (filter && !filter(path, *bytes)) return std::nullopt;
    return Image::decode(*bytes);
}

// `Texture::create` reads the process-wide factor, so the hook's choice is put in force for this
// one call and then taken back. An existing entry under the key is replaced. The returned pointer
// is not an owning one: the cache's entry keeps the texture alive.
Texture* TextureCache::store(const std::string& key, Image image, bool premultiply) {
    float previous = Texture::zrQoxGetScaleFactor();
    if (scaleHook_) {
        if (std::optional<float> factor = scaleHook_(key, image))
            Texture::zrQoxSetScaleFactor(*factor);
    }
    Ptr<Texture> texture = Texture::create(std::move(image), premultiply);
    Texture::zrQoxSetScaleFactor(previous);
    if (!texture) return nullptr;
    texture->setPath(key);
    textures_[key] = texture;
    return texture.get();
}

Texture* TextureCache::addImage(std::string_view name) {
    if (name.empty()) return nullptr;
    std::string path = files().resolve(name);
    // Looks up the resolved path, so different names that resolve to one file share a texture.
    if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
    auto image = path.empty() ? std::nullopt : loadFile(path);
    if (!image) {
        reportMissing(ResourceKind::Picture, name);
        return nullptr;
    }
    return store(path, std::move(*image), true);
}

// The key is used as given, not resolved. If it is already present the cached texture is returned
// and `bytes` is not looked at.
Texture* TextureCache::addImageFromMemory(std::string_view key, std::span<const uint8_t> bytes) {
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    auto image = Image::decode(bytes);
    if (!image) return nullptr;
    return store(std::string(key), std::move(*image), true);
}

// Unlike the overload that takes encoded bytes, this one replaces a texture already stored under
// the key.
Texture* TextureCache::addImage(std::string_view key, Image image, bool premultiply) {
    if (image.empty()) return nullptr;
    return store(std::string(key), std::move(image), premultiply);
}

// The exact key goes first, since textures added under a caller's key need not resolve to any
// path.
Texture* TextureCache::textureForKey(std::string_view name) const {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
    std::string path = files().resolve(name);
    if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
    return nullptr;
}

// Called with `lock_` held. The thread starts with the first request that needs it and is then
// reused; after `reset` has joined it, a new one can start.
void TextureCache::startWorker() {
    if (!thread_.joinable()) thread_ = std::thread([this] { worker(); });
}

void TextureCache::worker() {
    for (;;) {
        std::shared_ptr<Request> request;
        {
            std::unique_lock guard(lock_);
            wake_.wait(guard, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            request = queue_.front();
            queue_.pop_front();
        }
        // Reading and decoding run without the lock, so the UI thread can go on queueing and
        // polling. `paths` and `load` do not change once the request is queued.
        std::vector<std::optional<Image>> images(request->paths.size());
        for (size_t i = 0; i < request->paths.size(); ++i)
            if (request->load[i]) images[i] = loadFile(request->paths[i]);
        std::lock_guard guard(lock_);
        // Images and `done` are set under one lock, so `processAsync` never sees a finished
        // request without its images.
        request->images = std::move(images);
        request->done = true;
    }
}

void TextureCache::addImageAsync(std::string_view name, Callback callback) {
    std::string path = files().resolve(name);
    if (auto it = textures_.find(path); it != textures_.end()) {
        // For a cached picture the callback runs before this function returns, so the caller must
        // be ready for it.
        if (callback) callback(it->second.get());
        return;
    }
    if (!files().exists(path)) {
        pq::logWarn("textures", "background load dropped, no file: ", name);
        return;
    }
    auto request = std::make_shared<Request>();
    request->paths.push_back(path);
    request->load.push_back(1);
    request->single = std::move(callback);
    std::lock_guard guard(lock_);
    queue_.push_back(request);
    results_.push_back(request);
    startWorker();
    wake_.notify_one();
}

void TextureCache::addImagesAsync(const std::vector<std::string>& names, BatchCallback callback) {
    auto request = std::make_shared<Request>();
    request->batch = std::move(callback);
    bool anyToLoad = false;
    for (const std::string& name : names) {
        std::string path = files().resolve(name);
        bool cached = textures_.count(path) != 0;
        if (!cached && !files().exists(path)) continue;
        request->paths.push_back(path);
        // A cached picture is not read again; it is taken from the cache when the batch ends.
        request->load.push_back(cached ? 0 : 1);
        anyToLoad = anyToLoad || !cached;
    }
    std::lock_guard guard(lock_);
    if (!anyToLoad) {
        // With nothing to read the request skips the loader, but still waits in `results_`: the
        // callback comes from a later `processAsync`, not from this call.
        request->done = true;
    } else {
        queue_.push_back(request);
        startWorker();
        wake_.notify_one();
    }
    results_.push_back(request);
}

bool TextureCache::asyncPending() const {
    std::lock_guard guard(lock_);
    return !results_.empty();
}

// Only the front request is looked at, so callbacks keep the order of the requests, and a slow one
// holds back those behind it even if they are done. The lock is released before textures are made
// and callbacks run, so a callback may start new loads.
void TextureCache::processAsync() {
    std::shared_ptr<Request> request;
    {
        std::lock_guard guard(lock_);
        if (results_.empty() || !results_.front()->done) return;
        request = results_.front();
        results_.pop_front();
    }
    std::vector<Ptr<Texture>> made;
    for (size_t i = 0; i < request->paths.size(); ++i) {
        const std::string& path = request->paths[i];
        Texture* texture = nullptr;
        // Checked again because the path may have been cached since the request was made. A batch
        // naming one uncached file twice decodes it twice, but the second turn finds the first
        // one's texture, and the callback gets it in both places.
        if (auto it = textures_.find(path); it != textures_.end())
            texture = it->second.get();
        else if (i < request->images.size() && request->images[i])
            texture = store(path, std::move(*request->images[i]), true);
        if (texture) made.emplace_back(texture);
    }
    // A single request whose file could not be decoded ends without a callback; a batch callback
    // runs even with an empty list.
    if (request->single) {
        if (!made.empty()) request->single(made.front().get());
    } else if (request->batch) {
        request->batch(made);
    }
}

void TextureCache::removeUnusedTextures() {
    // Touch layers call this whenever one goes, so it only reads reference counts: a pinned
    // texture is held by the pin list as well and never has a count of 1.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->refCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

void TextureCache::removeTexture(Texture* texture) {
    // Walks all entries, because one texture may be stored under several keys.
    std::erase_if(textures_, [&](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(std::string_view name) {
    if (auto it = textures_.find(name); it != textures_.end()) {
        textures_.erase(it);
        return;
    }
    if (auto it = textures_.find(files().resolve(name)); it != textures_.end()) textures_.erase(it);
}

// Pins are not counted: pinning twice holds one reference, and a single `unpin` releases it.
void TextureCache::pin(Texture* texture) {
    if (texture && std::none_of(pinned_.begin(), pinned_.end(),
                                [&](const Ptr<Texture>& p) { return p.get() == texture; }))
        pinned_.emplace_back(texture);
}

void TextureCache::unpin(Texture* texture) {
    std::erase_if(pinned_, [&](const Ptr<Texture>& p) { return p.get() == texture; });
}

void TextureCache::reset() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Joined before the lock is taken again, since the thread needs `lock_` to finish its request
    // and would otherwise wait forever.
    if (thread_.joinable()) thread_.join();
    std::lock_guard guard(lock_);
    stopping_ = false;
    queue_.clear();
    results_.clear();
    filter_ = nullptr;
    pinned_.clear();
    textures_.clear();
    scaleHook_ = nullptr;
}

} // namespace eng
