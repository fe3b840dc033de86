#pragma once
/// The island's tutorial rules: which guide a novice task starts, where each building guide
/// puts its touch lock, bubble and highlight, and which equipment counts as strengthened.
#include "engine/Geometry.h"

#include <optional>

namespace pq::island {

/// The novice-task rows the island handles by interface id.
inline constexpr int kNewPlayerRow = -1;
inline constexpr int kStrengthenRow = 200;
inline constexpr int kPetsRow = 201;
inline constexpr int kBossmapRow = 202;

/// The novice rows of the feature hints: the community (8), the strengthening sub-features
/// (171, 172), the shop (23), the growth fund (22) and the bag (16); the friends row (21) is
/// the system bar's.
inline constexpr int kCommunityHint = 8;
inline constexpr int kStrengthenHintA = 171;
inline constexpr int kStrengthenHintB = 172;
inline constexpr int kShopHint = 23;
inline constexpr int kGrowUpHint = 22;
inline constexpr int kBagHint = 16;
inline constexpr int kFriendsHint = 21;

/// A feature hint: its step and slot of the hints, and the guide stage it sets.
struct FeatureHint {
    int step, slot;
    enum Stage { Community, Strengthen, Feature } stage;
    int value;
};
/// The hint of an interface id; null for one the island does not start.
const FeatureHint* featureHint(int interfaceId);

/// The tutorial stages of the three building guides.
inline constexpr int kStrengthenGuide = 21;
inline constexpr int kPetsGuide = 28;
inline constexpr int kBossmapGuide = 35;

/// The route code with which the tutorial ends on the island with the banner.
inline constexpr int kBannerRoute = 3;
/// The touch lock's opening over the room hall during its step.
inline constexpr eng::Rect kHallOpening{{300, 240}, {120, 100}};

/// The stage a novice row's interface id starts (200, 201, 202), or nothing.
std::optional<int> guideStageFor(int interfaceId);

/// One building guide: the lock's opening over the building, the bubble and the highlight.
struct BuildingGuide {
    eng::Rect open;
    eng::Vec2 bubble, bubbleJa;
    const char* text;
    int layout;
    float layoutExtra;
    int bubbleZ;
    const char* highlight;
    eng::Size highlightFrame;
    eng::Vec2 highlightAt;
};

/// The guide of the pets or boss-map stage; null for another stage.
const BuildingGuide* buildingGuide(int stage);
/// The strengthening guide, shown once the equipment list shows nothing strengthened.
const BuildingGuide& strengthenGuide();

/// Whether an item of that kind and subkind with that strengthen level finishes the
/// strengthening guide: strengthened weapons, accessories, faces and heads.
bool isStrengthenedEquipment(int kind, int subKind, int strengthenLevel);

} // namespace pq::island
