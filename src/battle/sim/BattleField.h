#pragma once
/// What the battle bodies see of the battle layer they fight on: the physics constants, the
/// terrain, the fighters, the treasure chests, the two internal event queues and the operations
/// through which a body talks to its layer without knowing which kind of layer it is. The battle
/// layers (player-versus-player, boss map, tutorials) derive from it through their common base
/// in the battle scenes. UI thread only.
#include "battle/sim/BattleRules.h"
#include "battle/sim/FieldReports.h"
#include "battle/sim/WBEvent.h"
#include "engine/Ref.h"

#include <box2d/b2_math.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class WHero;
class WBossHero;
class WChara;
class WBPixelByte;
class WBPixelSprite;
class WTreasure;
class WImage;
class WShopCharacter;
struct CraterMask;
namespace eng {
class Node;
}

class BossField;

class BattleField {
public:
    /// The node tag of every battle layer.
    static constexpr int kLayerTag = 16716562;

    /// One row of the treasure table: a chest kind that can be drawn.
    struct TreasureInfo {
        int kind = 0;
        int codeA = 0;
        int itemKind = 0;
        std::string name;
        std::string icon;
        int value1 = 0, value2 = 0, value3 = 0;
        int weight = 0;
    };

    BattleField();
    virtual ~BattleField();
    BattleField(const BattleField&) = delete;
    BattleField& operator=(const BattleField&) = delete;

    /// The layer's node: the parent of the terrain pieces, fighters, pets, shells and chests.
    virtual eng::Node* fieldNode() = 0;
    /// The boss-map layer's services to its bodies; null on every other layer.
    virtual BossField* bossField() { return nullptr; }
    /// Whether a shell still flies over the field (one that explodes has dealt its blast).
    bool shellInFlight();

    // The operations bodies call on their layer.
    /// Bodies and skills that changed what the heads-up display shows.
    virtual void updateHud() {}
    virtual void showBlackColorBackGround() {}
    /// The current turn is over (the player-versus-player layer queues its wait for the next).
    virtual void SendMsgNextRound() {}
    /// Marks the event being played ended, so the next one can be taken.
    virtual void EndCurrentMsg();
    /// The subclass's per-frame event handling.
    virtual void processEvent() {}
    /// A monster flying asks the camera to follow it; nothing here.
    virtual void SendMsgCenterToChara() {}
    /// A revival point: a free column between x 250 and 1550 with terrain below, 100 pixels
    /// under the top of the map. A local random choice; the reviving client reports it. A map
    /// dug out so far that no draw finds one gives one of its spawn points.
    virtual b2Vec2 getRebornPosition();
    /// A fighter's big skill: the layer shows the cut-in with the fighter's figure over the
    /// battle and calls `done` when it has ended; a layer without a heads-up display fires at once.
    virtual void showBigSkillCutIn(WShopCharacter* portrait, std::function<void()> done) {
        (void)portrait;
        if (done) done();
    }
    /// Where the bodies' reports go (the layer, which sends them on its connection); null on a
    /// field without one.
    virtual FieldReports* reportSink() { return nullptr; }
    /// Hands a body's report to `reportSink()`; a field without a sink drops it (logged).
    template <typename Report>
    void report(const Report& r) {
        if (FieldReports* sink = reportSink())
            sink->report(r);
        else
            dropReport();
    }
    /// Pixel width of the battlefield (the layer's content width; 0 without a node).
    virtual float fieldWidth();
    /// A fighter's fly left the battlefield: the camera goes back to the fighter.
    virtual void SendMsgCenterToHero() {}
    /// Centres the camera on a battlefield point (zoom 0 keeps the scale).
    virtual void centerCameraOn(b2Vec2 point, float zoom, float duration) {
        (void)point, (void)zoom, (void)duration;
    }
    /// Shows an item or skill icon over a fighter for this turn.
    virtual void pushItemIcon(WHero* hero, const std::string& icon) { (void)hero, (void)icon; }
    /// The same for a boss-map character (the boss-map layer shows it on its overlay).
    virtual void pushCharaItemIcon(WChara* chara, const std::string& icon) {
        (void)chara, (void)icon;
    }
    /// Locks the heads-up display's buttons (a big skill was armed).
    virtual void disableHud() {}
    /// The heads-up display of the layer's scene (screen coordinates), or null; shells put their
    /// height labels there.
    virtual eng::Node* hudNode() const { return nullptr; }
    /// A tutorial layer's step (0 elsewhere), and its power hint, shown when a shell hits the
    /// tutorial monster at the step that asks for it (`BattleRules::showsPowerHint`).
    virtual int tutorialStep() const { return 0; }
    /// A tutorial layer moves on to `step` (the tutorial monster's fly landed); nothing elsewhere.
    virtual void setTutorialStep(int step) { (void)step; }
    virtual void showTutorialPowerHint() {}

    /// Queues an internal event: channel 0 to `m_eventQueue`, else `m_eventQueue2`.
    void SendEventToQueue(std::unique_ptr<WBEvent> event);
    /// Deletes every queued event of both queues; the current event stays.
    void ClearEventQueue();
    /// The queue contract: when there is no current event or it has ended, the ended one is
    /// deleted and the next channel-0 event becomes current. Returns the new current event
    /// (null when none was taken).
    WBEvent* takeNextEvent();
    /// Takes the oldest channel-1 event, or null.
    std::unique_ptr<WBEvent> takeSecondEvent();
    /// The rules of `field`, or an ordinary battle's for a body on no field.
    static const BattleRules& rulesOf(const BattleField* field);
    /// Sorts a treasure table by weight, ascending, keeping the order of equal weights.
    static void BubbleSort(std::vector<TreasureInfo>& table);

    /// Pixel height of the battlefield (the layer's content height).
    virtual float fieldHeight() const = 0;

    // What pets ask of their layer.
    /// The fighter whose turn it is (player-versus-player and tutorial layers), or null.
    virtual WHero* GetCurrentHero() const { return nullptr; }
    /// The first hero of another camp than the current hero's that this turn's shot hit.
    virtual WHero* getFirstShootedHero() const { return nullptr; }
    /// Boss maps: the first monster this turn's shot hit, and the acting boss-map hero.
    virtual WChara* getFirstShootedGuai() const { return nullptr; }
    virtual WBossHero* getCurrentBossHero() const { return nullptr; }
    /// One step of the camera towards `point` at `scale` (nothing without a camera).
    virtual void cameraZoomTo(float scale, b2Vec2 point, float rate) {
        (void)scale, (void)point, (void)rate;
    }

    /// The rules of the battle on this field; the layer sets them when it is built.
    BattleRules m_rules;
    b2Vec2 m_shellGravity{0.0f, -0.16f};
    b2Vec2 m_bodyGravity{0.0f, -1.0f};
    b2Vec2 m_wind{0.0f, 0.0f};
    /// Player-versus-player and tutorial fighters (the boss-map lists are the battle record's,
    /// reached through `bossField()`).
    std::vector<eng::Ptr<WHero>> m_heroes;
    std::vector<eng::Ptr<WBPixelSprite>> m_terrainPieces;
    std::unique_ptr<WBPixelByte> m_byteMap;
    uint8_t m_mapColour[3] = {0, 0, 0};
    bool m_gameOver = false;
    int m_roundNumber = 0;
    std::unique_ptr<CraterMask> m_altCraterMask;
    std::unique_ptr<WImage> m_altCraterBurn;
    int m_treasureTarget = 0;
    bool m_treasurePermit = true;
    std::vector<eng::Ptr<WTreasure>> m_treasures;
    std::vector<b2Vec2> m_treasurePoints;
    /// The map's spawn points: where a revival goes when no column of the map is free.
    std::vector<b2Vec2> m_spawnPoints;
    std::vector<TreasureInfo> m_treasureTable;
    std::deque<std::unique_ptr<WBEvent>> m_eventQueue;
    std::deque<std::unique_ptr<WBEvent>> m_eventQueue2;
    std::unique_ptr<WBEvent> m_currentEvent;
    bool m_shotFired = false;
    bool m_petAttackDone = false;

private:
    static void dropReport();
};
