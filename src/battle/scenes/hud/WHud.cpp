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
constexpr int kChatZOrder = 90;
/// The wind number reads dark on the light arrow.
constexpr eng::Color3B kWindInk{52, 21, 1};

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
    const auto& tasks = WKVT_GLOBAL.account.noviceTasks;
    return tasks && tasks->getEnableTeach() == -1;
}

void notice(int id) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(WNotify::GetNotifyString(id),
                                                           WNotifyManager::kFadingText);
}

void sendToServer(std::unique_ptr<AbstractData> message) {
    if (NetSocketConnection* connection = WKVT_GLOBAL.getConnection())
        connection->send(std::move(message), false);
}

eng::Ptr<eng::MenuItemSprite> button(const char* normal, const char* pressed, const char* disabled,
                                     eng::Vec2 at, eng::MenuItem::Callback tap) {
    eng::Ptr<eng::MenuItemSprite> item = pq::plistItem(
        asset(normal), asset(pressed), disabled ? asset(disabled) : std::string(), std::move(tap));
    if (item) item->setPosition(at);
    return item;
}

/// A HUD built without its menu has no buttons; every switch of one checks for it.
void enable(eng::MenuItem* item, bool on) {
    if (item) item->setEnabled(on);
}

/// The rectangle of a node from its position, size and anchor.
eng::Rect frameOf(const eng::Node* node) {
    const eng::Size s = node->contentSize();
    const eng::Vec2 p = node->position();
    return eng::Rect(p.x - s.width * node->anchorPoint().x, p.y - s.height * node->anchorPoint().y,
                     s.width, s.height);
}

} // namespace

eng::Ptr<WHud> WHud::node() {
    auto hud = eng::Ptr<WHud>::adopt(new WHud());
    hud->init();
    return hud;
}

WHud::WHud() = default;

WHud::~WHud() = default;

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

bool WHud::tutorialHintsOn() {
    const auto& island = WKVT_GLOBAL.islandState;
    return WKVT_GLOBAL.teachRunning && !(island && island->teachMode == 2);
}

int WHud::shownFor(float secondsLeft) {
    return secondsLeft > 0 ? static_cast<int>(std::trunc(secondsLeft)) + 1 : 0;
}

// Building ---------------------------------------------------------------------------------------

bool WHud::init() {
    const float W = eng::Director::instance().winSizeInPixels().width;
    const float scale = eng::Director::instance().contentScaleFactor();
    WBattleGlobal& rec = record();

    timer_ = WHudTime::node();
    timer_->setPosition(eng::Vec2(W / 2, 532));
    timer_->setTime(static_cast<int>(kTurnSeconds));
    timer_->setVisible(false);
    rec.turnTime = kTurnSeconds;
    addChild(timer_, 0, 0);

    windArrow_ = pq::plistPicture(asset("battle_hud_wind_arrow.png"));
    if (!windArrow_) windArrow_ = eng::Sprite::create();
    windArrow_->setPosition(eng::Vec2(62, 600));
    addChild(windArrow_, 0, 0);
    windLabel_ = eng::Label::create("0", "Helvetica", scale == 2 ? 15 : 30);
    windLabel_->setPosition(eng::Vec2(62, 600));
    windLabel_->setColor(kWindInk);
    addChild(windLabel_, 0, 0);
    setWindLevel(windLevel_);

    bar_ = WHudBottomBar::create(this);
    bar_->setPosition(eng::Vec2(0, 0));
    addChild(bar_, 0, 0);

    if (rec.battleType == kBadgeBattle) {
        badges_ = WBadgeHud::badgeHudWithCamp(static_cast<int>(rec.heroes.size()));
        badges_->setPosition(eng::Vec2(480, 535));
        addChild(badges_, 0, 0);
    }

    menu_ = eng::Menu::create();
    if (!menu_) return false;
    menu_->setPosition(eng::Vec2(0, 0));
    addChild(menu_, 0, 0);

    buildIcons();
    buildButtons();

    angerFrame_ = pq::plistPicture(asset("battle_hud_angry1.png"));
    if (!angerFrame_) angerFrame_ = eng::Sprite::create();
    angerFrame_->setPosition(eng::Vec2(900, 60));
    addChild(angerFrame_, 0, 0);
    angerFill_ = ProgressTimerRGBA::progressRGBAWithFile(asset("battle_hud_angry2.png").c_str());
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
    bigSkillReady_->setVisible(false);
    eng::Ptr<zrQoxSprite> power =
        WAnimationManagerQox::createAnime("shopEfficients", "power", -1, kEffectDelay);
    const eng::Size readySize = bigSkillReady_->contentSize();
    power->setPosition(eng::Vec2(readySize.width * bigSkillReady_->anchorPoint().x,
                                 readySize.height * bigSkillReady_->anchorPoint().y));
    bigSkillReady_->addChild(power, 0, 0);
    addChild(bigSkillReady_, 0, 0);

    yourTurn_ = pq::plistPicture(asset("battle_hud_isyourturn.png"));
    if (!yourTurn_) yourTurn_ = eng::Sprite::create();
    yourTurn_->setPosition(eng::Vec2(japanese() ? 1100 : 1060, 320));
    yourTurn_->setVisible(false);
    addChild(yourTurn_, 0, 0);
    yourTurnSliding_ = false;

    if (rec.pairOk && rec.pairOk->battleType == kCommunityWarType) buildCommunityWarIntro();

    round_ = WRound::node();
    round_->setPosition(eng::Vec2(900, 380));
    round_->setVisible(false);
    addChild(round_, 0, 0);
    roundSliding_ = false;
    inputEnabled_ = false;
    enable(fly_, false);
    enable(pass_, false);
    enable(triangle_, false);

    bar_->setPosition(eng::Vec2(0, -2 * bar_->contentSize().height));
    bar_->setClosed(true);
    updateHud();
    scheduleUpdate();
    return true;
}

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

void WHud::buildButtons() {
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
    if (!WKVT_GLOBAL.teachRunning && !newPlayerLessonOn())
        setting_ = button("battle_hud_setting.png", "battle_hud_setting_sel.png", nullptr,
                          eng::Vec2(W - 36, H - 36), [this](eng::MenuItem*) { _onSetting(); });
    triangle_ = button("battle_hud_triangle.png", "battle_hud_triangle_sel.png",
                       "battle_hud_triangle_not.png", eng::Vec2(43, 94),
                       [this](eng::MenuItem*) { _onTriangle(); });
    // A button whose picture is missing still answers, as an empty item.
    for (eng::Ptr<eng::MenuItem>* item : {&pass_, &fly_, &chat_, &face_, &triangle_}) {
        if (!*item) {
            *item = eng::MenuItem::create();
        }
    }
    triangle_->setRotation(180);
    for (const eng::Ptr<eng::MenuItem>& item : {pass_, fly_, chat_, face_, setting_, triangle_})
        if (item) menu_->addChild(item, 0, 0);
}

void WHud::buildCommunityWarIntro() {
    const eng::Size win = eng::Director::instance().winSizeInPixels();
    const float W = win.width, H = win.height;
    const float from[2] = {0.15f, 0.85f}, to[2] = {0.75f, 0.25f};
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

void WHud::callFunc() {
    const bool both = record().pairOk && record().pairOk->value51;
    const eng::Size size = eng::Director::instance().winSizeInPixels();
    const float cx = size.width / 2, cy = size.height / 2;
    auto texts = [this](eng::Node* text) {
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

void WHud::removeSocityTextCallFunc() {
    roundSliding_ = true;
    WHero* current = currentHero();
    if (current && current == ownHero()) yourTurnSliding_ = true;
}

void WHud::updateSocityAni() {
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
    if (timer_->isVisible()) countDown(dt);
    if (bar_ && fly_) fly_->setPosition(eng::Vec2(fly_->position().x, bar_->position().y + 120));
}

void WHud::countDown(float dt) {
    WBattleGlobal& rec = record();
    float t = rec.turnTime - dt;
    if (WHero* hero = currentHero()) {
        // A turn its hero cannot play passes at once. A rooted hero (tree) only cannot walk:
        // it still aims and fires, so its turn runs on.
        const bool turnTaken = hero->dizzyFlag != 0;
        const bool deadOut = hero->isDead && rec.battleType != kBadgeBattle;
        if (t < kForcedPassBelow && (hero->isFrozen || turnTaken || deadOut)) t = -1;
    }
    if (t < 0) PassRun();
    const int shown = shownFor(t);
    if (static_cast<float>(shown) != lastShown_) {
        lastShown_ = static_cast<float>(shown);
        if (shown <= 5) WMusic::shareMusic().PlaySound(kSoundCountdown);
        timer_->setTime(shown);
    }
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
    if (WBNotScaleLayer* over = overlay()) over->updateBlood();
    updateIconBlood();
    WHero* own = ownHero();
    if (own && fly_ && (own->energy < kFlyEnergy || own->isGravity)) enable(fly_, false);
    if (own && angerFill_) {
        angerFill_->setPercentage(own->maxAngryValue > 0
                                      ? static_cast<float>(own->angryValue) * 100 * kGaugeShare /
                                            static_cast<float>(own->maxAngryValue)
                                      : 0);
    }
    if (own && bigSkillReady_ && !bigSkillReady_->isVisible() && own->ctrlType == 0 &&
        own->angryValue >= own->maxAngryValue) {
        bigSkillReady_->setVisible(true);
        bigSkillReady_->setAnimation(0);
        bigSkillReady_->playRepeat();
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
        if (barState_ == kBarDisabled)
            bar_->disableHud();
        else
            bar_->updateHud();
    }
    if (tutorialHintsOn() && scene_ && bigSkillHint_)
        if (GameFrontLayer* layer = frontLayer())
            bigSkillHint_->setVisible(layer->m_turnStartPending);
}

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
        lastShown_ = -1;
    }
    timer_->setVisible(visible);
}

void WHud::setWindLevel(int level) {
    windLevel_ = level;
    windLabel_->setString(std::to_string(std::abs(level)));
    windArrow_->setFlipX(level < 0);
}

void WHud::setRoundNum(int round) {
    round_->roundNum(round);
}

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
    barState_ = kBarDisabled;
    inputEnabled_ = false;
}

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
    barState_ = kBarOpen;
    updateHud();
}

void WHud::openBar() {
    if (bar_) {
        bar_->openBar();
        if (firstSkillHintPending_ && bar_->HaveSkillOrProp()) showSkillHint();
    }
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
    const int kept = barState_;
    openBar();
    barState_ = kept;
    forcedOpen_ = true;
    enable(triangle_, false);
}

void WHud::resetForceOpenBar() {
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
    unschedule(&WHud::hideSkillDialog);
    if (!skillHint_) return;
    skillHint_->setVisible(false);
    skillHint_->removeFromParent(true);
    skillHint_.reset();
}

bool WHud::ProcessTouch(eng::Touch* touch) {
    if (!touch) return false;
    hideSkillDialog();
    if (angerFrame_) {
        const eng::Vec2 local = angerFrame_->convertToNodeSpace(touch->location());
        const eng::Size size = angerFrame_->contentSize();
        const float x = local.x - size.width / 2, y = local.y - size.height / 2;
        WHero* current = currentHero();
        if (x * x + y * y <= size.width * size.height * 0.25f && current) {
            WHero* own = ownHero();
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
            if (bigSkillReady_->isVisible()) {
                bigSkillReady_->stopPlay();
                bigSkillReady_->setVisible(false);
            }
            if (tutorialHintsOn() && bigSkillHint_) {
                bigSkillHint_->removeFromParent(true);
                bigSkillHint_.reset();
            }
            return true;
        }
    }
    if (!inputEnabled_ || !bar_) return false;
    bar_->ProcessTouch(touch);
    if (bar_->isClosed()) return false;
    const float s = eng::Director::instance().contentScaleFactor();
    return convertToNodeSpace(touch->location()).y < kBarTouchHeight / s;
}

// The buttons ------------------------------------------------------------------------------------

void WHud::_onPass() {
    PassRun();
}

void WHud::_onFly() {
    WHero* own = ownHero();
    if (!own || own->flyCooldown > 0 || own->energy < kFlyEnergy) return;
    own->flyCooldown = kFlyCooldown;
    own->isFly = true;
    own->energy = std::max(0.0f, own->energy - kFlyEnergy);
    updateHud();
    closeBar();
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

void WHud::_onChat() {
    Account& account = WKVT_GLOBAL.account;
    if (!account.chatNode()) return;
    account.openChat(this, kChatZOrder, pq::ChatPanel::kSceneTag);
}

void WHud::_onFace() {
    eng::Ptr<FaceLayer> panel = FaceLayer::layerWithPosition(eng::Vec2(150, 60));
    if (!panel) return;
    panel->setScene(scene_);
    addChild(panel, 0, 0);
    enable(face_, false);
}

void WHud::_onSetting() {
    WMusic::shareMusic().PlaySound(kSoundSetting);
    if (eng::Ptr<WBQuit> quit = WBQuit::create()) addChild(quit, 0, 0);
}

void WHud::_onTriangle() {
    if (!triangle_ || !bar_) return;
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

void WHud::sendReadyGetBadge(int rightRow) {
    if (badges_) badges_->sendReadyGetBadge(rightRow);
}

void WHud::sendGetBadge(int rightRow) {
    if (badges_) badges_->sendGetBadge(rightRow);
}

void WHud::showWinLose(bool win) {
    eng::Ptr<eng::Node> banner =
        win ? eng::Ptr<eng::Node>(WBWin::node()) : eng::Ptr<eng::Node>(WBLose::node());
    if (!banner) return onEndBattle();
    const eng::Size pixels = eng::Director::instance().winSizeInPixels();
    const eng::Size points = eng::Director::instance().winSize();
    banner->setPosition(eng::Vec2(pixels.width + 400, pixels.height / 2));
    addChild(banner, 0, 0);
    eng::Ptr<WHud> self(this);
    banner->runAction(eng::Sequence::create(
        {eng::MoveTo::create(0.3f, eng::Vec2(points.width / 2, points.height / 2)),
         eng::DelayTime::create(5.0f), eng::CallFunc::create([self] { self->onEndBattle(); })}));
}

void WHud::onEndBattle() {
    if (eng::Ptr<eng::Scene> next = SettlementScene::scene())
        zrQoxDirector::sharedDirector()->replaceScene(next);
}

// Translucency -----------------------------------------------------------------------------------

void WHud::setAllIntersectHudOpacity() {
    if (WKVT_GLOBAL.teachRunning || newPlayerLessonOn()) return;
    opacityReset_ = false;
    runTranslucency();
}

void WHud::resetAllHudOpacity() {
    if (WKVT_GLOBAL.teachRunning || newPlayerLessonOn()) return;
    opacityReset_ = true;
    runTranslucency();
}

void WHud::setAngryTimerOpacity(uint8_t opacity) {
    if (angerFrame_) angerFrame_->setOpacity(opacity);
    if (angerFill_) angerFill_->setOpacity(opacity);
}

void WHud::runTranslucency() {
    if (!menu_) return;
    if (opacityReset_) {
        setAngryTimerOpacity(255);
        for (auto* list : {&leftIcons_, &rightIcons_})
            for (const auto& icon : *list)
                icon->setOpacity(255);
        for (const eng::Ptr<eng::MenuItem>& item : {pass_, setting_, face_, chat_, triangle_})
            if (item) item->setOpacity(255);
        timer_->setOpacity(255);
        windArrow_->setOpacity(255);
        return;
    }

    const float scale = eng::Director::instance().contentScaleFactor();
    // Kept between passes: a drag runs one a frame, which should not allocate.
    hud::Cover& cover = cover_;
    cover.discs.clear();
    cover.dots.clear();
    for (const auto& hero : record().heroes) {
        const eng::Vec2 world = hero->parent()
                                    ? hero->parent()->convertToWorldSpace(hero->position())
                                    : hero->position();
        eng::Vec2 centre = convertToNodeSpace(world);
        centre.y += 30;
        const float d = hero->contentSize().width * 0.4f / (scale * 0.7f);
        cover.discs.push_back({centre, d});
    }
    WHero* current = currentHero();
    if (current && current == ownHero() && current->getIsShowPoint() && current->runStatus == 0 &&
        current->pointCount >= 1) {
        pq::logDebug("hud", "lpHero->getIsShowPoint() -> ", current->getIsShowPoint() ? 1 : 0);
        for (int i = 0; i + 1 < current->pointCount && i < WHero::kPointCount; ++i) {
            const eng::Sprite* dot = current->pointSprites[i].get();
            if (!dot) continue;
            cover.dots.push_back(convertToNodeSpace(current->convertToWorldSpace(dot->position())));
        }
    }

    // Anger gauge: a circle test around its centre.
    const eng::Size gauge = angerFrame_->contentSize();
    gaugeCentre_ =
        angerFrame_->position() + eng::Vec2((0.5f - angerFrame_->anchorPoint().x) * gauge.width,
                                            (0.5f - angerFrame_->anchorPoint().y) * gauge.height);
    setAngryTimerOpacity(cover.circleCovered(gaugeCentre_, std::max(gauge.width, gauge.height))
                             ? kCoveredGauge
                             : 255);
    for (auto* list : {&leftIcons_, &rightIcons_})
        for (const auto& icon : *list) {
            if (!icon->item()) continue;
            eng::Rect r = frameOf(icon->item());
            r.origin.y -= 12;
            r.size.height += 10;
            icon->setOpacity(cover.rectCovered(r) ? kCovered : 255);
        }
    for (const eng::Ptr<eng::MenuItem>& item : {pass_, setting_, face_, chat_, triangle_})
        if (item) item->setOpacity(cover.rectCovered(frameOf(item)) ? kCovered : 255);
    if (timer_->getTime() <= 3) {
        timer_->setOpacity(255);
    } else {
        const eng::Size digits = timer_->getHudTimeSize();
        const eng::Rect r(timer_->getHudTimePosition(), eng::Size(digits.width - 5, digits.height));
        timer_->setOpacity(cover.rectCovered(r) ? kCovered : 255);
    }
    windArrow_->setOpacity(cover.rectCovered(frameOf(windArrow_)) ? kCovered : 255);
}

// Circle loading ---------------------------------------------------------------------------------

void WHud::showCircleLoading() {
    endShowCircleLoading();
    circleLoading_ =
        WCircleLoading::loadingWithString(WKVT_GLOBAL.getClientText("E_SYSTEM_PROCESSING"));
    if (circleLoading_) addChild(circleLoading_, 0, 0);
}

void WHud::endShowCircleLoading() {
    if (!circleLoading_) return;
    circleLoading_->end();
    circleLoading_.reset();
}
