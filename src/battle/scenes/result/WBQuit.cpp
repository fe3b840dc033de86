/*
 * Asks during a battle whether to go on or to quit, and carries out the answer. build lays out the
 * shade, the panel, the warning and the two buttons around the dialog's origin, and onEnter plays
 * the pop-in. Continue only closes the dialog. Quit first tells the server through sendQuit, then
 * plays the closing animation, at whose end _exit2 removes the dialog and opens the screen that
 * fits the battle mode. Both the message and the screen depend on battleMode in the shared
 * WBattleGlobal record.
 */
#include "battle/scenes/result/WBQuit.h"

#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WHero.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WErrorlog.h"
#include "core/WMusic.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "net/NetSocketConnection.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "spritekit/zrQoxPlistSprite.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiWindowActionContrlor.h"
#include "ui/zrQoxDirector.h"

namespace {

constexpr const char* kPanel = "gameResources/battle/hud/battle_hud_setting_black.png";
constexpr const char* kContinue = "gameResources/battle/hud/battle_hud_continue.png";
constexpr const char* kContinueSel = "gameResources/battle/hud/battle_hud_continue_sel.png";
constexpr const char* kContinueNot = "gameResources/battle/hud/battle_hud_continue_not.png";
constexpr const char* kQuit = "gameResources/battle/hud/battle_hud_quit.png";
constexpr const char* kQuitSel = "gameResources/battle/hud/battle_hud_quit_sel.png";
constexpr const char* kQuitNot = "gameResources/battle/hud/battle_hud_quit_not.png";
constexpr const char* kWarningKey = "E_BATTLE_QUIT";
constexpr int kButtonSound = 3;
constexpr float kWarningSize = 26;
// The white copy lies one unit below the black text and is added before it, so it shows as a light
// lower edge.
constexpr eng::Vec2 kWarningEdgeAt{1, 89};
constexpr eng::Vec2 kWarningAt{1, 90};
constexpr eng::Vec2 kContinueAt{0, -70};
constexpr eng::Vec2 kQuitAt{0, 30};
constexpr eng::Vec2 kCentre{480, 320};
constexpr uint8_t kShadeOpacity = 127;
constexpr float kShadeFade = 0.1f;

// Room-type battles keep the own fighter in ownHero and map battles in ownBossHero; ownHero is
// asked first. With neither set the answer is false, so the warning is shown.
bool ownFighterDead() {
    const WBattleGlobal& record = WBattleGlobal::shared();
    if (record.ownHero) return record.ownHero->isDead;
    if (record.ownBossHero) return record.ownBossHero->isDead;
    return false;
}

// The mode decides the message type and also which fighter supplies the id: playerId of ownHero,
// or battleId of ownBossHero. A missing fighter sends -1. Without a connection, or with a mode not
// listed, nothing is sent and the caller carries on as usual.
void sendQuit(int kind) {
    NetSocketConnection* connection = pq::ui::connection();
    if (!connection) return;
    const WBattleGlobal& record = WBattleGlobal::shared();
    switch (kind) {
    case WBQuit::kRoomBattle:
    case WBQuit::kQualifying:
    case WBQuit::kChallenge: {
        auto quit = std::make_unique<BATTLE_QuitBattle>();
        quit->roomId = record.roomId;
        quit->playerId = record.ownHero ? record.ownHero->playerId : -1;
        connection->send(std::move(quit), false);
        return;
    }
    case WBQuit::kMonsterMap:
    case WBQuit::kBossMap:
    case WBQuit::kWorldBoss: {
        auto quit = std::make_unique<BOSSMAPBATTLE_QuitBattle>();
        quit->roomId = record.roomId;
        quit->playerId = record.ownBossHero ? record.ownBossHero->battleId : -1;
        connection->send(std::move(quit), false);
        return;
    }
    default: return;
    }
}

} // namespace

eng::Ptr<WBQuit> WBQuit::create() {
    auto dialog = eng::Ptr<WBQuit>::adopt(new WBQuit());
    dialog->build();
    return dialog;
}

WBQuit::~WBQuit() = default;

void WBQuit::build() {
    setIsTouchEnabled(true, true);
    // The dialog's origin is its centre, so that the pop-in grows from there.
    setContentSize(eng::Size(0, 0));
    setAnchorPoint(eng::Vec2(0, 0));
    shade_ = eng::LayerColor::create(eng::Color4B{0, 0, 0, 0}, 1920, 1280);
    // The dialog stands at (480, 320), so this offset puts the shade's lower left corner at 0, 0
    // of the parent. If kCentre changes, this has to change with it.
    shade_->setPosition(-480, -320);
    addChild(shade_);
    if (eng::Ptr<eng::Node> panel = pq::plistSprite(kPanel)) {
        addChild(panel);
        // Stays null when the panel picture is missing. Each later use tests it, and the buttons
        // then act without an animation.
        window_ = std::make_unique<WuiWindowActionContrlor>(this, panel.get());
    }
    // A player whose fighter is already dead gets no warning about quitting.
    warning_ = !ownFighterDead();
    if (warning_) {
        const std::string& text = lookupClientText(kWarningKey);
        for (auto [at, colour] : {std::pair{kWarningEdgeAt, eng::Color3B{255, 255, 255}},
                                  std::pair{kWarningAt, eng::Color3B{0, 0, 0}}}) {
            eng::Ptr<eng::Label> label = eng::Label::create(text, WuiHelper::kFont, kWarningSize);
            label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            label->setPosition(at);
            label->setColor(colour);
            addChild(label);
        }
    }
    eng::Ptr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(eng::Vec2(0, 0));
    // The callbacks hold a plain pointer because the dialog owns the menu and the menu its items.
    // A counted reference here would form a ring that keeps the dialog alive.
    if (auto item = zrQoxPlistMenuItemImage::itemFromNormalImage(
            kContinue, kContinueSel, kContinueNot,
            [this](eng::MenuItem* sender) { _onContinue(sender); })) {
        item->setPosition(kContinueAt);
        menu->addChild(item);
    }
    if (auto item = zrQoxPlistMenuItemImage::itemFromNormalImage(
            kQuit, kQuitSel, kQuitNot, [this](eng::MenuItem* sender) { _onQuit(sender); })) {
        item->setPosition(kQuitAt);
        menu->addChild(item);
    }
    addChild(menu);
    setPosition(kCentre);
}

void WBQuit::onEnter() {
    WuiLayer::onEnter();
    if (window_) window_->RunEnterActions([this] { _enter(); });
    // Starts from clear each time the dialog enters, then fades to 127 of 255, about half dark, in
    // a tenth of a second.
    shade_->setOpacity(0);
    shade_->runAction(eng::FadeTo::create(kShadeFade, kShadeOpacity));
}

void WBQuit::_enter() {}

void WBQuit::_exit() {
    removeFromParent(true);
}

void WBQuit::_onContinue(eng::Node*) {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // Without the window no animation would ever call _exit, so the dialog is removed at once.
    if (!window_) return _exit();
    window_->RunExitActions([this] { _exit(); });
    shade_->runAction(eng::FadeTo::create(kShadeFade, 0));
}

void WBQuit::_onQuit(eng::Node*) {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // Sent before either way out, while the record still names the room and the fighter that
    // sendQuit reads.
    sendQuit(WBattleGlobal::shared().battleMode);
    if (window_) {
        window_->RunExitActions([this] { _exit2(); });
        shade_->runAction(eng::FadeTo::create(kShadeFade, 0));
        return;
    }
    // Way out without a window: the flag alone chooses between the challenge and the hall, and
    // battleMode is not asked.
    kvt_global& g = WKVT_GLOBAL;
    g.getErrorLog()->end();
    if (g.battleExitFlag) {
        zrQoxDirector::sharedDirector()->backToScene(pq::SceneTag::Challenge);
        g.battleExitFlag = false;
    } else {
        zrQoxDirector::sharedDirector()->backToScene(pq::SceneTag::Hall);
    }
    removeFromParent(true);
}

void WBQuit::_exit2() {
    // Holds the dialog to the end of this call: removing it drops the scene's reference.
    eng::Ptr<WBQuit> hold(this);
    removeFromParent(true);
    pq::Navigation& nav = pq::navigation();
    // The player has left the battle: a screen of its kind that this client cannot open must
    // not leave them in it, so the hall stands in.
    bool left = true;
    // Each case notes in left whether its screen opened. A boss map whose reset gives false, for
    // example, leaves it false, and the test at the end then opens the hall. An unlisted mode
    // returns with the dialog removed and no change of screen.
    switch (WBattleGlobal::shared().battleMode) {
    case kRoomBattle: left = nav.hall.reset(pq::SceneTag::Untagged); break;
    case kMonsterMap:
    case kBossMap: left = nav.selectBossmap.reset(pq::SceneTag::SelectBossmap); break;
    case kQualifying: left = nav.qualifying.open(pq::SceneTag::Untagged); break;
    case kWorldBoss: left = nav.worldBossHall.open(pq::SceneTag::WorldBossHall); break;
    case kChallenge: {
        eng::Ptr<eng::Scene> challenge = nav.challengeAfterBattle(false);
        if (challenge) zrQoxDirector::sharedDirector()->replaceScene(challenge.get());
        // Cleared whether or not the challenge screen could be made, so the next battle is not
        // taken for a challenge.
        WKVT_GLOBAL.battleExitFlag = false;
        left = challenge != nullptr;
        break;
    }
    default: return;
    }
    // A room battle is left out because its own way already was the hall, and the same call would
    // only be repeated.
    if (!left && WBattleGlobal::shared().battleMode != kRoomBattle)
        nav.hall.reset(pq::SceneTag::Untagged);
}
