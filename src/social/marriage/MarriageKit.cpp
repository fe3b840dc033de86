/*
 * Places marriage popups at the window's centre, fills them with pictures, buttons and labels, and
 * manages their particle effects. setUpPopup comes first because it gives a popup the content size
 * from which the add functions turn centre offsets into pixel positions. Popups find and remove
 * one another by tag on the running scene. Effects sit on that scene too, outside their popup, so
 * the Effects object keeps its own list and must be told to remove them when the popup goes.
 */
#include "social/marriage/MarriageKit.h"

#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "ui/Layer_Frame.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

#include <algorithm>

using namespace eng;

namespace pq::marriage {

std::string text(const char* key) {
    return lookupClientText(key);
}

void playButtonSound() {
    WMusic::shareMusic().PlaySound(kButtonSound, false);
}

namespace {
// Children are placed from the popup's lower left corner, so half the size is added: in a popup of
// 700 by 400 pixels, the offset (120, -50) becomes (470, 150).
eng::Vec2 fromCentre(const Node& popup, eng::Vec2 offset) {
    const eng::Size size = popup.contentSizeInPixels();
    return eng::Vec2(size.width / 2 + offset.x, size.height / 2 + offset.y);
}
} // namespace

eng::Size setUpPopup(Layer_Frame& popup, std::string_view background) {
    const eng::Size win = Director::instance().winSize();
    popup.setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    popup.setPositionAtAnchor(true);
    popup.setIsTouchEnabled(true, true);
    Ptr<Node> back = plistSprite(background);
    // Without a background the popup keeps the size it had, and later offsets are measured from
    // the centre of that size.
    if (back) {
        // The size must be set before fromCentre reads it on the next lines.
        popup.setContentSize(back->contentSize());
        back->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        back->setPositionInPixels(fromCentre(popup, eng::Vec2(0, 0)));
        popup.addChild(back, -1);
    }
    popup.setPosition(eng::Vec2(win.width / 2, win.height / 2));
    return popup.contentSizeInPixels();
}

Ptr<Node> addPicture(Node& popup, std::string_view path, eng::Vec2 offset, int zOrder) {
    Ptr<Node> picture = plistSprite(path);
    if (!picture) return nullptr;
    picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    picture->setPositionInPixels(fromCentre(popup, offset));
    popup.addChild(picture, zOrder);
    return picture;
}

Ptr<MenuItemSprite> addButton(Layer_Frame& popup, std::string_view normal,
                              std::string_view selected, std::string_view disabled,
                              eng::Vec2 offset, std::function<void(MenuItem*)> press) {
    // The callback holds a weak lifeline instead of the popup itself, so a press that arrives
    // after the popup has gone does nothing.
    const WeakLifeline weak = popup.lifeline();
    Ptr<MenuItemSprite> item =
        plistItem(normal, selected, disabled, [weak, press = std::move(press)](MenuItem* button) {
            if (alive(weak) && press) press(button);
        });
    if (!item) return nullptr;
    Ptr<Menu> menu = Menu::create({item});
    // The menu carries the offset and the item stays at the menu's own origin. At z-order 2 the
    // menu lies above labels (1) and pictures (0 by default).
    menu->setPositionInPixels(fromCentre(popup, offset));
    popup.addChild(menu, 2);
    return item;
}

Ptr<MenuItemSprite> addClose(Layer_Frame& popup, eng::Vec2 offset, std::function<void()> press) {
    Ptr<MenuItemSprite> close =
        addButton(popup, stemPicture(kCloseStem), stemPicture(kCloseStem, "_sel"),
                  stemPicture(kCloseStem, "_not"), offset,
                  [press = std::move(press)](MenuItem*) { press(); });
    if (close) enlargeCloseForJapanese(close);
    return close;
}

Ptr<Label> addLabel(Node& popup, const std::string& text, eng::Vec2 offset,
                    const LabelStyle& style) {
    // Sizes are given in pixels but Label takes points: 28 pixels at a content scale of 2 make a
    // 14 point font. A wrap height of 0 leaves the number of lines open.
    const float scale = ui::contentScale();
    Ptr<Label> label = style.wrap > 0 ? Label::create(text, kFont, style.pixels / scale,
                                                      eng::Size(style.wrap / scale, 0), style.align)
                                      : Label::create(text, kFont, style.pixels / scale);
    label->setColor(style.colour);
    label->setAnchorPoint(style.anchor);
    label->setPositionInPixels(fromCentre(popup, offset));
    popup.addChild(label, 1);
    return label;
}

void holdButton(MenuItem* button) {
    if (!button) return;
    button->setEnabled(false);
    // The delay runs as an action on the button, and the callback receives that button as its
    // node, so no pointer to it has to be captured.
    button->runAction(Sequence::create({DelayTime::create(kButtonHoldSeconds),
                                        CallFunc::create(std::function<void(Node*)>([](Node* item) {
                                            if (auto* again = dynamic_cast<MenuItem*>(item))
                                                again->setEnabled(true);
                                        }))}));
}

Node* running() {
    return Director::instance().runningScene();
}

void addToRunning(Node* popup, int tag) {
    if (Node* scene = running(); scene && popup) scene->addChild(popup, kZOrder, tag);
}

void removeFromRunning(std::initializer_list<int> tags) {
    Node* scene = running();
    if (!scene) return;
    // A tag can be on several nodes and each pass removes one, so the loop repeats until none is
    // found.
    for (int tag : tags)
        while (scene->childByTag(tag))
            scene->removeChildByTag(tag, true);
}

// An explanation box, under kExplainTag, stays open.
void closePopups() {
    removeFromRunning({kScreenTag, kNoticeTag, kLetterTag, kWriterTag});
}

// Frames are dropped only when unused, but the texture cache ends up empty, so a picture needed
// later has to be loaded again.
void dropTextures() {
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    TextureCache::instance().removeUnusedTextures();
    TextureCache::instance().removeAllTextures();
}

// The position is in pixels on the scene, not an offset from a popup's centre. Null is also
// returned when no scene is running, and then nothing is kept.
Node* Effects::add(std::string_view file, eng::Vec2 at, int tag, bool visible) {
    Node* scene = running();
    Ptr<ParticleSystem> effect = ParticleSystem::createFromFile(file);
    if (!scene || !effect) return nullptr;
    effect->setPositionInPixels(at);
    effect->setVisible(visible);
    scene->addChild(effect.get(), kEffectZOrder, tag);
    effects_.push_back({effect, tag});
    return effect.get();
}

// The node is only recorded here, not added to any parent; a null node is ignored.
void Effects::keep(Ptr<Node> node, int tag) {
    if (node) effects_.push_back({std::move(node), tag});
}

Node* Effects::byTag(int tag) const {
    for (const Kept& kept : effects_)
        if (kept.tag == tag) return kept.node.get();
    return nullptr;
}

// Kept nodes that are not particle systems are passed over.
void Effects::thin(int count) {
    for (const Kept& kept : effects_)
        if (auto* effect = dynamic_cast<ParticleSystem*>(kept.node.get())) effect->setCount(count);
}

void Effects::remove(std::initializer_list<int> tags) {
    auto gone = std::remove_if(effects_.begin(), effects_.end(), [&](const Kept& kept) {
        if (std::find(tags.begin(), tags.end(), kept.tag) == tags.end()) return false;
        // The scene may already have dropped the node. The list's own reference keeps it valid for
        // this check until the erase below.
        if (kept.node->parent()) kept.node->removeFromParent(true);
        return true;
    });
    effects_.erase(gone, effects_.end());
}

void Effects::removeAll() {
    for (const Kept& kept : effects_)
        if (kept.node->parent()) kept.node->removeFromParent(true);
    effects_.clear();
}

} // namespace pq::marriage
