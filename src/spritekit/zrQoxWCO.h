#pragma once
/// One tile atlas of a tile-animation set: a WCO file that cuts one or more texture pictures into
/// rectangular chunks. The file is read when the first animation that needs it is built; its
/// textures stay loaded while any user holds the WCO (`loadWCO` / `unLoadWCO` count users in
/// the object's own reference count) and go back to the texture cache when the last one leaves.
///
/// File layout (big-endian): "wco", i32 chunk count, chunks of x, y, width, height (i16) and a
/// texture index (i32); somewhere a texture table of 12-byte entries (an extension of 8 NUL-padded
/// bytes and two i16 that are skipped), found through the trailer: i32 table offset, i32 entry
/// count as the last 8 bytes.
#include "engine/Ref.h"
#include "spritekit/KitStream.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class Texture;
}

struct zrQoxWCO_chunk {
    float x = 0, y = 0, width = 0, height = 0;
    /// Texture coordinates (0..1 of the texture, v from its top row).
    float u = 0, v = 0, uWidth = 0, vHeight = 0;
    int32_t textureIndex = 0;
};

class zrQoxWCO : public eng::Ref {
public:
    enum State : int { kNeverLoaded = 0, kReleased = 1, kLoaded = 2 };
    static constexpr size_t kChunkBytes = 12;
    static constexpr size_t kTableEntryBytes = 12;
    static constexpr size_t kExtensionBytes = 8;

    /// What a WCO file holds, before any texture is loaded.
    struct Contents {
        struct Chunk {
            int16_t x = 0, y = 0, width = 0, height = 0;
            int32_t textureIndex = 0;
        };
        std::vector<Chunk> chunks;
        std::vector<std::string> extensions;
    };
    /// Reads a WCO file; nullopt (with the reason logged) when it is not a well-formed one.
    static std::optional<Contents> parse(pq::KitStream& stream);
    /// The file of texture `index`: folder/name + index + "." + extension.
    static std::string texturePath(const std::string& folder, const std::string& name, size_t index,
                                   const std::string& extension);

    /// A WCO of the set's WCO folder (nothing is read yet).
    static eng::Ptr<zrQoxWCO> create(std::string folder, std::string name, bool flag);
    ~zrQoxWCO() override;

    /// Makes the textures available and counts one more user; true when loaded afterwards.
    bool loadWCO();
    /// Counts one user less; the textures go when only the owning set is left.
    void unLoadWCO();
    /// Drops every texture and asks the texture cache to forget those nothing uses.
    void releaseWCO();

    const std::string& folder() const { return folder_; }
    const std::string& name() const { return name_; }
    bool flag() const { return flag_; }
    State state() const { return state_; }
    /// folder/name.wco
    std::string path() const;
    const std::vector<zrQoxWCO_chunk>& chunks() const { return chunks_; }
    /// The chunk, or null when the index is outside the list.
    const zrQoxWCO_chunk* chunk(int32_t index) const;
    /// The loaded texture of a table entry; null when it is not loaded or failed to load.
    eng::Texture* texture(int32_t index) const;
    const std::vector<std::string>& texturePaths() const { return texturePaths_; }

private:
    zrQoxWCO(std::string folder, std::string name, bool flag);
    bool readFile();
    void loadTextures();

    std::string folder_, name_;
    bool flag_ = false;
    State state_ = kNeverLoaded;
    std::vector<zrQoxWCO_chunk> chunks_;
    std::vector<eng::Ptr<eng::Texture>> textures_;
    std::vector<std::string> texturePaths_;
};
