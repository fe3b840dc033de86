#pragma once
/// Where the kit's widgets get their pictures and image buttons: through the sprite kit's
/// property-list factories, which may compose a node (stretched background and label) in
/// place of a picture, and its sprite-sheet characters. A picture that cannot be made gives
/// null.
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

#include <string>
#include <string_view>

namespace pq {

/// The node for a picture path as screens name it (a sprite, or a composed node).
eng::Ptr<eng::Node> plistSprite(std::string_view path);
/// The same as a sprite, for callers that flip it or change its picture.
eng::Ptr<eng::Sprite> plistPicture(std::string_view path);
/// An image button from its normal, pressed and disabled pictures (the last two may be empty).
eng::Ptr<eng::MenuItemSprite> plistItem(std::string_view normal, std::string_view selected,
                                        std::string_view disabled,
                                        eng::MenuItem::Callback callback);

/// The common buttons of the popups and boxes, as picture stems.
inline constexpr const char* kCloseStem = "gameResources/ui/common/close";
inline constexpr const char* kOkStem = "gameResources/ui/common/button_ok";
inline constexpr const char* kCancelStem = "gameResources/ui/common/button_cancel";
/// The pictures of a stem: the normal one, the pressed one ("_sel") and the disabled one
/// ("_not").
std::string stemPicture(std::string_view stem, std::string_view state = {});
/// An image button from a picture stem; without `withDisabled` it has no disabled picture.
eng::Ptr<eng::MenuItemSprite> stemItem(std::string_view stem, bool withDisabled,
                                       eng::MenuItem::Callback callback);

/// A sprite-sheet character playing, for ever, the frames cut from a sheet (left to right, top
/// to bottom; `pingPong` walks back again); null when the sheet cannot be cut.
eng::Ptr<eng::Node> sheetLoop(std::string_view path, int frames, eng::Size frame, float delay,
                              bool pingPong);

/// The close button of the Japanese layouts: 1.5 times larger, its pictures centred at a
/// fraction of the new size.
void enlargeButton(eng::MenuItemSprite* item, float fractionX, float fractionY);
/// The popups' and boxes' close button in Japanese: enlarged, its pictures centred at 0.65 of
/// the new size. Nothing in other languages.
void enlargeCloseForJapanese(eng::MenuItemSprite* item);

} // namespace pq
