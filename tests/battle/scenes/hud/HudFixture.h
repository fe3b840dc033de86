#pragma once
// A battle as the HUD and the overlay see it: the built package's pictures and animation sets,
// a battle scene with a battle layer (without map), heroes in the battle state record, and
// touches given in design points.
#include "battle/scenes/BattleScene.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/hud/WHud.h"
#include "battle/scenes/loading/WBNotScaleLayer.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Touch.h"
#include "protocol/task/TaskMessages.h"
#include "spritekit/KitTestSupport.h"
#include "spritekit/WAnimationManager.h"

#include <memory>
#include <vector>

namespace hudtest {

struct Fighter {
    int id;
    int camp;
    float x = 400, y = 300;
};

class HudTest : public kittest::KitTest {
protected:
    WBattleGlobal& rec = WBattleGlobal::shared();
    eng::Ptr<BattleScene> scene;
    eng::Ptr<GameFrontLayer> layer;
    eng::Ptr<WBNotScaleLayer> overlay;
    eng::Ptr<WHud> hud;

    void SetUp() override {
        KitTest::SetUp();
        for (const char* set : {"battleBoy", "battleEfficients", "battleEffect", "shopBoy",
                                "shopEfficients", "face", "first", "Wing"})
            zrQoxAnimationPool::sharedAnimationPool().loadIWCO(WAnimationManager::kFolder, set);
        WKVT_GLOBAL.language = "en";
        WKVT_GLOBAL.teachRunning = false;
        WKVT_GLOBAL.account.noviceTasks.reset();
        WNotifyManager::shareNotifyManager()->clearAllNotify();
        rec.heroes.clear();
        rec.itemSkills.clear();
        rec.ownHero = nullptr;
        rec.battleType = 1;
        rec.roomId = 7;
        rec.curActorId = -1;
    }
    void TearDown() override {
        hud.reset();
        overlay.reset();
        layer.reset();
        scene.reset();
        rec.heroes.clear();
        rec.itemSkills.clear();
        rec.ownHero = nullptr;
        WNotifyManager::shareNotifyManager()->clearAllNotify();
        KitTest::TearDown();
    }

    /// Heroes in record order; the first is the own hero.
    void fighters(const std::vector<Fighter>& list, const std::vector<std::string>& parts = {}) {
        for (const Fighter& f : list) {
            eng::Ptr<WHero> hero = WHero::BuildHero(parts, 0, 0);
            hero->playerId = f.id;
            hero->camp = f.camp;
            hero->maxHp = hero->hp = 1000;
            hero->maxEnergy = 100;
            hero->energy = 100;
            hero->maxAngryValue = 100;
            hero->ctrlType = rec.heroes.empty() ? 0 : 1;
            hero->setPosition(eng::Vec2(f.x, f.y));
            rec.heroes.push_back(hero);
        }
        rec.ownHero = rec.heroes.front().get();
    }
    WHero* own() { return rec.ownHero; }

    /// A skill or prop record the slots can name.
    void item(int id, int kind, int subtype, int cost) {
        auto record = std::make_unique<WBItemSkill>();
        record->id = id;
        record->kind = kind;
        record->subtype = subtype;
        record->energyCost = cost;
        record->icon = id % 2 ? "battleitems/frost_1.png" : "battleitems/double_1.png";
        rec.itemSkills.push_back(std::move(record));
    }

    /// The scene with its battle layer, overlay and HUD, on stage.
    void battle() {
        scene = BattleScene::scene();
        layer = GameFrontLayer::create();
        layer->m_heroes = rec.heroes;
        for (const auto& hero : rec.heroes)
            layer->addChild(hero, 0, 0);
        scene->addChild(layer, 0, 0);
        scene->m_battleLayer = layer.get();
        overlay = WBNotScaleLayer::node();
        overlay->setScene(scene);
        scene->addChild(overlay, 1, 0);
        scene->m_overlay = overlay.get();
        hud = WHud::node();
        hud->setScene(scene);
        scene->addChild(hud, BattleScene::kHudZOrder, 0);
        scene->m_hud = hud.get();
        director.runWithScene(scene);
        director.mainLoop();
    }

    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) {
            hud->update(dt);
        }
    }

    /// A press at a design point (y up).
    static eng::Ptr<eng::Touch> touchAt(float x, float y) {
        return eng::make<eng::Touch>(1, eng::Vec2(x, eng::Touch::kDesignHeight - y));
    }

    static size_t notices() { return WNotifyManager::shareNotifyManager()->queuedCount(); }
    static std::string lastNotice() {
        const NOTIFY_MSG* m = WNotifyManager::shareNotifyManager()->frontMsg();
        return m ? m->text : std::string();
    }

    /// Types of the events the HUD can queue on the battle layer's main queue (the layer's own
    /// turn events left out).
    std::vector<int> queued() const {
        std::vector<int> types;
        for (const auto& e : layer->m_eventQueue)
            if (e->type == GameFrontLayer::RoundPass || e->type == GameFrontLayer::UseSkillItem ||
                e->type == GameFrontLayer::BigSkill)
                types.push_back(e->type);
        return types;
    }
};

} // namespace hudtest
