#include "battle/scenes/hud/WPlayerIcon.h"

#include "battle/scenes/hud/ProgressTimerRGBA.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "core/kvt_global.h"
#include "engine/ClippingNode.h"
#include "engine/MenuItem.h"
#include "protocol/account/AccountMessages.h"
#include "ui/Navigation.h"
#include "ui/Pictures.h"

#include <string>

namespace {

constexpr float kPortraitScale = 0.7f;
constexpr float kPortraitShift = 5;
/// The share of the figure's box above its face that the window leaves out.
constexpr float kPortraitHeadroom = 0.3f;
constexpr int kBeneath = -1;

std::string picture(const char* name) {
    return std::string(WPlayerIcon::kDir) + name;
}

/// An icon of the own side: the own hero's camp, whatever its value.
bool ownSide(const WHero* hero) {
    const WHero* own = WBattleGlobal::shared().ownHero;
    return own && hero->camp == own->camp;
}

} // namespace

WPlayerIcon::WPlayerIcon(WHero* hero) : hero_(hero) {
    if (!hero_) return;
    battleId_ = hero_->playerId;
    item_ = pq::plistItem(
        picture("battle_hud_playericon.png"), picture("battle_hud_playericon_sel.png"),
        picture("battle_hud_playericon.png"), [this](eng::MenuItem*) { _onClick(); });
    if (!item_) return;
    itemSize_ = item_->contentSize();
    const bool own = ownSide(hero_.get());

    background_ = pq::plistPicture(
        picture(own ? "battle_hud_playericon_bgblue.png" : "battle_hud_playericon_bgred.png"));
    if (!background_) background_ = eng::Sprite::create();
    background_->setAnchorPoint(eng::Vec2(0, 0));
    item_->addChild(background_, kBeneath, 0);
    const eng::Size bg = background_->contentSize();
    const float w = bg.width, h = bg.height;

    if (hero_->portrait) {
        portrait_ = hero_->portrait.get();
        portrait_->removeFromParent(false);
        hero_->portrait->setAnimation(WShopCharacter::Standing);
        portrait_->setScale(kPortraitScale);
        portraitWindow_ = eng::ClippingNode::create(eng::Rect(0, 0, w, h));
        item_->addChild(portraitWindow_, kBeneath, 0);
        portraitWindow_->addChild(portrait_, 0, 0);
        const bool flipped = hero_->camp != 0;
        portrait_->setPosition(
            eng::Vec2(w / 2 + (flipped ? kPortraitShift : -kPortraitShift), portraitY()));
        hero_->portrait->setFlipX(flipped);
    }

    lost_ = pq::plistPicture(picture("battle_hud_playericon_fall_line.png"));
    dead_ = pq::plistPicture(picture("battle_hud_playericon_die.png"));
    for (eng::Sprite* mark : {lost_.get(), dead_.get()}) {
        if (!mark) continue;
        mark->setPosition(eng::Vec2(w / 2, h / 2));
        mark->setVisible(false);
        item_->addChild(mark, kBeneath, 0);
    }

    bloodBack_ = pq::plistPicture(picture("battle_hud_bloodbg_up.png"));
    const float b = bloodBack_ ? bloodBack_->contentSize().height : 0;
    if (bloodBack_) {
        bloodBack_->setPosition(eng::Vec2(w / 2, -b / 2));
        item_->addChild(bloodBack_, kBeneath, 0);
    }
    blood_ = ProgressTimerRGBA::progressRGBAWithFile(
        picture(own ? "battle_hud_bloodbg_upblue.png" : "battle_hud_bloodbg_upred.png").c_str());
    if (blood_) {
        blood_->setType(eng::ProgressTimer::Type::Bar);
        blood_->setBarDirection(eng::ProgressTimer::BarDirection::LeftToRight);
        blood_->setPercentage(100);
        blood_->setPosition(eng::Vec2(w / 2, -b / 2));
        item_->addChild(blood_, kBeneath, 0);
    }
}

WPlayerIcon::~WPlayerIcon() = default;

float WPlayerIcon::portraitY() const {
    // The figure stands on the frame's floor; a figure taller than the window is lowered until
    // its head fills it, so the icon shows a face rather than boots.
    if (!portrait_ || !background_) return 0;
    const float window = background_->contentSize().height;
    const float tall = portrait_->contentSize().height * kPortraitScale;
    const float top = (1 - portrait_->anchorPoint().y) * tall;
    // The figure's box keeps room above the cap for wings and effects.
    const float headroom = tall * kPortraitHeadroom;
    return top > window ? window - top + headroom : 0;
}

void WPlayerIcon::setLeftRight(int side) {
    if (!portrait_) return;
    const float iw = itemSize_.width;
    portrait_->setPosition(
        eng::Vec2(iw / 2 + (side ? kPortraitShift : -kPortraitShift), portraitY()));
    if (auto* figure = dynamic_cast<eng::Sprite*>(portrait_.get())) figure->setFlipX(side != 0);
}

void WPlayerIcon::setOutLine() {
    if (lost_) lost_->setVisible(true);
    if (dead_) dead_->setVisible(false);
}

void WPlayerIcon::setDie() {
    if (dead_ && !(lost_ && lost_->isVisible())) dead_->setVisible(true);
}

void WPlayerIcon::setOpacity(int opacity) {
    if (!hero_ || !item_ || !lost_ || !dead_) return;
    const auto o = static_cast<uint8_t>(opacity);
    for (eng::Node* part :
         {portrait_.get(), static_cast<eng::Node*>(item_.get()),
          static_cast<eng::Node*>(lost_.get()), static_cast<eng::Node*>(dead_.get()),
          static_cast<eng::Node*>(background_.get()), static_cast<eng::Node*>(bloodBack_.get())})
        if (part) part->setOpacity(o);
    if (eng::MenuItemSprite* item = item_.get())
        for (eng::Node* image : {item->normalImage(), item->selectedImage(), item->disabledImage()})
            if (image) image->setOpacity(o);
    // The health bar stays readable a little longer than the rest.
    if (blood_) blood_->setOpacity(opacity > 204 ? 255 : static_cast<uint8_t>(opacity + 50));
}

void WPlayerIcon::setIsEnable(bool enable) {
    if (item_) item_->setEnabled(enable);
}

void WPlayerIcon::setBlood(float percent) {
    if (blood_) blood_->setPercentage(percent);
}

int WPlayerIcon::viewedPlayerId(int iconBattleId, int ownBattleId, int ownPlayerId, int roomId) {
    if (iconBattleId == ownBattleId) return ownPlayerId;
    return roomId < 0 ? -iconBattleId : iconBattleId;
}

void WPlayerIcon::_onClick() {
    if (!item_) return;
    const WBattleGlobal& rec = WBattleGlobal::shared();
    const auto& role = WKVT_GLOBAL.account.actorInfo;
    pq::ViewPlayerRequest request;
    request.playerId = viewedPlayerId(battleId_, rec.ownHero ? rec.ownHero->playerId : -1,
                                      role ? role->playerId : 0, rec.roomId);
    request.entrance = kViewEntrance;
    request.inBattle = true;
    request.shortcutsAllowed = true;
    eng::Node* menu = item_->parent();
    eng::Node* hud = menu ? menu->parent() : nullptr;
    if (!hud) return;
    if (eng::Ptr<eng::Node> view = pq::navigation().viewPlayerPopup(request))
        hud->addChild(view, 0, 0);
}
