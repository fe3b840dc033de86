// The new-player battle's script on stage with the tutorial map, its hero and the storm yeti:
// at each place where it waits for the player, what the HUD shows and enables, that a touch
// anywhere else leaves the script where it is, that the right touch moves it on, and the steps
// reported to the server on the way.
#include "ui/PackageFixture.h"

#include "battle/bosses/WBoss5.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMap.h"
#include "battle/sim/fighters/WHero.h"
#include "core/Navigation.h"
#include "core/kvt_global.h"
#include "engine/MenuItem.h"
#include "protocol/player/PlayerMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"
#include "tutorial/battle/BattleNewTeachScene.h"
#include "tutorial/battle/GameFrontNewTeachLayer.h"
#include "tutorial/battle/PrintDialog.h"
#include "tutorial/battle/WTeachHud.h"
#include "tutorial/guide/WFinger.h"
#include "widgets/NewerTaskGuide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class TeachScriptTest : public hubtest::PackageTest {
protected:
    eng::Ptr<BattleNewTeachScene> scene;

    void TearDown() override {
        scene.reset();
        WBattleGlobal::shared().endTeach();
        WKVT_GLOBAL.teachRunning = false;
        hubtest::PackageTest::TearDown();
    }

    /// The battle resumed at `stored`, as after a log-in whose tutorial row holds that step.
    void start(int stored) {
        loadSets({"battleBoy", "battleGirl", "battleEffect", "battleEfficients", "face", "first",
                  "shopEfficients", "teach", "teach2", "teach3", WBoss5::scm_strWaniIwcoName});
        role();
        novice({{1, 1, -1}}).steps = {stored};
        if (!connected_) connect();
        connected_ = true;
        WKVT_GLOBAL.teachRunning = true;
        WBattleGlobal& record = WBattleGlobal::shared();
        PlayerGetPlayerInfoOk info;
        info.weaponResource = "weapon=weapon1a";
        record.buildHeroInTeach(info);
        record.newTeachMonster = WBoss5::BuildGuai();
        record.isTeach = true;
        struct Rec {
            int id, kind, subtype, value;
        };
        for (Rec r : {Rec{4, 0, 1, 3}, Rec{5, 0, 0, 1}, Rec{2, 0, 1, 3}, Rec{10, 0, 2, 300},
                      Rec{17, 1, 6, 0}}) {
            auto skill = std::make_unique<WBItemSkill>();
            skill->id = r.id;
            skill->kind = r.kind;
            skill->subtype = r.subtype;
            skill->value = r.value;
            skill->factor = 1000;
            skill->icon = "battleitems/double_1.png";
            record.itemSkills.push_back(std::move(skill));
        }
        scene = BattleNewTeachScene::scene();
        std::optional<WMap> map = WMap::GetMapFromResource("map41");
        ASSERT_TRUE(map);
        scene->LoadingResource(*map);
        director.runWithScene(scene);
        frames(2);
    }
    /// The battle leaves the stage before the next one is built: its exit ends the tutorial
    /// battle in the record, which would otherwise take the next battle's hero with it (the
    /// HUD then finds no hero to fire the big skill).
    void leave() {
        director.runWithScene(eng::Scene::create());
        frames(1);
        scene.reset();
        WBattleGlobal::shared().endTeach();
    }
    GameFrontNewTeachLayer& layer() { return *scene->battleLayer(); }
    WTeachHud& hud() { return *scene->hud(); }
    bool at(int step, int sub) { return layer().step() == step && layer().subStep() == sub; }
    /// Taps through speech lines until the script stands at the place.
    bool reach(int step, int sub) {
        for (int i = 0; i < 400; ++i) {
            if (framesUntil([&] { return at(step, sub); }, 30)) return true;
            if (layer().dialog() && layer().dialog()->state() != PrintDialog::Idle) tap(480, 400);
        }
        return false;
    }
    bool connected_ = false;

    std::vector<int> reports() {
        std::vector<int> steps;
        for (const Sent& s : sentMessages())
            if (s.main == 20 && s.sub == 26) steps.push_back(s.plain.back());
        return steps;
    }
};

/// Touches that hit no control the script waits for: the sky, the ground, an empty slot, the
/// wind arrow.
const eng::Vec2 kElsewhere[] = {{480, 400}, {200, 200}, {548, 99}, {62, 600}};

TEST_F(TeachScriptTest, EachWaitForThePlayerTakesOnlyItsControl) {
    struct Wait {
        int stored;
        int step, sub;
        eng::Vec2 control;
        int nextSub;
        std::vector<int> shownSlots;
        int highlightBox;
        bool flyEnabled;
        std::vector<int> reported;
        /// The controls of the waits before it in the same step, touched in order.
        std::vector<eng::Vec2> before = {};
    };
    const std::vector<Wait> waits = {
        {4, 5, 1, {333, 99}, 2, {0}, 0, false, {4}},
        // The item, then the two skills, one after another.
        {10, 11, 1, {405, 33}, 2, {1, 2, 5}, 5, false, {}},
        {10, 11, 2, {405, 99}, 3, {1, 2}, 1, false, {}, {{405, 33}}},
        {10, 11, 3, {477, 99}, 4, {2}, 2, false, {}, {{405, 33}, {405, 99}}},
        // After the yeti's take-off only the fly button goes on.
        {13, 15, 0, {730, 120}, 1, {}, -1, true, {}},
        // The rage icon fires the big skill once rage is full.
        {20, 20, 1, {900, 60}, 2, {}, -1, false, {}},
    };
    for (const Wait& w : waits) {
        SCOPED_TRACE(testing::Message() << w.stored << " at " << w.step << "." << w.sub);
        start(w.stored);
        for (size_t i = 0; i < w.before.size(); ++i) {
            ASSERT_TRUE(reach(w.step, w.sub - int(w.before.size() - i)));
            frames(20);
            tap(w.before[i]);
        }
        ASSERT_TRUE(reach(w.step, w.sub));
        frames(20);
        for (int slot = 0; slot < WTeachHudBottomBar::kSlots; ++slot) {
            const bool open =
                std::find(w.shownSlots.begin(), w.shownSlots.end(), slot) != w.shownSlots.end();
            EXPECT_EQ(hud().bar()->slot(slot).isShow(), open) << "slot " << slot;
        }
        if (w.highlightBox >= 0) {
            EXPECT_TRUE(hud().bar()->highlight()->isVisible());
            EXPECT_EQ(hud().bar()->highlight()->position(),
                      WTeachHudBottomBar::boxPoint(w.highlightBox));
        }
        EXPECT_EQ(hud().flyButton()->isEnabled(), w.flyEnabled);
        for (eng::Vec2 p : kElsewhere) {
            tap(p);
            frames(5);
            EXPECT_TRUE(at(w.step, w.sub)) << "a touch at " << p.x << "," << p.y << " moved it";
        }
        tap(w.control);
        // The tap itself runs frames, so the script may already be past the next sub-step.
        EXPECT_TRUE(framesUntil(
            [&] { return layer().step() == w.step && layer().subStep() >= w.nextSub; }, 60));
        EXPECT_EQ(reports(), w.reported);
        leave();
    }
}

TEST_F(TeachScriptTest, ATapOnTheHeroFiresNothingAndTheHintComesBack) {
    start(4);
    ASSERT_TRUE(reach(5, 1));
    frames(20);
    tap(333, 99);
    ASSERT_TRUE(framesUntil([&] { return at(5, 2); }, 60));
    frames(120); // the camera goes to the aim
    const WHero& hero = *layer().hero();
    eng::Vec2 centre = hero.anchorPointInPoints();
    centre.y += hero.contentSize().height / 2;
    tap(hero.convertToWorldSpace(centre));
    frames(10);
    EXPECT_TRUE(at(5, 2)) << "a tap is not a shot: the press waits again";
    EXPECT_FALSE(layer().monster()->curEvent && !layer().monster()->curEvent->isEnd());
}

TEST_F(TeachScriptTest, ResumingAfterTheTakeOffFindsTheYetiInTheAirAndLandsIt) {
    start(17);
    EXPECT_EQ(layer().hero()->pos.x, 640) << "the hero stands where its flight ended";
    EXPECT_NEAR(layer().hero()->pos.y, 444, 2);
    EXPECT_EQ(layer().monster()->m_flyStep, int(WBoss5::FlySummoned));
    ASSERT_TRUE(reach(18, 1)) << "the landing waits for a flying yeti";
}

TEST_F(TeachScriptTest, AStoredStepBelowTheFirstResumePointStartsTheOpening) {
    start(1);
    EXPECT_TRUE(layer().step() == 3 || layer().step() == 2) << layer().step();
    EXPECT_TRUE(reach(4, 1)) << "the opening lines lead to the yeti's throw";
}

TEST_F(TeachScriptTest, InJapaneseTheWalksBubbleShowsWhereToHold) {
    pq::navigation().tutorialFinger.fill(
        [](int action, const eng::Vec2& direction) -> eng::Ptr<eng::Node> {
            return WFinger::fingerWithActionId(action, &direction);
        });
    language("ja");
    start(6);
    ASSERT_TRUE(reach(8, 1));
    NewerTaskGuide* bubble = NewerTaskGuide::guide();
    ASSERT_NE(bubble, nullptr);
    const WFinger* finger = nullptr;
    const zrQoxSprite* hold = nullptr;
    for (const auto& child : bubble->children()) {
        if (auto* f = dynamic_cast<const WFinger*>(child.get()))
            finger = f;
        else if (auto* a = dynamic_cast<const zrQoxSprite*>(child.get()))
            hold = a;
    }
    ASSERT_NE(finger, nullptr) << "a finger that holds";
    EXPECT_EQ(finger->mode(), 2);
    EXPECT_EQ(finger->position(), eng::Vec2(150, 130));
    ASSERT_NE(hold, nullptr) << "the hold animation";
    EXPECT_EQ(hold->position(), eng::Vec2(150, 110));
    pq::navigation().tutorialFinger.clear();
}

TEST_F(TeachScriptTest, PastTheScriptTheLayerStaysIdle) {
    start(26);
    frames(30);
    EXPECT_EQ(layer().step(), 26);
}

} // namespace
