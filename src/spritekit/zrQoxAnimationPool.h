#pragma once
/// The loaded tile-animation sets under numeric set ids, and the builder of animations from
/// them. An animation of a set, worn with an equipment map (part name -> equipment name),
/// becomes a `zrQoxAnimation`: an engine frame animation whose frames stand for frame keys
/// (set, frame, equipment description), which the tile sprite (`zrQoxSprite`) draws tile by
/// tile. Building an animation loads the WCO atlases its tiles use; destroying it gives them
/// back. UI thread only.
#include "engine/Animation.h"
#include "engine/Geometry.h"
#include "spritekit/zrQoxIWCO.h"
#include "spritekit/zrQoxTexturePool.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// The four corners of a placed tile in frame coordinates (y up).
struct zrQoxRegion2D {
    eng::Vec2 topLeft, topRight, bottomLeft, bottomRight;
};

/// Hands out ids from 1 upwards, never twice.
class zrQoxGenID {
public:
    uint32_t take() { return next_++; }

private:
    uint32_t next_ = 1;
};

class zrQoxAnimation : public eng::Ref {
public:
    static constexpr float kDefaultDelay = 0.2f;
    ~zrQoxAnimation() override;

    /// The frame animation the sprite plays.
    eng::Animation* animation() const { return animation_.get(); }
    float delay() const { return animation_->delay(); }
    void setDelay(float seconds) { animation_->setDelay(seconds); }
    size_t frameCount() const { return keys_.size(); }
    const zrQoxFrameKey& key(size_t frame) const { return keys_[frame]; }
    const std::vector<uint32_t>& usedDescriptionIds() const { return usedDescriptions_; }
    uint32_t setId() const { return setId_; }
    const std::string& name() const { return name_; }
    /// (-minX, -minY) of the union box of all frames: where the frame origin sits in the box.
    eng::Vec2 getForkOffset() const { return fork_; }
    /// The size of the union box (every frame's untrimmed size).
    eng::Size boxSize() const { return box_; }

private:
    friend class zrQoxAnimationPool;
    zrQoxAnimation() = default;

    eng::Ptr<eng::Animation> animation_;
    std::vector<zrQoxFrameKey> keys_;
    std::vector<uint32_t> usedDescriptions_;
    // The pairs of each used description, so that giving the atlases back needs no pool.
    std::vector<zrQoxEquipMap> usedEquipment_;
    uint32_t setId_ = 0;
    std::string name_;
    eng::Vec2 fork_;
    eng::Size box_;
    // Held so that the atlases can be given back even after the set was unloaded.
    eng::Ptr<zrQoxIWCO> set_;
};

class zrQoxAnimationPool {
public:
    static zrQoxAnimationPool& sharedAnimationPool();

    float getScaleFactor() const { return scale_; }
    void setScaleFactor(float factor) { scale_ = factor; }

    /// True at once when a set of that name is loaded; otherwise takes the next set id and
    /// reads the set; false when it cannot be read (the id is used up all the same).
    bool loadIWCO(std::string_view folder, std::string_view setName);
    /// Enters a set read elsewhere under the next set id; false when the name is taken.
    bool adoptIWCO(std::string_view setName, eng::Ptr<zrQoxIWCO> set);
    /// Forgets the set; animations already built keep their frames and draw nothing.
    bool unLoadIWCO(std::string_view setName);
    bool getIwcoKey(std::string_view setName, uint32_t& id) const;
    zrQoxIWCO* getIwcoByName(std::string_view setName) const;
    zrQoxIWCO* getIwcoById(uint32_t id) const;

    /// A new animation, or null when the set or the animation is missing.
    eng::Ptr<zrQoxAnimation> animation(std::string_view setName, std::string_view animationName,
                                       const zrQoxEquipMap& equipment, bool useDefaults);

    /// The box of the frame a key names, in frame pixels (y up); the zero rectangle when the
    /// set, frame or description is missing or no tile of it can be measured.
    eng::Rect getFrameRect(const zrQoxFrameKey& key) const;
    /// The corners of a tile whose chunk is width x height pixels.
    static zrQoxRegion2D GetTileRegion2D(const zrQoxIWCO_tile& tile, float width, float height);

    /// The equipment description id of a frame worn with a map (a new id for a new map). With
    /// `useDefaults` every part of the frame takes the map's equipment or else its default.
    uint32_t getFrameEuipDesKey(const zrQoxIWCO_frame& frame, const zrQoxEquipMap& equipment,
                                bool useDefaults);
    bool getEuipDesKey(const zrQoxEquipMap& equipment, uint32_t& id) const;
    /// A description table holding the map's pairs.
    static zrQoxEquipMap equipMapToDTNY(const zrQoxEquipMap& equipment) { return equipment; }
    /// The pairs of a stored description; null for an unknown id.
    const zrQoxEquipMap* description(uint32_t id) const;

    /// Loads or gives back every WCO a tile of the animation uses under a description, once per
    /// tile.
    void opeartorResourceByAni(zrQoxIWCO& set, const zrQoxIWCO_aniDes& animation, uint32_t descId,
                               bool load);
    void opeartorResourceByAni(uint32_t setId, std::string_view animationName, uint32_t descId,
                               bool load);
    static void opeartorResourceByAni(zrQoxIWCO& set, const zrQoxIWCO_aniDes& animation,
                                      const zrQoxEquipMap& equipment, bool load);

    /// The texture files the animation would load, cached by set, animation and flag (not by
    /// map). False when the set or a WCO file is missing (the list then holds what was found).
    bool getImgPathFromAnimation(std::string_view setName, std::string_view animationName,
                                 const zrQoxEquipMap& equipment, bool useDefaults,
                                 std::vector<std::string>& paths);

    /// One tile to draw: the tile and the WCO its chunk comes from.
    struct PlacedTile {
        const zrQoxIWCO_tile* tile = nullptr;
        zrQoxWCO* wco = nullptr;
    };
    /// The tiles a frame key shows, in drawing order (z-order, then description and file
    /// order); false when the set, frame or description is missing.
    bool collectTiles(const zrQoxFrameKey& key, std::vector<PlacedTile>& out) const;

    /// Forgets every set, description and cached list (tests).
    void reset();

private:
    zrQoxAnimationPool() = default;
    template <typename Visit>
    static void forEachTile(const zrQoxIWCO_frame& frame, const zrQoxEquipMap& description,
                            Visit&& visit);

    float scale_ = 1.0f;
    std::map<std::string, uint32_t, std::less<>> setIds_;
    std::unordered_map<uint32_t, eng::Ptr<zrQoxIWCO>> sets_;
    std::unordered_map<uint32_t, zrQoxEquipMap> descriptions_;
    std::map<zrQoxEquipMap, uint32_t> descriptionIds_;
    zrQoxGenID nextSet_, nextDescription_;
    std::map<std::string, std::vector<std::string>, std::less<>> pathCache_;
};
