/*
 * Assembles a fighter's icon as children of one menu item: camp background, clipped portrait, two
 * marks and a health bar. Both constructors first call buildItem, and stop with no parts if it
 * fails; then comes the background, because its size places the portrait, marks and bar. The HUD
 * afterwards drives the parts through the setters, which check for parts that were not made. A
 * press runs from the item's callback to _onClick, which picks a player id, and on to openViewer.
 * Fighters are held weakly, so the icon can outlive them.
 */
#include "battle/scenes/hud/WPlayerIcon.h"

#include "battle/scenes/TutorialBattle.h"
#include "battle/scenes/hud/ProgressTimerRGBA.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "core/Navigation.h"
#include "core/kvt_global.h"
#include "engine/ClippingNode.h"
#include "engine/MenuItem.h"
#include "protocol/account/AccountMessages.h"
#include "ui/Pictures.h"

#include <string>

namespace {

constexpr float kPortraitScale = 0.7f;
// How far the figure stands from the centre: to the left as drawn, to the right when mirrored.
constexpr float kPortraitShift = 5;
/// The share of the figure's box above its face that the window leaves out.
constexpr float kPortraitHeadroom = 0.3f;
// Every part added straight to the item uses this one z value, so among themselves the parts
// differ only in the order they are added.
constexpr int kBeneath = -1;
/// The guided tutorial's boss bar is stretched this many times upwards.
constexpr float kBossBarStretch = 3;

std::string picture(const char* name) {
    return std::string(BattleIconFrame::kDir) + name;
}

/// An icon of the own side: the own hero's camp, whatever its value.
bool ownSide(const WHero* hero) {
    // With no own hero recorded the answer is false, and the icon gets the red pictures.
    const WHero* own = WBattleGlobal::shared().ownHero;
    return own && hero->camp == own->camp;
}

/// Takes a figure out of wherever it stood, so that one node never has two parents.
void adopt(eng::Node* parent, eng::Node* figure, int z) {
    // Leaving the old parent may drop that parent's reference, so the caller must hold one of its
    // own across this call.
    figure->removeFromParent(false);
    parent->addChild(figure, z, 0);
}

} // namespace

// The shared frame --------------------------------------------------------------------------

BattleIconFrame::~BattleIconFrame() = default;

bool BattleIconFrame::buildItem(const char* disabled) {
    // The callback keeps a bare `this`, so the icon must live as long as its item can be pressed.
    item_ = pq::plistItem(
        picture("battle_hud_playericon.png"), picture("battle_hud_playericon_sel.png"),
        disabled ? picture(disabled) : std::string(), [this](eng::MenuItem*) { _onClick(); });
    if (!item_) return false;
    // Kept because placePortrait and setIcon centre on the item's size later.
    itemSize_ = item_->contentSize();
    return true;
}

void BattleIconFrame::buildBackground(bool blue) {
    background_ = pq::plistPicture(
        picture(blue ? "battle_hud_playericon_bgblue.png" : "battle_hud_playericon_bgred.png"));
    // An empty sprite replaces a missing picture, so the calls below and backgroundSize have a
    // node to work on.
    if (!background_) background_ = eng::Sprite::create();
    background_->setAnchorPoint(eng::Vec2(0, 0));
    item_->addChild(background_, kBeneath, 0);
}

eng::Size BattleIconFrame::backgroundSize() const {
    return background_ ? background_->contentSize() : eng::Size();
}

// Needs buildBackground to have run, since the window is cut to the background's size. The figure
// is moved here from its old parent, not copied.
eng::Ptr<eng::Node> BattleIconFrame::framePortrait(eng::Node* parent, eng::Node* figure,
                                                   bool flipped) {
    const eng::Size bg = backgroundSize();
    eng::Ptr<eng::Node> window = eng::ClippingNode::create(eng::Rect(0, 0, bg.width, bg.height));
    parent->addChild(window, kBeneath, 0);
    adopt(window.get(), figure, 0);
    figure->setScale(kPortraitScale);
    placePortrait(*figure, flipped);
    return window;
}

void BattleIconFrame::placePortrait(eng::Node& figure, bool flipped) const {
    // The figure stands on the frame's floor; a figure taller than the window is lowered until
    // its head fills it, so the icon shows a face rather than boots or a chest.
    const eng::Size bg = backgroundSize();
    const float tall = figure.contentSize().height * kPortraitScale;
    // The position sets the anchor point, so only the part of the figure above its anchor can
    // reach out of the window's top.
    const float top = (1 - figure.anchorPoint().y) * tall;
    // The figure's box keeps room above the cap for wings and effects.
    const float headroom = tall * kPortraitHeadroom;
    // For a window 60 high and a figure 200 high anchored at its feet, tall and top are 140 and
    // headroom is 42, so y is 60 - 140 + 42 = -38. The box then ends at 102, with its upper 42 cut
    // off. A figure that fits stays at 0.
    const float y = top > bg.height ? bg.height - top + headroom : 0;
    const float w = itemSize_.width > 0 ? itemSize_.width : bg.width;
    figure.setPosition(eng::Vec2(w / 2 + (flipped ? kPortraitShift : -kPortraitShift), y));
    // Only a sprite can be mirrored; another kind of node is shifted but keeps the way it faces.
    if (auto* sprite = dynamic_cast<eng::Sprite*>(&figure)) sprite->setFlipX(flipped);
}

void BattleIconFrame::buildMarks() {
    const eng::Size bg = backgroundSize();
    lost_ = pq::plistPicture(picture("battle_hud_playericon_fall_line.png"));
    dead_ = pq::plistPicture(picture("battle_hud_playericon_die.png"));
    for (eng::Sprite* mark : {lost_.get(), dead_.get()}) {
        if (!mark) continue;
        mark->setPosition(eng::Vec2(bg.width / 2, bg.height / 2));
        mark->setVisible(false);
        item_->addChild(mark, kBeneath, 0);
    }
}

void BattleIconFrame::buildRegularBlood(bool blue) {
    const float w = backgroundSize().width;
    bloodBack_ = pq::plistPicture(picture("battle_hud_bloodbg_up.png"));
    // Half this height below the origin puts the top edge of the back on the item's lower edge: a
    // back 12 high is centred at -6. The bar uses the same point so that the two coincide; without
    // a back it is centred on the edge itself.
    const float b = bloodBack_ ? bloodBack_->contentSize().height : 0;
    if (bloodBack_) {
        bloodBack_->setPosition(eng::Vec2(w / 2, -b / 2));
        item_->addChild(bloodBack_, kBeneath, 0);
    }
    blood_ = ProgressTimerRGBA::progressRGBAWithFile(
        picture(blue ? "battle_hud_bloodbg_upblue.png" : "battle_hud_bloodbg_upred.png").c_str());
    if (blood_) {
        blood_->setType(eng::ProgressTimer::Type::Bar);
        blood_->setBarDirection(eng::ProgressTimer::BarDirection::LeftToRight);
        blood_->setPercentage(100);
        blood_->setPosition(eng::Vec2(w / 2, -b / 2));
        item_->addChild(blood_, kBeneath, 0);
    }
}

// Expects 0 to 255: the cast to eight bits would turn 256 into 0.
void BattleIconFrame::fadeFrame(int opacity) {
    const auto o = static_cast<uint8_t>(opacity);
    for (eng::Node* part :
         {static_cast<eng::Node*>(item_.get()), static_cast<eng::Node*>(lost_.get()),
          static_cast<eng::Node*>(dead_.get()), static_cast<eng::Node*>(background_.get()),
          static_cast<eng::Node*>(bloodBack_.get())})
        if (part) part->setOpacity(o);
    // The item's state images are nodes of their own, so each is faded too, whichever one is
    // showing.
    if (eng::MenuItemSprite* item = item_.get())
        for (eng::Node* image : {item->normalImage(), item->selectedImage(), item->disabledImage()})
            if (image) image->setOpacity(o);
    // At 100 the bar gets 150, at 204 it gets 254, and from 205 on it is opaque. At 0 it still has
    // 50, so fading alone does not hide it.
    if (blood_) blood_->setOpacity(bloodOpacity(opacity));
}

void BattleIconFrame::openViewer(int playerId, bool shortcuts) {
    pq::ViewPlayerRequest request;
    request.playerId = playerId;
    request.entrance = kViewEntrance;
    request.inBattle = true;
    request.shortcutsAllowed = shortcuts;
    // The screen goes over the HUD that holds the icons' menu.
    eng::Node* menu = item_ ? item_->parent() : nullptr;
    // The item sits in a menu and the menu in the HUD. Until the item has been added to such a
    // menu, a press opens nothing.
    eng::Node* hud = menu ? menu->parent() : nullptr;
    if (!hud) return;
    if (eng::Ptr<eng::Node> view = pq::navigation().viewPlayerPopup(request))
        hud->addChild(view, 0, 0);
}

// Having left outranks having died: this hides the dead mark, and setDie does nothing while the
// lost mark shows. The order of the two calls therefore does not matter.
void BattleIconFrame::setOutLine() {
    if (lost_) lost_->setVisible(true);
    if (dead_) dead_->setVisible(false);
}

void BattleIconFrame::setDie() {
    if (dead_ && !(lost_ && lost_->isVisible())) dead_->setVisible(true);
}

void BattleIconFrame::setBlood(float percent) {
    if (blood_) blood_->setPercentage(percent);
}

// The player-versus-player icon --------------------------------------------------------------

WPlayerIcon::WPlayerIcon(WHero* hero) : hero_(hero) {
    if (!hero_) return;
    // Copied so that a press still knows the id after the hero is gone.
    battleId_ = hero_->playerId;
    // The disabled picture is the normal one, so setIsEnable(false) stops presses without changing
    // the look.
    if (!buildItem("battle_hud_playericon.png")) return;
    const bool own = ownSide(hero_.get());
    buildBackground(own);
    if (hero_->portrait) {
        // Held by the icon as well, so setLeftRight can still place it once the hero is gone.
        portrait_ = hero_->portrait.get();
        hero_->portrait->setAnimation(WShopCharacter::Standing);
        // Mirroring follows the camp value while the colour follows the own side: an own hero in
        // camp 1 is blue and mirrored.
        portraitWindow_ = framePortrait(item_.get(), portrait_.get(), hero_->camp != 0);
    }
    buildMarks();
    buildRegularBlood(own);
}

WPlayerIcon::~WPlayerIcon() = default;

void WPlayerIcon::setLeftRight(int side) {
    if (portrait_) placePortrait(*portrait_, side != 0);
}

void WPlayerIcon::setOpacity(int opacity) {
    // Once the hero is gone this returns early, and the icon keeps its last opacity.
    if (!hero_ || !item_ || !lost_ || !dead_) return;
    if (portrait_) portrait_->setOpacity(static_cast<uint8_t>(opacity));
    fadeFrame(opacity);
}

void WPlayerIcon::setIsEnable(bool enable) {
    if (item_) item_->setEnabled(enable);
}

// The own icon is tested first and gives the account's player id. For any other icon with battle
// id 7, room 5 gives 7 and room -1 gives -7.
int WPlayerIcon::viewedPlayerId(int iconBattleId, int ownBattleId, int ownPlayerId, int roomId) {
    if (iconBattleId == ownBattleId) return ownPlayerId;
    return roomId < 0 ? -iconBattleId : iconBattleId;
}

void WPlayerIcon::_onClick() {
    if (!item_) return;
    const WBattleGlobal& rec = WBattleGlobal::shared();
    const auto& role = WKVT_GLOBAL.account.actorInfo;
    openViewer(viewedPlayerId(battleId_, rec.ownHero ? rec.ownHero->playerId : -1,
                              role ? role->playerId : 0, rec.roomId),
               true);
}

// The boss-map icon --------------------------------------------------------------------------

WBossPlayerIcon::WBossPlayerIcon(WChara* fighter) : fighter_(fighter) {
    if (!fighter_ || !buildItem(nullptr)) return;
    // Colours follow the camp value alone: camp 0 is the players' side.
    const bool blue = fighter_->camp == 0;
    buildBackground(blue);
    const float w = backgroundSize().width;

    // The pictures get a holder of their own so that setIcon can empty it without touching the
    // background, marks or bar.
    holder_ = eng::Node::create();
    item_->addChild(holder_, kBeneath, 0);
    const bool flipped = fighter_->camp != 0;
    eng::Node* figure = fighter_->portrait ? static_cast<eng::Node*>(fighter_->portrait.get())
                                           : static_cast<eng::Node*>(fighter_->plainAvatar.get());
    if (figure) {
        if (fighter_->portrait) fighter_->portrait->setAnimation(WShopCharacter::Standing);
        framePortrait(holder_.get(), figure, flipped);
    }
    if (fighter_->iconSprite) {
        adopt(holder_.get(), fighter_->iconSprite.get(), 0);
        fighter_->iconSprite->setPosition(eng::Vec2(w / 2, w / 2));
    }
    buildMarks();

    // The guide flag alone may be left from an island guide step: the tall bar is the tutorial
    // battle's.
    if (!pq::inTutorialBattle()) {
        buildRegularBlood(blue);
        return;
    }
    // The guided tutorial's boss stands beside its icon with a tall bar.
    bossBar_ = true;
    bloodBack_ = pq::plistPicture(picture("battle_hud_boss_up.png"));
    blood_ = ProgressTimerRGBA::progressRGBAWithFile(picture("battle_hud_boss_upred.png").c_str());
    if (blood_) {
        blood_->setType(eng::ProgressTimer::Type::Bar);
        blood_->setBarDirection(eng::ProgressTimer::BarDirection::RightToLeft);
        blood_->setPercentage(100);
    }
    for (eng::Node* part :
         {static_cast<eng::Node*>(bloodBack_.get()), static_cast<eng::Node*>(blood_.get())}) {
        if (!part) continue;
        part->setScaleY(kBossBarStretch);
        // Anchored at its right edge, 20 left of the item, so a longer bar reaches further left
        // and not into the icon.
        part->setAnchorPoint(eng::Vec2(1, 0.5f));
        part->setPosition(eng::Vec2(-20, w / 2));
        item_->addChild(part, kBeneath, 0);
    }
}

WBossPlayerIcon::~WBossPlayerIcon() = default;

// Changes only whom a press asks about. Picture and marks stay until setIcon and clearFlag are
// called, and the colours stay as built.
void WBossPlayerIcon::setFighter(WChara* fighter) {
    fighter_ = fighter;
}

void WBossPlayerIcon::setIcon(eng::Node* sprite) {
    if (!holder_ || !item_) return;
    // The pictures belong to their characters: taken out, not cleaned up.
    holder_->removeAllChildren(false);
    if (!sprite) return;
    // The sprite may be one of the children just taken out, so the caller needs its own reference
    // to it. It goes in without the window or scale that framePortrait gives.
    adopt(holder_.get(), sprite, 0);
    sprite->setPosition(eng::Vec2(itemSize_.width / 2, itemSize_.height / 2));
}

void WBossPlayerIcon::clearFlag() {
    if (lost_) lost_->setVisible(false);
    if (dead_) dead_->setVisible(false);
}

void WBossPlayerIcon::setOpacity(int opacity) {
    // The fighter is not asked for here, so an icon whose monster was forgotten still fades with
    // the rest.
    if (!holder_ || !item_ || !lost_ || !dead_) return;
    // The portrait stands in its window, one level further down.
    for (const auto& child : holder_->children()) {
        child->setOpacity(static_cast<uint8_t>(opacity));
        for (const auto& inner : child->children())
            inner->setOpacity(static_cast<uint8_t>(opacity));
    }
    fadeFrame(opacity);
}

void WBossPlayerIcon::_onClick() {
    // Monsters, the other camp and a fighter that is gone are all turned away here. The id is read
    // at the press, since setFighter may have changed the character.
    if (!item_ || !fighter_ || fighter_->camp != 0 || !fighter_->isPlayer()) return;
    openViewer(fighter_->battleId, false);
}
