#pragma once
/// The textures of all pictures loaded by name, keyed by the resolved path (so a downloaded file
/// and a packaged one never share an entry). Dropping entries never kills a texture a sprite
/// still holds: textures are reference-counted.
///
/// Background loading: `addImageAsync` reads and decodes on a loader thread; the textures are
/// made on the UI thread, one request a frame, and the callback runs there. A name whose file
/// does not exist is dropped without a callback; a cached one is answered at once.
#include "engine/Texture.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace eng {

class TextureCache {
public:
    static TextureCache& instance();
    ~TextureCache();

    /// The texture of a picture resource; null (reported as missing) when it cannot be loaded.
    Texture* addImage(std::string_view name);
    /// A texture from encoded bytes under a key of the caller's choosing.
    Texture* addImageFromMemory(std::string_view key, std::span<const uint8_t> bytes);
    /// A texture from a decoded picture under a key.
    Texture* addImage(std::string_view key, Image image, bool premultiply = true);
    /// The cached texture for a name (resolved) or key, without loading.
    Texture* textureForKey(std::string_view name) const;

    using Callback = std::function<void(Texture*)>;
    using BatchCallback = std::function<void(const std::vector<Ptr<Texture>>&)>;
    void addImageAsync(std::string_view name, Callback callback);
    /// One request for several names; the callback runs once with all loaded textures (also for
    /// an empty or fully cached list).
    void addImagesAsync(const std::vector<std::string>& names, BatchCallback callback);
    /// Finishes at most one background request (the director calls it every frame).
    void processAsync();
    /// Whether background requests are still open.
    bool asyncPending() const;

    /// Drops the entries that only the cache holds.
    void removeUnusedTextures();
    /// Drops every entry; textures still held elsewhere live on.
    void removeAllTextures();
    void removeTexture(Texture* texture);
    void removeTextureForKey(std::string_view name);
    /// Keeps a texture cached through `removeUnusedTextures` until `unpin`.
    void pin(Texture* texture);
    void unpin(Texture* texture);

    size_t count() const { return textures_.size(); }

    /// A transformation of file bytes before decoding (for example restoring scrambled
    /// pictures); false refuses the file. Runs on the loader thread too.
    using BytesFilter = std::function<bool(std::string_view path, std::vector<uint8_t>& bytes)>;
    void setBytesFilter(BytesFilter filter);
    /// Chooses the texture scale factor for a freshly decoded picture; none leaves the factor in
    /// force (a screen that loads a large background may have set it for that load).
    using ScaleHook = std::function<std::optional<float>(std::string_view key, const Image& image)>;
    void setScaleHook(ScaleHook hook) { scaleHook_ = std::move(hook); }

    /// Ends the loader thread and empties everything (tests).
    void reset();

private:
    TextureCache() = default;
    struct Request {
        std::vector<std::string> paths;
        std::vector<char> load; // per path: read it on the loader thread
        std::vector<std::optional<Image>> images;
        Callback single;
        BatchCallback batch;
        bool done = false;
    };
    Texture* store(const std::string& key, Image image, bool premultiply);
    std::optional<Image> loadFile(const std::string& path) const;
    void worker();
    void startWorker();

    std::map<std::string, Ptr<Texture>, std::less<>> textures_;
    std::vector<Ptr<Texture>> pinned_;
    ScaleHook scaleHook_;

    mutable std::mutex lock_;
    BytesFilter filter_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Request>> queue_;   // waiting for the loader
    std::deque<std::shared_ptr<Request>> results_; // in request order, finished or not
    std::thread thread_;
    bool stopping_ = false;
};

} // namespace eng
