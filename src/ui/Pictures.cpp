#include "ui/Pictures.h"

#include "base/Log.h"
#include "core/WGameCmUtil.h"
#include "engine/Sprite.h"

// Until the sprite kit's property-list factories are in, pictures load as plain localized
// files; nothing else in the kit knows the difference.

namespace pq {

eng::Ptr<eng::Node> plistSprite(std::string_view path) {
    return plistPicture(path);
}

eng::Ptr<eng::Sprite> plistPicture(std::string_view path) {
    if (path.empty()) return nullptr;
    return eng::Sprite::create(WGameCmUtil::getLocalResFile(path));
}

eng::Ptr<eng::MenuItemSprite> plistItem(std::string_view normal, std::string_view selected,
                                        std::string_view disabled,
                                        eng::MenuItem::Callback callback) {
    auto local = [](std::string_view p) {
        return p.empty() ? std::string() : WGameCmUtil::getLocalResFile(p);
    };
    return eng::MenuItemImage::create(local(normal), local(selected), local(disabled),
                                      std::move(callback));
}

eng::Ptr<eng::Node> sheetLoop(std::string_view path, int frames, eng::Size frame, float delay,
                              bool pingPong) {
    (void)frames, (void)frame, (void)delay, (void)pingPong;
    pq::logWarn("ui", "sheet animations not available yet: ", path);
    return nullptr;
}

void enlargeButton(eng::MenuItemSprite* item, float fractionX, float fractionY) {
    if (!item) return;
    constexpr float kEnlarge = 1.5f;
    eng::Size size = item->contentSize();
    size = eng::Size(size.width * kEnlarge, size.height * kEnlarge);
    item->setContentSize(size);
    for (eng::Node* image : {item->normalImage(), item->selectedImage(), item->disabledImage()}) {
        if (!image) continue;
        image->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        image->setPosition(eng::Vec2(fractionX * size.width, fractionY * size.height));
    }
}

} // namespace pq
