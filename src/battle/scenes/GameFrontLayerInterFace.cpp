/*
 * Loads the battlefield, brings server messages and battle events into order, and supplies camera,
 * aim mark and treasure chest helpers. A message is decoded in OnNetWork, and receiveMessage then
 * applies it, lets holdsOnArrival keep it or puts it in m_serverQueue, from which
 * replayQueuedMessage takes one per call. Events run separately in processEvent, and
 * replayWhenFree holds queued messages back while a turn start waits in m_eventQueue. The camera
 * is created in initMap, so the camera helpers accept a null m_camera.
 */
#include "battle/scenes/GameFrontLayerInterFace.h"

#include "base/Log.h"
#include "battle/scenes/hud/WBigSkillCg.h"
#include "battle/scenes/loading/PanZoomController.h"
#include "battle/scenes/loading/WTouches.h"
#include "battle/sim/BattleUtil.h"
#include "battle/sim/CraterMask.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBPixelSprite.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMap.h"
#include "battle/sim/WMemoryPixelByte.h"
#include "battle/sim/WTreasure.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "net/AbstractData.h"
#include "net/NetSocketConnection.h"
#include "net/ProtocolReader.h"
#include "protocol/MessageFactory.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "spritekit/WCharacter.h"
#include "spritekit/WImage.h"
#include "spritekit/zrQoxPlistSprite.h"
#include "ui/UiState.h"

#include <algorithm>
#include <cmath>
#include <optional>

GameFrontLayerInterFace::GameFrontLayerInterFace()
    : m_wire(*this,
             [this](std::unique_ptr<AbstractData> message) { sendRequest(std::move(message)); }) {
    setTag(kLayerTag);
    m_rules = BattleRules::ordinary(false, 0);
    // Has to follow the assignment of m_rules, which would otherwise overwrite the two guide
    // fields.
    followGuide();
}

// Copies the guide's state, so a later change of the global values reaches the rules only through
// another call.
void GameFrontLayerInterFace::followGuide() {
    m_rules.guided = WKVT_GLOBAL.teachRunning;
    m_rules.guideStage = WKVT_GLOBAL.teachStep;
}

// Every registration holds this layer as a raw pointer, which OnNetWork casts and uses. They must
// go before the layer does, or the next message would reach freed memory.
GameFrontLayerInterFace::~GameFrontLayerInterFace() {
    unregisterMessages();
}

// Takes ownership in every case. Without a connection the message is destroyed on return and not
// kept for later.
void GameFrontLayerInterFace::sendRequest(std::unique_ptr<AbstractData> message) {
    if (!message) return;
    if (NetSocketConnection* connection = pq::ui::connection())
        connection->send(std::move(message));
    else
        pq::logWarn("battle", "no game connection; request dropped");
}

void GameFrontLayerInterFace::initMap(const WMap& map) {
    // The battle runs at content scale 1: the map's pixels are the layer's points.
    setContentSize(eng::Size(map.pixelSize.x, map.pixelSize.y));

    m_camera = PanZoomController::controllerWithNode(this);
    m_camera->m_zoomOutLimit = m_camera->getOptimalZoomOutLimit();
    m_camera->m_zoomInLimit = kZoomInLimit;

    std::copy(std::begin(map.bgColour), std::end(map.bgColour), std::begin(m_mapColour));
    m_spawnPoints = map.points;
    BattleUtil::getCircleImg(kAltCraterPicture, m_altCraterBurn, m_altCraterMask);

    // m_terrainPieces and cells grow together: a piece that does not load is left out of both, so
    // index i means the same piece in each.
    m_terrainPieces.clear();
    std::vector<std::optional<WMemoryPixelByte>> cells;
    cells.reserve(map.pixelImages.size());
    for (const WMap::PIXELIMG& image : map.pixelImages) {
        eng::Ptr<WBPixelSprite> piece =
            WBPixelSprite::create(image.path, eng::Size(image.size.x, image.size.y));
        if (!piece) {
            // A piece whose picture does not load leaves a hole, not a broken battlefield.
            pq::logWarn("battle", "terrain piece ", image.path, " does not load");
            continue;
        }
        piece->setPixelFile(image.pixelFile);
        piece->setAnchorPoint(eng::Vec2(0, 0));
        piece->setPositionInPixels(eng::Vec2(image.pos.x, image.pos.y));
        piece->setBreakable(image.isBreakable);
        m_terrainPieces.push_back(piece);
        addChild(piece.get(), 0);
        // A piece without a pixel file still takes a place here, as an empty entry that becomes a
        // null pointer below.
        cells.push_back(image.pixelFile.empty() ? std::nullopt : BattleUtil::read(image.pixelFile));
    }

    std::vector<WBTerrainPiece> pieces;
    pieces.reserve(m_terrainPieces.size());
    // The pointers into cells are taken only after the list has stopped growing, so no
    // reallocation can move their targets. They end with this method, because cells is local to
    // it.
    for (size_t i = 0; i < m_terrainPieces.size(); ++i)
        pieces.push_back(m_terrainPieces[i]->terrainPiece(cells[i] ? &*cells[i] : nullptr));
    m_byteMap = std::make_unique<WBPixelByte>();
    m_byteMap->init(pieces);
}

void GameFrontLayerInterFace::resume() {
    for (const eng::Ptr<WBPixelSprite>& piece : m_terrainPieces) {
        if (!piece) break;
        piece->forceUpdata();
    }
}

void GameFrontLayerInterFace::storyTalkDisappear() {
    if (!m_storyBubble) return;
    m_storyBubble->removeFromParent(true);
    m_storyBubble.reset();
}

void GameFrontLayerInterFace::storyTalkDisappear2() {
    if (!m_storyBubble2) return;
    m_storyBubble2->removeFromParent(true);
    m_storyBubble2.reset();
}

// A level is a hundredth of a unit of horizontal wind, and its sign gives the direction: -30
// becomes (-0.3, 0).
void GameFrontLayerInterFace::applyWindLevel(int level) {
    m_wind = b2Vec2(static_cast<float>(level) * 0.01f, 0.0f);
}

// Server messages ----------------------------------------------------------------------------

bool GameFrontLayerInterFace::turnStartWaits(int turnStartCode, float frameTime) {
    // The wait counts only when the turn start is truly next: the current event is over and the
    // start stands at the front of the queue. Otherwise bodiesSettling is not even asked, and
    // boundedWait sets m_settleTime back to 0.
    const bool next = (!m_currentEvent || m_currentEvent->isEnd()) && !m_eventQueue.empty() &&
                      m_eventQueue.front() && m_eventQueue.front()->type == turnStartCode;
    return boundedWait(next && bodiesSettling(), m_settleTime, frameTime,
                       "a body is still moving; the turn starts without it");
}

// Returns true while the caller should hold. The caller owns the counter, which grows by the frame
// time and returns to 0 when the reason ends or the limit is passed. Giving up therefore answers
// false once; if the reason persists at the next call, a new wait begins.
bool GameFrontLayerInterFace::boundedWait(bool held, float& waited, float frameTime,
                                          const char* givingUp) {
    if (!held) {
        waited = 0;
        return false;
    }
    waited += frameTime;
    if (waited <= kMaxSettleSeconds) return true;
    pq::logWarn("battle", givingUp);
    waited = 0;
    return false;
}

// Looks through the whole queue, not just its front, so a start behind other events counts too.
bool GameFrontLayerInterFace::turnStartPending(int turnStartCode) const {
    return std::any_of(m_eventQueue.begin(), m_eventQueue.end(),
                       [&](const auto& event) { return event && event->type == turnStartCode; });
}

void GameFrontLayerInterFace::processEvent() {
    // Keeps the layer alive until the method returns, even if a handler drops the last other
    // reference to it.
    eng::Ptr<GameFrontLayerInterFace> hold(this);
    const int turnStart = turnStartCode();
    while (!m_eventQueue.empty()) {
        if (turnStartWaits(turnStart, m_frameTime)) break;
        WBEvent* event = takeNextEvent();
        if (!event) break;
        // Read before the event is handled, so nothing afterwards depends on the event still
        // existing.
        const bool starts = event->type == turnStart;
        handleEvent(*event);
        // A turn starts in a frame of its own: what is queued behind it (the turn's first
        // actions, replayed once it has started) plays from the next frame, so that every client
        // holds the same field in the frame the turn starts.
        if (starts) {
            turnStartPlayed();
            break;
        }
    }
    // The second queue is emptied in every call, also when the loop above stopped early for a
    // settling body or a turn start.
    while (std::unique_ptr<WBEvent> event = takeSecondEvent())
        handleSecondEvent(*event);
}

// The handler gets a raw pointer, and the message is destroyed on return. One that stores the
// pointer must clear the auto-delete flag, and from then on has to free the message itself.
void GameFrontLayerInterFace::applyMessage(std::unique_ptr<AbstractData> message) {
    if (!message) return;
    processProtocolEvent(message.get());
    // A handler that kept the message cleared its auto-delete flag.
    if (!message->autoDelete) (void)message.release();
}

// Plays at most one message per call. It leaves the queue before it is applied, so a handler that
// looks at the queue or adds to it does not find the message it is working on.
void GameFrontLayerInterFace::replayQueuedMessage() {
    if (!m_acceptServerMessage || m_serverQueue.empty()) return;
    std::unique_ptr<AbstractData> message = std::move(m_serverQueue.front());
    m_serverQueue.pop_front();
    applyMessage(std::move(message));
}

void GameFrontLayerInterFace::replayWhenFree() {
    if (!turnStartPending(turnStartCode()) && !replayHeld()) replayQueuedMessage();
}

// The user pointer is the one registerMessages passed, a GameFrontLayerInterFace pointer turned
// into void. A registration made with a pointer of another class type could give a wrong address
// after this cast.
void GameFrontLayerInterFace::OnNetWork(ProtocolReader* reader, void* user) {
    auto* layer = static_cast<GameFrontLayerInterFace*>(user);
    std::unique_ptr<AbstractData> message = decodeMessage(reader);
    if (!message) return;
    layer->receiveMessage(std::move(message));
}

// Messages that may not apply on arrival are queued in the order they came. For the others
// holdsOnArrival gets the owning pointer by reference: if it answers true it must have moved the
// message out, since whatever remains is destroyed on return.
void GameFrontLayerInterFace::receiveMessage(std::unique_ptr<AbstractData> message) {
    if (!message) return;
    if (!appliesOnArrival(*message)) {
        messageQueued(*message);
        m_serverQueue.push_back(std::move(message));
        return;
    }
    if (holdsOnArrival(message)) return;
    applyMessage(std::move(message));
}

std::unique_ptr<AbstractData> GameFrontLayerInterFace::decodeMessage(ProtocolReader* reader) {
    // The factory takes one byte for each number. Without this test the cast would wrap, and a sub
    // number of 259 would create the message of number 3.
    if (!reader || reader->main > 255 || reader->sub > 255) return nullptr;
    std::unique_ptr<AbstractData> message = MessageFactory::CreateProtocol(
        static_cast<uint8_t>(reader->main), static_cast<uint8_t>(reader->sub));
    if (!message) return nullptr;
    message->protocolReaderToAbstractData(reader);
    return message;
}

// Only registrations the connection accepted are recorded, so unregisterMessages takes back
// exactly those. Without a connection nothing is registered, and this method does not try again.
void GameFrontLayerInterFace::registerMessages(ProtocolHandler handler, int main,
                                               std::initializer_list<int> subs) {
    NetSocketConnection* connection = pq::ui::connection();
    if (!connection) return;
    for (int sub : subs)
        if (connection->registerProtocolProcesser(handler, this, main, sub))
            registrations_.push_back({main, sub, handler, this});
}

void GameFrontLayerInterFace::unregisterMessages() {
    if (NetSocketConnection* connection = pq::ui::connection())
        for (const _MainSubTypeId& r : registrations_)
            connection->unregisterProtocolProcesser(r.handler, r.user, r.main, r.sub);
    registrations_.clear();
}

// Gives the number of rows that can be read from every column, whatever the message claims. A
// count of 5 with columns of 4 and 3 entries gives 3, and a count of -1 gives 0.
size_t GameFrontLayerInterFace::countedEntries(int32_t count,
                                               std::initializer_list<size_t> columns) {
    size_t n = static_cast<size_t>(std::max(count, 0));
    for (size_t column : columns)
        n = std::min(n, column);
    return n;
}

// No direction or a negative count gives no value, which differs from a valid walk of 0 steps. A
// count of 5000 is cut to 1000, which bounds the work a message can ask for.
std::optional<int> GameFrontLayerInterFace::relayedSteps(int32_t stepCount,
                                                         const std::vector<uint8_t>& directions) {
    // A monster walks at most 100 steps a decision and a hero one a message.
    constexpr int32_t kLongestWalk = 1000;
    if (directions.empty() || stepCount < 0) return std::nullopt;
    return static_cast<int>(std::min(stepCount, kLongestWalk));
}

// Rejects NaN and infinity as well as coordinates of a million or more on either side of zero.
bool GameFrontLayerInterFace::isSanePoint(b2Vec2 point) {
    constexpr float kFarthest = 1.0e6f;
    return std::isfinite(point.x) && std::isfinite(point.y) && std::fabs(point.x) < kFarthest &&
           std::fabs(point.y) < kFarthest;
}

// The own hero's marks -----------------------------------------------------------------------

namespace {
constexpr const char* kDarkPoint = "gameResources/battle/hud/hud_point_1.png";
constexpr const char* kLightPoint = "gameResources/battle/hud/hud_point_3.png";
constexpr const char* kGlowPicture = "gameResources/battle/hud/battle_hud_Photosphere.png";
constexpr float kGlowRaise = 30;
} // namespace

// A slot whose picture does not load stays null, so users of the dots must test each one. The
// others become children of the fighter, hidden and parked far outside until they are placed.
void GameFrontLayerInterFace::makeAimDots(eng::Node& fighter, std::span<eng::Ptr<eng::Sprite>> dots,
                                          bool darkMap) {
    for (eng::Ptr<eng::Sprite>& dot : dots) {
        dot = zrQoxPlistSprite::spriteWithSpriteFrameName(darkMap ? kDarkPoint : kLightPoint);
        if (!dot) continue;
        dot->setPositionInPixels(eng::Vec2(-3000, -3000));
        dot->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        dot->setVisible(false);
        fighter.addChild(dot.get());
    }
}

void GameFrontLayerInterFace::attachGlow(eng::Node* own) {
    m_glow = WCharacter::node();
    const std::string glowFile = WKVT_GLOBAL.getLocalResFile(kGlowPicture);
    m_glow->AddAnimationToDict(
        0, WCharacter::AnimationWithFileCircle(glowFile, 4, 166, 166, 0, 0, 0.4f).get());
    m_glow->setAnimation(0);
    m_glow->PlayRepeat();
    // The glow exists from here on even without a fighter, but it is then neither placed nor part
    // of any node.
    if (!own) return;
    placeGlow(own);
    own->addChild(m_glow.get(), -2);
}

void GameFrontLayerInterFace::placeGlow(eng::Node* own) {
    if (!m_glow || !own) return;
    const eng::Vec2 anchor = own->anchorPointInPixels();
    m_glow->setPositionInPixels(eng::Vec2(anchor.x, anchor.y + kGlowRaise));
}

// Camera -------------------------------------------------------------------------------------

eng::Vec2 GameFrontLayerInterFace::touchInField(const eng::Touch* touch) const {
    if (!touch) return eng::Vec2();
    // Touches are converted in points, while the battle works in pixels: at a scale factor of 2,
    // the point (100, 50) becomes (200, 100).
    return convertTouchToNodeSpace(touch) * eng::Director::instance().contentScaleFactor();
}

void GameFrontLayerInterFace::beginPinch(const WTouches& touches) {
    if (!m_camera) return;
    m_camera->StopScrollUpdate();
    m_camera->beginZoom(touches.getPoint(0), touches.getPoint(1));
}

// The index k names the finger, 0 or 1, so that a scroll can go on with whichever finger remains
// after a pinch.
void GameFrontLayerInterFace::beginScrollAt(const WTouches& touches, int k) {
    if (!m_camera) return;
    m_camera->recordScrollPoint(touches.getTouch(k));
    m_camera->beginScroll(touchInField(touches.getTouch(k)));
}

void GameFrontLayerInterFace::moveScrollAt(const WTouches& touches, int k) {
    if (!m_camera) return;
    m_camera->recordScrollPoint(touches.getTouch(k));
    m_camera->moveScroll(touchInField(touches.getTouch(k)));
}

void GameFrontLayerInterFace::endScrollAt(const WTouches& touches, int k) {
    if (!m_camera) return;
    m_camera->recordScrollPoint(touches.getTouch(k));
    m_camera->endScroll(touchInField(touches.getTouch(k)));
}

// Without a camera the answer is true at once, so a caller that repeats the step until it gets
// true does not wait forever.
bool GameFrontLayerInterFace::cameraStep(b2Vec2 point, float factor) {
    if (!m_camera) return true;
    return m_camera->centerOnPoint(eng::Vec2(point.x, point.y), factor);
}

void GameFrontLayerInterFace::centerCameraOn(b2Vec2 point, float zoom, float duration) {
    // A zoom of 0 or less keeps the present scale. The scale is set before the centring, which
    // then works with the new one.
    if (zoom > 0) setScale(zoom);
    if (!m_camera) return;
    // The elastic glide's period of the camera's timed centring.
    constexpr float kGlidePeriod = 0.3f;
    if (duration > 0)
        m_camera->centerOnPoint(eng::Vec2(point.x, point.y), duration, kGlidePeriod);
    else
        m_camera->centerOnPoint(eng::Vec2(point.x, point.y), 1.0f);
}

void GameFrontLayerInterFace::cameraZoomTo(float scale, b2Vec2 point, float rate) {
    if (m_camera) m_camera->zoomToScaleAndPoint(scale, eng::Vec2(point.x, point.y), rate);
}

// The callback runs even when no cut-in can be shown, so a battle step that waits for it goes on.
// In that case it runs before this method returns, which a caller has to expect.
void GameFrontLayerInterFace::showBigSkillCutIn(WShopCharacter* portrait,
                                                std::function<void()> done) {
    eng::Node* hud = hudNode();
    eng::Ptr<WBigSkillCg> cutIn = hud ? WBigSkillCg::initWithTarget(portrait, done) : nullptr;
    if (!cutIn) {
        if (done) done();
        return;
    }
    // Full screen: above every button and icon of the heads-up display.
    hud->addChild(cutIn.get(), kCutInZOrder);
}

void GameFrontLayerInterFace::zoomStep(float target, float frameTime) {
    // Closes a share of the remaining gap, twice the frame time: from 1.0 toward 0.5, a frame of
    // 0.1 s gives 0.9, and the next one 0.82. The steps shrink with the gap, so a caller should
    // test for nearness and not for equality.
    setScale(scale() + 2.0f * (target - scale()) * frameTime);
}

bool GameFrontLayerInterFace::Spring::start(b2Vec2 point, b2Vec2 layerPosition) {
    // Calling again with the same point does not restart the shake. The target is kept after the
    // shake ends, so that point is still refused then.
    if (point.x == target.x && point.y == target.y) return false;
    time = 0.5f;
    offset = 5.0f;
    origin = layerPosition;
    target = point;
    tick = 0;
    return true;
}

b2Vec2 GameFrontLayerInterFace::Spring::step(float frameTime) {
    // The offset is chosen before the tick advances. With an origin at y 100 the layer stands at
    // 95 for the first 0.05 s and then at 105, until the tick passes 0.1 and starts over. When the
    // time runs out the plain origin is returned, so no displacement remains.
    const b2Vec2 shaken =
        tick < 0.05f ? b2Vec2(origin.x, origin.y - offset) : b2Vec2(origin.x, origin.y + offset);
    tick += frameTime;
    if (tick > 0.1f) tick = 0;
    time -= frameTime;
    return time <= 0 ? origin : shaken;
}

// Treasure chests ----------------------------------------------------------------------------

const std::vector<BattleField::TreasureInfo>& GameFrontLayerInterFace::fallbackTreasureTable() {
    // The rows are filled by position, so a change in the field order of TreasureInfo must be
    // repeated here. The last number is the weight that drawTreasureRow adds up; the six together
    // make 5001.
    static const std::vector<TreasureInfo> table = {
        {7, 1, 0, "攻击+30%", "battleitems/attack30_1.png", 30, -1, -1, 1888},
        {5, 1, 0, "攻击+60%", "battleitems/attack60_1.png", 60, -1, -1, 999},
        {10, 1, 1, "恢复800点血", "battleitems/sm_1.png", -1, -1, -1, 900},
        {12, 1, 4, "冰冻BOSS", "battleitems/freeze_1.png", 1, -1, -1, 200},
        {17, 1, 5, "怒气+50%", "battleitems/nvqi_1.png", 50, -1, -1, 814},
        {14, 1, 2, "无敌", "battleitems/invincible_1.png", 1, -1, -1, 200},
    };
    return table;
}

// Adds to both lists without clearing them, unlike applyTreasureReply, and leaves m_treasureTarget
// as it is.
void GameFrontLayerInterFace::fillTreasureFallback(std::span<const b2Vec2> points) {
    m_treasurePoints.insert(m_treasurePoints.end(), points.begin(), points.end());
    const std::vector<TreasureInfo>& table = fallbackTreasureTable();
    m_treasureTable.insert(m_treasureTable.end(), table.begin(), table.end());
}

// Replaces the table and the points but leaves chests already on the map alone. The ids decide how
// many rows there are, and the x positions how many points.
void GameFrontLayerInterFace::applyTreasureReply(const BOSSMAPBATTLE_GetTreasureInfoOk& reply) {
    m_treasureTarget = 4;
    m_treasureTable.clear();
    m_treasurePoints.clear();
    // The columns come from the server: a row takes the same index of every column, and a
    // column shorter than the kinds gives its defaults.
    for (size_t i = 0; i < reply.treasureIds.size(); ++i) {
        const auto at = static_cast<int64_t>(i);
        TreasureInfo row;
        row.kind = reply.treasureIds[i];
        row.codeA = pq::columnAt(reply.codes1, at);
        row.itemKind = pq::columnAt(reply.codes2, at);
        row.name = pq::columnAt(reply.names, at);
        row.icon = pq::columnAt(reply.icons, at);
        row.value1 = pq::columnAt(reply.values1, at);
        row.value2 = pq::columnAt(reply.values2, at);
        row.value3 = pq::columnAt(reply.values3, at);
        row.weight = pq::columnAt(reply.weights, at);
        m_treasureTable.push_back(std::move(row));
    }
    for (size_t i = 0; i < reply.positionXs.size(); ++i)
        m_treasurePoints.emplace_back(
            static_cast<float>(reply.positionXs[i]),
            static_cast<float>(pq::columnAt(reply.positionYs, static_cast<int64_t>(i))));
}

int GameFrontLayerInterFace::drawTreasureRow(const std::vector<TreasureInfo>& sorted,
                                             const std::vector<int>& kindsOnMap, int number) {
    int sum = 0, lastFree = -1;
    for (size_t k = 0; k < sorted.size(); ++k) {
        // The weight counts even when the kind is already on the map, so its share passes to the
        // next free row. With weights 200, 200 and 814, the number 300 picks row 1; if that kind
        // is taken, the sum reaches 1214 and row 2 is picked. A number above the whole sum gives
        // the last free row, and -1 means no kind is free.
        sum += sorted[k].weight;
        if (std::find(kindsOnMap.begin(), kindsOnMap.end(), sorted[k].kind) != kindsOnMap.end())
            continue;
        if (number <= sum) return static_cast<int>(k);
        lastFree = static_cast<int>(k);
    }
    return lastFree;
}

// Fills the map up to m_treasureTarget: with a target of 4 and one chest present, three are tried.
// The table is sorted first because drawTreasureRow walks it in order and returns an index into
// it.
void GameFrontLayerInterFace::topUpTreasures(bool stopWhenFull) {
    BubbleSort(m_treasureTable);
    const int wanted = m_treasureTarget - static_cast<int>(m_treasures.size());
    if (wanted <= 0 || m_treasureTable.empty() || m_treasurePoints.empty()) return;
    const WBattleGlobal& record = WBattleGlobal::shared();
    const auto& numbers = record.numberList2;
    const int cursor = record.roundCursor;
    const auto numberAt = [&](int64_t index) {
        // Without numbers of the turn every client draws the same lightest free kind.
        return numbers.empty() ? 0 : record.number2At(index % static_cast<int64_t>(numbers.size()));
    };
    for (int i = 0; i < wanted; ++i) {
        // Gathered anew for each chest, so a kind placed in the previous pass is excluded too.
        std::vector<int> kinds;
        for (const eng::Ptr<WTreasure>& chest : m_treasures)
            kinds.push_back(chest->kind);
        const int row = drawTreasureRow(m_treasureTable, kinds, numberAt(i + cursor));
        // Every kind already on the map: no second chest of a kind.
        if (row < 0) return;
        const TreasureInfo& info = m_treasureTable[static_cast<size_t>(row)];
        eng::Ptr<WTreasure> chest = WTreasure::buildTreasure(info.icon);
        // A picture that does not load ends the whole top-up, not just this chest.
        if (!chest) {
            pq::logWarn("battle", "treasure picture ", info.icon, " does not load");
            return;
        }
        chest->setInfo(info);

        // The first free point from the turn's offset; all taken, the offset's point.
        const size_t count = m_treasurePoints.size();
        // A negative number is raised to 0, because as an unsigned value it would become huge. The
        // offset is the same for every chest of this call: with 5 points and the number 7 the
        // search starts at point 2, and the next chest finds it taken and moves on to point 3.
        const auto offset = static_cast<size_t>(std::max(numberAt(cursor), 0));
        b2Vec2 point = m_treasurePoints[offset % count];
        bool found = false;
        for (size_t j = 0; j < count; ++j) {
            const b2Vec2 candidate = m_treasurePoints[(j + offset) % count];
            const bool taken =
                std::any_of(m_treasures.begin(), m_treasures.end(), [&](const auto& other) {
                    const eng::Vec2 at = other->positionInPixels();
                    return at.x == candidate.x && at.y == candidate.y;
                });
            if (!taken) {
                point = candidate;
                found = true;
                break;
            }
        }
        // With every point taken, stopWhenFull drops the new chest and ends the top-up. Otherwise
        // the chest shares the offset's point with the one already there.
        if (!found && stopWhenFull) return;
        chest->setPositionInPixels(eng::Vec2(point.x, point.y));
        m_treasures.push_back(chest);
        addChild(chest.get());
    }
}
