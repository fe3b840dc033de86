/*
 * Runs the display of a boss battle on top of the shared battle record. init builds the parts and
 * leaves the controls shut; update then moves the banners and counts the turn down, while
 * setHudEnable and disableHud open and shut the controls around the own turn. The pass button and
 * the countdown both end a turn through PassRun. Touches are tried on the rage gauge first and on
 * the bottom bar second. Fly and the big skill are sent to the server from here, whereas a pass
 * goes out through the battle layer.
 */
#include "battle/scenes/hud/WBossHud.h"

#include "base/Log.h"
#include "battle/bosses/WBossGuai.h"
#include "battle/scenes/BossBattleScene.h"
#include "battle/scenes/BossGameFrontLayer.h"
#include "battle/scenes/hud/FaceLayer.h"
#include "battle/scenes/hud/ProgressTimerRGBA.h"
#include "battle/scenes/hud/WBadge.h"
#include "battle/scenes/hud/WBossHudBottomBar.h"
#include "battle/scenes/hud/WHudTime.h"
#include "battle/scenes/hud/WPlayerIcon.h"
#include "battle/scenes/hud/WRound.h"
#include "battle/scenes/loading/WBBossNotScaleLayer.h"
#include "battle/scenes/result/BossSettlementScene.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "core/Navigation.h"
#include "core/ResourceName.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "net/NetSocketConnection.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "spritekit/WAnimationManager.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/zrQoxDirector.h"

#include <algorithm>
#include <cmath>

using hud::asset;

namespace {

constexpr const char* kArea = "bosshud";
// Each row starts next to the middle and grows outwards: the left one runs 360, 280, 200, the
// right one 600, 680, 760.
constexpr float kIconY = 600, kIconLeftX = 360, kIconRightX = 600, kIconStep = 80;
// The kind for which setplayerDie also takes the fighter off the icon.
constexpr int kMonsterKind = 1;
constexpr int kWorldBossTag = 171;

WBattleGlobal& record() {
    return WBattleGlobal::shared();
}

// May be null, so callers test it, or compare it with a character already known not to be null.
WBossHero* ownChara() {
    return record().ownBossHero;
}

void notice(int id) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(WNotify::GetNotifyString(id),
                                                           WNotifyManager::kFadingText);
}

// Without a connection the message is destroyed unsent and the caller is not told; whatever it
// changed on the display stays changed.
void sendToServer(std::unique_ptr<AbstractData> message) {
    if (NetSocketConnection* connection = pq::ui::connection())
        connection->send(std::move(message), false);
}

// Converts before dividing, so 1 of 3 gives 33.3 and not 0. A maximum of zero or less gives 0
// instead of a division by zero. The result is not clamped: 120 of 100 gives 120.
float percentOf(int value, int max) {
    return max > 0 ? static_cast<float>(value) * 100 / static_cast<float>(max) : 0;
}

} // namespace

// Rules ------------------------------------------------------------------------------------------

float WBossHud::turnSecondsFor(const WChara* current) {
    if (current && current->isPlayer()) return kHeroTurnSeconds;
    // Casting a null pointer gives null, so a missing character, like any that is not a WBossGuai,
    // falls through to the monster's 3 s.
    const auto* boss = dynamic_cast<const WBossGuai*>(current);
    if (boss && boss->bossKind == kShieldBossKind && boss->isInShieldState())
        return kShieldTurnSeconds;
    return kMonsterTurnSeconds;
}

// The limit is strict: 18.0 s left does not pass, 17.9 s does. A player's 20 s therefore leave
// about 2 s before a pass can be forced, while a monster's 3 s or 8 s are below the limit from the
// first frame. Being frozen is tested before the battle type, so it passes in badge battles too.
bool WBossHud::forcesPass(int actorFlag, float secondsLeft, const WChara* current, int battleType) {
    if (actorFlag != 0 || !(secondsLeft < kForcedPassBelow)) return false;
    if (current && current->isFrozen) return true;
    return battleType != kBadgeBattle && (!current || current->isDead);
}

WChara* WBossHud::firstIconMonster(const std::vector<eng::Ptr<WChara>>& monsters) {
    for (const auto& monster : monsters)
        if (monster && monster->bossKind != -1 && monster->battleId != -1 && monster->camp == 1)
            return monster.get();
    // The fallback hands back the first entry unchecked, so it can be null even when the list is
    // not empty; buildIcons tests for that.
    return monsters.empty() ? nullptr : monsters.front().get();
}

// The hit area is a circle whose squared radius is the frame's area. For a 100 by 100 frame the
// radius is 100, so it reaches beyond the frame's edge: (80, 60) hits with 6400 + 3600 = 10000,
// (80, 61) misses.
bool WBossHud::hitsGauge(float x, float y, float width, float height) {
    return x * x + y * y <= width * height;
}

// The order of the pieces matters: the target picture first, then the number and the round picture
// if rounds are limited, and the name last. buildMissionLine tells the name's height from the
// others by that last place. Languages not named here share the default positions.
std::vector<WBossHud::MissionPiece> WBossHud::missionLayout(const std::string& language,
                                                            const std::string& targetName,
                                                            int roundLimit, bool worldBoss) {
    const bool en = language == "en", ja = language == "ja", pt = language == "pt";
    const bool ko = language == "ko";
    const bool limited = WBossRound::isLimited(roundLimit);
    // Common x offset of most pieces; with it the number lands at 240 - 60 = 180 for ja and at 175
    // - 50 = 125 by default.
    const float R = ja ? -60 : -50;
    const std::string folder = kMissionFolder;
    const eng::Vec2 topLeft(0, 1), centre(0.5f, 0.5f);
    std::vector<MissionPiece> pieces;
    pieces.push_back({folder + "target.png",
                      en   ? eng::Vec2(100, 10)
                      : ja ? eng::Vec2(-60, 0)
                      : pt ? eng::Vec2(100, 0)
                           : eng::Vec2(R, 0),
                      topLeft,
                      ja   ? 0.5f
                      : pt ? 0.6f
                           : 1.0f});
    if (limited) {
        // The empty path marks this piece as the number: buildMissionLine makes digits for it and
        // leaves it out of the measured size.
        MissionPiece number{"", {}, centre};
        if (en)
            number.at = {R + 620, -60};
        else if (ja)
            number.at = {R + 240, -15};
        else if (pt)
            number.at = {R + 470, -40}, number.anchor = topLeft;
        else if (ko)
            number.at = {R + 200, -20};
        else
            number.at = {R + 175, -22}, number.anchor = {0, 0.5f};
        pieces.push_back(number);
        pieces.push_back({folder + "target_round.png",
                          en   ? eng::Vec2(250, -40)
                          : ja ? eng::Vec2(R + 270, 0)
                          : pt ? eng::Vec2(R + 540, 0)
                               : eng::Vec2(R + 235, 0),
                          topLeft,
                          ja   ? 0.5f
                          : pt ? 0.6f
                               : 1.0f});
    }
    eng::Vec2 nameAt(180, 0);
    if (limited) {
        nameAt = en   ? eng::Vec2(250, 0)
                 : ja ? eng::Vec2(R + 480, 0)
                 : pt ? eng::Vec2(R + 200, -42)
                      : eng::Vec2(R + 370, 0);
    }
    // Stands after the limited case because it must win over it: pt with a round limit would give
    // (150, -42), but a world boss gets (115, -45) with or without one.
    if (pt && worldBoss) nameAt = {115, -45};
    pieces.push_back({folder + targetName, nameAt, topLeft, ja || pt ? 0.5f : 1.0f});
    return pieces;
}

// Building ---------------------------------------------------------------------------------------

eng::Ptr<WBossHud> WBossHud::node() {
    auto hud = eng::Ptr<WBossHud>::adopt(new WBossHud());
    hud->init();
    return hud;
}

WBossHud::WBossHud() = default;

// Defined here because the header only forward-declares WBossPlayerIcon, and destroying the lists
// of unique_ptr needs the full type.
WBossHud::~WBossHud() = default;

WChara* WBossHud::current() const {
    return layer_ ? layer_->GetCurrentChara() : nullptr;
}

// Null without a layer or a scene, and also when the scene's overlay is of another type; each
// caller tests the result.
WBBossNotScaleLayer* WBossHud::overlay() const {
    BossBattleScene* scene = layer_ ? layer_->battleScene() : nullptr;
    return scene ? dynamic_cast<WBBossNotScaleLayer*>(scene->m_overlay) : nullptr;
}

// The unchecked cast holds because init hands buildTop a WBossHudTime; with another kind of timer
// there, using the result would be undefined.
WBossHudTime* WBossHud::timer() const {
    return static_cast<WBossHudTime*>(timer_.get());
}

WBossRound* WBossHud::roundBanner() const {
    return static_cast<WBossRound*>(round_.get());
}

bool WBossHud::init() {
    WBattleGlobal& rec = record();
    const bool hasMenu = buildTop(WBossHudTime::node(), kHeroTurnSeconds);
    // The running clock is kept in the record, where countDown reads it, so it has to start from
    // the same 20 s that buildTop was given.
    rec.turnTime = kHeroTurnSeconds;

    // The bar keeps this pointer but asks for the battle layer only when a slot is used, so the
    // layer may be set after init.
    bar_ = WBossHudBottomBar::create(this);
    addChild(bar_, 0, 0);
    if (rec.battleType == kBadgeBattle) {
        // Stays null in other battle types, which is why sendReadyGetBadge tests it.
        badges_ = WBossBadgeHud::badgeHudWithCamp(static_cast<int>(rec.bossHeroes.size()));
        badges_->setPosition(eng::Vec2(480, 535));
        addChild(badges_, 0, 0);
    }
    // Stops before update is scheduled, so a display without a menu never counts a turn down.
    if (!hasMenu) return false;
    addChild(menu_, 0, 0);
    buildIcons();
    // The boss map's display always has its settings.
    buildButtons(true);
    buildGauge();
    // Must come before the mission line, which is placed by the banner's size and hung on it.
    buildYourTurn(eng::Vec2(1000, 320));
    buildMissionLine();
    addRound(WBossRound::node());

    // The controls start shut, as between turns, until setHudEnable opens them. The flag keeps
    // touches from the bar only; ProcessTouch still answers those on the gauge.
    inputEnabled_ = false;
    enable(fly_.get(), false);
    enable(pass_.get(), false);
    enable(triangle_.get(), false);
    // The toggle points down while the bar is closed.
    triangle_->setRotation(0);
    // Puts the bar out of sight at once, without a slide: a bar 100 high starts at y = -200. The
    // closed state is set along with it, because the toggle and isBarOpen go by that state and not
    // by the position.
    bar_->setPosition(eng::Vec2(0, -2 * bar_->contentSize().height));
    bar_->setClosed(true);
    updateHud();
    scheduleUpdate();
    return true;
}

void WBossHud::buildIcons() {
    WBattleGlobal& rec = record();
    float leftX = kIconLeftX, rightX = kIconRightX;
    auto place = [&](std::unique_ptr<WBossPlayerIcon> icon, bool left) {
        // An icon without a menu item still takes its place in the row and in the list, so the
        // icons after it keep their positions.
        if (eng::MenuItem* item = icon->item()) {
            item->setPosition(eng::Vec2(left ? leftX : rightX, kIconY));
            menu_->addChild(item, 0, 0);
        }
        (left ? leftX : rightX) += left ? -kIconStep : kIconStep;
        (left ? leftIcons_ : rightIcons_).push_back(std::move(icon));
    };
    for (const auto& hero : rec.bossHeroes) {
        if (!hero) continue;
        auto icon = std::make_unique<WBossPlayerIcon>(hero.get());
        if (hero->isPlayerLose) icon->setOutLine();
        place(std::move(icon), hero->camp == 0);
    }
    // Added after all heroes, so the monster is the last of the right row; with one hero on that
    // side it stands at x = 680.
    if (WChara* monster = firstIconMonster(rec.guais)) {
        place(std::make_unique<WBossPlayerIcon>(monster), false);
        // Points at the icon, which the list owns. Growth of the list moves only the owning
        // pointers, so this stays valid as long as the icon is kept.
        monsterIcon_ = rightIcons_.back().get();
    }
}

void WBossHud::buildMissionLine() {
    const WBattleGlobal& rec = record();
    const std::string& target = rec.bossMapText;
    if (target.empty() || target == kNoMission) return;
    if (!pq::isContainedName(target)) {
        // The name comes from the server and becomes a picture path: it may not leave the folder.
        pq::logWarn(kArea, "mission picture name refused: ", target.size(), " bytes");
        return;
    }
    const std::string& language = pq::ui::language();
    const bool halfWidth = language == "ja" || language == "pt";
    const int limit = rec.gotoBattleExtra;
    mission_ = eng::Node::create();
    mission_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size banner = yourTurn_->contentSizeInPixels();
    // Puts the line at the banner's anchor: a banner 400 wide with anchor x 0.5 gives x = 200.
    mission_->setPositionInPixels(eng::Vec2(banner.width * yourTurn_->anchorPoint().x, 0));
    yourTurn_->addChild(mission_, 0, 0);

    float width = 0, firstHeight = 0, nameHeight = 0;
    const std::vector<MissionPiece> pieces =
        missionLayout(language, target, limit, rec.battleMode == kWorldBossMode);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const MissionPiece& piece = pieces[i];
        eng::Ptr<eng::Node> part = piece.picture.empty()
                                       ? eng::Ptr<eng::Node>(WRound::digits(std::to_string(limit)))
                                       : pq::plistSprite(piece.picture);
        // A picture that cannot be made is left out, and the rest of the line is still shown.
        if (!part) continue;
        part->setAnchorPoint(piece.anchor);
        part->setScale(piece.scale);
        part->setPositionInPixels(piece.at);
        mission_->addChild(part, 0, 0);
        if (piece.picture.empty()) continue;
        const eng::Size size = part->contentSizeInPixels();
        // Adds the unscaled width, halved for ja and pt whatever the piece's own scale: pictures
        // of 200 and 160 count as 180 there and as 360 elsewhere.
        width += size.width * (halfWidth ? 0.5f : 1.0f);
        // The last piece is the name. Earlier pictures overwrite each other's height, so with a
        // round limit the round picture's height is the one kept.
        if (i + 1 == pieces.size())
            nameHeight = size.height;
        else
            firstHeight = size.height;
    }
    // Known only after the loop; together with the centre anchor it decides where the line sits on
    // the banner.
    mission_->setContentSizeInPixels(eng::Size(width, std::max(firstHeight, nameHeight)));
}

// The frame --------------------------------------------------------------------------------------

void WBossHud::update(float dt) {
    if (!menu_) return;
    // Comes first so that the test below already sees a your-turn banner that left in this frame.
    updateIsYourTurn(dt);
    // One banner at a time: a round that begins with the own turn comes in once the your-turn
    // banner has gone; one already in goes on.
    const bool ownTurnShown = yourTurnSliding_ || yourTurn_->isVisible();
    if (round_->isVisible() || !ownTurnShown)
        hud::slideBanner(*round_, roundSliding_, roundHold_, dt, 480, -200, 1200);
    // Hiding the timer is what stops the turn clock; PassRun relies on it to keep the pass from
    // being sent again in the next frame.
    if (timer_->isVisible()) countDown(dt);
    // The fly button rides on the bar: with the bar at y = -200 it is at -80, with the bar at 0 it
    // is at 120.
    if (bar_ && fly_) fly_->setPosition(eng::Vec2(fly_->position().x, bar_->position().y + 120));
}

void WBossHud::countDown(float dt) {
    WBattleGlobal& rec = record();
    float t = rec.turnTime - dt;
    // The -1 sends a forced pass down the same path as a clock that has run out. With 0.01 s left,
    // a frame of 0.016 s gives -0.006 and passes; exactly 0 waits for the next frame.
    if (forcesPass(rec.curActorFlag, t, current(), rec.battleType)) t = -1;
    if (t < 0) PassRun();
    showTime(t);
    rec.turnTime = t;
}

void WBossHud::updateIsYourTurn(float dt) {
    // The banner carries the mission line while it is in; the round banner's goes meanwhile.
    if (yourTurnSliding_ && !yourTurn_->isVisible()) roundBanner()->setTargetShow(false);
    // Comparing the visibility before and after the slide catches the single frame in which the
    // banner goes, so the round banner gets its target back once.
    const bool wasShown = yourTurn_->isVisible();
    hud::slideBanner(*yourTurn_, yourTurnSliding_, yourTurnHold_, dt, 480, -200, 1200);
    if (wasShown && !yourTurn_->isVisible()) roundBanner()->setTargetShow(true);
}

// Refresh ----------------------------------------------------------------------------------------

void WBossHud::updateHud() {
    if (WBBossNotScaleLayer* over = overlay()) over->updateBlood();
    updateIconBlood();
    WBossHero* own = ownChara();
    // Only ever switches the button off, since this also runs outside the own turn; switching it
    // on is left to setHudEnable.
    if (own && (own->energy < kFlyEnergy || own->isGravity)) enable(fly_.get(), false);
    if (own) showAnger(own->angryValue, own->maxAngryValue, own->ctrlType == 0);
    if (bar_) bar_->updateHud();
}

// Icons whose fighter was taken off are skipped and keep the value they showed last.
void WBossHud::updateIconBlood() {
    for (auto* list : {&leftIcons_, &rightIcons_})
        for (const auto& icon : *list)
            if (WChara* fighter = icon->fighter())
                icon->setBlood(percentOf(fighter->hp, fighter->maxHp));
}

// Turn and round ---------------------------------------------------------------------------------

void WBossHud::setTimerIsVisible(bool visible) {
    if (visible) {
        // Showing the timer also starts the turn afresh, so a second call with true gives the full
        // length again. The length follows the character that acts at this moment.
        record().turnTime = turnSecondsFor(current());
        lastShown_ = -1;
    }
    timer_->setVisible(visible);
}

void WBossHud::setGuaiIcon(WChara* monster) {
    if (!monster || rightIcons_.empty()) return;
    WBossPlayerIcon* icon = monsterIcon_ ? monsterIcon_ : rightIcons_.front().get();
    eng::Node* picture = monster->iconSprite ? static_cast<eng::Node*>(monster->iconSprite.get())
                                             : static_cast<eng::Node*>(monster->portrait.get());
    // A monster that left the field is lost, as a player is.
    const bool lost = monster->isLeft;
    // Without a picture the icon goes on standing for the fighter it had.
    if (picture) {
        icon->setFighter(monster);
        icon->clearFlag();
        icon->setIcon(picture);
    }
    // Marked only after clearFlag, which would otherwise wipe the mark. Having left wins over
    // being dead.
    if (lost || monster->isDead) {
        if (lost)
            icon->setOutLine();
        else
            icon->setDie();
        // Without a fighter the icon is no longer found by iconOf nor refreshed by
        // updateIconBlood, and the lines below set its blood to 0.
        icon->setFighter(nullptr);
    }
    // Asks the icon and not the monster passed in: if that one had no picture, the blood shown
    // must still be that of the earlier fighter.
    WChara* shown = icon->fighter();
    icon->setBlood(shown ? percentOf(shown->hp, shown->maxHp) : 0);
}

void WBossHud::PassRun() {
    record().turnTime = 0;
    timer_->setVisible(false);
    // Read before the pass goes out, because the layer may name another character afterwards, and
    // the item icons to clear are those of the one that passed.
    WChara* acting = current();
    if (layer_) layer_->SendMsgPassRound();
    disableHud();
    if (acting)
        if (WBBossNotScaleLayer* over = overlay()) over->clearAllItemIcon(acting);
}

// Bar and buttons --------------------------------------------------------------------------------

void WBossHud::setHudEnable() {
    WBossHero* own = ownChara();
    // Cooldown and gravity decide here; the energy limit is applied by updateHud.
    enable(fly_.get(), own && own->flyCooldown <= 0 && !own->isGravity);
    enable(pass_.get(), true);
    enable(triangle_.get(), true);
    openBar();
    inputEnabled_ = true;
}

// Settings, chat and emote stay usable between turns.
void WBossHud::disableHud() {
    enable(fly_.get(), false);
    enable(pass_.get(), false);
    enable(triangle_.get(), false);
    closeBar();
    inputEnabled_ = false;
}

// setHudEnable does not switch settings and chat on again, so this is for more than the end of a
// turn.
void WBossHud::disableAllBtn() {
    disableHud();
    enable(setting_.get(), false);
    enable(chat_.get(), false);
}

bool WBossHud::isBarOpen() const {
    return bar_ && !bar_->isClosed();
}

void WBossHud::openBar() {
    if (triangle_) triangle_->setRotation(180);
    if (bar_) bar_->openBar();
}

void WBossHud::closeBar() {
    if (triangle_) triangle_->setRotation(0);
    if (bar_) bar_->closeBar();
}

// Returns whether the touch was taken. A touch on the gauge is taken in every case, even when it
// only brings up a notice, so the bar never sees it.
bool WBossHud::ProcessTouch(eng::Touch* touch) {
    if (!touch) return false;
    if (angerFrame_) {
        const eng::Vec2 local = angerFrame_->convertToNodeSpace(touch->location());
        const eng::Size size = angerFrame_->contentSize();
        // Local coordinates start at the frame's corner while the test counts from its centre,
        // hence the half size: in a 100 by 100 frame (50, 50) becomes (0, 0).
        if (hitsGauge(local.x - size.width / 2, local.y - size.height / 2, size.width,
                      size.height)) {
            WBossHero* own = ownChara();
            WChara* acting = current();
            // Once past this test, own cannot be null, because it equals a character that is not;
            // the lines below depend on that.
            if (!acting || acting != own) {
                notice(kNoticeNotYourRound);
                return true;
            }
            if (own->angryValue < own->maxAngryValue) {
                notice(kNoticeRageLow);
                return true;
            }
            if (layer_) layer_->SendMsgUseBigSkill();
            disableHud();
            auto message = std::make_unique<BOSSMAPBATTLE_BigSkill>();
            message->roomId = record().roomId;
            message->charaType = own->charaType;
            message->charaId = own->battleId;
            sendToServer(std::move(message));
            hideBigSkillReady();
            return true;
        }
    }
    // Checked only after the gauge, so that a press on the gauge outside the own turn still gets
    // its notice.
    if (!inputEnabled_ || !bar_) return false;
    bar_->ProcessTouch(touch);
    // The closed state is read after the bar has handled the touch, so a change made by the touch
    // counts.
    return barTook(touch, bar_->isClosed());
}

// The buttons ------------------------------------------------------------------------------------

void WBossHud::_onPass() {
    PassRun();
}

void WBossHud::_onFly() {
    WBossHero* own = ownChara();
    // Comes before everything else: if spendFly refuses, nothing is sent and the display stays as
    // it is.
    if (!own || !spendFly(*own)) return;
    updateHud();
    closeBar();
    // Keeps the bar shut until setHudEnable; the pass button stays on, so the turn can still be
    // ended.
    enable(triangle_.get(), false);
    auto message = std::make_unique<BOSSMAPBATTLE_UseFly>();
    message->roomId = record().roomId;
    message->charaType = own->charaType;
    message->charaId = own->battleId;
    sendToServer(std::move(message));
    if (WBBossNotScaleLayer* over = overlay()) over->pushItemIcon(own, "fly_player_1.png");
    enable(fly_.get(), false);
}

void WBossHud::_onFace() {
    eng::Ptr<BossFaceLayer> panel = BossFaceLayer::layerWithPosition(eng::Vec2(150, 60));
    if (!panel) return;
    // The callbacks hold an owning pointer, so the display outlives any call the panel makes
    // through them.
    eng::Ptr<WBossHud> self(this);
    panel->showFace = [self](WBossHero* fighter, int faceId) {
        if (WBBossNotScaleLayer* over = self->overlay()) over->heroShowFace(fighter, faceId);
    };
    panel->enableFaceButton = [self] { enable(self->face_.get(), true); };
    addChild(panel, 0, 0);
    // Off while the panel is open, so a second one cannot be opened on top; the panel's callback
    // switches it on again.
    enable(face_.get(), false);
}

void WBossHud::_onTriangle() {
    if (!bar_) return;
    if (bar_->isClosed())
        openBar();
    else
        closeBar();
}

// Fighters and end -------------------------------------------------------------------------------

WBossPlayerIcon* WBossHud::iconOf(int charaKind, int battleId, bool kindToo) const {
    // Searches the left row first and returns the first match. With kindToo false the id alone
    // decides, and a monster with the same id would match as well.
    for (auto* list : {&leftIcons_, &rightIcons_})
        for (const auto& icon : *list) {
            const WChara* fighter = icon->fighter();
            if (!fighter || fighter->battleId != battleId) continue;
            if (!kindToo || fighter->charaType == charaKind) return icon.get();
        }
    return nullptr;
}

void WBossHud::setplayerDie(int charaKind, int battleId) {
    WBossPlayerIcon* icon = iconOf(charaKind, battleId, true);
    if (!icon) return;
    icon->setDie();
    // A dead player keeps the fighter on the icon, so setplayerLose can still find it by id later;
    // a dead monster's icon is released.
    if (charaKind == kMonsterKind) icon->setFighter(nullptr);
}

void WBossHud::setplayerLose(int battleId) {
    // The 0 has no effect here, as the kind is not compared.
    if (WBossPlayerIcon* icon = iconOf(0, battleId, false)) icon->setOutLine();
}

void WBossHud::sendReadyGetBadge(int rightRow) {
    if (badges_) badges_->sendReadyGetBadge(rightRow);
}

void WBossHud::onEndBattle() {
    pq::Navigation& nav = pq::navigation();
    eng::Ptr<eng::Scene> next;
    if (record().battleMode != kWorldBossMode)
        next = BossSettlementScene::scene();
    else if (layer_ && layer_->m_worldBossWon)
        next = nav.worldBossSettlement(kWorldBossTag);
    else
        next = nav.worldBossHall(kWorldBossTag);
    // If no scene could be made, the battle scene stays.
    if (next) zrQoxDirector::sharedDirector()->replaceScene(next);
}

// Translucency -----------------------------------------------------------------------------------

void WBossHud::setAllIntersectHudOpacity() {
    runTranslucency(false);
}

void WBossHud::resetAllHudOpacity() {
    runTranslucency(true);
}

void WBossHud::runTranslucency(bool reset) {
    if (!menu_) return;
    if (!reset) {
        startCover();
        // Each character covers the display with its own overlap square: its reach radius (0.4
        // of its width) over the content scale and the fighters' 0.7, as the other display's.
        const float scale = eng::Director::instance().contentScaleFactor();
        // Every hero adds to the same cover, whichever side it is on. With a content scale of 2, a
        // reach of 70 becomes 70 / 1.4 = 50.
        for (const auto& hero : record().bossHeroes)
            if (hero) coverFighter(*hero, hero->hitRadius / (scale * 0.7f));
        WBossHero* aiming = layer_ ? layer_->getCurrentHero() : nullptr;
        // Only the own hero's aiming dots count. The loop leaves out the last point and stops at
        // kPointCount: a pointCount of 5 tests dots 0 to 3.
        if (aiming && aiming == ownChara() && aiming->isShowPoint && aiming->runStatus == 0)
            for (int i = 0; i + 1 < aiming->pointCount && i < WBossHero::kPointCount; ++i)
                if (const eng::Sprite* dot = aiming->pointSprites[size_t(i)].get())
                    coverDot(*aiming, dot->position());
    }
    fadeCovered(reset, kCoveredGauge);
    // A reset reaches all icons, while covering leaves out those without a menu item.
    for (auto* list : {&leftIcons_, &rightIcons_})
        for (const auto& icon : *list)
            if (reset || icon->item()) icon->setOpacity(iconOpacity(*icon, reset));
}
