/*
 * Builds the result screen and decides where the player goes from it. SettlementLayer::build reads
 * the kept game over, makes a ListSettle for each fighter it can find, sorts the rows into left_
 * and right_, and then places both groups. Afterwards update polls the rows, and once all have
 * finished and the hold time has run out, leave picks the next scene. The fighters, their figures
 * and the message come from the shared WBattleGlobal record. WKVT_GLOBAL.battleExitFlag is the
 * mark of a challenge battle here, so it must keep its value until leave has chosen the road.
 */
#include "battle/scenes/result/SettlementScene.h"

#include "base/Format.h"
#include "base/Log.h"
#include "battle/scenes/WBFireWorks.h"
#include "battle/scenes/result/ResultScene.h"
#include "battle/scenes/result/RewardScene.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "battle/sim/shells/WFadeOutLabel.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "net/NetSocketConnection.h"
#include "protocol/Columns.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/room/RoomMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiRollLabel.h"
#include "ui/zrQoxDirector.h"

namespace {

constexpr const char* kArea = "result";
constexpr int kPageId = 6;
constexpr const char* kMixedBackground = "gameResources/battle/settlement/battle_sett_mix";
constexpr const char* kBackground = "gameResources/battle/settlement/battle_sett_bg";
constexpr const char* kTitle = "gameResources/battle/settlement/battle_sett_title.png";
constexpr const char* kRankedHeader =
    "gameResources/battle/settlement/battle_sett_qualifying_listname.png";
constexpr const char* kHeader = "gameResources/battle/settlement/battle_sett_listname.png";
constexpr const char* kBarBack = "gameResources/battle/settlement/battle_sett_experience_bg.png";
constexpr const char* kBar = "gameResources/battle/settlement/battle_sett_experience.png";
constexpr eng::Vec2 kTitleAt{480, 580};
constexpr eng::Vec2 kHeaderAt{80, 377};
constexpr eng::Size kFireworksArea{300, 100};
constexpr eng::Vec2 kFireworksRight{530, 120}, kFireworksLeft{110, 120};
// The effects lie 150 to the right of the fireworks on their side and 60 below them: 530 and 680
// on the right, 110 and 260 on the left.
constexpr eng::Vec2 kEffectRight{680, 60}, kEffectLeft{260, 60};
constexpr const char* kEffectSet = "shopEfficients";
constexpr float kEffectDelay = 0.1f;
constexpr float kFigureScale = 0.7f;

// Row layout, relative to the row.
constexpr float kNameSize = 32;
constexpr eng::Vec2 kNameAt{0, 38}, kNameAtPt{0, 42};
constexpr float kNumberSize = 24;
// The five number lines stand 36 apart. The bar at -166 is 22 below the last of them, so moving
// the last line means moving the bar too.
constexpr float kStatYs[] = {0, -36, -72, -108, -144};
constexpr float kBarY = -166;
constexpr float kBarTextSize = 20;
constexpr eng::Vec2 kLevelUpAt{0, -140};
constexpr eng::Color3B kLevelUpColour{255, 255, 0};
constexpr int kPointSound = 24;
constexpr int kLevelUpSound = 23;

// The own challenge score, under the rows.
constexpr float kScoreSize = 28;
constexpr eng::Vec2 kScoreAt{480, 236.8f};
constexpr eng::Color3B kScoreColour{255, 0, 0};

// The live own fighter is asked first. Without one the id comes from the pairing reply, and with
// neither the result is 0.
int ownBattleId() {
    const WBattleGlobal& record = WBattleGlobal::shared();
    if (record.ownHero) return record.ownHero->playerId;
    return record.pairOk ? record.pairOk->selfPlayerId : 0;
}

bool challengeBattle() {
    return WKVT_GLOBAL.battleExitFlag;
}

eng::Ptr<eng::Label> numberLabel(const std::string& text, float size, eng::Vec2 at) {
    eng::Ptr<eng::Label> label = eng::Label::create(text, WuiHelper::kFont, size);
    label->setPosition(at);
    return label;
}

std::string barCaption(int counter, int requirement) {
    return Format("%d/%d", counter, requirement);
}

} // namespace

namespace pq::result {

// A rolling label is built first just to measure the text through its inner label. It is kept only
// when the text is wider than the box; at exactly the box's width or less, a plain label takes its
// place and the box plays no part.
eng::Ptr<eng::Node> rowNameLabel(const std::string& name, eng::Vec2 at, eng::Size box) {
    eng::Ptr<WuiRollLabel> roll =
        WuiRollLabel::labelWithString(name, WuiHelper::kFont, kNameSize, box, 0, 5.0f);
    if (roll->label()->contentSize().width > box.width) {
        roll->setPosition(at);
        return roll;
    }
    eng::Ptr<eng::Label> still = eng::Label::create(name, WuiHelper::kFont, kNameSize);
    still->setPosition(at);
    return still;
}

// The array type fixes the count at five, which matches kStatYs; a longer array would read past
// the positions. The pointer returned is the fifth label, at -144. The row owns it as a child, so
// it is valid only while the row keeps it.
eng::Label* addRowNumbers(eng::Node* row, const std::string (&texts)[5]) {
    eng::Label* last = nullptr;
    for (size_t i = 0; i < std::size(texts); ++i) {
        eng::Ptr<eng::Label> label = numberLabel(texts[i], kNumberSize, {0, kStatYs[i]});
        row->addChild(label);
        last = label.get();
    }
    return last;
}

// Either part may be null, as addRowBar leaves the bar empty when its picture is not found. Each
// is therefore tested by itself, and a row without the picture still shows its numbers.
void RowBar::show(int counter, int requirement) {
    if (bar) bar->setPercentage(barPercent(counter, requirement));
    if (caption) caption->setString(barCaption(counter, requirement));
}

RowBar addRowBar(eng::Node* row, int counter, int requirement) {
    RowBar out;
    // Stays without a usable size when the background picture is missing. The caption below is
    // then created without a box and keeps its full text size.
    eng::Size barSize;
    if (eng::Ptr<eng::Node> back = pq::plistSprite(kBarBack)) {
        back->setPosition(0, kBarY);
        row->addChild(back);
        barSize = back->contentSize();
    }
    if (eng::Ptr<eng::Sprite> picture = pq::plistPicture(kBar)) {
        out.bar = eng::ProgressTimer::create(picture.get());
        out.bar->setType(eng::ProgressTimer::Type::Bar);
        out.bar->setBarDirection(eng::ProgressTimer::BarDirection::LeftToRight);
        out.bar->setPosition(0, kBarY);
        row->addChild(out.bar);
    }
    // The caption stands on the bar, boxed by it: the bar is lower than the caption's size, so
    // the caption shrinks to the bar's height and stays clear of the gain above it.
    out.caption = barSize.width > 0 && barSize.height > 0
                      ? eng::Label::create(std::string(), WuiHelper::kFont, kBarTextSize, barSize,
                                           eng::TextAlign::Center, eng::VerticalAlign::Center)
                      : eng::Label::create(std::string(), WuiHelper::kFont, kBarTextSize);
    out.caption->setPosition(0, kBarY);
    row->addChild(out.caption);
    // The bar and the empty caption get their first values through the same call that later
    // refreshes them, so both paths format alike: counter 30 of requirement 120 reads "30/120".
    out.show(counter, requirement);
    return out;
}

// The figure is not a copy but the hero's own portrait, so whatever an earlier screen did to its
// visibility, opacity, parent, scale or flip has to be set again here. A missing hero, portrait or
// parent leaves everything as it was.
void placeFigure(WHero* hero, eng::Node* parent, int side, int winningCamp, eng::Vec2 at) {
    if (!hero || !hero->portrait || !parent) return;
    WShopCharacter* figure = hero->portrait.get();
    // Keeps a reference of its own while the figure is between two parents, when neither of them
    // holds it.
    eng::Ptr<WShopCharacter> hold(figure);
    figure->setVisible(true);
    figure->setOpacity(255);
    if (figure->parent() != parent) {
        if (figure->parent()) figure->removeFromParent(false);
        parent->addChild(figure);
    }
    figure->setScale(kFigureScale);
    // The pose follows the camp, not the side: with winning camp 1, a fighter of camp 2 is beaten
    // wherever it stands. If the winning camp matches no fighter, all figures take the beaten
    // pose.
    figure->setAnimation(hero->camp != winningCamp ? WShopCharacter::Beaten
                                                   : WShopCharacter::Standing);
    figure->setFlipX(side == 1);
    figure->setPosition(at);
}

void addEndEffects(eng::Node* parent, int winningCamp, int battleType) {
    const bool right = winnerOnRight(winningCamp, battleType);
    eng::Ptr<WBFireWorks> fireworks = WBFireWorks::fireWorksWithBounderInPixel(kFireworksArea);
    if (fireworks) {
        fireworks->setPosition(right ? kFireworksRight : kFireworksLeft);
        parent->addChild(fireworks);
    }
    // Comparing the two flags puts "endwin" on the winner's side and "endlose" opposite. With the
    // winner on the right, true == true gives the right place to "endwin" and false == true the
    // left one to "endlose"; with the winner on the left both results swap.
    for (auto [name, winner] : {std::pair{"endwin", true}, std::pair{"endlose", false}}) {
        eng::Ptr<zrQoxSprite> effect =
            WAnimationManagerQox::GetSampleAnimation(kEffectSet, name, kEffectDelay);
        if (!effect) continue;
        effect->playRepeat();
        effect->setPosition(winner == right ? kEffectRight : kEffectLeft);
        parent->addChild(effect);
    }
}

} // namespace pq::result

// The scene --------------------------------------------------------------------------------------

eng::Ptr<eng::Scene> SettlementScene::scene() {
    // The temporary pointer lets go of the layer at the end of this statement, so the scene made
    // by wrap has to hold the layer by then.
    return ResultScene::wrap(SettlementLayer::node().get());
}

// One row ----------------------------------------------------------------------------------------

eng::Ptr<ListSettle> ListSettle::node() {
    return eng::Ptr<ListSettle>::adopt(new ListSettle());
}

ListSettle::~ListSettle() = default;

WHero* ListSettle::getHero(int battleId) {
    return WBattleGlobal::shared().heroWithId(battleId);
}

std::string ListSettle::getPlayerName(int battleId) {
    WHero* hero = getHero(battleId);
    return hero ? hero->accountName : std::string();
}

void ListSettle::init(int index, const BATTLE_GameOver& m) {
    count_.levelUpPending = true;
    // An index beyond the id column gives -1. If no fighter has that id, hero_ stays null and
    // build drops the row.
    battleId_ = pq::columnAt(m.playerIds, index, -1);
    hero_ = getHero(battleId_);
    cardCount_ = m.cardCount;
    own_ = battleId_ == ownBattleId();

    const bool portuguese = WKVT_GLOBAL.language == "pt";
    addChild(pq::result::rowNameLabel(getPlayerName(battleId_), portuguese ? kNameAtPt : kNameAt));

    // Takes count_ before the bar and step_ below read the counter, the requirement and the
    // remaining gain from it. This call has to stay ahead of both.
    gainLabel_ = pq::result::addRowResult(this, m, index, count_);
    if (cardCount_ > 0 || challengeBattle()) {
        pq::result::RowBar rowBar = pq::result::addRowBar(this, count_.counter, count_.requirement);
        bar_ = rowBar.bar;
        barText_ = rowBar.caption;
    }
    // The other rows keep a score of 0, which is never shown, because build asks only the own row
    // for the score label.
    if (own_) challengeScore_ = pq::columnAt(m.challengeScores, index);
    step_ = pq::result::secondsPerPoint(count_.remainingGain);
}

void ListSettle::showBattleScoreInLayerNode(eng::Node* node) {
    if (!challengeBattle() || !node) return;
    const std::string text = lookupClientText("E_BATTLE_SCORE") + ":+" + itoa(challengeScore_);
    // The box is 960 wide and centred on x 480, so the text is centred between 0 and 960 whatever
    // its length in the current language.
    eng::Ptr<eng::Label> label = eng::Label::create(text, WuiHelper::kFont, kScoreSize,
                                                    eng::Size(960, 0), eng::TextAlign::Center);
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setColor(kScoreColour);
    label->setPosition(kScoreAt);
    label->setVisible(true);
    node->addChild(label, 1);
}

// A negative card count marks a ranked battle, where nothing is counted unless the challenge flag
// is set. The header choice in SettlementLayer::build is the exact opposite of this test, so the
// two must change together.
bool ListSettle::counts() const {
    return cardCount_ >= 0 || challengeBattle();
}

// Moves one point from the gain to the bar. countOnePoint changes count_ and reports whether the
// requirement was reached; the sounds, hints and the redraw below follow from that report. A gain
// of 3 means three calls, each with its own sound.
void ListSettle::countPoint() {
    const pq::result::PointCounted point = pq::result::countOnePoint(count_);
    WMusic::shareMusic().PlaySound(kPointSound);
    if (point.reachedRequirement) {
        // Only the fighter this client plays is the player's own.
        const bool ownFighter = hero_ && hero_->ctrlType == 0;
        // Set for the own fighter even when no level-up label is shown, since showLevelUp is
        // tested separately.
        if (ownFighter) WKVT_GLOBAL.account.levelUpPending = true;
        if (point.showLevelUp) {
            eng::Ptr<WFadeOutLabel> label = WFadeOutLabel::LabelWithString(
                b2Vec2(kLevelUpAt.x, kLevelUpAt.y), lookupClientText("E_NOTIFYSHOW_UPGRADE2"));
            label->setColor(kLevelUpColour);
            addChild(label);
            WMusic::shareMusic().PlaySound(kLevelUpSound);
        }
        const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
        // The hint needs the own fighter, a loaded role and a key from rebirthTipKey; a null key
        // means there is nothing to tell. The flag is set only when a box is really sent, so a
        // level without a hint does not use it up.
        if (ownFighter && role && !rebirthHintShown_) {
            if (const char* key = pq::result::rebirthTipKey(role->level, role->rebirthRank)) {
                rebirthHintShown_ = true;
                WNotifyManager::shareNotifyManager()->SendNotifyToShow(
                    lookupClientText(key), WNotifyManager::kMessageBox, nullptr, nullptr);
            }
        }
    }
    // A row built without a bar has no caption, and counting goes on with nothing to redraw.
    if (barText_) pq::result::RowBar{bar_, barText_}.show(count_.counter, count_.requirement);
}

// The layer --------------------------------------------------------------------------------------

eng::Ptr<SettlementLayer> SettlementLayer::node() {
    return eng::Ptr<SettlementLayer>::adopt(new SettlementLayer());
}

SettlementLayer::~SettlementLayer() = default;

bool SettlementLayer::isLeftCamp(int battleId, int winningCamp) {
    WHero* hero = ListSettle::getHero(battleId);
    if (!hero) return false;
    return pq::result::standsLeft(hero->camp, winningCamp, WBattleGlobal::shared().battleType);
}

void SettlementLayer::SetOnePlayerSettle(int side, int winningCamp, int index, eng::Vec2 rowPoint,
                                         eng::Vec2 figurePoint) {
    const auto& group = side == 0 ? left_ : right_;
    // The index counts within the group, not within the message: if fighters 0 and 2 stand left,
    // fighter 2 is index 1 there. An index outside the group is ignored.
    if (index < 0 || size_t(index) >= group.size()) return;
    ListSettle* row = group[size_t(index)].get();
    row->setPosition(rowPoint);
    pq::result::placeFigure(row->hero(), this, side, winningCamp, figurePoint);
}

void SettlementLayer::onEnter() {
    eng::Layer::onEnter();
    WuiHelper::setPageId(kPageId);
    scheduleUpdate();
    sinceAllFinished_ = 0;
    leaving_ = false;
    left_.clear();
    right_.clear();
    // The record may hold no game over. build then gets null and shows only the background, title
    // and header.
    build(WBattleGlobal::shared().getSettlement());
}

void SettlementLayer::build(const BATTLE_GameOver* message) {
    const WBattleGlobal& record = WBattleGlobal::shared();
    const bool mixed = record.battleType == pq::result::kMixedBattleType;
    WuiHelper::addBackGround(this, mixed ? kMixedBackground : kBackground);
    if (eng::Ptr<eng::Node> title = pq::plistSprite(kTitle)) {
        title->setPosition(kTitleAt);
        addChild(title);
    }
    const int cardCount = message ? message->cardCount : 0;
    const bool ranked = cardCount < 0 && !challengeBattle();
    if (eng::Ptr<eng::Node> header = pq::plistSprite(ranked ? kRankedHeader : kHeader)) {
        header->setPosition(kHeaderAt);
        addChild(header);
    }
    if (!message) {
        pq::logWarn(kArea, "no game over kept; the result shows no rows");
        return;
    }
    const int winningCamp = message->winnerCamp;
    // The fighter column bounds the rows: a count beyond it names no fighter.
    const int rows = std::clamp<int>(message->count, 0, int(message->playerIds.size()));
    for (int i = 0; i < rows; ++i) {
        eng::Ptr<ListSettle> row = ListSettle::node();
        row->init(i, *message);
        if (!row->hero()) {
            // A row needs its fighter for the name, the pose and the own-fighter tests.
            pq::logWarn(kArea, "game over names battle id ", row->battleId(),
                        " without a fighter; its row is left out");
            continue;
        }
        addChild(row, pq::result::kRowOrder);
        (isLeftCamp(row->battleId(), winningCamp) ? left_ : right_).push_back(row);
        if (row->battleId() == ownBattleId()) row->showBattleScoreInLayerNode(this);
    }
    pq::result::addEndEffects(this, winningCamp, record.battleType);
    // The groups are placed only after the loop, because groupPlaces chooses the positions by the
    // final size of each group.
    placeGroup(0, winningCamp);
    placeGroup(1, winningCamp);
}

void SettlementLayer::placeGroup(int side, int winningCamp) {
    const auto& group = side == 0 ? left_ : right_;
    const bool mixed = WBattleGlobal::shared().battleType == pq::result::kMixedBattleType;
    const auto places = pq::result::groupPlaces(side, group.size(), mixed);
    if (!places) {
        // No places for this size: the rows stay at the origin and their figures hidden.
        for (const auto& row : group)
            if (row->hero() && row->hero()->portrait) row->hero()->portrait->setVisible(false);
        return;
    }
    for (size_t i = 0; i < places->size(); ++i)
        SetOnePlayerSettle(side, winningCamp, int(i), (*places)[i].row, (*places)[i].figure);
}

void SettlementLayer::onExit() {
    // Drops only the references held by the groups; the rows are also children of the layer.
    left_.clear();
    right_.clear();
    unscheduleUpdate();
    eng::Layer::onExit();
}

void SettlementLayer::update(float dt) {
    // Messages are taken in before the early return below, so the connection is still served while
    // rows are counting.
    if (NetSocketConnection* connection = pq::ui::connection()) connection->receiveListener();
    for (const auto* group : {&left_, &right_})
        for (const auto& row : *group)
            if (!row->finished()) return;
    // Reached only when no row is still counting, so the time runs from the last one to finish.
    // With frames of 0.5 seconds the sum is 2.0 after four frames, which is not yet more than the
    // hold, and the fifth leaves. With no rows at all the time runs from the first update.
    sinceAllFinished_ += dt;
    if (sinceAllFinished_ > kHoldSeconds && !leaving_) leave();
}

void SettlementLayer::leave() {
    leaving_ = true;
    unscheduleUpdate();
    const BATTLE_GameOver* message = WBattleGlobal::shared().getSettlement();
    kvt_global& g = WKVT_GLOBAL;
    eng::Ptr<eng::Scene> next;
    // The road is chosen from the flag before the challenge case clears it. Clearing it any
    // earlier would make a challenge battle look like an ordinary one. Without a message the card
    // count is taken as 0.
    switch (pq::result::roadAfterResult(g.battleExitFlag, message ? message->cardCount : 0)) {
    case pq::result::After::Challenge:
        g.battleExitFlag = false;
        next = pq::navigation().challengeAfterBattle(true);
        break;
    case pq::result::After::RewardCards: next = RewardScene::scene(0); break;
    case pq::result::After::Qualifying:
        next = pq::navigation().qualifying(pq::SceneTag::Untagged);
        break;
    }
    // A road to a screen this client cannot open would leave the player here for good.
    if (!next) next = pq::navigation().hall(pq::SceneTag::Untagged);
    if (next) zrQoxDirector::sharedDirector()->replaceScene(next.get());
}
