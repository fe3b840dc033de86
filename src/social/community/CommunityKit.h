#pragma once
/// Small pieces the community screens repeat: a button of three localized pictures, a one-item
/// menu, fading notices by number or text, the player's own role values and the button sound.
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pq::community {

inline constexpr int kButtonSound = 3;
/// The colours of the community lists and popups.
inline constexpr eng::Color3B kRowColour{64, 25, 0}, kOwnRowColour{240, 0, 0},
    kPageColour{69, 23, 6}, kInfoColour{94, 48, 6}, kWhite{255, 255, 255};
inline constexpr const char* kRowPicture = "gameResources/ui/community/item_white_bg.png";
inline constexpr const char* kRowSelectedPicture = "gameResources/ui/community/item_sel_bg.png";

/// The localized form of a picture name.
std::string localized(std::string_view name);
/// A button of the three pictures "<stem>1.png", "<stem>2.png" and "<stem>3.png" (normal,
/// selected, disabled), localized; null when the normal picture is missing.
eng::Ptr<eng::MenuItemSprite> triButton(std::string_view stem, eng::MenuItem::Callback callback);
/// A button of three named pictures, localized.
eng::Ptr<eng::MenuItemSprite> pictureButton(std::string_view normal, std::string_view selected,
                                            std::string_view disabled,
                                            eng::MenuItem::Callback callback);
/// A menu of the items (nulls skipped) at the position, added to the parent.
eng::Ptr<eng::Menu> addMenu(eng::Node* parent, std::initializer_list<eng::MenuItem*> items,
                            eng::Vec2 position, int zOrder = 0, int tag = -1);
/// Centres a popup in the window by its middle.
void centreInWindow(eng::Node* popup);
/// A popup's picture at `at` (anchor (0, 0)), whose size the popup takes, the popup centred in
/// the window; the picture, or null when it is missing.
eng::Ptr<eng::Node> popupOn(eng::Node* popup, const char* picture, eng::Vec2 at = eng::Vec2(0, 0));
/// Swaps the three pictures of a button for those of another stem.
void setTriImages(eng::MenuItemSprite* item, std::string_view stem);

void playButtonSound();
void fadingNotice(const std::string& text);
void fadingNotice(int notice);
/// A notice box (OK and close) of a numbered notice.
void boxNotice(int notice);
void endLoading();

int32_t ownPlayerId();
int32_t ownLevel();
int32_t ownGold();
int32_t ownDiamonds();
/// A client text by its key.
std::string text(const char* key);

} // namespace pq::community
