#pragma once
/// The small drawing helpers the pet screens and their widgets share: the level sign's digits,
/// a picture placed in one call, a label in the pets' font, and the calls every pet screen makes
/// (the click sound, the fading notice, the end of the loading notice, the player's record).
#include "engine/Label.h"
#include "engine/Node.h"

#include <cstdint>
#include <string>
#include <string_view>

struct AccountRoleActorLoginOk;

namespace pq::pets {

inline constexpr const char* kFont = "Helvetica";
inline constexpr const char* kRoot = "gameResources/";
inline constexpr int kButtonSound = 3;
inline constexpr int kMusic = 2;

/// "gameResources/" + a path the server sent; empty for an empty path or one that climbs out.
std::string serverPicture(std::string_view path);

/// A picture at a place, anchored, on a parent; null when it cannot be made.
eng::Node* place(eng::Node* parent, std::string_view path, eng::Vec2 anchor, eng::Vec2 at,
                 int z = 0);
/// A label of the pets' font; `size` is the size at a content scale of 1 (halved at 2).
eng::Ptr<eng::Label> label(std::string_view text, float size, eng::Color3B colour, eng::Vec2 anchor,
                           eng::Vec2 at);

/// Two digits from the pets' digit sheet at a point, scaled; nothing for a level without digits
/// (only 0 to 99 have them).
void levelDigits(eng::Node* parent, eng::Vec2 at, int level, float scale);

void click();
void fade(const std::string& text);
void endLoading();
/// The player's record, or null before it came.
const AccountRoleActorLoginOk* role();
int roleLevel();
int64_t roleGold();
int64_t roleDiamonds();
/// The language the player reads ("en", "zh-Hans", ...).
const std::string& language();
/// A client text.
std::string text(const char* key);

} // namespace pq::pets
