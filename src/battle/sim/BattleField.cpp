/*
 * Holds what the battle layers share: the two event queues, the search for a revival point and a
 * few queries on the field's node. Main-channel events are played one at a time: takeNextEvent()
 * makes the oldest one current and hands out no other until EndCurrentMsg() or the event itself
 * has marked it ended. Events of the other channel wait for nothing and pass straight to the
 * caller of takeSecondEvent().
 */
#include "battle/sim/BattleField.h"

#include "base/Log.h"
#include "base/Random.h"
#include "battle/sim/CraterMask.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBPixelSprite.h"
#include "battle/sim/WChara.h"
#include "battle/sim/WMover.h"
#include "battle/sim/WTreasure.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/shells/WBossBullet.h"
#include "battle/sim/shells/WBullet.h"
#include "spritekit/WImage.h"

#include <algorithm>

BattleField::BattleField() = default;
// Defined here because the header only declares the types its unique_ptr members own, and deleting
// them needs the full definitions.
BattleField::~BattleField() = default;

void BattleField::EndCurrentMsg() {
    // Only marks the event; it is destroyed in the next takeNextEvent(), so an event can be ended
    // while its own code is still running.
    if (m_currentEvent) m_currentEvent->End();
}

void BattleField::SendEventToQueue(std::unique_ptr<WBEvent> event) {
    if (!event) return;
    if (event->channel == WBEvent::Main)
        m_eventQueue.push_back(std::move(event));
    else
        m_eventQueue2.push_back(std::move(event));
}

void BattleField::ClearEventQueue() {
    m_eventQueue.clear();
    m_eventQueue2.clear();
}

WBEvent* BattleField::takeNextEvent() {
    // Null can mean that the current event still runs or that the queue is empty; only in the
    // second case is m_currentEvent null as well. The returned pointer is borrowed and dies when a
    // later call replaces the event.
    if (m_currentEvent && !m_currentEvent->isEnd()) return nullptr;
    m_currentEvent.reset();
    if (m_eventQueue.empty()) return nullptr;
    m_currentEvent = std::move(m_eventQueue.front());
    m_eventQueue.pop_front();
    return m_currentEvent.get();
}

std::unique_ptr<WBEvent> BattleField::takeSecondEvent() {
    if (m_eventQueue2.empty()) return nullptr;
    auto event = std::move(m_eventQueue2.front());
    m_eventQueue2.pop_front();
    return event;
}

void BattleField::BubbleSort(std::vector<TreasureInfo>& table) {
    const size_t n = table.size();
    // The strict comparison keeps equal weights in order: 5, 3, 3 becomes 3, 5, 3 and then 3, 3, 5
    // in one pass. Writing pass + 1 < n instead of pass < n - 1 keeps an empty table from wrapping
    // the unsigned size.
    for (size_t pass = 0; pass + 1 < n; ++pass)
        for (size_t i = 0; i + 1 < n; ++i)
            if (table[i + 1].weight < table[i].weight) std::swap(table[i], table[i + 1]);
    for (size_t i = 0; i + 1 < n; ++i)
        pq::logInfo("battle", "treasureInfos[", i, "].probability = ", table[i].weight);
}

b2Vec2 BattleField::getRebornPosition() {
    // A map without any usable column would search for ever; after this many draws a spawn
    // point is used (without any, the last column drawn, falling from the top of the map).
    constexpr int kMaxAttempts = 4096;
    constexpr float kProbeRadius = 50;
    const float top = fieldHeight() - 100;
    float x = 250;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        // Whole columns from 250 to 1549; a draw of 2700 leaves 100 and gives x 350.
        x = static_cast<float>(pq::random().lrand48() % 1300 + 250);
        if (!m_byteMap) break;
        WMover probe;
        probe.shape = WMover::Circle;
        probe.radius = kProbeRadius;
        probe.pos = probe.prevPos = b2Vec2(x, top);
        // The probe must be free at the top, then meet terrain on its way down, pixel by pixel. A
        // column without ground down to y 1 leads to a new draw. The result is the point at the
        // top, not the place of landing.
        if (m_byteMap->CheckCollisionCircle(probe, nullptr)) continue;
        for (int y = static_cast<int>(top); y >= 1; --y) {
            probe.pos = probe.prevPos = b2Vec2(x, static_cast<float>(y));
            if (m_byteMap->CheckCollisionCircle(probe, nullptr)) return b2Vec2(x, top);
        }
    }
    if (!m_spawnPoints.empty()) {
        const b2Vec2 spawn =
            m_spawnPoints[static_cast<size_t>(pq::random().lrand48()) % m_spawnPoints.size()];
        pq::logWarn("battle", "no revival column found; reviving at a spawn point");
        return spawn;
    }
    pq::logWarn("battle", "no revival column found; reviving at x ", x);
    return b2Vec2(x, top);
}

void BattleField::dropReport() {
    pq::logWarn("battle", "no connection on this battlefield; request dropped");
}

const BattleRules& BattleField::rulesOf(const BattleField* field) {
    static const BattleRules kOrdinary;
    return field ? field->m_rules : kOrdinary;
}

float BattleField::fieldWidth() {
    eng::Node* node = fieldNode();
    return node ? node->contentSize().width : 0;
}

bool BattleField::shellInFlight() {
    eng::Node* node = fieldNode();
    if (!node) return false;
    return std::any_of(node->children().begin(), node->children().end(), [](const auto& child) {
        // The tag sorts out other children cheaply, but the casts decide: a tagged child that is
        // neither kind of shell does not count.
        if (!child || child->tag() != WBossBullet::kTag) return false;
        if (const auto* shell = dynamic_cast<const WBossBullet*>(child.get()))
            return shell->isFlying() && !shell->isRemoved();
        const auto* shell = dynamic_cast<const WBullet*>(child.get());
        return shell && shell->isFlying() && !shell->isRemoved();
    });
}
