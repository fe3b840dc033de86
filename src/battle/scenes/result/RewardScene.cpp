/*
 * Shows the reward cards face down, lets the player turn one within a time limit, turns the other
 * owned cards and then asks the server for the way back to the room. The layer's update polls the
 * connection, runs the countdown and starts each stage; the board shares its state with the layer,
 * takes the touch and reports when every turn is done. The game-over message already fixes who
 * owns which card, so a touch chooses only the place where the own card turns over. Without a
 * message there is no board, and the layer keeps the state itself.
 */
#include "battle/scenes/result/RewardScene.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Random.h"
#include "battle/scenes/loading/WTouches.h"
#include "battle/scenes/result/ResultRules.h"
#include "battle/scenes/result/ResultScene.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WErrorlog.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "net/NetSocketConnection.h"
#include "net/ProtocolReader.h"
#include "protocol/Columns.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/system/SystemMessages.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WBNum.h"
#include "ui/WuiHelper.h"
#include "ui/WuiLayer.h"

#include <algorithm>

namespace {

constexpr const char* kArea = "reward";
constexpr const char* kNoRoomKey = "E_BATTLE_NO_ROOM_BACK";
constexpr int kPageId = 7;
constexpr const char* kBackground = "gameResources/battle/reward/battle_reward_bg";
constexpr const char* kTitle = "gameResources/battle/settlement/battle_sett_title.png";
constexpr const char* kDigits = "gameResources/battle/reward/battle_reward_timenum.png";
constexpr const char* kFront = "gameResources/battle/reward/battle_reward_card_front.png";
constexpr const char* kBack = "gameResources/battle/reward/battle_reward_card.png";
constexpr eng::Vec2 kTitleAt{480, 580};
constexpr eng::Vec2 kBoardAt{75, 400};
constexpr eng::Vec2 kDigitsAt{240, 250};
constexpr int kDigitWidth = 53, kDigitHeight = 64;
constexpr int kTouchPriority = -128;
constexpr int kCannotOpenNotice = 48;
constexpr int kTurnSound = 25;
constexpr float kFirstHalfSeconds = 0.2f, kSecondHalfSeconds = 0.1f;
/// The guided stages the cards move the tutorial to.
constexpr int kGuideStage = 20, kGuideStageVariant = 14;

// Card layout, around the card's centre.
constexpr float kNameSize = 26, kAmountSize = 26, kOwnerSize = 22;
constexpr eng::Vec2 kNameAt{0, 65}, kIconAt{0, -20}, kAmountAt{0, 40}, kOwnerAt{0, -60};
// How far the card's texts keep from its sides.
constexpr float kCardInset = 4;
constexpr eng::Color3B kDark{0, 0, 0};
constexpr float kIconFit = 64;

// These two languages get the tighter text limits: 6 instead of 10 for a reward's name, 6 instead
// of 8 for an owner's.
bool shortTexts() {
    const std::string& language = WKVT_GLOBAL.language;
    return language == "ja" || language == "pt";
}

// The own fighter's id comes from the hero when there is one, otherwise from the pairing message.
// With neither it is 0, and the id is compared with the cards' owners as it is.
int ownBattleId() {
    const WBattleGlobal& record = WBattleGlobal::shared();
    if (record.ownHero) return record.ownHero->playerId;
    return record.pairOk ? record.pairOk->selfPlayerId : 0;
}

eng::Ptr<eng::Label> cardLabel(const std::string& text, float size, eng::Vec2 at,
                               std::optional<eng::Color3B> colour, eng::Size box = {}) {
    // A box without a positive width means a label of free size. That covers callers that pass no
    // box, and also a card whose front picture is missing: its width of 0 less the two insets of 4
    // gives -8.
    eng::Ptr<eng::Label> label =
        box.width > 0 ? eng::Label::create(text, WuiHelper::kFont, size, box,
                                           eng::TextAlign::Center, eng::VerticalAlign::Center)
                      : eng::Label::create(text, WuiHelper::kFont, size);
    label->setPosition(at);
    if (colour) label->setColor(*colour);
    return label;
}

} // namespace

// The scene
// ----------------------------------------------------------------------------------------

eng::Ptr<eng::Scene> RewardScene::scene(int) {
    // The temporary pointer lives until the end of this statement, which keeps the layer alive
    // until the scene holds it as a child.
    return ResultScene::wrap(RewardLayer::node().get());
}

RewardPlayer::RewardPlayer(int battleId) : battleId_(battleId), hero_(getHero(battleId)) {}

WHero* RewardPlayer::getHero(int battleId) {
    return WBattleGlobal::shared().heroWithId(battleId);
}

// One card
// -----------------------------------------------------------------------------------------

eng::Ptr<RewardOneCard> RewardOneCard::node() {
    return eng::Ptr<RewardOneCard>::adopt(new RewardOneCard());
}

RewardOneCard::~RewardOneCard() = default;

// Only a face-down card with no turn running can start, so repeated calls neither restart the turn
// nor repeat the sound. The first half swings from 180 to 90 degrees, where the card stands
// edge-on; update then does the rest.
void RewardOneCard::openIt() {
    if (flip_ != kFaceDown || turn_) return;
    turn_ = eng::OrbitY::create(kFirstHalfSeconds, 180, -90);
    runAction(turn_.get());
    flip_ = kFirstHalf;
    WMusic::shareMusic().PlaySound(kTurnSound);
}

// The card's pictures and texts are laid around its anchor, not from a corner, so the hit box
// reaches half the size each way. A card 100 wide is hit from x = -50 to 50, edges included. The
// point is in the board's space here, while checkTouch converts a touch itself.
bool RewardOneCard::containsPoint(eng::Vec2 parentPoint) const {
    const eng::Vec2 p = parentToNodeTransform().apply(parentPoint) - anchorPointInPoints();
    const eng::Size size = contentSize();
    return std::abs(p.x) <= size.width / 2 && std::abs(p.y) <= size.height / 2;
}

bool RewardOneCard::checkTouch(const eng::Touch* touch) const {
    if (!touch) return false;
    const eng::Vec2 p = convertTouchToNodeSpaceAR(touch);
    const eng::Size size = contentSize();
    return std::abs(p.x) <= size.width / 2 && std::abs(p.y) <= size.height / 2;
}

void RewardOneCard::onEnter() {
    eng::Node::onEnter();
    flip_ = kFaceDown;
    turn_ = nullptr;
    scheduleUpdate();
    kvt_global& g = WKVT_GLOBAL;
    // Every card that enters during the tutorial writes the same step, so their number does not
    // matter. Teach mode 2 gives 14 in any language but Japanese; everything else gives 20.
    if (g.teachRunning) {
        const bool variant = g.islandState && g.islandState->teachMode == 2 && g.language != "ja";
        g.teachStep = variant ? kGuideStageVariant : kGuideStage;
    }
}

void RewardOneCard::onExit() {
    if (turn_ && !turn_->isDone()) stopAction(turn_.get());
    turn_ = nullptr;
    unscheduleUpdate();
    eng::Node::onExit();
}

// Acts only when a turn has ended. After the first half the card is edge-on, so the back can
// vanish unnoticed before the second half swings from 90 to 0 and shows the front. Clearing the
// turn at the end makes this return early from then on; the whole flip takes about 0.3 s.
void RewardOneCard::update(float) {
    if (!turn_ || !turn_->isDone()) return;
    if (flip_ == kFirstHalf) {
        if (back_) back_->setVisible(false);
        turn_ = eng::OrbitY::create(kSecondHalfSeconds, 90, -90);
        runAction(turn_.get());
        flip_ = kSecondHalf;
    } else if (flip_ == kSecondHalf) {
        turn_ = nullptr;
        flip_ = kFaceUp;
    }
}

// The board
// ----------------------------------------------------------------------------------------

eng::Ptr<RewardCard> RewardCard::create(const BATTLE_GameOver& message) {
    auto board = eng::Ptr<RewardCard>::adopt(new RewardCard());
    board->build(message);
    return board;
}

// Touch was enabled in build and stays so for the board's whole life, not just while it is on the
// stage, so it is disabled here.
RewardCard::~RewardCard() {
    if (touches_) touches_->DisableTouch();
}

void RewardCard::build(const BATTLE_GameOver& m) {
    eng::Ptr<WTouches> touches = eng::make<WTouches>();
    touches_ = touches.get();
    touchesHold_ = touches;
    touches_->EnableTouch(kTouchPriority);

    // Only the card columns the message really holds become cards.
    const int count = std::clamp<int>(
        m.cardCount, 0,
        int(std::min({m.cardNames.size(), m.cardIcons.size(), m.cardCounts.size()})));
    if (count != m.cardCount)
        pq::logWarn(kArea, "card count ", m.cardCount, " beyond its columns; ", count, " cards");
    // The board has eight places; cards beyond them belong to no fighter and are not laid.
    const int laid = std::min(count, int(kPlaces));
    if (laid != count) pq::logWarn(kArea, count, " cards; the board lays ", laid);
    // Card i belongs to fighter i of the message. The count is cut to the ids really present, so
    // the lookups below stay in range.
    const int fighters = std::clamp<int>(m.count, 0, int(m.playerIds.size()));
    const bool shortText = shortTexts();
    float x = 0;
    float width = 0;
    for (int i = 0; i < laid; ++i) {
        eng::Ptr<RewardOneCard> card = RewardOneCard::node();
        places_.push_back(eng::Vec2(x, 0));
        if (eng::Ptr<eng::Node> front = pq::plistSprite(kFront)) {
            card->addChild(front);
            card->setContentSize(front->contentSize());
            width = front->contentSize().width;
        }
        // The next place starts one card and one gap further on, cut to a whole unit: with a width
        // of 95.5 and a gap of 10 the places would be 0, 105 and 210. A card without a front
        // picture reuses the width of the one before it.
        x = float(int(x + width + kGap));
        // The reward's name and amount stand one line apart: each keeps to its line and to
        // the card, shrinking when its text is taller or wider.
        const eng::Size line(width - 2 * kCardInset, kNameAt.y - kAmountAt.y);
        card->addChild(
            cardLabel(WUtil::getLimitedString(m.cardNames[size_t(i)], shortText ? 6 : 10),
                      kNameSize, kNameAt, kDark, line));
        if (eng::Ptr<eng::Node> icon = pq::plistSprite("gameResources/" + m.cardIcons[size_t(i)])) {
            // A large shop picture is drawn smaller, so that it leaves the texts readable.
            const eng::Size size = icon->contentSize();
            const float largest = std::max(size.width, size.height);
            // Only shrinks: an icon whose longer side is 128 is drawn at 0.5, while one of 64 or
            // less keeps its size.
            if (largest > kIconFit) icon->setScale(kIconFit / largest);
            icon->setPosition(kIconAt);
            card->addChild(icon);
        }
        card->addChild(cardLabel("x" + itoa(m.cardCounts[size_t(i)]), kAmountSize, kAmountAt,
                                 std::nullopt, line));
        // A choice of -1 marks a card its owner may not open. Such a card keeps its owner, so that
        // ownCard still finds it, but gets no name. The name decides more than the text: the board
        // turns over, and waits for, only cards with an owner name.
        if (i < fighters) {
            card->mayNotOpen_ = pq::columnAt(m.cardChoices, i) == -1;
            card->hasOwner_ = true;
            card->ownerId_ = m.playerIds[size_t(i)];
            WHero* owner = WBattleGlobal::shared().heroWithId(card->ownerId_);
            if (owner && !card->mayNotOpen_) {
                eng::Ptr<eng::Label> name =
                    cardLabel(WUtil::getLimitedString(owner->accountName, shortText ? 6 : 8),
                              kOwnerSize, kOwnerAt, kDark);
                card->addChild(name);
                card->ownerName_ = name.get();
            }
        }
        // Added after the front, the icon and the texts, so that it is drawn over them and hides
        // them until the card turns.
        if (eng::Ptr<eng::Node> back = pq::plistSprite(kBack)) {
            back->setVisible(true);
            card->addChild(back);
            card->back_ = back;
        }
        addChild(card);
        // The list holds plain pointers; the cards live as children of the board, so one removed
        // from the board must leave this list too.
        cards_.push_back(card.get());
    }
    shuffle();
    state_ = kWaitTouch;
}

// Moves only the positions; the order in the list, and with it each card's owner, stays. A taken
// place is drawn once more, then the search walks on to the next free one and wraps at the end.
// With places 0 and 3 of 4 taken, drawing 3 twice leads past 0 to place 1. The walk ends because
// there are as many places as cards, and without cards nothing is drawn, so the modulo never sees
// 0.
void RewardCard::shuffle() {
    const size_t places = places_.size();
    std::vector<bool> taken(places, false);
    // The cards are dealt over as many places as there are cards (eight on a full board),
    // so every card finds a place and no place stays empty.
    auto draw = [places] { return size_t(pq::random().lrand48()) % places; };
    for (RewardOneCard* card : cards_) {
        size_t place = draw();
        if (taken[place]) {
            place = draw();
            while (taken[place])
                place = (place + 1) % places;
        }
        taken[place] = true;
        card->setPosition(places_[place]);
    }
}

RewardOneCard* RewardCard::card(size_t index) const {
    return index < cards_.size() ? cards_[index] : nullptr;
}

RewardOneCard* RewardCard::ownCard() const {
    const int own = ownBattleId();
    for (RewardOneCard* card : cards_)
        if (card->hasOwner_ && card->ownerId_ == own) return card;
    return nullptr;
}

void RewardCard::onEnter() {
    eng::Node::onEnter();
    state_ = kWaitTouch;
    picked_ = -1;
    scheduleUpdate();
}

void RewardCard::onExit() {
    unscheduleUpdate();
    WKVT_GLOBAL.getErrorLog()->end();
    eng::Node::onExit();
}

void RewardCard::pickAt(eng::Vec2 boardPoint) {
    if (state_ != kWaitTouch) return;
    for (RewardOneCard* card : cards_)
        if (card->containsPoint(boardPoint)) return pick(card);
}

// Whatever card was touched, the own one is played: the two swap places first, so it seems that
// the touched card opens. Without an own card nothing happens and the board goes on waiting until
// the layer's time runs out. A card that may not be opened brings up a notice instead of turning,
// yet still counts as the pick, so a second touch has no effect.
void RewardCard::pick(RewardOneCard* touched) {
    RewardOneCard* own = ownCard();
    if (!touched || !own) return;
    if (touched != own) {
        // The own card turns over where the player touched.
        const eng::Vec2 there = touched->position();
        touched->setPosition(own->position());
        own->setPosition(there);
    }
    if (own->mayNotOpen_) {
        WNotifyManager::shareNotifyManager()->SendNotifyToShow(
            WNotify::GetNotifyString(kCannotOpenNotice), WNotifyManager::kFadingText, nullptr,
            nullptr);
    } else {
        own->openIt();
    }
    // This is the own card's index in the list, not its place on the board; the turning of the
    // others compares against it to leave this card out.
    picked_ = int(std::find(cards_.begin(), cards_.end(), own) - cards_.begin());
    state_ = kPicked;
}

// Handles only the stages that belong to the board: waiting for a touch, starting the other turns
// and waiting for them to end. The layer starts the turning once its countdown is over, and takes
// over again at kAllTurned.
void RewardCard::update(float) {
    switch (state_) {
    case kWaitTouch: {
        if (!touches_ || touches_->getPointStatus(0) != WTouches::Pressed) return;
        const eng::Touch* touch = touches_->getTouch(0);
        for (RewardOneCard* card : cards_)
            if (card->checkTouch(touch)) return pick(card);
        return;
    }
    case kTurnOthers:
        // If nobody picked, the index is still -1 and matches no card, so the own card turns over
        // here with the rest. Cards without an owner name stay face down.
        for (size_t i = 0; i < cards_.size(); ++i) {
            RewardOneCard* card = cards_[i];
            if (card->hasOwnerName() && int(i) != picked_ &&
                card->flipState() == RewardOneCard::kFaceDown)
                card->openIt();
        }
        state_ = kWaitTurns;
        return;
    case kWaitTurns:
        // The picked card is waited for as well, since it may still be turning. With no named
        // cards at all the stage passes at once.
        for (RewardOneCard* card : cards_)
            if (card->hasOwnerName() && card->flipState() != RewardOneCard::kFaceUp) return;
        state_ = kAllTurned;
        return;
    default: return;
    }
}

// The layer
// ----------------------------------------------------------------------------------------

eng::Ptr<RewardLayer> RewardLayer::node() {
    return eng::Ptr<RewardLayer>::adopt(new RewardLayer());
}

RewardLayer::~RewardLayer() = default;

bool RewardLayer::isLeftCamp(int battleId, int winningCamp) {
    WHero* hero = RewardPlayer::getHero(battleId);
    // A fighter that is not found counts as standing on the right.
    if (!hero) return false;
    return pq::result::standsLeft(hero->camp, winningCamp, WBattleGlobal::shared().battleType);
}

void RewardLayer::SetOnePlayerSettle(int side, int winningCamp, int index, eng::Vec2 figurePoint) {
    const auto& group = side == 0 ? left_ : right_;
    if (index < 0 || size_t(index) >= group.size()) return;
    pq::result::placeFigure(group[size_t(index)]->hero(), this, side, winningCamp, figurePoint);
}

void RewardLayer::onEnter() {
    eng::Layer::onEnter();
    WuiHelper::setPageId(kPageId);
    countdown_ = kPickSeconds;
    scheduleUpdate();
    left_.clear();
    right_.clear();
    WuiHelper::addBackGround(this, kBackground);
    if (eng::Ptr<eng::Node> title = pq::plistSprite(kTitle)) {
        title->setPosition(kTitleAt);
        addChild(title);
    }
    // The handlers receive this layer as a plain pointer, so both registrations must be taken back
    // in onExit, before the layer can go away.
    if (NetSocketConnection* connection = pq::ui::connection()) {
        connection->registerProtocolProcesser(&RewardLayer::OnNetWork, this, RoomEnterRoomOk::kMain,
                                              RoomEnterRoomOk::kSub);
        // The server refuses the request under its own pair: that refusal is as final as one
        // under the room's.
        connection->registerProtocolProcesser(&RewardLayer::OnNetWork, this,
                                              BATTLE_BackToRoom::kMain, BATTLE_BackToRoom::kSub);
        registered_ = true;
    }
    const WBattleGlobal& record = WBattleGlobal::shared();
    const BATTLE_GameOver* message = record.getSettlement();
    if (message) {
        board_ = RewardCard::create(*message);
        board_->setPosition(kBoardAt);
        addChild(board_);
    } else {
        pq::logWarn(kArea, "no game over kept; no cards to turn");
    }
    const int winningCamp = message ? message->winnerCamp : 0;
    // The sprite is made only to test that the digits picture loads; without it there is no number
    // display, but the countdown still runs.
    if (eng::Sprite::create(kDigits)) {
        digits_ = eng::Ptr<WBNum>(new WBNum(kDigits, 10, kDigitWidth, kDigitHeight, 0, 0));
        digits_->setNum(int(countdown_));
        digits_->setPosition(kDigitsAt);
        addChild(digits_);
    }
    if (message) {
        const int fighters = std::clamp<int>(message->count, 0, int(message->playerIds.size()));
        for (int i = 0; i < fighters; ++i) {
            auto player = eng::make<RewardPlayer>(message->playerIds[size_t(i)]);
            (isLeftCamp(player->battleId(), winningCamp) ? left_ : right_).push_back(player);
        }
    }
    // The fireworks stand where the winners do, as on the result screen.
    pq::result::addEndEffects(this, winningCamp, record.battleType);
    // Must follow the filling of both groups, because the size of a group decides where its
    // figures stand.
    addFigures(winningCamp);
}

// A group that is empty or larger than its table gets no places and so shows no figures. Four
// fighters in the mixed mode with one winner give one figure on the left, at x = 260, and three on
// the right, at 620, 740 and 680. The mode changes only the places of rows, which this screen does
// not use.
void RewardLayer::addFigures(int winningCamp) {
    const bool mixed = WBattleGlobal::shared().battleType == pq::result::kMixedBattleType;
    for (int side : {0, 1}) {
        const auto& group = side == 0 ? left_ : right_;
        const auto places = pq::result::groupPlaces(side, group.size(), mixed);
        if (!places) continue;
        for (size_t i = 0; i < places->size(); ++i)
            SetOnePlayerSettle(side, winningCamp, int(i), (*places)[i].figure);
    }
}

void RewardLayer::onExit() {
    left_.clear();
    right_.clear();
    unscheduleUpdate();
    if (registered_) {
        if (NetSocketConnection* connection = pq::ui::connection()) {
            connection->unregisterProtocolProcesser(&RewardLayer::OnNetWork, this,
                                                    RoomEnterRoomOk::kMain, RoomEnterRoomOk::kSub);
            connection->unregisterProtocolProcesser(
                &RewardLayer::OnNetWork, this, BATTLE_BackToRoom::kMain, BATTLE_BackToRoom::kSub);
        }
        registered_ = false;
    }
    eng::Layer::onExit();
    pq::purgeUnusedPictures();
}

// One countdown serves first as the time to pick and later as the hold after all cards have
// turned. While it runs no stage is started, so an early pick does not shorten the wait. The
// number shown is cut, not rounded: 7.9 s reads 7, and the last second reads 0. The connection is
// polled before the early return, so it is served on waiting frames too.
void RewardLayer::update(float dt) {
    if (NetSocketConnection* connection = pq::ui::connection()) connection->receiveListener();
    const int state = board_ ? board_->state() : RewardCard::kAllTurned;
    if (countdown_ > 0) {
        countdown_ = std::max(0.0f, countdown_ - dt);
        if (state <= RewardCard::kAllTurned && digits_) digits_->setNum(int(countdown_));
        return;
    }
    auto setState = [this](int next) {
        if (board_)
            board_->setState(next);
        else
            noBoardState_ = next;
    };
    switch (board_ ? state : noBoardState_) {
    // Picked or not, the end of the time leads to the same stage. While the board turns its cards
    // the default branch below does nothing.
    case RewardCard::kWaitTouch:
    case RewardCard::kPicked: setState(RewardCard::kTurnOthers); return;
    case RewardCard::kAllTurned:
        setState(RewardCard::kHolding);
        countdown_ = kHoldSeconds;
        return;
    // The room last entered takes precedence over the one in the battle record. The state moves on
    // in the same step, so the request is sent once and not on every frame while the answer is
    // awaited.
    case RewardCard::kHolding: {
        auto back = std::make_unique<BATTLE_BackToRoom>();
        const RoomEnterRoomOk* room = WKVT_GLOBAL.account.enterRoomReply.get();
        back->roomId = room ? room->roomId : WBattleGlobal::shared().roomId;
        if (NetSocketConnection* connection = pq::ui::connection())
            connection->send(std::move(back), true);
        setState(RewardCard::kAskedRoom);
        return;
    }
    default: return;
    }
}

void RewardLayer::OnNetWork(ProtocolReader* reader, void* layer) {
    if (!reader || !layer) return;
    // Opening another screen from the reply may release the layer; this reference keeps it alive
    // until the handler returns.
    eng::Ptr<RewardLayer> hold(static_cast<RewardLayer*>(layer));
    hold->onRoomReply(*reader);
}

// Runs from the button of the message box and uses only global state, so it does not depend on the
// reward layer still existing.
void RewardLayer::onNoRoom(void*, int, int, int) {
    WBattleGlobal::shared().end();
    if (WKVT_GLOBAL.teachRunning)
        pq::navigation().island.open(pq::SceneTag::Island);
    else
        pq::navigation().hall.open(pq::SceneTag::Untagged);
}

void RewardLayer::onRoomReply(ProtocolReader& reader) {
    // Once a reply has decided where to go, any later one is ignored, so the player is not sent
    // off twice.
    if (leaving_) return;
    // Errors are checked before the message pair, because a refusal may come under either of the
    // two registered pairs. A reply without an error counts only under the room's own pair.
    if (reader.status == kErrorStatus) {
        WKVT_GLOBAL.getErrorLog()->Log("RewardLayer::errorProtocol:mainType:" + itoa(reader.main) +
                                       "subType:" + itoa(reader.sub));
        // No room to go back to: say so, and the box's button leaves for the hall rather than
        // leave the player waiting here for ever.
        leaving_ = true;
        WNotifyManager::shareNotifyManager()->SendNotifyToShow(lookupClientText(kNoRoomKey),
                                                               WNotifyManager::kMessageBox,
                                                               &RewardLayer::onNoRoom, nullptr);
        return;
    }
    if (reader.main != RoomEnterRoomOk::kMain || reader.sub != RoomEnterRoomOk::kSub) return;
    auto room = std::make_unique<RoomEnterRoomOk>();
    room->protocolReaderToAbstractData(&reader);
    if (room->isError()) return;
    kvt_global& g = WKVT_GLOBAL;
    // The id and the seat are read before the room is moved into the account, since the pointer is
    // empty afterwards. With seats {7, 12, 9} and own role 12 the seat is 1; a role that is not
    // seated gives -1.
    const int roomId = room->roomId;
    const int ownRole = g.account.actorInfo ? g.account.actorInfo->playerId : 0;
    const auto seat = std::find(room->playerIds.begin(), room->playerIds.end(), ownRole);
    const int seatIndex = seat == room->playerIds.end() ? -1 : int(seat - room->playerIds.begin());
    g.account.enterRoomReply = std::move(room);
    leaving_ = true;
    WBattleGlobal::shared().end();
    // In the tutorial the player does not return to the room: the seat just regained is given up
    // and the island opens instead.
    if (g.teachRunning) {
        auto quit = std::make_unique<RoomQuitRoom>();
        quit->roomId = roomId;
        quit->seatIndex = seatIndex;
        if (NetSocketConnection* connection = pq::ui::connection())
            connection->send(std::move(quit), false);
        pq::navigation().island.open(pq::SceneTag::Island);
        return;
    }
    pq::navigation().room.open(pq::SceneTag::Room);
}
