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
#include "ui/TextLayoutCheck.h"

#include <box2d/b2_math.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class AbstractData;
class PanZoomController;
class WTouches;
class WMover;
class WCharacter;
class WMap;
class WPetBody;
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
                                public pq::ResumableBattleLayer,
                                public pq::MovingWorld {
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

    // The event queue ---------------------------------------------------------------------
    // Every layer plays its internal events through one queue rule: a channel-0 event is taken
    // once the one before it has ended, a turn start waits for the bodies and plays in a frame
    // of its own, and channel-1 events play as they come. A layer gives its table of events and
    // the code of its turn start; a tutorial layer plugs in the same way.
    /// Plays the event queues for this frame (see above).
    void processEvent() override;
    /// The layer's event code that starts a turn.
    virtual int turnStartCode() const = 0;
    /// Plays a channel-0 event that has just become current (the layer's table).
    virtual void handleEvent(WBEvent& event) = 0;
    /// Plays a channel-1 event (the layer's table; nothing by default).
    virtual void handleSecondEvent(WBEvent& event) { (void)event; }
    /// Called once the turn start has played, before anything behind it.
    virtual void turnStartPlayed() {}

    // Server messages --------------------------------------------------------------------
    // A message is either applied on arrival or queued; the queue is replayed one message a
    // frame, only while `m_acceptServerMessage` allows (a shot, a fly or a pet attack in play
    // holds it), never past a turn start not yet played here, and never while the layer holds
    // the next message back (`replayHeld`).
    /// Replays one message (the subclass's table). `message` stays owned by the caller unless
    /// the handler releases it (it then clears the message's auto-delete flag).
    virtual void processProtocolEvent(AbstractData* message) = 0;
    /// When replay is allowed, replays and frees the oldest queued message: at most one a call.
    void replayQueuedMessage();
    /// The frame's replay: the oldest queued message, unless a turn start waits to play here
    /// or the layer holds the next message back.
    void replayWhenFree();
    /// Whether the layer holds the next queued message back this frame (asked only when no
    /// turn start is pending); may count the time it has held it.
    virtual bool replayHeld() { return false; }
    /// Replays `message` now and frees it, unless its handler kept it.
    void applyMessage(std::unique_ptr<AbstractData> message);
    /// The handler every layer registers with the game connection; runs inside the receive pump.
    static void OnNetWork(ProtocolReader* reader, void* layer);
    /// Takes a decoded message as `OnNetWork` does: applied at once (or held by the layer), or
    /// queued.
    void receiveMessage(std::unique_ptr<AbstractData> message);
    /// Whether a received message is applied on arrival rather than queued (the layer's list).
    virtual bool appliesOnArrival(const AbstractData& message) const = 0;
    /// Told of a message just before it joins the queue.
    virtual void messageQueued(const AbstractData& message) { (void)message; }
    /// Whether the layer keeps a message that applies on arrival for later; it then takes it.
    virtual bool holdsOnArrival(std::unique_ptr<AbstractData>& message) {
        (void)message;
        return false;
    }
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
    /// The steps of a relayed walk: a walk carries its step count and one direction byte (the
    /// first byte is the direction; a peer may send more, one a step). None when no direction
    /// came or the count is negative; a count past any walk a fighter can make is cut to it.
    static std::optional<int> relayedSteps(int32_t stepCount,
                                           const std::vector<uint8_t>& directions);
    /// A peer's point is taken only when both coordinates are finite and within a million
    /// pixels (anything beyond would overflow the integer casts of the terrain walks).
    static bool isSanePoint(b2Vec2 point);

    // The turn and camera machine -------------------------------------------------------
    // The screen states and events that both battles step through alike; each layer keeps its
    // own numbers for them and its own screen table, which calls these steps.
    /// The layer's numbers for the events and screen states the shared steps queue or enter.
    struct MachineCodes {
        // Events: back to input, the camera's moves, the pet attacks by kind.
        int toInput, turnCamera, followShells, followActor, centreOnActor, zoomOut;
        int petMelee, petShoot, petPlane;
        // Screen states.
        int inputScreen, waitShellsScreen, turnCameraScreen, followShellsScreen;
        int followActorScreen, centreOnActorScreen, zoomOutScreen, bounceScreen;
        int petMeleeScreen, petShootScreen, petPlaneScreen, waitPetScreen, idleScreen;
    };
    virtual const MachineCodes& machineCodes() const = 0;

    /// The camera events (back to input, the turn camera, following the shells or the actor,
    /// centring on the actor, the zoom out) enter their screen states; back to input ends at
    /// once, the others stay until their state ends them.
    void enterCameraState(WBEvent& event);
    /// A shot has begun: the machine waits for its shells, the turn timer hides, and the own
    /// hero's shot keeps the camera's zoom and centre for its next turn.
    void waitForShells(bool ownShot);
    /// Shows or hides the turn timer of the layer's display.
    virtual void showTurnTimer(bool visible) { (void)visible; }
    /// The end of the turn camera: a turn that has only begun goes to input; after a shot the
    /// pet attacks when it may (`petAttackFollows`), once; otherwise the turn is reported ended
    /// and the actor shows its face.
    void checkNextRound();
    /// Whether the actor's pet attacks after this turn's shot.
    virtual bool petAttackFollows() const { return false; }
    /// The current actor's pet kind.
    virtual int currentPetType() const { return -1; }
    /// The actor's face at the end of its turn.
    virtual void showTurnEndFace() {}

    /// Shows the round number and the wind level on the layer's heads-up display, and slides
    /// the round banner in.
    virtual void showRoundNumber(int round) { (void)round; }
    virtual void showWindLevel(int level) { (void)level; }
    virtual void slideRoundBanner() {}
    /// The record's wind level, shown and applied to the shells.
    void setWindLevel();
    /// The round change of a turn start: when the server's turn opens a round, the round number
    /// goes up, is shown, and its banner is due. True when a round began.
    bool beginRoundIfOpened();
    /// Slides a due round banner in, with its sound.
    void raiseRoundBanner();

    /// The camera's turn-start glide: one frame of zooming to `targetScale` and gliding to
    /// `point`; true once both are there.
    bool turnCameraArrives(float targetScale, b2Vec2 point);
    /// Counts the frame into `m_stateTime`; true while the camera's pause of `seconds` lasts.
    bool cameraPauses(float seconds);
    /// One frame of the camera on a shell of `status` that has flown `flownSeconds`: after the
    /// first fifth of a second it zooms to `zoomTarget`; it glides to the shell and bounces
    /// when the shell explodes.
    void followShellStep(b2Vec2 at, int status, float flownSeconds, float zoomTarget);
    /// Starts the bounce at an explosion at `point` and enters the bounce state (not again for
    /// the point of the last bounce).
    void startBounce(b2Vec2 point);
    /// The bounce state's frame: the shells are still followed, the layer shakes, and the
    /// machine goes back to following the shells when the bounce is over.
    void playBounce();
    /// The layer's camera on its first shell (the layer's own rule of which shell and zoom).
    virtual void followFirstShell() {}
    /// The layer's position of a running bounce's frame (the shake as it is by default).
    virtual b2Vec2 shakeBounce(b2Vec2 at) { return at; }
    /// The camera straight on an actor (none: nothing), then the event ends.
    void centreOnActor(const WMover* actor);
    /// One frame of the zoom out over the whole map at the end of a fight.
    void zoomOutOverMap();

    /// Queues the pet attack of a pet kind (none for an unknown kind).
    void queuePetAttack(int petType);
    /// The pet attack event `code` enters its screen state.
    void enterPetAttack(int code);
    /// A pet screen's order to `pet`; then the machine waits for the pet.
    void orderPet(WPetBody& pet);
    /// Whether the pet has reported its attack over; the report is taken.
    static bool takePetAttackOver(WPetBody& pet);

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
    /// This frame's time step.
    float m_frameTime = 0;

    // What the machine, the camera and the fingers of every battle layer keep.
    int m_screenState = 0;
    /// Time spent in the current camera state.
    float m_stateTime = 0;
    Spring m_spring;
    float m_defaultScale = 1;
    /// The zoom and screen centre of the own hero's last shot, which its next turn returns to.
    float m_ownShotScale = 1;
    b2Vec2 m_ownShotCentre{0, 0};
    bool m_roundBannerPending = false;
    bool m_barWasOpen = false;
    eng::Ptr<WTouches> m_touches;
    bool m_hudTookTouch = false;
    int m_touchMode = FingersIdle;
    float m_pressTime = 0;
    b2Vec2 m_pressPoint{0, 0}, m_scrollPoint{0, 0}, m_aimStart{0, 0};
    b2Vec2 m_aimCharaPos{0, 0};
    /// The client AI's step in the current turn.
    int m_aiStep = 0;

protected:
    GameFrontLayerInterFace();

private:
    std::vector<_MainSubTypeId> registrations_;
    FieldReportWire m_wire;
};
