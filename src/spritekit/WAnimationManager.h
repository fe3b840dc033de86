#pragma once
/// What game code uses of the tile animations: `WAnimationManager` loads the animation sets the
/// game ships, and `WAnimationManagerQox` turns a figure's description (set, animation and the
/// equipment worn, as "part=resource" texts) into animations stored in a tile sprite.
#include "spritekit/zrQoxAnimationPool.h"
#include "spritekit/zrQoxSprite.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class WAnimationManager {
public:
    static constexpr std::string_view kFolder = "gameResources/qox_animation/";
    /// The battle and general sets, loaded at start; "teach3" is used by the tutorial battles.
    static const std::array<std::string_view, 51>& battleSets();
    /// The sets the resource-download screen needs while it builds itself.
    static const std::array<std::string_view, 3>& loadingSets();

    /// Loads every battle and general set (missing files are skipped).
    static void BuildIWcoManagerList();
    static void BuildIWcoManagerListInLoading();
};

class WAnimationManagerQox {
public:
    /// Builds the animation worn with the map (every part the map does not name shows its
    /// default unless `onlyGivenParts`), sets its frame delay and stores it in the sprite under
    /// the id; false, sprite unchanged, when the set or animation is missing or the id is taken.
    static bool addAnimationToCharater(std::string_view setName, std::string_view animationName,
                                       zrQoxSprite* sprite, int id, const zrQoxEquipMap& equipment,
                                       float delay, bool onlyGivenParts = false);
    /// A sprite showing frame 0 of the animation in its default equipment, stored under id 0.
    /// A missing set or animation gives an empty sprite (no animation, reported done).
    static eng::Ptr<zrQoxSprite> GetSampleAnimation(std::string_view setName,
                                                    std::string_view animationName, float delay);
    /// A tile sprite with the animation in its default parts under id 0, current, playing
    /// forever for play mode -1 and once for 1, at (0, 0) and not added; empty (and reported
    /// done) when the animation is missing.
    static eng::Ptr<zrQoxSprite> createAnime(std::string_view setName,
                                             std::string_view animationName, int playMode,
                                             float delay);
    /// Splits one "key=value" text (blanks around either side dropped, one pair of double
    /// quotes around the value dropped); false for a text without key or value.
    static bool getKeyAndValue(const char* text, std::string& key, std::string& value);
    /// The equipment map of "part=resource" texts; the first text for a part wins.
    static zrQoxEquipMap TransToAnimationDesc(const std::vector<std::string>& texts);
};

/// Appends the decimal form of n.
void iAppendToA(std::string& text, int n);
