#include "battle/scenes/hud/WBadge.h"

#include "battle/scenes/hud/WHud.h"
#include "battle/sim/fighters/WHero.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"

namespace {

constexpr float kSlotScale = 0.5f;
constexpr float kBlinkTime = 0.5f;
constexpr unsigned kBlinks = 2;
constexpr float kTurnTime = 1.0f;
constexpr int kBlinkTag = 7301;

/// The HUD of the scene the node stands in: a sibling of the node's layer.
WHud* hudNear(eng::Node* node) {
    eng::Node* layer = node ? node->parent() : nullptr;
    eng::Node* scene = layer ? layer->parent() : nullptr;
    if (!scene) return nullptr;
    for (const auto& child : scene->children())
        if (auto* hud = dynamic_cast<WHud*>(child.get())) return hud;
    return nullptr;
}

} // namespace

eng::Ptr<WBadgeHud> WBadgeHud::badgeHudWithCamp(int fighters) {
    auto hud = eng::Ptr<WBadgeHud>::adopt(new WBadgeHud());
    const size_t slots = fighters == 2 ? 2 : 3;
    const float xs[3] = {90, 124, 158};
    for (size_t i = 0; i < slots; ++i) {
        for (int side = 0; side < 2; ++side) {
            eng::Ptr<eng::Sprite> slot = eng::Sprite::create(kEmpty);
            if (!slot) slot = eng::Sprite::create();
            slot->setScale(kSlotScale);
            slot->setPosition(eng::Vec2(side ? xs[i] : -xs[i], 0));
            hud->addChild(slot, 0, 0);
            (side ? hud->right_ : hud->left_).push_back(slot);
        }
    }
    return hud;
}

void WBadgeHud::sendReadyGetBadge(int rightRow) {
    auto& row = rightRow ? right_ : left_;
    const int count = rightRow ? rightCount_ : leftCount_;
    if (count >= static_cast<int>(row.size())) return;
    eng::Sprite* slot = row[count].get();
    slot->initWithFile(kBlinking);
    slot->stopActionByTag(kBlinkTag);
    eng::Ptr<eng::Action> blink =
        eng::RepeatForever::create(eng::Blink::create(kBlinkTime, kBlinks));
    blink->setTag(kBlinkTag);
    slot->runAction(blink);
}

void WBadgeHud::sendGetBadge(int rightRow) {
    auto& row = rightRow ? right_ : left_;
    int& count = rightRow ? rightCount_ : leftCount_;
    if (count >= static_cast<int>(row.size())) return;
    eng::Sprite* slot = row[count].get();
    slot->initWithFile(kEarned);
    slot->stopActionByTag(kBlinkTag);
    slot->setOpacity(255);
    slot->setVisible(true);
    ++count;
}

eng::Ptr<WBadge> WBadge::badgeWithHero(WHero* hero) {
    auto badge = eng::Ptr<WBadge>::adopt(new WBadge());
    badge->hero_ = hero;
    return badge;
}

void WBadge::onEnter() {
    eng::Sprite::onEnter();
    initWithFile(WBadgeHud::kEarned);
    eng::Ptr<WBadge> self(this);
    runAction(eng::Sequence::create({eng::OrbitY::create(kTurnTime, 0, 360),
                                     eng::OrbitY::create(kTurnTime, 0, 360),
                                     eng::CallFunc::create([self] { self->_onEnd(); })}));
}

void WBadge::_onEnd() {
    // The fallen fighter's camp 0 means the right side earned it.
    if (hero_)
        if (WHud* hud = hudNear(this)) hud->sendGetBadge(hero_->camp == 0 ? 1 : 0);
    removeFromParent(true);
}
