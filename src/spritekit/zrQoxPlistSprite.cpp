/*
 * Turns a picture path into a node by trying the property list, then a sprite sheet, then the
 * picture file; a step that yields null hands over to the next. stateNode builds the node of an
 * entry: once for a sprite, through composed, and once per state for a menu item, which has no
 * sheet step. Entry sizes are pixels and are divided by the director's content scale factor before
 * they reach a node.
 */
#include "spritekit/zrQoxPlistSprite.h"

#include "core/IFileManager.h"
#include "core/WGameCmUtil.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/SpriteFrame.h"
#include "spritekit/zrQoxPlist.h"
#include "spritekit/zrQoxUtil.h"

namespace {

constexpr std::string_view kPng = ".png";
constexpr std::string_view kPlist = ".plist";
constexpr float kLabelDoubling = 2;

float contentScale() {
    return eng::Director::instance().contentScaleFactor();
}

eng::Size entrySize(const tagItemProperty& p) {
    // An entry 200 pixels wide becomes 100 units wide at a content scale factor of 2.
    return {p.width / contentScale(), p.height / contentScale()};
}

eng::Ptr<eng::Label> entryLabel(const tagItemProperty& p) {
    if (p.text.empty()) return nullptr;
    eng::Ptr<eng::Label> label =
        eng::Label::create(p.text, p.fontType, zrQoxPlistSprite::fontSize(p.fontHeight));
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setColor(p.textColor);
    return label;
}

/// An empty sprite of the entry's size holding its background (stretched, or as it is when
/// the entry does not stretch) and its label, both centred.
eng::Ptr<eng::Sprite> stateNode(const tagItemProperty& p, const std::string& background,
                                bool stretch) {
    eng::Size size = entrySize(p);
    eng::Ptr<eng::Sprite> node = eng::Sprite::create();
    node->setContentSize(size);
    node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Prefix and name are joined as they are, so a slash between them has to come from the entry.
    std::string file = WGameCmUtil::getLocalResFile(p.useSpritePath + background);
    eng::Vec2 centre(size.width / 2, size.height / 2);
    if (stretch) {
        // A background that cannot be made is left out, yet the node is still returned with its
        // size and label, so callers do not fall back to the picture.
        if (eng::Ptr<eng::NineSlice> nine = eng::NineSlice::create(file)) {
            nine->setContentSize(size);
            nine->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            nine->setPosition(centre);
            node->addChild(nine);
        }
    } else if (eng::Ptr<eng::Sprite> plain = eng::Sprite::create(file)) {
        plain->setPosition(centre);
        node->addChild(plain);
    }
    if (eng::Ptr<eng::Label> label = entryLabel(p)) {
        label->setPosition(centre);
        // Order 1 keeps the label in front of the background, which is added with the default
        // order.
        node->addChild(label, 1);
    }
    return node;
}

} // namespace

float zrQoxPlistSprite::fontSize(float fontHeight) {
    // A height of 24 gives 24 at a factor of exactly 2 and 48 at any other factor.
    return contentScale() == 2 ? fontHeight : fontHeight * kLabelDoubling;
}

eng::Ptr<eng::Sprite> zrQoxPlistSprite::composed(const tagItemProperty& p) {
    if (!p.useSpriteNormal.empty()) return stateNode(p, p.useSpriteNormal, p.enableScale != 0);
    // An entry with text alone becomes the bare label, without the entry's width and height; with
    // no text either, the null result sends the caller on to the picture.
    return entryLabel(p);
}

eng::Ptr<eng::Sprite> zrQoxPlistSprite::spriteWithSpriteFrameName(std::string_view path) {
    tagItemProperty property;
    if (isQoxPlistActive() && getPropretyByFilePath(path, property))
        if (eng::Ptr<eng::Sprite> node = composed(property)) return node;
    if (eng::Ptr<eng::Sprite> sheet = spriteWithFrame2PlistName(path)) return sheet;
    return eng::Sprite::create(WGameCmUtil::getLocalResFile(path));
}

eng::Ptr<eng::Sprite> zrQoxPlistSprite::spriteWithFrame2PlistName(std::string_view path) {
    size_t png = path.find(kPng);
    if (png == std::string_view::npos || png == 0) return nullptr;
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    // A frame registered by an earlier call is reused here without looking for the sheet on disk.
    if (eng::SpriteFrame* known = frames.spriteFrameByName(path))
        return eng::Sprite::createWithSpriteFrame(known);
    // "ui/a.png" looks for "ui/a.plist"; text after ".png" is carried over behind ".plist".
    std::string sheet = std::string(path.substr(0, png)) + std::string(kPlist) +
                        std::string(path.substr(png + kPng.size()));
    std::string resolved = IFileManager::GetAllFilePathFirstInDocument(sheet);
    if (resolved.empty() || !IFileManager::IsFileExist(resolved)) return nullptr;
    if (!frames.addSpriteFramesWithFile(resolved)) return nullptr;
    std::string shortName = zrQoxUtil::fileNameToFrameName(path);
    // The sheet may register the frame under its short name. Moving it to the full path lets the
    // lookup below, and the first lookup of later calls, find it.
    if (frames.spriteFrameByName(shortName)) frames.renameSpriteFrame(shortName, path);
    eng::SpriteFrame* frame = frames.spriteFrameByName(path);
    return frame ? eng::Sprite::createWithSpriteFrame(frame) : nullptr;
}

eng::Ptr<eng::MenuItemSprite>
zrQoxPlistMenuItemImage::itemFromNormalImage(std::string_view normal, std::string_view selected,
                                             std::string_view disabled, Callback callback) {
    tagItemProperty p;
    // Unlike in composed, an entry with text alone is not enough here: without a normal background
    // the three pictures are used.
    if (isQoxPlistActive() && getPropretyByFilePath(normal, p) && !p.useSpriteNormal.empty()) {
        // The caller's pressed and disabled pictures give way to the entry's states.
        eng::Ptr<eng::Sprite> n = stateNode(p, p.useSpriteNormal, p.enableScale != 0);
        // A state the entry leaves empty is passed as null. Pressed and disabled backgrounds are
        // stretched whatever enableScale says, and each state node carries its own label.
        eng::Ptr<eng::Sprite> s =
            p.useSpriteSelect.empty() ? nullptr : stateNode(p, p.useSpriteSelect, true);
        eng::Ptr<eng::Sprite> d =
            p.useSpriteDisable.empty() ? nullptr : stateNode(p, p.useSpriteDisable, true);
        eng::Ptr<eng::MenuItemSprite> item =
            eng::MenuItemSprite::create(n, s, d, std::move(callback));
        item->setContentSize(entrySize(p));
        return item;
    }
    return create(normal, selected, disabled, std::move(callback));
}

eng::Ptr<zrQoxPlistMenuItemImage> zrQoxPlistMenuItemImage::create(std::string_view normal,
                                                                  std::string_view selected,
                                                                  std::string_view disabled,
                                                                  Callback callback) {
    auto item = eng::Ptr<zrQoxPlistMenuItemImage>::adopt(new zrQoxPlistMenuItemImage());
    if (!item->initFromNormalImage(normal, selected, disabled, std::move(callback))) return nullptr;
    return item;
}

bool zrQoxPlistMenuItemImage::initFromNormalImage(std::string_view normal,
                                                  std::string_view selected,
                                                  std::string_view disabled, Callback callback) {
    eng::Ptr<eng::Sprite> n = eng::Sprite::create(WGameCmUtil::getLocalResFile(normal));
    // Checked before anything is set, since this picture alone decides success; a missing pressed
    // or disabled picture is passed on as null.
    if (!n) return false;
    auto picture = [](std::string_view path) -> eng::Ptr<eng::Sprite> {
        return path.empty() ? nullptr : eng::Sprite::create(WGameCmUtil::getLocalResFile(path));
    };
    setCallback(std::move(callback));
    setNormalImage(n);
    setSelectedImage(picture(selected));
    setDisabledImage(picture(disabled));
    return true;
}

eng::Ptr<eng::ProgressTimer> zrQoxPlistProgressTimer::progressWithFrameName(std::string_view path) {
    return eng::ProgressTimer::create(WGameCmUtil::getLocalResFile(path));
}

eng::Ptr<eng::ProgressTimer> zrQoxPlistProgressTimer::initWithFrameName(std::string_view path) {
    // Goes through the property list and the sheets, so the timer may wrap a composed node as well
    // as a plain picture.
    eng::Ptr<eng::Sprite> sprite = zrQoxPlistSprite::spriteWithSpriteFrameName(path);
    if (!sprite) return nullptr;
    eng::Ptr<eng::ProgressTimer> timer = eng::ProgressTimer::create(sprite);
    timer->setPercentage(0);
    timer->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    timer->setContentSize(sprite->contentSize());
    return timer;
}
