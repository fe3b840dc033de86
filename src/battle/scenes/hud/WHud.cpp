/*
 * Runs the battle HUD: init builds the pieces, the frame update moves the banners and counts the
 * turn down, and buttons, touches and outside calls change what may be pressed. The shared battle
 * record holds the turn time and the own hero, while the scene, set after creation, leads to the
 * battle layer and the overlay. barState_, forcedOpen_ and inputEnabled_ together decide how the
 * bar behaves, so the open, close and disable methods depend on the order in which they write
 * them. Firing the big skill tells the battle layer, locks the controls and then sends the request
 * to the server.
 */
#include "battle/scenes/hud/WHud.h"

#include "base/Log.h"
#include "battle/scenes/BattleScene.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/WBLose.h"
#include "battle/scenes/WBWin.h"
#include "battle/scenes/hud/FaceLayer.h"
#include "battle/scenes/hud/HudPieces.h"
#include "battle/scenes/hud/ProgressTimerRGBA.h"
#include "battle/scenes/hud/WBadge.h"
#include "battle/scenes/hud/WCircleLoading.h"
#include "battle/scenes/hud/WHudBottomBar.h"
#include "battle/scenes/hud/WHudTime.h"
#include "battle/scenes/hud/WPlayerIcon.h"
#include "battle/scenes/hud/WRound.h"
#include "battle/scenes/loading/WBNotScaleLayer.h"
#include "battle/scenes/result/SettlementScene.h"
#include "battle/scenes/result/WBQuit.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "core/Account.h"
#include "core/GameStateHooks.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "net/NetSocketConnection.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"
#include "spritekit/WAnimationManager.h"
#include "ui/Pictures.h"
#include "ui/WDialog.h"
#include "ui/WuiHelper.h"
#include "ui/zrQoxDirector.h"

#include <algorithm>
#include <cmath>
#include <string>

using hud::asset;

namespace {

constexpr float kEffectDelay = 0.1f;
constexpr int kCommunityWarType = 5;
constexpr int kBadgeBattle = 2;
constexpr int kAlternatingSides = 3;
constexpr float kIconY = 600, kIconLeftX = 360, kIconRightX = 600, kIconStep = 80;

bool japanese() {
    return WKVT_GLOBAL.language == "ja";
}

WBattleGlobal& record() {
    return WBattleGlobal::shared();
}

WHero* ownHero() {
    return record().ownHero;
}

/// The new-player lesson is the player's current task.
bool newPlayerLessonOn() {
    // Without a task record there is no lesson, and the pointer is tested before it is read.
    const auto& tasks = WKVT_GLOBAL.account.noviceTasks;
    return tasks && tasks->getEnableTeach() == -1;
}

void notice(int id) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(WNotify::GetNotifyString(id),
                                                           WNotifyManager::kFadingText);
}

// Takes ownership of the message. With no connection it is neither queued nor sent; it is
// destroyed when this function returns.
void sendToServer(std::unique_ptr<AbstractData> message) {
    if (NetSocketConnection* connection = WKVT_GLOBAL.getConnection())
        connection->send(std::move(message), false);
}

} // namespace

eng::Ptr<WHud> WHud::node() {
    auto hud = eng::Ptr<WHud>::adopt(new WHud());
    hud->init();
    return hud;
}

// Constructor and destructor are defined here because the header only forward-declares
// WPlayerIcon, and the unique_ptr lists need its full type to delete the icons.
WHud::WHud() = default;

WHud::~WHud() = default;

// Null until setScene has run, which includes the whole of init, so callers must test the result.
// The same holds for overlay and currentHero.
GameFrontLayer* WHud::frontLayer() const {
    return scene_ ? scene_->m_battleLayer : nullptr;
}

WBNotScaleLayer* WHud::overlay() const {
    return scene_ ? scene_->m_overlay : nullptr;
}

WHero* WHud::currentHero() const {
    GameFrontLayer* layer = frontLayer();
    return layer ? layer->GetCurrentHero() : nullptr;
}

// Teach mode 2 turns the hints off even while the tutorial runs. A missing island state counts as
// any other mode, so the hints stay on.
bool WHud::tutorialHintsOn() {
    const auto& island = WKVT_GLOBAL.islandState;
    return WKVT_GLOBAL.teachRunning && !(island && island->teachMode == 2);
}

// Building ---------------------------------------------------------------------------------------

bool WHud::init() {
    WBattleGlobal& rec = record();
    const bool hasMenu = buildTop(WHudTime::node(), kTurnSeconds);
    rec.turnTime = kTurnSeconds;

    bar_ = WHudBottomBar::create(this);
    bar_->setPosition(eng::Vec2(0, 0));
    addChild(bar_, 0, 0);

    if (rec.battleType == kBadgeBattle) {
        badges_ = WBadgeHud::badgeHudWithCamp(static_cast<int>(rec.heroes.size()));
        badges_->setPosition(eng::Vec2(480, 535));
        addChild(badges_, 0, 0);
    }

    // Without a menu the buttons, gauge, banners and icons are not built, and the frame update is
    // never scheduled from here.
    if (!hasMenu) return false;
    addChild(menu_, 0, 0);

    buildIcons();
    buildButtons(!WKVT_GLOBAL.teachRunning && !newPlayerLessonOn());
    buildGauge();
    buildYourTurn(eng::Vec2(japanese() ? 1100 : 1060, 320));
    if (rec.pairOk && rec.pairOk->battleType == kCommunityWarType) buildCommunityWarIntro();
    addRound(WRound::node());
    // The controls start locked. setHudEnable is the counterpart that unlocks them and opens the
    // bar.
    inputEnabled_ = false;
    enable(fly_, false);
    enable(pass_, false);
    enable(triangle_, false);

    // Parks the bar below the view: a bar 100 high goes to y -200. setClosed then makes its own
    // state agree with that position without a slide, so the first openBar has something to open.
    bar_->setPosition(eng::Vec2(0, -2 * bar_->contentSize().height));
    bar_->setClosed(true);
    updateHud();
    scheduleUpdate();
    return true;
}

// Builds one icon per fighter and lays the two sides outwards from the middle. Left icons go to x
// 360, 280, 200 and right ones to 600, 680, 760. In battle type 3 the sides alternate in list
// order, whatever the camp; in the other types camp 0 is left and every other camp is right.
void WHud::buildIcons() {
    WBattleGlobal& rec = record();
    float leftX = kIconLeftX, rightX = kIconRightX;
    bool nextLeft = true;
    for (const auto& hero : rec.heroes) {
        auto icon = std::make_unique<WPlayerIcon>(hero.get());
        if (icon->item()) menu_->addChild(icon->item(), 0, 0);
        if (hero->isPlayerLose) icon->setOutLine();
        bool left;
        if (rec.battleType == kAlternatingSides) {
            left = nextLeft;
            nextLeft = !nextLeft;
            icon->setLeftRight(left ? 0 : 1);
        } else {
            left = hero->camp == 0;
        }
        // The position is set before the icon moves into its list, since the local pointer is
        // empty after the move.
        if (eng::MenuItem* item = icon->item()) {
            item->setPosition(eng::Vec2(left ? leftX : rightX, kIconY));
        }
        if (left) {
            leftX -= kIconStep;
            leftIcons_.push_back(std::move(icon));
        } else {
            rightX += kIconStep;
            rightIcons_.push_back(std::move(icon));
        }
    }
}

void WHud::buildCommunityWarIntro() {
    const eng::Size win = eng::Director::instance().winSizeInPixels();
    const float W = win.width, H = win.height;
    const float from[2] = {0.15f, 0.85f}, to[2] = {0.75f, 0.25f};
    // The two swords cross: on a screen 960 wide the first runs from x 144 to 720 and the second
    // from 816 to 240. The move ends after 0.3 second while the fade goes on to 0.5.
    for (int i = 0; i < 2; ++i) {
        eng::Ptr<zrQoxSprite> sword =
            WAnimationManagerQox::createAnime("shopEfficients", "sociaty2", -1, kEffectDelay);
        sword->setPosition(eng::Vec2(from[i] * W, H / 2));
        sword->setOpacity(180);
        addChild(sword, 0, 0);
        sword->runAction(eng::Spawn::create(
            {eng::MoveTo::create(0.3f, eng::Vec2(to[i] * W, H / 2)), eng::FadeOut::create(0.5f)}));
    }
    warIntro_ = WAnimationManagerQox::createAnime("shopEfficients", "sociaty1", 1, kEffectDelay);
    warIntro_->stopPlay();
    warIntro_->setPosition(eng::Vec2(W / 2, H / 2));
    warIntro_->setVisible(false);
    addChild(warIntro_, 0, 0);
    zrQoxSprite* intro = warIntro_.get();
    // The intro is the HUD's child: its actions end with the HUD.
    warIntro_->runAction(eng::Sequence::create({eng::DelayTime::create(0.2f), eng::Show::create(),
                                                eng::CallFunc::create([this, intro] {
                                                    intro->playOnce();
                                                    callFunc();
                                                }),
                                                eng::DelayTime::create(0.3f)}));
}

// Shows one or two lines of text for half a second. When they hide, the banners are released, so
// the round banner does not slide in over the intro.
void WHud::callFunc() {
    const bool both = record().pairOk && record().pairOk->value51;
    const eng::Size size = eng::Director::instance().winSizeInPixels();
    const float cx = size.width / 2, cy = size.height / 2;
    auto texts = [this](eng::Node* text) {
        // The callback keeps a counted reference to the HUD, so the HUD outlives the text's
        // pending action.
        eng::Ptr<WHud> self(this);
        text->runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.5f), eng::Hide::create(),
             eng::CallFunc::create([self] { self->removeSocityTextCallFunc(); })}));
    };
    eng::Ptr<eng::Node> first =
        WuiHelper::addSprite(this, eng::Vec2(0.5f, 0.5f), eng::Vec2(cx, cy + 32),
                             "gameResources/ui/community_war/society_of_war1.png", 0, -1);
    if (first) texts(first);
    if (!both) return;
    eng::Ptr<eng::Node> second =
        WuiHelper::addSprite(this, eng::Vec2(0.5f, 0.5f), eng::Vec2(cx, cy - 44),
                             "gameResources/ui/community_war/society_of_war2.png", 0, -1);
    if (first) first->setPosition(eng::Vec2(cx, cy + 30));
    if (second) texts(second);
}

// With two texts this runs once for each and just sets the same flags again. The your-turn banner
// joins in only when the own hero is the one to play; no current hero means no banner.
void WHud::removeSocityTextCallFunc() {
    roundSliding_ = true;
    WHero* current = currentHero();
    if (current && current == ownHero()) yourTurnSliding_ = true;
}

void WHud::updateSocityAni() {
    // The visibility test keeps the intro alive through its 0.2 second delay, when it is still
    // hidden. After that it is dropped as soon as its single play is over.
    if (!warIntro_ || !warIntro_->isVisible() || !warIntro_->isCurrentAnimationDone()) return;
    warIntro_->removeFromParent(true);
    warIntro_.reset();
}

// The frame --------------------------------------------------------------------------------------

void WHud::update(float dt) {
    dt_ = dt;
    if (!menu_) return;
    updateSocityAni();
    updateIsYourTurn(dt);
    updateRoundNum(dt);
    // A visible timer is what keeps the turn running: hiding it stops the countdown, and
    // setTimerIsVisible(true) starts a new one.
    if (timer_->isVisible()) countDown(dt);
    // The fly button keeps its x and rides 120 above the bar, so it slides in and out with it.
    if (bar_ && fly_) fly_->setPosition(eng::Vec2(fly_->position().x, bar_->position().y + 120));
}

void WHud::countDown(float dt) {
    WBattleGlobal& rec = record();
    float t = rec.turnTime - dt;
    if (WHero* hero = currentHero()) {
        // A turn its hero cannot play passes at once. A rooted hero (tree) only cannot walk:
        // it still aims and fires, so its turn runs on.
        const bool turnTaken = hero->dizzyFlag != 0;
        // In a badge battle a dead hero does not forfeit the turn, so the clock runs on there.
        const bool deadOut = hero->isDead && rec.battleType != kBadgeBattle;
        // Turns start at 20 seconds, already under the limit of 28, so a blocked hero passes on
        // the first counted frame. Setting t to -1 sends it down the same path as time running
        // out.
        if (t < kForcedPassBelow && (hero->isFrozen || turnTaken || deadOut)) t = -1;
    }
    // With 0.01 second left and a frame of 0.016, t becomes -0.006 and the turn passes. PassRun
    // hides the timer, so the next frame does not count down and the pass is not repeated.
    if (t < 0) PassRun();
    showTime(t);
    rec.turnTime = t;
}

void WHud::updateIsYourTurn(float dt) {
    const float stop = japanese() ? 550 : 480;
    const float exit = japanese() ? -160 : -200;
    const float back = japanese() ? 1240 : 1200;
    hud::slideBanner(*yourTurn_, yourTurnSliding_, yourTurnHold_, dt, stop, exit, back);
}

void WHud::updateRoundNum(float dt) {
    // The banner waits at x 900 for its first entry and comes back at 1200 for the later ones.
    hud::slideBanner(*round_, roundSliding_, roundHold_, dt, 480, -200, 1200);
}

// Refresh ----------------------------------------------------------------------------------------

void WHud::updateHud() {
    // This first call comes from init, before there is a scene, so the overlay may still be null.
    if (WBNotScaleLayer* over = overlay()) over->updateBlood();
    updateIconBlood();
    WHero* own = ownHero();
    // A refresh can only take the fly button away, for low energy or the gravity state. Giving it
    // back is left to setHudEnable.
    if (own && fly_ && (own->energy < kFlyEnergy || own->isGravity)) enable(fly_, false);
    if (own && showAnger(own->angryValue, own->maxAngryValue, own->ctrlType == 0)) {
        // The hint is built once and then kept; the later block only shows or hides it. Using the
        // big skill removes it, after which a new one may be built.
        if (tutorialHintsOn() && !bigSkillHint_) {
            const float s = eng::Director::instance().contentScaleFactor();
            bigSkillHint_ = WDialog::node();
            bigSkillHint_->setDialogPosition(eng::Vec2(640 / s, 370 / s));
            bigSkillHint_->pushString(WKVT_GLOBAL.getClientText("E_BATTLE_TEACH_UES_BIGSKILL"));
            bigSkillHint_->autoAdaptDialog(false, false);
            addChild(bigSkillHint_, 1, 0);
        }
    }
    if (bar_) {
        // kBarDisabled holds across refreshes until resetHud, openBar or closeBar records another
        // state.
        if (barState_ == kBarDisabled)
            bar_->disableHud();
        else
            bar_->updateHud();
    }
    if (tutorialHintsOn() && scene_ && bigSkillHint_)
        if (GameFrontLayer* layer = frontLayer())
            bigSkillHint_->setVisible(layer->m_turnStartPending);
}

// Gives each icon its fighter's health as a percentage: 150 of 600 gives 25. The casts keep the
// fraction that integer division would lose, and a maximum of zero or less gives 0 instead of a
// division by zero.
void WHud::updateIconBlood() {
    for (auto* list : {&leftIcons_, &rightIcons_})
        for (const auto& icon : *list)
            if (WHero* hero = icon->hero())
                icon->setBlood(hero->maxHp > 0 ? static_cast<float>(hero->hp) * 100 /
                                                     static_cast<float>(hero->maxHp)
                                               : 0);
}

// Turn and round ---------------------------------------------------------------------------------

void WHud::setTimerIsVisible(bool visible) {
    if (visible) {
        record().turnTime = kTurnSeconds;
        // No second of a running turn equals -1, so the value left from the last turn cannot be
        // taken for the new one.
        lastShown_ = -1;
    }
    timer_->setVisible(visible);
}

// Ends the turn for both the pass button and the countdown. The timer is hidden first, which stops
// the clock; the battle layer hears of the pass before the controls are locked. Without a scene
// only the HUD's own part is done.
void WHud::PassRun() {
    record().turnTime = 0;
    timer_->setVisible(false);
    if (GameFrontLayer* layer = frontLayer()) layer->SendMsgPassRound();
    disableHud();
    if (WHero* current = currentHero())
        if (WBNotScaleLayer* over = overlay()) over->clearAllItemIcon(current);
}

// Bar and buttons --------------------------------------------------------------------------------

void WHud::setHudEnable() {
    if (WBNotScaleLayer* over = overlay()) over->showFingerLeft(true);
    WHero* own = ownHero();
    // Energy is not tested here; the next updateHud disables the button again when it is too low.
    enable(fly_, own && own->flyCooldown <= 0 && !own->isGravity);
    enable(pass_, true);
    enable(triangle_, true);
    openBar();
    inputEnabled_ = true;
}

void WHud::disableHud() {
    if (WBNotScaleLayer* over = overlay()) over->showFingerLeft(false);
    enable(fly_, false);
    enable(pass_, false);
    enable(triangle_, false);
    if (bar_) bar_->disableHud();
    closeBar();
    // closeBar has just recorded kBarClosed, so the disabled state must be written after it. In
    // the other order updateHud would refresh the bar as a merely closed one.
    barState_ = kBarDisabled;
    inputEnabled_ = false;
}

// Goes further than disableHud by also locking settings and chat, and the player icons when the
// room id is negative. The bar ends as kBarClosed, not kBarDisabled, so updateHud goes on
// refreshing its contents.
void WHud::disableAllBtn() {
    enable(fly_, false);
    enable(pass_, false);
    enable(triangle_, false);
    if (setting_) setting_->setEnabled(false);
    enable(chat_, false);
    closeBar();
    if (record().roomId < 0)
        for (auto* list : {&leftIcons_, &rightIcons_})
            for (const auto& icon : *list)
                icon->setIsEnable(false);
    inputEnabled_ = false;
}

void WHud::resetHud() {
    // Only the recorded state changes here; the bar does not slide.
    barState_ = kBarOpen;
    updateHud();
}

void WHud::openBar() {
    if (bar_) {
        bar_->openBar();
        if (firstSkillHintPending_ && bar_->HaveSkillOrProp()) showSkillHint();
    }
    // While the bar is forced open, barState_ keeps the state to return to, so it must not be
    // overwritten here.
    if (!forcedOpen_) barState_ = kBarOpen;
}

void WHud::closeBar() {
    barState_ = kBarClosed;
    if (forcedOpen_) {
        // The camera's bottom view keeps the bar up; only the state is recorded.
        if (!inputEnabled_ && bar_) bar_->disableHud();
        return;
    }
    if (bar_) bar_->closeBar();
}

void WHud::forceOpenBar() {
    // openBar records kBarOpen because the force flag is not set yet, so the earlier state is
    // saved and put back. A closed bar goes 1, 0, 1 and is closed again by resetForceOpenBar.
    const int kept = barState_;
    openBar();
    barState_ = kept;
    forcedOpen_ = true;
    enable(triangle_, false);
}

void WHud::resetForceOpenBar() {
    // The flag must be cleared first: with it set, closeBar would return without sliding the bar
    // and openBar would not record its state.
    forcedOpen_ = false;
    switch (barState_) {
    case kBarClosed:
        closeBar();
        enable(triangle_, true);
        break;
    case kBarOpen:
        openBar();
        enable(triangle_, true);
        break;
    default: disableHud(); break;
    }
}

void WHud::showSkillHint() {
    // Cleared before the level test, so a player who has reached barLevel, or has no role data, is
    // not checked again at every opening.
    firstSkillHintPending_ = false;
    const auto& role = WKVT_GLOBAL.account.actorInfo;
    if (!role || role->level >= role->barLevel) return;
    const float s = eng::Director::instance().contentScaleFactor();
    skillHint_ = WDialog::node();
    skillHint_->setDialogPosition(eng::Vec2(80 / s, 140 / s));
    skillHint_->pushString(WKVT_GLOBAL.getClientText("E_BATTLE_TEACH_UES_SKILL"));
    skillHint_->newAutoAdapt(0, 80, true);
    addChild(skillHint_, 0, 0);
    schedule(&WHud::hideSkillDialog, 3.0f);
}

void WHud::hideSkillDialog(float) {
    // The schedule repeats every 3 seconds, so it is cancelled on its first run. A touch may call
    // this earlier, and with no hint left the rest is skipped.
    unschedule(&WHud::hideSkillDialog);
    if (!skillHint_) return;
    skillHint_->setVisible(false);
    skillHint_->removeFromParent(true);
    skillHint_.reset();
}

// Returns true when the HUD used the touch. The rage gauge is tested before inputEnabled_, so a
// press on it out of turn still gets its notice; the bar only sees touches while input is enabled.
bool WHud::ProcessTouch(eng::Touch* touch) {
    if (!touch) return false;
    hideSkillDialog();
    if (angerFrame_) {
        const eng::Vec2 local = angerFrame_->convertToNodeSpace(touch->location());
        const eng::Size size = angerFrame_->contentSize();
        const float x = local.x - size.width / 2, y = local.y - size.height / 2;
        WHero* current = currentHero();
        // Tests a circle around the frame's centre. For a frame of 100 by 100 the limit is 2500, a
        // radius of 50, so local point (80, 90) gives 30 and 40 and lies just on the edge.
        if (x * x + y * y <= size.width * size.height * 0.25f && current) {
            WHero* own = ownHero();
            // current is not null here, so once the two are equal own can be used without a test.
            if (current != own) {
                notice(kNoticeNotYourRound);
                return true;
            }
            if (own->angryValue < own->maxAngryValue) {
                notice(kNoticeRageLow);
                return true;
            }
            if (GameFrontLayer* layer = frontLayer()) layer->SendMsgUseBigSkill();
            disableHud();
            auto message = std::make_unique<BATTLE_BigSkill>();
            message->roomId = record().roomId;
            message->playerId = own->playerId;
            sendToServer(std::move(message));
            hideBigSkillReady();
            if (tutorialHintsOn() && bigSkillHint_) {
                bigSkillHint_->removeFromParent(true);
                bigSkillHint_.reset();
            }
            return true;
        }
    }
    if (!inputEnabled_ || !bar_) return false;
    bar_->ProcessTouch(touch);
    // The closed state is read after the bar has handled the touch, so it reflects what the touch
    // did.
    return barTook(touch, bar_->isClosed());
}

// The buttons ------------------------------------------------------------------------------------

void WHud::_onPass() {
    PassRun();
}

void WHud::_onFly() {
    WHero* own = ownHero();
    // spendFly decides whether the flight can be paid for. When it refuses, nothing is sent and no
    // button changes.
    if (!own || !spendFly(*own)) return;
    updateHud();
    closeBar();
    // With the toggle off, the player cannot reopen the bar that was just closed.
    enable(triangle_, false);
    if (bar_) bar_->disableHud();
    auto message = std::make_unique<BATTLE_UseFly>();
    message->roomId = record().roomId;
    message->senderId = own->playerId;
    message->playerId = own->playerId;
    sendToServer(std::move(message));
    if (WBNotScaleLayer* over = overlay()) over->pushItemIcon(own, "fly_player_1.png");
    enable(fly_, false);
}

void WHud::_onFace() {
    eng::Ptr<FaceLayer> panel = FaceLayer::layerWithPosition(eng::Vec2(150, 60));
    // A panel that could not be built leaves the button enabled for another try.
    if (!panel) return;
    panel->setScene(scene_);
    addChild(panel, 0, 0);
    enable(face_, false);
}

void WHud::_onTriangle() {
    if (!triangle_ || !bar_) return;
    // Asks the bar itself and not barState_, which can differ from what is on screen while the bar
    // is forced open.
    if (bar_->isClosed())
        openBar();
    else
        closeBar();
}

// Fighters and end -------------------------------------------------------------------------------

WPlayerIcon* WHud::iconOf(int battleId) const {
    for (auto* list : {&leftIcons_, &rightIcons_})
        for (const auto& icon : *list)
            if (icon->battleId() == battleId) return icon.get();
    return nullptr;
}

void WHud::setplayerLose(int battleId) {
    if (WPlayerIcon* icon = iconOf(battleId)) icon->setOutLine();
}

void WHud::setplayerDie(int battleId) {
    if (WPlayerIcon* icon = iconOf(battleId)) icon->setDie();
}

// badges_ exists only in battle type 2; in the others this and sendGetBadge do nothing.
void WHud::sendReadyGetBadge(int rightRow) {
    if (badges_) badges_->sendReadyGetBadge(rightRow);
}

void WHud::sendGetBadge(int rightRow) {
    if (badges_) badges_->sendGetBadge(rightRow);
}

void WHud::onEndBattle() {
    // If no result scene can be built, the battle scene stays.
    if (eng::Ptr<eng::Scene> next = SettlementScene::scene())
        zrQoxDirector::sharedDirector()->replaceScene(next);
}

// Translucency -----------------------------------------------------------------------------------

void WHud::setAllIntersectHudOpacity() {
    // In the tutorial and the new-player lesson the HUD is never faded, so the reset skips them as
    // well.
    if (WKVT_GLOBAL.teachRunning || newPlayerLessonOn()) return;
    opacityReset_ = false;
    runTranslucency();
}

void WHud::resetAllHudOpacity() {
    if (WKVT_GLOBAL.teachRunning || newPlayerLessonOn()) return;
    opacityReset_ = true;
    runTranslucency();
}

void WHud::runTranslucency() {
    if (!menu_) return;
    // A reset skips the overlap tests and goes straight to restoring the opacities. Otherwise
    // startCover must come first, before fighters and aim dots are added to the cover.
    if (!opacityReset_) {
        const float scale = eng::Director::instance().contentScaleFactor();
        startCover();
        // The width passed is 0.4 of the sprite's, brought to design size: 140 wide at scale 1
        // gives 56 / 0.7, or 80.
        for (const auto& hero : record().heroes)
            coverFighter(*hero, hero->contentSize().width * 0.4f / (scale * 0.7f));
        WHero* current = currentHero();
        if (current && current == ownHero() && current->getIsShowPoint() &&
            current->runStatus == 0 && current->pointCount >= 1) {
            pq::logDebug("hud", "lpHero->getIsShowPoint() -> ", current->getIsShowPoint() ? 1 : 0);
            // Leaves out the last point: a count of 5 tests dots 0 to 3, and a count of 1 tests
            // none. The second bound keeps the index inside the sprite array.
            for (int i = 0; i + 1 < current->pointCount && i < WHero::kPointCount; ++i)
                if (const eng::Sprite* dot = current->pointSprites[i].get())
                    coverDot(*current, dot->position());
        }
    }
    fadeCovered(opacityReset_, kCoveredGauge);
    for (auto* list : {&leftIcons_, &rightIcons_})
        for (const auto& icon : *list)
            if (opacityReset_ || icon->item()) icon->setOpacity(iconOpacity(*icon, opacityReset_));
}

// Circle loading ---------------------------------------------------------------------------------

void WHud::showCircleLoading() {
    // Removes the previous indicator first, so repeated calls never stack two of them.
    endShowCircleLoading();
    circleLoading_ =
        WCircleLoading::loadingWithString(WKVT_GLOBAL.getClientText("E_SYSTEM_PROCESSING"));
    if (circleLoading_) addChild(circleLoading_, 0, 0);
}

void WHud::endShowCircleLoading() {
    if (!circleLoading_) return;
    circleLoading_->end();
    // Dropping the reference makes a second call return at once.
    circleLoading_.reset();
}
