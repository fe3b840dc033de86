/*
 * Builds the parts both battle displays share and keeps them up to date. A derived display calls
 * buildTop() before buildButtons(), which fills the menu made there, and adds gauge, banner and
 * round before the methods that use them. Turn time, wind and anger are then pushed in from
 * outside. Translucency works in passes: startCover() empties the cover, coverFighter() and
 * coverDot() collect shapes in this node's space, and fadeCovered() and iconOpacity() test the
 * controls against them. The result banner leads to onEndBattle().
 */
#include "battle/scenes/hud/HudFrame.h"

#include "battle/scenes/WBLose.h"
#include "battle/scenes/WBWin.h"
#include "battle/scenes/hud/ProgressTimerRGBA.h"
#include "battle/scenes/hud/WHudTime.h"
#include "battle/scenes/hud/WPlayerIcon.h"
#include "battle/scenes/hud/WRound.h"
#include "battle/scenes/result/WBQuit.h"
#include "core/Account.h"
#include "core/GameStateHooks.h"
#include "core/WMusic.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "spritekit/WAnimationManager.h"
#include "ui/Pictures.h"

#include <algorithm>
#include <cmath>
#include <string>

using hud::asset;

namespace {

constexpr float kEffectDelay = 0.1f;
constexpr int kChatZOrder = 90;
/// The wind number reads dark on the light arrow.
constexpr eng::Color3B kWindInk{52, 21, 1};

eng::Ptr<eng::MenuItem> button(const char* normal, const char* pressed, const char* disabled,
                               eng::Vec2 at, eng::MenuItem::Callback tap) {
    // The disabled picture is optional: the setting button passes null, which must not reach
    // asset().
    eng::Ptr<eng::MenuItem> item = pq::plistItem(
        asset(normal), asset(pressed), disabled ? asset(disabled) : std::string(), std::move(tap));
    if (item) item->setPosition(at);
    return item;
}

/// The rectangle of a node from its position, size and anchor.
eng::Rect frameOf(const eng::Node* node) {
    const eng::Size s = node->contentSize();
    const eng::Vec2 p = node->position();
    // A node of 100 by 40 at (200, 50) with a centred anchor gives the origin (150, 30). Scale and
    // rotation are not counted.
    return eng::Rect(p.x - s.width * node->anchorPoint().x, p.y - s.height * node->anchorPoint().y,
                     s.width, s.height);
}

} // namespace

HudFrame::HudFrame() = default;

HudFrame::~HudFrame() = default;

// Accepts null because a display can be built without the setting button.
void HudFrame::enable(eng::MenuItem* item, bool on) {
    if (item) item->setEnabled(on);
}

// Counts the second in progress as a whole one, so 0 appears only when time is up: 0.4 gives 1,
// 3.7 gives 4, and exactly 3.0 gives 4 as well.
int HudFrame::shownFor(float secondsLeft) {
    return secondsLeft > 0 ? static_cast<int>(std::trunc(secondsLeft)) + 1 : 0;
}

// Building ---------------------------------------------------------------------------------------

bool HudFrame::buildTop(eng::Ptr<WHudTime> timer, float seconds) {
    const float W = eng::Director::instance().winSizeInPixels().width;
    const float scale = eng::Director::instance().contentScaleFactor();
    // The timer is used at once and must not be null.
    timer_ = std::move(timer);
    timer_->setPosition(eng::Vec2(W / 2, 532));
    timer_->setTime(static_cast<int>(seconds));
    timer_->setVisible(false);
    addChild(timer_, 0, 0);

    windArrow_ = pq::plistPicture(asset("battle_hud_wind_arrow.png"));
    // An empty sprite stands in for a missing picture, so setWindLevel() and fadeCovered() can use
    // the arrow without a test.
    if (!windArrow_) windArrow_ = eng::Sprite::create();
    windArrow_->setPosition(eng::Vec2(62, 600));
    addChild(windArrow_, 0, 0);
    windLabel_ = eng::Label::create("0", "Helvetica", scale == 2 ? 15 : 30);
    windLabel_->setPosition(eng::Vec2(62, 600));
    windLabel_->setColor(kWindInk);
    addChild(windLabel_, 0, 0);
    // Shows the level stored so far; arrow and label must both exist by now.
    setWindLevel(windLevel_);

    menu_ = eng::Menu::create();
    if (!menu_) return false;
    menu_->setPosition(eng::Vec2(0, 0));
    return true;
}

void HudFrame::buildButtons(bool withSetting) {
    const eng::Size win = eng::Director::instance().winSizeInPixels();
    const float W = win.width, H = win.height;
    pass_ = button("battle_hud_pass.png", "battle_hud_pass_sel.png", "battle_hud_pass_not.png",
                   eng::Vec2(W / 2, 602), [this](eng::MenuItem*) { _onPass(); });
    fly_ = button("battle_hud_fly.png", "battle_hud_fly_2.png", "battle_hud_fly_not.png",
                  eng::Vec2(730, 120), [this](eng::MenuItem*) { _onFly(); });
    chat_ = button("battle_hud_chat.png", "battle_hud_chat_sel.png", "battle_hud_chat_not.png",
                   eng::Vec2(43, 39), [this](eng::MenuItem*) { _onChat(); });
    face_ = button("battle_hud_face.png", "battle_hud_face_sel.png", "battle_hud_face_not.png",
                   eng::Vec2(119, 38), [this](eng::MenuItem*) { _onFace(); });
    // Without it setting_ stays null, and it is not replaced by an empty item below, so later
    // loops over the buttons test for null.
    if (withSetting)
        setting_ = button("battle_hud_setting.png", "battle_hud_setting_sel.png", nullptr,
                          eng::Vec2(W - 36, H - 36), [this](eng::MenuItem*) { _onSetting(); });
    triangle_ = button("battle_hud_triangle.png", "battle_hud_triangle_sel.png",
                       "battle_hud_triangle_not.png", eng::Vec2(43, 94),
                       [this](eng::MenuItem*) { _onTriangle(); });
    // A button whose picture is missing still answers, as an empty item.
    for (eng::Ptr<eng::MenuItem>* item : {&pass_, &fly_, &chat_, &face_, &triangle_})
        if (!*item) *item = eng::MenuItem::create();
    triangle_->setRotation(180);
    for (const eng::Ptr<eng::MenuItem>& item : {pass_, fly_, chat_, face_, setting_, triangle_})
        if (item) menu_->addChild(item, 0, 0);
}

void HudFrame::buildGauge() {
    angerFrame_ = pq::plistPicture(asset("battle_hud_angry1.png"));
    if (!angerFrame_) angerFrame_ = eng::Sprite::create();
    angerFrame_->setPosition(eng::Vec2(900, 60));
    addChild(angerFrame_, 0, 0);
    angerFill_ = ProgressTimerRGBA::progressRGBAWithFile(asset("battle_hud_angry2.png").c_str());
    // Unlike the frame, the fill may stay null, and its users check for that.
    if (angerFill_) {
        angerFill_->setType(eng::ProgressTimer::Type::Radial);
        angerFill_->setRotation(180);
        angerFill_->setPercentage(80);
        angerFill_->setPosition(eng::Vec2(900, 60));
        addChild(angerFill_, 0, 0);
    }

    bigSkillReady_ =
        WAnimationManagerQox::GetSampleAnimation("shopEfficients", "vs2", kEffectDelay);
    bigSkillReady_->setPosition(eng::Vec2(900, 0));
    // Hidden until showAnger() finds the gauge full; that visibility also serves as the record
    // that the effect is running.
    bigSkillReady_->setVisible(false);
    eng::Ptr<zrQoxSprite> power =
        WAnimationManagerQox::createAnime("shopEfficients", "power", -1, kEffectDelay);
    const eng::Size readySize = bigSkillReady_->contentSize();
    // Puts the child on the parent's anchor point, the spot that stands at (900, 0). A parent of
    // 200 by 100 with anchor (0.5, 0) would give (100, 0).
    power->setPosition(eng::Vec2(readySize.width * bigSkillReady_->anchorPoint().x,
                                 readySize.height * bigSkillReady_->anchorPoint().y));
    bigSkillReady_->addChild(power, 0, 0);
    addChild(bigSkillReady_, 0, 0);
}

void HudFrame::buildYourTurn(eng::Vec2 at) {
    yourTurn_ = pq::plistPicture(asset("battle_hud_isyourturn.png"));
    if (!yourTurn_) yourTurn_ = eng::Sprite::create();
    yourTurn_->setPosition(at);
    yourTurn_->setVisible(false);
    addChild(yourTurn_, 0, 0);
    yourTurnSliding_ = false;
}

void HudFrame::addRound(eng::Ptr<WRound> round) {
    // Must not be null. setRoundNum() relies on this call having been made.
    round_ = std::move(round);
    round_->setPosition(eng::Vec2(900, 380));
    round_->setVisible(false);
    addChild(round_, 0, 0);
    roundSliding_ = false;
}

// Turn, wind and anger ---------------------------------------------------------------------------

void HudFrame::showTime(float secondsLeft) {
    const int shown = shownFor(secondsLeft);
    // Fit to be called each frame: 4.9 and 4.2 both show 5, so the second call stops here and the
    // countdown sound is not repeated within a second.
    if (static_cast<float>(shown) == lastShown_) return;
    lastShown_ = static_cast<float>(shown);
    // Sounds once for each change to 5 or below, the final 0 included.
    if (shown <= 5) WMusic::shareMusic().PlaySound(kSoundCountdown);
    timer_->setTime(shown);
}

void HudFrame::setWindLevel(int level) {
    windLevel_ = level;
    // The sign is shown by the arrow alone: level -3 reads 3 with the arrow flipped, and 0 leaves
    // it unflipped.
    windLabel_->setString(std::to_string(std::abs(level)));
    windArrow_->setFlipX(level < 0);
}

void HudFrame::setRoundNum(int round) {
    round_->roundNum(round);
}

// Returns true just on the call that starts the ready effect. Later calls give false until
// hideBigSkillReady() hides it again, so the caller can react once per filling. The fill is scaled
// by kGaugeShare, so full anger stands at that share of the circle, and a maximum of zero shows it
// empty.
bool HudFrame::showAnger(int anger, int maxAnger, bool ownPlayed) {
    if (angerFill_)
        angerFill_->setPercentage(maxAnger > 0 ? static_cast<float>(anger) * 100 * kGaugeShare /
                                                     static_cast<float>(maxAnger)
                                               : 0);
    if (!bigSkillReady_ || bigSkillReady_->isVisible() || !ownPlayed || anger < maxAnger)
        return false;
    bigSkillReady_->setVisible(true);
    bigSkillReady_->setAnimation(0);
    bigSkillReady_->playRepeat();
    return true;
}

void HudFrame::hideBigSkillReady() {
    // An effect already hidden is left alone; hiding a running one lets showAnger() start it
    // again.
    if (!bigSkillReady_->isVisible()) return;
    bigSkillReady_->stopPlay();
    bigSkillReady_->setVisible(false);
}

bool HudFrame::barTook(eng::Touch* touch, bool barClosed) const {
    if (barClosed) return false;
    // The bar's height is given in pixels and compared in points, so a scale of 2 halves it. Only
    // the height counts, which makes the strip as wide as the screen.
    const float s = eng::Director::instance().contentScaleFactor();
    return convertToNodeSpace(touch->location()).y < kBarTouchHeight / s;
}

// The buttons ------------------------------------------------------------------------------------

void HudFrame::_onChat() {
    Account& account = WKVT_GLOBAL.account;
    // Without a chat node the tap does nothing.
    if (!account.chatNode()) return;
    account.openChat(this, kChatZOrder, pq::ChatPanel::kSceneTag);
}

void HudFrame::_onSetting() {
    WMusic::shareMusic().PlaySound(kSoundSetting);
    if (eng::Ptr<WBQuit> quit = WBQuit::create()) addChild(quit, 0, 0);
}

void HudFrame::showWinLose(bool win) {
    eng::Ptr<eng::Node> banner =
        win ? eng::Ptr<eng::Node>(WBWin::node()) : eng::Ptr<eng::Node>(WBLose::node());
    // With no banner there is no action to lead on, so the battle's end is called directly.
    if (!banner) return onEndBattle();
    const eng::Size pixels = eng::Director::instance().winSizeInPixels();
    const eng::Size points = eng::Director::instance().winSize();
    banner->setPosition(eng::Vec2(pixels.width + 400, pixels.height / 2));
    addChild(banner, 0, 0);
    // The callback holds a counted reference, so the display is still alive when it runs, 5.3 s
    // after the start: 0.3 s sliding in and 5 s standing.
    eng::Ptr<HudFrame> self(this);
    banner->runAction(eng::Sequence::create(
        {eng::MoveTo::create(0.3f, eng::Vec2(points.width / 2, points.height / 2)),
         eng::DelayTime::create(5.0f), eng::CallFunc::create([self] { self->onEndBattle(); })}));
}

// Translucency -----------------------------------------------------------------------------------

void HudFrame::setAngryTimerOpacity(uint8_t opacity) {
    if (angerFrame_) angerFrame_->setOpacity(opacity);
    if (angerFill_) angerFill_->setOpacity(opacity);
}

void HudFrame::startCover() {
    // Kept between passes: a drag runs one a frame, which should not allocate.
    cover_.discs.clear();
    cover_.dots.clear();
}

void HudFrame::coverFighter(const eng::Node& fighter, float diameter) {
    // A position is relative to the parent, so the parent converts it; a fighter without one is
    // taken to be in world space already.
    const eng::Vec2 world = fighter.parent()
                                ? fighter.parent()->convertToWorldSpace(fighter.position())
                                : fighter.position();
    eng::Vec2 centre = convertToNodeSpace(world);
    // The disc's centre lies 30 above the fighter's position.
    centre.y += 30;
    cover_.discs.push_back({centre, diameter});
}

void HudFrame::coverDot(const eng::Node& owner, eng::Vec2 dot) {
    // The dot is given in the owner's own space, so the owner converts it, not its parent.
    cover_.dots.push_back(convertToNodeSpace(owner.convertToWorldSpace(dot)));
}

uint8_t HudFrame::iconOpacity(const BattleIconFrame& icon, bool reset) const {
    if (reset || !icon.item()) return 255;
    eng::Rect r = frameOf(icon.item());
    // Fits the tested area to the icon: an item from 100 to 150 is tested from 88 to 148.
    r.origin.y -= 12;
    r.size.height += 10;
    return cover_.rectCovered(r) ? kCovered : 255;
}

void HudFrame::fadeCovered(bool reset, uint8_t coveredGauge) {
    const std::initializer_list<eng::MenuItem*> buttons = {pass_.get(), setting_.get(), face_.get(),
                                                           chat_.get(), triangle_.get()};
    // A reset makes everything opaque without looking at the collected shapes.
    if (reset) {
        setAngryTimerOpacity(255);
        for (eng::MenuItem* item : buttons)
            if (item) item->setOpacity(255);
        timer_->setOpacity(255);
        windArrow_->setOpacity(255);
        return;
    }
    // Anger gauge: a circle test around its centre.
    const eng::Size gauge = angerFrame_->contentSize();
    // Moves from the anchor to the middle: an anchor of (0, 0) on a frame of 100 by 100 adds (50,
    // 50), a centred one adds nothing.
    gaugeCentre_ =
        angerFrame_->position() + eng::Vec2((0.5f - angerFrame_->anchorPoint().x) * gauge.width,
                                            (0.5f - angerFrame_->anchorPoint().y) * gauge.height);
    // The larger side is used, so the circle reaches across the whole of the longer dimension. The
    // gauge takes the caller's opacity, while the other controls use kCovered.
    setAngryTimerOpacity(cover_.circleCovered(gaugeCentre_, std::max(gauge.width, gauge.height))
                             ? coveredGauge
                             : 255);
    for (eng::MenuItem* item : buttons)
        if (item) item->setOpacity(cover_.rectCovered(frameOf(item)) ? kCovered : 255);
    // In the last three seconds the timer stays opaque even when covered, so the end of the turn
    // remains readable.
    if (timer_->getTime() <= 3) {
        timer_->setOpacity(255);
    } else {
        const eng::Size digits = timer_->getHudTimeSize();
        const eng::Rect r(timer_->getHudTimePosition(), eng::Size(digits.width - 5, digits.height));
        timer_->setOpacity(cover_.rectCovered(r) ? kCovered : 255);
    }
    windArrow_->setOpacity(cover_.rectCovered(frameOf(windArrow_)) ? kCovered : 255);
}
