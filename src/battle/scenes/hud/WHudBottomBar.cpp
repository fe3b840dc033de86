#include "battle/scenes/hud/WHudBottomBar.h"

#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/hud/HudPieces.h"
#include "battle/scenes/hud/WHud.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Touch.h"
#include "net/NetSocketConnection.h"
#include "protocol/battle/BattleMessages.h"
#include "ui/Pictures.h"
#include "ui/WDialog.h"

#include <cmath>
#include <cstdio>

using hud::asset;

namespace {

constexpr float kSlotXs[WHudBottomBar::kSlots] = {333, 405, 477, 548};
constexpr float kSkillRowY = 99, kPropRowY = 33;
constexpr float kBarsX = 730, kHpY = 54, kEnergyY = 22;
constexpr float kHitMargin = 3;
constexpr int kVipSlotNotice = 47;
constexpr int kAlternatingSides = 3;

WHero* ownHero() {
    return WBattleGlobal::shared().ownHero;
}

std::string fraction(int value, int max) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", value, max);
    return text;
}

eng::Ptr<eng::ProgressTimer> bar(const std::string& picture, eng::Vec2 at) {
    eng::Ptr<eng::ProgressTimer> timer = eng::ProgressTimer::create(picture);
    if (!timer) return nullptr;
    timer->setType(eng::ProgressTimer::Type::Bar);
    timer->setBarDirection(eng::ProgressTimer::BarDirection::LeftToRight);
    timer->setPercentage(100);
    timer->setPosition(at);
    return timer;
}

} // namespace

eng::Ptr<WHudBottomBar> WHudBottomBar::create(WHud* owner) {
    auto bar = eng::Ptr<WHudBottomBar>::adopt(new WHudBottomBar(owner));
    bar->build();
    return bar;
}

WHudBottomBar::WHudBottomBar(WHud* owner) : owner_(owner) {}

WHudBottomBar::~WHudBottomBar() = default;

void WHudBottomBar::build() {
    eng::Ptr<eng::Sprite> left = pq::plistPicture(asset("battle_hud_background_01.png"));
    eng::Ptr<eng::Sprite> right = pq::plistPicture(asset("battle_hud_background_02.png"));
    const eng::Size l = left ? left->contentSize() : eng::Size();
    const eng::Size r = right ? right->contentSize() : eng::Size();
    if (left) {
        left->setAnchorPoint(eng::Vec2(0, 0));
        left->setPosition(eng::Vec2(-88, 0));
        addChild(left, 0, 0);
    }
    if (right) {
        right->setAnchorPoint(eng::Vec2(0, 0));
        right->setPosition(eng::Vec2(l.width - 88, 0));
        addChild(right, 0, 0);
    }
    setContentSize(eng::Size(l.width + r.width, l.height));

    for (int i = 0; i < kSlots; ++i) {
        SetItemPos(0, i, eng::Vec2(kSlotXs[i], kSkillRowY));
        SetItemPos(1, i, eng::Vec2(kSlotXs[i], kPropRowY));
    }

    for (float y : {kHpY, kEnergyY})
        if (eng::Ptr<eng::Sprite> back = pq::plistPicture(asset("battle_hud_bloodbg.png"))) {
            back->setPosition(eng::Vec2(kBarsX, y));
            addChild(back, 0, 0);
        }
    const WHero* own = ownHero();
    const bool red =
        own && own->camp != 0 && WBattleGlobal::shared().battleType != kAlternatingSides;
    hpBar_ = bar(asset(red ? "battle_hud_blood_red.png" : "battle_hud_blood_blue.png"),
                 eng::Vec2(kBarsX, kHpY));
    if (hpBar_) addChild(hpBar_, 0, 0);
    const float fontSize = eng::Director::instance().contentScaleFactor() == 2 ? 12 : 24;
    hpLabel_ = eng::Label::create("100/100", "Helvetica", fontSize);
    hpLabel_->setPosition(eng::Vec2(kBarsX, kHpY));
    addChild(hpLabel_, 0, 0);
    energyBar_ = bar(asset("battle_hud_power.png"), eng::Vec2(kBarsX, kEnergyY));
    if (energyBar_) addChild(energyBar_, 0, 0);
    energyLabel_ = eng::Label::create("100/100", "Helvetica", fontSize);
    energyLabel_->setPosition(eng::Vec2(kBarsX, kEnergyY));
    addChild(energyLabel_, 0, 0);
}

void WHudBottomBar::SetItemPos(int kind, int index, eng::Vec2 position) {
    if (index < 0 || index >= kSlots) return;
    WBItem& slot = kind == 0 ? skills_[index] : props_[index];
    const WHero* own = ownHero();
    // The loadout's first row holds the repeatable records the bar calls skills, the second row
    // the ones spent by a use, which it calls props.
    if (own) slot = own->itemSlots[kind == 0 ? index : kSlots + index];
    if (slot.state == WBItem::kUsable) {
        slot.clearImg();
        const WBItemSkill* record = WBattleGlobal::shared().getItemSkillWithId(slot.itemId);
        slot.SetItemImg(record ? record->icon.c_str() : nullptr);
        for (eng::Sprite* picture : {slot.getNormalImg(), slot.getDisableImg()}) {
            if (!picture) continue;
            picture->setPosition(position);
            addChild(picture, 0, 0);
        }
        slot.setEnable(true);
        slot.setShow(true);
    } else if (slot.state == WBItem::kLocked) {
        slot.SetItemImg(nullptr);
        if (eng::Sprite* lock = slot.getLockImg()) {
            lock->setPosition(position);
            addChild(lock, 0, 0);
        }
    }
}

bool WHudBottomBar::skillUsable(const WBItemSkill& record, float energy, bool sealed) {
    return static_cast<float>(record.energyCost) <= energy && !sealed;
}

bool WHudBottomBar::propUsable(const WBItemSkill& record, float energy, bool sealed,
                               bool grounded) {
    if (!skillUsable(record, energy, sealed)) return false;
    return !(grounded && record.kind != 0 && record.subtype == kFlightSubtype);
}

void WHudBottomBar::updateHud() {
    WHero* own = ownHero();
    if (!own) return;
    // A fighter without a maximum shows empty bars.
    if (hpBar_)
        hpBar_->setPercentage(own->maxHp > 0 ? static_cast<float>(own->hp) * 100 /
                                                   static_cast<float>(own->maxHp)
                                             : 0);
    hpLabel_->setString(fraction(own->hp, own->maxHp));
    if (energyBar_)
        energyBar_->setPercentage(
            own->maxEnergy > 0 ? own->energy * 100 / static_cast<float>(own->maxEnergy) : 0);
    energyLabel_->setString(fraction(static_cast<int>(own->energy), own->maxEnergy));

    const WBattleGlobal& rec = WBattleGlobal::shared();
    const bool sealed = own->sealFlag != 0, grounded = own->isGravity != 0;
    for (int i = 0; i < kSlots; ++i) {
        if (skills_[i].state == WBItem::kUsable)
            if (const WBItemSkill* record = rec.getItemSkillWithId(skills_[i].itemId))
                skills_[i].setEnable(skillUsable(*record, own->energy, sealed));
        if (props_[i].state == WBItem::kUsable)
            if (const WBItemSkill* record = rec.getItemSkillWithId(props_[i].itemId))
                props_[i].setEnable(propUsable(*record, own->energy, sealed, grounded));
    }

    if (!WHud::tutorialHintsOn() || own->hp > kFloodHintHp) return;
    bool hasFlood = false;
    for (int i = 0; i < kSlots; ++i) {
        if (own->itemSlots[kSlots + i].itemId != kFloodItemId) continue;
        hasFlood = true;
        if (floodHint_ || !floodHintAllowed_) continue;
        const float s = eng::Director::instance().contentScaleFactor();
        floodHint_ = WDialog::node();
        floodHint_->setDialogPosition(eng::Vec2(100 / s, 320 / s));
        floodHint_->pushString(WKVT_GLOBAL.getClientText("E_BATTLE_TEACH_UES_FLOOD"));
        floodHint_->autoAdaptDialog(false, false);
        addChild(floodHint_, 1, 0);
        if (closed_) floodHint_->setVisible(false);
        floodHintAllowed_ = false;
    }
    if (!hasFlood) removeFloodHint();
}

void WHudBottomBar::removeFloodHint() {
    if (!floodHint_) return;
    floodHint_->removeFromParent(true);
    floodHint_.reset();
}

void WHudBottomBar::disableHud() {
    for (auto* row : {&skills_, &props_})
        for (WBItem& slot : *row)
            if (slot.state == WBItem::kUsable) slot.setEnable(false);
}

bool WHudBottomBar::HaveSkillOrProp() const {
    for (const auto* row : {&skills_, &props_})
        for (const WBItem& slot : *row)
            if (slot.state == WBItem::kUsable && slot.shown && slot.enabled) return true;
    return false;
}

bool WHudBottomBar::isSliding() const {
    return slide_ && !slide_->isDone();
}

bool WHudBottomBar::ProcessTouch(eng::Touch* touch) {
    if (!touch || closed_ || isSliding()) return false;
    for (WBItem& slot : skills_)
        if (hitSlot(slot, true, touch)) return true;
    for (WBItem& slot : props_)
        if (hitSlot(slot, false, touch)) return true;
    return false;
}

bool WHudBottomBar::hitSlot(WBItem& slot, bool isSkill, eng::Touch* touch) {
    eng::Sprite* picture = nullptr;
    if (slot.state == WBItem::kUsable && slot.shown && slot.enabled)
        picture = slot.getNormalImg();
    else if (slot.state == WBItem::kLocked)
        picture = slot.getLockImg();
    if (!picture) return false;
    const eng::Vec2 p = convertToNodeSpace(touch->location()) - picture->position();
    const eng::Size size = picture->contentSize();
    if (std::fabs(p.x) > size.width / 2 + kHitMargin ||
        std::fabs(p.y) > size.height / 2 + kHitMargin)
        return false;
    if (slot.state == WBItem::kLocked) {
        WNotifyManager::shareNotifyManager()->SendNotifyToShow(
            WNotify::GetNotifyString(kVipSlotNotice), WNotifyManager::kFadingText);
        return true;
    }
    useSlot(slot, isSkill);
    return true;
}

void WHudBottomBar::useSlot(WBItem& slot, bool isSkill) {
    WHero* own = ownHero();
    if (!own) return;
    if (!isSkill && slot.itemId == kFloodItemId && WHud::tutorialHintsOn()) {
        floodHintAllowed_ = false;
        removeFloodHint();
    }
    if (GameFrontLayer* layer = owner_ ? owner_->frontLayer() : nullptr)
        layer->SendMsgUseSkill(own->playerId, slot.itemId);
    slot.setShow(isSkill);
    auto message = std::make_unique<BATTLE_SkillEquip>();
    message->roomId = WBattleGlobal::shared().roomId;
    message->playerId = own->playerId;
    message->count = 1;
    message->skillIds = {slot.itemId};
    if (NetSocketConnection* connection = WKVT_GLOBAL.getConnection())
        connection->send(std::move(message), false);
}

void WHudBottomBar::openBar() {
    if (!closed_) return;
    slideTo(0);
    closed_ = false;
    showTutorialFinger(true);
}

void WHudBottomBar::closeBar() {
    if (closed_) return;
    slideTo(-2 * contentSize().height);
    closed_ = true;
    showTutorialFinger(false);
}

void WHudBottomBar::slideTo(float y) {
    if (slide_) {
        stopAction(slide_);
        slide_.reset();
    }
    const float h = contentSize().height;
    const float duration = h > 0 ? std::fabs(y - position().y) / (2 * h) * kSlideTime : 0;
    slide_ = eng::MoveTo::create(duration, eng::Vec2(0, y));
    runAction(slide_);
}

void WHudBottomBar::showTutorialFinger(bool show) {
    if (!WHud::tutorialHintsOn()) return;
    if (floodHint_) floodHint_->setVisible(show);
    // The battle layer's two drag hints on the own hero: the bar shows the one the hero faces.
    GameFrontLayer* layer = owner_ ? owner_->frontLayer() : nullptr;
    const WHero* own = ownHero();
    if (!layer || !own) return;
    eng::Node* first = layer->m_tutorialFinger.get();
    eng::Node* second = layer->m_tutorialFinger2.get();
    if (!show) {
        // The drag hint that is showing goes with the bar.
        if (first && first->isVisible())
            first->setVisible(false);
        else if (second)
            second->setVisible(false);
        return;
    }
    if (!first || !second) return;
    if (own->leftRight == 1)
        first->setVisible(true);
    else
        second->setVisible(true);
}
