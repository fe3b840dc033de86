#pragma once
/// The prices and rules of gem holes: which hole a gem fits, what an inlay costs in gold, what
/// taking a gem out costs in diamonds, and the drill a punch uses. The inlay screen shows them and
/// the local server checks them again from the player's own equipment.
#include <cstdint>
#include <span>

namespace pq::gem_holes {

/// Hole numbers as the requests carry them; 0 is no hole.
inline constexpr int32_t kAttackHole = 1;
inline constexpr int32_t kDefendHole = 2;
inline constexpr int32_t kSpecialHole = 3;

/// Hole states in the item list.
inline constexpr int32_t kLocked = -1;
inline constexpr int32_t kOpen = 0;
inline constexpr int32_t kFilled = 1;

/// Gem kinds: one kind a hole.
inline constexpr int32_t kAttackGemKind = 11;
inline constexpr int32_t kDefendGemKind = 12;
inline constexpr int32_t kSpecialGemKind = 13;

/// The punch drill that every punch uses up.
inline constexpr int32_t kPunchDrillId = 25;
/// Diamonds a grade of gem costs to take out for sure.
inline constexpr int64_t kRemovalFeePerGrade = 100;

/// Kinds of price asked with the consume information request.
inline constexpr int32_t kMergePrice = 1;
inline constexpr int32_t kInlayPrice = 2;
inline constexpr int32_t kPunchPrice = 3;

/// The hole a gem of that kind fits, 0 for any other kind.
int32_t holeForGemKind(int32_t kind);
/// The gem kind that fits a hole, 0 for any other number.
int32_t gemKindForHole(int32_t hole);
/// A gem: attack and defend gems have subkinds 1 to 4, special gems 1 to 3.
bool isGem(int32_t kind, int32_t subKind);

/// The gold an inlay costs: the grades of the gems put in, summed, times the price a grade.
int64_t inlayPrice(std::span<const int32_t> grades, int32_t pricePerGrade);
/// The diamonds a paid removal of a gem of that grade costs.
int64_t removalFee(int32_t grade);

} // namespace pq::gem_holes
