#pragma once
/// The sprite and image-button factories every screen uses. A picture path that the property
/// list has an entry for becomes a composed node (a nine-slice background stretched to the
/// entry's size and a label in its font and colour); otherwise the picture comes from a sprite
/// sheet beside it (X.plist next to X.png) when there is one, else from the picture file itself,
/// localized.
#include "engine/MenuItem.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

#include <string_view>

struct tagItemProperty;

class zrQoxPlistSprite {
public:
    /// A sprite, a composed container or a label; null when nothing could be made.
    static eng::Ptr<eng::Sprite> spriteWithSpriteFrameName(std::string_view path);
    /// The sprite-sheet step: a sprite of the frame registered under the full path, or null.
    static eng::Ptr<eng::Sprite> spriteWithFrame2PlistName(std::string_view path);
    /// The composed node of an entry, or null when it names neither a background nor a text.
    static eng::Ptr<eng::Sprite> composed(const tagItemProperty& property);
    /// The label size for an entry's font height.
    static float fontSize(float fontHeight);
};

class zrQoxPlistMenuItemImage : public eng::MenuItemSprite {
public:
    /// The image item: composed state nodes when the normal path has an entry, else the three
    /// localized pictures. Null when the normal picture cannot be made.
    static eng::Ptr<eng::MenuItemSprite> itemFromNormalImage(std::string_view normal,
                                                             std::string_view selected,
                                                             std::string_view disabled,
                                                             Callback callback);
    static eng::Ptr<eng::MenuItemSprite>
    itemFromNormalImage(std::string_view normal, std::string_view selected, Callback callback) {
        return itemFromNormalImage(normal, selected, {}, std::move(callback));
    }
    static eng::Ptr<eng::MenuItemSprite> itemFromNormalImage(std::string_view normal,
                                                             std::string_view selected = {}) {
        return itemFromNormalImage(normal, selected, {}, nullptr);
    }

    /// An item of this class from the three localized pictures; null when the normal one is
    /// missing.
    static eng::Ptr<zrQoxPlistMenuItemImage> create(std::string_view normal,
                                                    std::string_view selected,
                                                    std::string_view disabled, Callback callback);
    bool initFromNormalImage(std::string_view normal, std::string_view selected,
                             std::string_view disabled, Callback callback);
    std::string describe() const override { return "zrQoxPlistMenuItemImage"; }

private:
    zrQoxPlistMenuItemImage() = default;
};

class zrQoxPlistProgressTimer {
public:
    /// A progress timer over the localized picture.
    static eng::Ptr<eng::ProgressTimer> progressWithFrameName(std::string_view path);
    /// A timer over what the sprite factory makes of the path: 0 %, anchor in the middle, the
    /// sprite's size.
    static eng::Ptr<eng::ProgressTimer> initWithFrameName(std::string_view path);
};
