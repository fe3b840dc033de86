/*
 * Makes sprites, menu items and looping animations from picture names. The stem functions build
 * the file names for plistItem, and the Japanese close button goes through enlargeButton.
 */
#include "ui/Pictures.h"

#include "spritekit/WCharacter.h"
#include "spritekit/zrQoxPlistSprite.h"
#include "ui/UiState.h"

namespace pq {

eng::Ptr<eng::Node> plistSprite(std::string_view path) {
    return plistPicture(path);
}

// An empty path gives null without a lookup, so callers have to test the result.
eng::Ptr<eng::Sprite> plistPicture(std::string_view path) {
    if (path.empty()) return nullptr;
    return zrQoxPlistSprite::spriteWithSpriteFrameName(path);
}

eng::Ptr<eng::MenuItemSprite> plistItem(std::string_view normal, std::string_view selected,
                                        std::string_view disabled,
                                        eng::MenuItem::Callback callback) {
    return zrQoxPlistMenuItemImage::itemFromNormalImage(normal, selected, disabled,
                                                        std::move(callback));
}

std::string stemPicture(std::string_view stem, std::string_view state) {
    return std::string(stem) + std::string(state) + ".png";
}

// With the stem "ok" the selected picture is "ok_sel.png" and the disabled one "ok_not.png";
// without a disabled state an empty name is passed.
eng::Ptr<eng::MenuItemSprite> stemItem(std::string_view stem, bool withDisabled,
                                       eng::MenuItem::Callback callback) {
    return plistItem(stemPicture(stem), stemPicture(stem, "_sel"),
                     withDisabled ? stemPicture(stem, "_not") : std::string(), std::move(callback));
}

eng::Ptr<eng::Node> sheetLoop(std::string_view path, int frames, eng::Size frame, float delay,
                              bool pingPong) {
    // The casts drop fractions: a width of 63.9 becomes 63.
    const int w = static_cast<int>(frame.width), h = static_cast<int>(frame.height);
    eng::Ptr<WAnimationNode> animation =
        pingPong ? WCharacter::AnimationWithFileCircle(path, frames, w, h, 0, 0, delay)
                 : WCharacter::AnimationWithFile(path, frames, w, h, 0, 0, delay);
    // An animation without frames counts as a failure, so the caller gets null and not a node with
    // nothing to show.
    if (!animation || !animation->animation() || animation->animation()->frames().empty())
        return nullptr;
    eng::Ptr<WCharacter> character = WCharacter::node();
    // The animation is stored under key 0 first, because setAnimation then selects it by that key.
    character->AddAnimationToDict(0, animation);
    character->setAnimation(0);
    character->PlayRepeat();
    return character;
}

// Enlarges the item's content size but not its pictures, which are only moved to the given
// fraction of the new size. A 40 by 40 item becomes 60 by 60, and a fraction of 0.65 puts the
// picture's centre at 39. The growth builds on the current size, so a second call multiplies by
// 1.5 again.
void enlargeButton(eng::MenuItemSprite* item, float fractionX, float fractionY) {
    if (!item) return;
    constexpr float kEnlarge = 1.5f;
    eng::Size size = item->contentSize();
    size = eng::Size(size.width * kEnlarge, size.height * kEnlarge);
    item->setContentSize(size);
    for (eng::Node* image : {item->normalImage(), item->selectedImage(), item->disabledImage()}) {
        // An item need not have all three pictures.
        if (!image) continue;
        image->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        image->setPosition(eng::Vec2(fractionX * size.width, fractionY * size.height));
    }
}

void enlargeCloseForJapanese(eng::MenuItemSprite* item) {
    constexpr float kJapaneseCloseCentre = 0.65f;
    if (ui::language() == "ja") enlargeButton(item, kJapaneseCloseCentre, kJapaneseCloseCentre);
}

} // namespace pq
