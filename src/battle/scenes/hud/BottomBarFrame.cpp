/*
 * Keeps local copies of the fighter's eight slots and draws them with the HP and energy bars. A
 * derived bar calls build() once, which pulls the slots in through ownSlot(), and then showOwn()
 * whenever the fighter changes, which sets the numbers and decides what may be pressed.
 * ProcessTouch() reads those enabled flags and hands a hit to useSlot(). Sliding moves the whole
 * node, and while it is closed or moving no touch is taken.
 */
#include "battle/scenes/hud/BottomBarFrame.h"

#include "battle/scenes/hud/HudPieces.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "core/WNotifyManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Touch.h"
#include "ui/Pictures.h"

#include <cmath>
#include <cstdio>

using hud::asset;

namespace {

constexpr float kSlotXs[BottomBarFrame::kSlots] = {333, 405, 477, 548};
constexpr float kSkillRowY = 99, kPropRowY = 33;
constexpr float kBarsX = 730, kHpY = 54, kEnergyY = 22;
// Widens a slot's touch area on each side, so a picture 60 wide is hit up to 33 from its middle.
constexpr float kHitMargin = 3;
constexpr int kVipSlotNotice = 47;

std::string fraction(int value, int max) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", value, max);
    return text;
}

// Gives null when the picture cannot be loaded; the bar then goes without that gauge, which is why
// showOwn() tests both gauges but not the labels.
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

BottomBarFrame::BottomBarFrame() = default;

BottomBarFrame::~BottomBarFrame() = default;

// Must run before showOwn(), which uses the labels unchecked. It reaches ownSlot(), pure virtual
// here, so the derived part has to be able to answer by then.
void BottomBarFrame::build(bool redBlood) {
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
        // The right half begins where the left one ends: a left picture 500 wide covers -88 to
        // 412, and the right one starts at 412.
        right->setPosition(eng::Vec2(l.width - 88, 0));
        addChild(right, 0, 0);
    }
    // The height comes from the left picture alone, and slide() derives its distance from it.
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
    hpBar_ = bar(asset(redBlood ? "battle_hud_blood_red.png" : "battle_hud_blood_blue.png"),
                 eng::Vec2(kBarsX, kHpY));
    if (hpBar_) addChild(hpBar_, 0, 0);
    // At a scale of 2 a size of 12 points covers the same 24 pixels.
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

// Kind 0 means skills and any other kind props. Prop 2 is read from loadout slot 4 + 2 = 6. When
// ownSlot() gives null the local slot keeps what it held, and an index outside the row is ignored.
// Slots neither usable nor locked get no picture.
void BottomBarFrame::SetItemPos(int kind, int index, eng::Vec2 position) {
    if (index < 0 || index >= kSlots) return;
    WBItem& slot = kind == 0 ? skills_[size_t(index)] : props_[size_t(index)];
    // The loadout's first row holds the repeatable records the bar calls skills, the second row
    // the ones spent by a use, which it calls props.
    if (const WBItem* own = ownSlot(kind == 0 ? index : kSlots + index)) slot = *own;
    if (slot.state == WBItem::kUsable) {
        slot.clearImg();
        const WBItemSkill* record = WBattleGlobal::shared().getItemSkillWithId(slot.itemId);
        slot.SetItemImg(record ? record->icon.c_str() : nullptr);
        for (eng::Sprite* picture : {slot.getNormalImg(), slot.getDisableImg()}) {
            if (!picture) continue;
            picture->setPosition(position);
            addChild(picture, 0, 0);
        }
        // Enabled for the moment; the next showOwn() applies the energy, seal and gravity rules.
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

// A cost equal to the energy is enough. With a cost of 30, an energy of 29.5 is too little, and
// the label then reads 29 because showOwn() cuts the fraction off.
bool BottomBarFrame::skillUsable(const WBItemSkill& record, float energy, bool sealed) {
    return static_cast<float>(record.energyCost) <= energy && !sealed;
}

bool BottomBarFrame::propUsable(const WBItemSkill& record, float energy, bool sealed,
                                bool grounded) {
    if (!skillUsable(record, energy, sealed)) return false;
    // Gravity blocks a prop when both conditions hold; a flight subtype with kind 0 stays usable.
    return !(grounded && record.kind != 0 && record.subtype == kFlightSubtype);
}

void BottomBarFrame::showOwn(const Own& own) {
    // A fighter without a maximum shows empty bars.
    if (hpBar_)
        hpBar_->setPercentage(
            own.maxHp > 0 ? static_cast<float>(own.hp) * 100 / static_cast<float>(own.maxHp) : 0);
    hpLabel_->setString(fraction(own.hp, own.maxHp));
    if (energyBar_)
        energyBar_->setPercentage(
            own.maxEnergy > 0 ? own.energy * 100 / static_cast<float>(own.maxEnergy) : 0);
    energyLabel_->setString(fraction(static_cast<int>(own.energy), own.maxEnergy));

    const WBattleGlobal& rec = WBattleGlobal::shared();
    // Sets the flags anew on each call, so it also lifts an earlier disableHud() for slots that
    // pass the rules. A slot whose record is not found keeps its flag.
    for (int i = 0; i < kSlots; ++i) {
        WBItem& skill = skills_[size_t(i)];
        WBItem& prop = props_[size_t(i)];
        if (skill.state == WBItem::kUsable)
            if (const WBItemSkill* record = rec.getItemSkillWithId(skill.itemId))
                skill.setEnable(skillUsable(*record, own.energy, own.sealed));
        if (prop.state == WBItem::kUsable)
            if (const WBItemSkill* record = rec.getItemSkillWithId(prop.itemId))
                prop.setEnable(propUsable(*record, own.energy, own.sealed, own.grounded));
    }
}

// Locked slots are left alone, so a press on one still shows its notice.
void BottomBarFrame::disableHud() {
    for (auto* row : {&skills_, &props_})
        for (WBItem& slot : *row)
            if (slot.state == WBItem::kUsable) slot.setEnable(false);
}

bool BottomBarFrame::HaveSkillOrProp() const {
    for (const auto* row : {&skills_, &props_})
        for (const WBItem& slot : *row)
            if (slot.state == WBItem::kUsable && slot.shown && slot.enabled) return true;
    return false;
}

bool BottomBarFrame::isSliding() const {
    // The finished action stays in slide_ until the next slide, so the pointer alone does not tell
    // whether the bar moves.
    return slide_ && !slide_->isDone();
}

bool BottomBarFrame::ProcessTouch(eng::Touch* touch) {
    if (!touch || closed_ || isSliding()) return false;
    for (WBItem& slot : skills_)
        if (hitSlot(slot, true, touch)) return true;
    for (WBItem& slot : props_)
        if (hitSlot(slot, false, touch)) return true;
    return false;
}

// Usable slots answer with their normal picture, locked ones with the lock. A disabled slot has no
// picture here and lets the touch pass on to the other slots, and finally back to the caller as
// not taken.
bool BottomBarFrame::hitSlot(WBItem& slot, bool isSkill, eng::Touch* touch) {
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
    // The press counts as taken although nothing is used, so useSlot() sees usable slots only.
    if (slot.state == WBItem::kLocked) {
        WNotifyManager::shareNotifyManager()->SendNotifyToShow(
            WNotify::GetNotifyString(kVipSlotNotice), WNotifyManager::kFadingText);
        return true;
    }
    useSlot(slot, isSkill);
    return true;
}

bool BottomBarFrame::slide(bool open) {
    if (closed_ != open) return false;
    slideTo(open ? 0 : -2 * contentSize().height);
    // Changes at the start of the slide, so closed_ tells where the bar is heading. A call the
    // other way during a slide is therefore accepted and turns it round.
    closed_ = !open;
    return true;
}

void BottomBarFrame::slideTo(float y) {
    // The running move is stopped first, or two moves would pull the bar to different heights.
    if (slide_) {
        stopAction(slide_);
        slide_.reset();
    }
    const float h = contentSize().height;
    // The time follows the distance left, which keeps the speed constant. With a height of 100 a
    // full slide covers 200 in 0.2 s, and one turned back at -100 takes 0.1 s. A height of zero
    // moves at once instead of dividing by zero.
    const float duration = h > 0 ? std::fabs(y - position().y) / (2 * h) * kSlideTime : 0;
    slide_ = eng::MoveTo::create(duration, eng::Vec2(0, y));
    runAction(slide_);
}
