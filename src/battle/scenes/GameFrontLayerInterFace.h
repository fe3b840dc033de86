#pragma once
/// The common base of every battle layer (player-versus-player, boss map, the tutorials): the
/// scaled, scrolled world of one battle. Its children are the terrain pieces, the fighters, their
/// pets, the shells and the treasure chests; the battle camera moves and scales it. It keeps what
/// every battle needs whatever its mode (the battlefield the bodies see, the camera, the owning
/// scene, the glow under the own hero) and the machinery the layers share: building the
/// battlefield from a map, the server-message queue replayed one message a frame, the message
/// registrations, the camera's glide and bounce steps, and the treasure chests' top-up.
/// UI thread only.
#include "battle/scenes/FieldReportWire.h"
#include "battle/sim/BattleField.h"
#include "core/GameStateHooks.h"
#include "engine/Layer.h"
#include "net/ProtocolDispatchProcesser.h"

#include <box2d/b2_math.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class AbstractData;
class PanZoomController;
class WTouches;
class WCharacter;
class WMap;
struct BOSSMAPBATTLE_GetTreasureInfoOk;
namespace eng {
class Sprite;
class Touch;
} // namespace eng
namespace eng {
class Scene;
}

/// Fills what the attribute reports of both battles carry of a fighter before its shot: its hit
/// points, energy and anger with their maxima.
template <typename Report, typename Fighter>
void fillAttributeReport(Report& report, const Fighter& fighter) {
    report.hp = fighter.hp;
    report.energy = static_cast<int32_t>(fighter.energy);
    report.angryValue = fighter.angryValue;
    report.hpMax = fighter.maxHp;
    report.energyMax = fighter.maxEnergy;
    report.angryMax = fighter.maxAngryValue;
}

class GameFrontLayerInterFace : public eng::Layer,
                                public BattleField,
                                public pq::ResumableBattleLayer {
public:
    using _TreasureInfo = BattleField::TreasureInfo;

    /// Zoom-in limit of every battle camera.
    static constexpr float kZoomInLimit = 1.2f;
    /// The big-skill cut-in's place among the heads-up display's children: above them all.
    static constexpr int kCutInZOrder = 1000;
    /// Crater pair of the shells that cut with the layer's craters.
    static constexpr const char* kAltCraterPicture = "gameResources/battle/explode/weapon42b.png";

    ~GameFrontLayerInterFace() override;

    // BattleField
    eng::Node* fieldNode() override { return this; }
    float fieldHeight() const override { return contentSize().height; }
    /// The bodies' reports become messages on the game connection (`FieldReportWire`).
    FieldReports* reportSink() override { return &m_wire; }
    /// A request goes out on the game connection (dropped without one).
    virtual void sendRequest(std::unique_ptr<AbstractData> message);
    /// Jumps the camera to a battlefield point (a zoom above 0 is taken first); with a duration
    /// it glides there.
    void centerCameraOn(b2Vec2 point, float zoom, float duration) override;
    void cameraZoomTo(float scale, b2Vec2 point, float rate) override;
    /// The big-skill cut-in goes over the heads-up display and calls `done` when it has ended;
    /// without a display the shot goes on at once.
    void showBigSkillCutIn(WShopCharacter* portrait, std::function<void()> done) override;

    /// Builds the battlefield of `map`: content size, camera, map colour, the alternative crater
    /// pair, the terrain pieces (children at z-order 0) and the byte map over them. Called once,
    /// from the subclass's map loading, before any fighter is added.
    void initMap(const WMap& map);
    /// Uploads every terrain texture again (the application calls it on the running battle
    /// layer when it comes back to the foreground, the graphics context may be lost).
    void resume() override;

    /// Remove the first / second story bubble (the boss map's speech), when there is one.
    void storyTalkDisappear();
    void storyTalkDisappear2();

    /// The layer's wind for a wind level: (level x 0.01, 0).
    void applyWindLevel(int level);
    /// The battle's rules take the account's guide as it stands now (the layer is built with
    /// it; call again where the layer itself changes the guide).
    void followGuide();

    // Turn start -------------------------------------------------------------------------
    /// Frame time a turn start waits at most for a body that never comes to rest.
    static constexpr float kMaxSettleSeconds = 10.0f;
    /// Whether a body of the battle is still on its way to where it will rest (the layer's
    /// own test: its fighters, its relayed walks).
    virtual bool bodiesSettling() const { return false; }
    /// The next turn starts only once every body has come to rest (a relayed walk, its linger,
    /// a death and a fall played out here), so that every client starts it from the same
    /// field. True while the turn start (event `turnStartCode`, next in queue 0 behind an
    /// ended event) must wait; a body that never settles holds it no longer than
    /// `kMaxSettleSeconds` of frame time.
    bool turnStartWaits(int turnStartCode, float frameTime);
    /// A wait that goes on while `held`, for no longer than `kMaxSettleSeconds` of frame time
    /// summed in `waited`; giving up is logged with `givingUp`. True while it waits.
    static bool boundedWait(bool held, float& waited, float frameTime, const char* givingUp);
    /// Whether a turn start (event `turnStartCode`) is queued that has not played here yet, as
    /// while it waits for the bodies. The server messages behind it stay in the queue until it
    /// has: the next turn's message would overwrite the actor, round flag, critical flag, wind
    /// and number lists it is to read, and the next turn's relays belong after its start, as on
    /// the client that sent them (a relayed shot re-places the remote fighters, which may still
    /// be walking here, and would stop the replay that the turn start opens again).
    bool turnStartPending(int turnStartCode) const;

    // Server messages --------------------------------------------------------------------
    /// Replays one message (the subclass's table). `message` stays owned by the caller unless
    /// the handler releases it (it then clears the message's auto-delete flag).
    virtual void processProtocolEvent(AbstractData* message) = 0;
    /// When replay is allowed, replays and frees the oldest queued message: at most one a call.
    void replayQueuedMessage();
    /// Decodes a received message of the reader's pair; null for a pair without a class or a
    /// message that cannot be decoded.
    static std::unique_ptr<AbstractData> decodeMessage(ProtocolReader* reader);
    /// Registers `handler` with the game connection for every (main, sub) pair, in order, and
    /// remembers them for `unregisterMessages`.
    void registerMessages(ProtocolHandler handler, int main, std::initializer_list<int> subs);
    void unregisterMessages();

    /// How many entries of a counted list really came: the peer's count, cut to the shortest of
    /// the columns it counts (never negative).
    static size_t countedEntries(int32_t count, std::initializer_list<size_t> columns);
    /// A peer's point is taken only when both coordinates are finite and within a million
    /// pixels (anything beyond would overflow the integer casts of the terrain walks).
    static bool isSanePoint(b2Vec2 point);

    // The own hero's marks ---------------------------------------------------------------
    /// Fills a fighter's aim dots: a dark dot on light maps and a light one on dark maps, each
    /// a hidden child of the fighter, parked far outside the field.
    static void makeAimDots(eng::Node& fighter, std::span<eng::Ptr<eng::Sprite>> dots,
                            bool darkMap);
    /// Builds the glow animation and puts it under `own` (nothing without an own fighter).
    void attachGlow(eng::Node* own);
    /// Keeps the glow 30 points above the own fighter's anchor.
    void placeGlow(eng::Node* own);

    // Camera -----------------------------------------------------------------------------
    /// The touch modes of the local player's fingers on a battlefield.
    enum FingerMode : int {
        FingersIdle = 0,
        FingersZoom = 1,
        FingersScroll = 2,
        FingersWalk = 3,
        FingersAim = 4,
        FingersLocked = 5,
    };
    /// A touch's point in the battlefield's space (where the camera's scroll works).
    eng::Vec2 touchInField(const eng::Touch* touch) const;
    /// The camera's gestures for finger `k` of a tracker: a pinch of both fingers begins, a
    /// scroll begins, moves or ends at the finger (each recording the touch first).
    void beginPinch(const WTouches& touches);
    void beginScrollAt(const WTouches& touches, int k);
    void moveScrollAt(const WTouches& touches, int k);
    void endScrollAt(const WTouches& touches, int k);
    /// One glide of the camera towards a layer point; true once within 1.5 pixels.
    bool cameraStep(b2Vec2 point, float factor);
    /// One zoom step towards `scale`: scale += 2 x (target - scale) x frame time.
    void zoomStep(float target, float frameTime);

    /// The camera bounce at an explosion: half a second of shaking 5 points down and up.
    struct Spring {
        float time = 0;
        float offset = 0;
        b2Vec2 origin{0, 0};
        /// The point of the last bounce; a second blast there does not restart it.
        b2Vec2 target{0, 0};
        float tick = 0;
        /// Starts a bounce around `layerPosition` unless `point` is the last bounce's point.
        bool start(b2Vec2 point, b2Vec2 layerPosition);
        /// The layer's position for this frame of the bounce; advances the bounce.
        b2Vec2 step(float frameTime);
        bool running() const { return time > 0; }
    };

    // Treasure chests --------------------------------------------------------------------
    /// The chest kinds drawn until the server's table arrives.
    static const std::vector<TreasureInfo>& fallbackTreasureTable();
    /// Appends `points` and the fallback table (used while no point is known).
    void fillTreasureFallback(std::span<const b2Vec2> points);
    /// The server's table and points replace the kept ones; the map is topped up to 4 chests.
    void applyTreasureReply(const BOSSMAPBATTLE_GetTreasureInfoOk& reply);
    /// Tops the chests on the map up to `m_treasureTarget`: kinds drawn by weight with the turn's
    /// second number list from its cursor, each placed on the first free point. With every
    /// point taken a chest goes to the turn's offset point, or, when `stopWhenFull`, the top-up
    /// stops there.
    void topUpTreasures(bool stopWhenFull = false);
    /// The row a server number draws from the weight-sorted table, passing over kinds already on
    /// the map; -1 for an empty table.
    static int drawTreasureRow(const std::vector<TreasureInfo>& sorted,
                               const std::vector<int>& kindsOnMap, int number);

    eng::Ptr<PanZoomController> m_camera;
    eng::Ptr<eng::Node> m_storyBubble, m_storyBubble2;
    /// The owning battle scene (not retained): its overlay and HUD are reached through it.
    eng::Scene* m_scene = nullptr;
    /// The glow animation under the own hero.
    eng::Ptr<WCharacter> m_glow;
    /// Server messages waiting to be replayed, oldest first.
    std::deque<std::unique_ptr<AbstractData>> m_serverQueue;
    /// The per-frame update may take the next message of `m_serverQueue`.
    bool m_acceptServerMessage = true;
    /// How long the turn start at the queue's front has waited for the bodies to settle.
    float m_settleTime = 0;

protected:
    GameFrontLayerInterFace();

private:
    std::vector<_MainSubTypeId> registrations_;
    FieldReportWire m_wire;
};
