#include "battle/scenes/hud/WBossHudBottomBar.h"

#include "battle/scenes/BossGameFrontLayer.h"
#include "battle/scenes/hud/HudPieces.h"
#include "battle/scenes/hud/WBossHud.h"
#include "battle/scenes/hud/WHudBottomBar.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "core/WNotifyManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Touch.h"
#include "net/NetSocketConnection.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

#include <cmath>
#include <string>

using hud::asset;

namespace {

constexpr float kSlotXs[WBossHudBottomBar::kSlots] = {333, 405, 477, 548};
constexpr float kSkillRowY = 99, kPropRowY = 33;
constexpr float kBarsX = 730, kHpY = 54, kEnergyY = 22;
constexpr float kHitMargin = 3;
constexpr int kVipSlotNotice = 47;

WBossHero* ownChara() {
    return WBattleGlobal::shared().ownBossHero;
}

std::string fraction(int value, int max) {
    return std::to_string(value) + "/" + std::to_string(max);
}

float percentOf(float value, int max) {
    return max > 0 ? value * 100 / static_cast<float>(max) : 0;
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

eng::Ptr<WBossHudBottomBar> WBossHudBottomBar::create(WBossHud* owner) {
    auto bar = eng::Ptr<WBossHudBottomBar>::adopt(new WBossHudBottomBar(owner));
    bar->build();
    return bar;
}

WBossHudBottomBar::WBossHudBottomBar(WBossHud* owner) : owner_(owner) {}

WBossHudBottomBar::~WBossHudBottomBar() = default;

void WBossHudBottomBar::build() {
    float width = 0, height = 0;
    for (const char* name : {"battle_hud_background_01.png", "battle_hud_background_02.png"}) {
        eng::Ptr<eng::Sprite> part = pq::plistPicture(asset(name));
        if (!part) continue;
        part->setAnchorPoint(eng::Vec2(0, 0));
        part->setPosition(eng::Vec2(width - 88, 0));
        addChild(part, 0, 0);
        width += part->contentSize().width;
        height = std::max(height, part->contentSize().height);
    }
    setContentSize(eng::Size(width, height));

    for (int i = 0; i < kSlots; ++i) {
        SetItemPos(0, i, eng::Vec2(kSlotXs[i], kSkillRowY));
        SetItemPos(1, i, eng::Vec2(kSlotXs[i], kPropRowY));
    }
    for (float y : {kHpY, kEnergyY})
        if (eng::Ptr<eng::Sprite> back = pq::plistPicture(asset("battle_hud_bloodbg.png"))) {
            back->setPosition(eng::Vec2(kBarsX, y));
            addChild(back, 0, 0);
        }
    const WBossHero* own = ownChara();
    red_ = own && own->camp != 0;
    hpBar_ = bar(asset(red_ ? "battle_hud_blood_red.png" : "battle_hud_blood_blue.png"),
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

void WBossHudBottomBar::SetItemPos(int kind, int index, eng::Vec2 position) {
    if (index < 0 || index >= kSlots) return;
    WBItem& slot = kind == 0 ? skills_[size_t(index)] : props_[size_t(index)];
    if (const WBossHero* own = ownChara())
        slot = own->itemSlots[size_t(kind == 0 ? kSlots + index : index)];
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

void WBossHudBottomBar::updateHud() {
    WBossHero* own = ownChara();
    if (!own) return;
    if (hpBar_) hpBar_->setPercentage(percentOf(static_cast<float>(own->hp), own->maxHp));
    hpLabel_->setString(fraction(own->hp, own->maxHp));
    if (energyBar_) energyBar_->setPercentage(percentOf(own->energy, own->maxEnergy));
    energyLabel_->setString(fraction(static_cast<int>(own->energy), own->maxEnergy));
    const WBattleGlobal& rec = WBattleGlobal::shared();
    const bool sealed = own->sealFlag != 0, grounded = own->isGravity != 0;
    for (int i = 0; i < kSlots; ++i) {
        WBItem& skill = skills_[size_t(i)];
        WBItem& prop = props_[size_t(i)];
        if (skill.state == WBItem::kUsable)
            if (const WBItemSkill* record = rec.getItemSkillWithId(skill.itemId))
                skill.setEnable(WHudBottomBar::skillUsable(*record, own->energy, sealed));
        if (prop.state == WBItem::kUsable)
            if (const WBItemSkill* record = rec.getItemSkillWithId(prop.itemId))
                prop.setEnable(WHudBottomBar::propUsable(*record, own->energy, sealed, grounded));
    }
}

void WBossHudBottomBar::disableHud() {
    for (auto* row : {&skills_, &props_})
        for (WBItem& slot : *row)
            if (slot.state == WBItem::kUsable) slot.setEnable(false);
}

bool WBossHudBottomBar::HaveSkillOrProp() const {
    for (const auto* row : {&skills_, &props_})
        for (const WBItem& slot : *row)
            if (slot.state == WBItem::kUsable && slot.shown && slot.enabled) return true;
    return false;
}

bool WBossHudBottomBar::isSliding() const {
    return slide_ && !slide_->isDone();
}

bool WBossHudBottomBar::ProcessTouch(eng::Touch* touch) {
    if (!touch || closed_ || isSliding()) return false;
    for (WBItem& slot : skills_)
        if (hitSlot(slot, true, touch)) return true;
    for (WBItem& slot : props_)
        if (hitSlot(slot, false, touch)) return true;
    return false;
}

bool WBossHudBottomBar::hitSlot(WBItem& slot, bool isSkill, eng::Touch* touch) {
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

void WBossHudBottomBar::useSlot(WBItem& slot, bool isSkill) {
    WBossHero* own = ownChara();
    if (!own) return;
    if (BossGameFrontLayer* layer = owner_ ? owner_->battleLayer() : nullptr)
        layer->SendMsgUseSkill(own->charaType, own->battleId, slot.itemId);
    slot.setShow(isSkill);
    auto message = std::make_unique<BOSSMAPBATTLE_SkillEquip>();
    message->roomId = WBattleGlobal::shared().roomId;
    message->charaType = own->charaType;
    message->charaId = own->battleId;
    message->count = 1;
    message->skillIds = {slot.itemId};
    if (NetSocketConnection* connection = pq::ui::connection())
        connection->send(std::move(message), false);
}

void WBossHudBottomBar::openBar() {
    if (!closed_) return;
    slideTo(0);
    closed_ = false;
}

void WBossHudBottomBar::closeBar() {
    if (closed_) return;
    slideTo(-2 * contentSize().height);
    closed_ = true;
}

void WBossHudBottomBar::slideTo(float y) {
    if (slide_) {
        stopAction(slide_);
        slide_.reset();
    }
    const float h = contentSize().height;
    const float duration = h > 0 ? std::fabs(y - position().y) / (2 * h) * kSlideTime : 0;
    slide_ = eng::MoveTo::create(duration, eng::Vec2(0, y));
    runAction(slide_);
}
