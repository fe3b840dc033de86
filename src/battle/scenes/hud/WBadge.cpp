/*
 * Counts fallen fighters as badges in two rows of slots. A badge spins, asks the virtual
 * `fallenCamp` which side fell, finds the display through the scene tree and has the next slot of
 * the other row marked as earned. A row's count doubles as the index of its next free slot, so it
 * moves only when a badge is earned, not when a slot starts to blink.
 */
#include "battle/scenes/hud/WBadge.h"

#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WHero.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"

namespace {

constexpr float kSlotScale = 0.5f;
constexpr float kBlinkTime = 0.5f;
constexpr unsigned kBlinks = 2;
constexpr float kTurnTime = 1.0f;
constexpr int kBlinkTag = 7301;

} // namespace

// Goes up two parents to the scene, then searches the children of its layers; the cast also
// accepts a `WBossBadgeHud`, so both kinds of badge find their display here.
WBadgeHud* WBadgeHud::nearLayerOf(eng::Node* node) {
    eng::Node* layer = node ? node->parent() : nullptr;
    eng::Node* scene = layer ? layer->parent() : nullptr;
    if (!scene) return nullptr;
    for (const auto& sibling : scene->children())
        for (const auto& child : sibling->children())
            if (auto* display = dynamic_cast<WBadgeHud*>(child.get())) return display;
    return nullptr;
}

namespace {

template <typename Display>
eng::Ptr<Display> buildRows(eng::Ptr<Display> hud, int fighters) {
    const size_t slots = fighters == 2 ? 2 : 3;
    const float xs[3] = {90, 124, 158};
    for (size_t i = 0; i < slots; ++i) {
        for (int side = 0; side < 2; ++side) {
            eng::Ptr<eng::Sprite> slot = eng::Sprite::create(WBadgeHud::kEmpty);
            // A missing picture still gets a plain sprite, so the row keeps its length and the
            // count stays a valid index.
            if (!slot) slot = eng::Sprite::create();
            slot->setScale(kSlotScale);
            slot->setPosition(eng::Vec2(side ? xs[i] : -xs[i], 0));
            hud->addChild(slot, 0, 0);
            hud->rowFor(side).push_back(slot);
        }
    }
    return hud;
}

} // namespace

eng::Ptr<WBadgeHud> WBadgeHud::badgeHudWithCamp(int fighters) {
    return buildRows(eng::Ptr<WBadgeHud>::adopt(new WBadgeHud()), fighters);
}

eng::Ptr<WBossBadgeHud> WBossBadgeHud::badgeHudWithCamp(int fighters) {
    return buildRows(eng::Ptr<WBossBadgeHud>::adopt(new WBossBadgeHud()), fighters);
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
    // A blink works by toggling visibility and may have been stopped while the slot was hidden.
    slot->setVisible(true);
    ++count;
}

eng::Ptr<WBadge> WBadge::badgeWithHero(WHero* hero) {
    auto badge = eng::Ptr<WBadge>::adopt(new WBadge());
    // The badge keeps a plain pointer, so the hero must live until the spin ends, when the camp is
    // read.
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

std::optional<int> WBadge::fallenCamp() const {
    if (!hero_) return std::nullopt;
    return hero_->camp;
}

// The display is looked up before the badge leaves, since the search starts from its parent;
// without a camp or a display the badge just goes.
void WBadge::_onEnd() {
    // The fallen fighter's camp 0 means the right side earned it.
    if (std::optional<int> camp = fallenCamp())
        if (WBadgeHud* display = WBadgeHud::nearLayerOf(this))
            display->sendGetBadge(*camp == 0 ? 1 : 0);
    removeFromParent(true);
}

eng::Ptr<WBossBadge> WBossBadge::badgeWithHero(WChara* fighter) {
    auto badge = eng::Ptr<WBossBadge>::adopt(new WBossBadge());
    badge->fighter_ = fighter;
    return badge;
}

// `hero_` stays null in a boss badge, so without this override no slot would be earned.
std::optional<int> WBossBadge::fallenCamp() const {
    if (!fighter_) return std::nullopt;
    return fighter_->camp;
}
