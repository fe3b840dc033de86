// The first tutorial and the tutorial battles' overlays: the HUD bubbles in their order, the
// demonstration layer's kinds and the arrow strips of its walks, the picture guide's pages, and
// the first battle played by touch, where a tap that hits no control of a phase leaves it be.
#include "ui/PackageFixture.h"

#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMap.h"
#include "battle/sim/fighters/WGuai.h"
#include "battle/sim/fighters/WHero.h"
#include "core/ClientTexts.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/system/SystemMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"
#include "tutorial/battle/BattleAniTeach.h"
#include "tutorial/battle/BattleTeachScene.h"
#include "tutorial/battle/GameFrontTeachLayer.h"
#include "tutorial/battle/ObriTeachMesLayer.h"
#include "tutorial/battle/Scene_Teach.h"
#include "tutorial/battle/TeachDemonstrations.h"
#include "tutorial/battle/WBattleTeachLoading.h"
#include "tutorial/battle/WTeachHud.h"
#include "ui/WDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Adds nothing to the package fixture; it only gives these tests their own name.
class FirstTeach : public hubtest::PackageTest {};

TEST_F(FirstTeach, TheHudsBubblesComeOneAfterAnotherAndStopAfterTheLast) {
    eng::Ptr<eng::Scene> scene = stage();
    eng::Ptr<WTeachHud> hud = WTeachHud::node();
    scene->addChild(hud);
    struct Bubble {
        const char* key;
        eng::Vec2 at;
        bool flipped;
    };
    // The order is part of what is tested. E_TEACH_PLEASE_DRAG comes twice, and only its second
    // showing has the picture turned over.
    const std::vector<Bubble> bubbles = {
        {"E_TEACH_DIALOG_11", {330, 375}, false},   {"E_TEACH_DIALOG_12", {480, 385}, false},
        {"E_TEACH_PLEASE_DRAG", {330, 465}, false}, {"E_TEACH_DIALOG_13", {310, 580}, false},
        {"E_TEACH_DIALOG_14", {430, 590}, false},   {"E_TEACH_DIALOG_15", {100, 360}, false},
        {"E_TEACH_PLEASE_DRAG", {165, 480}, true},  {"E_TEACH_DIALOG_16", {640, 630}, false},
        {"E_TEACH_DIALOG_17", {100, 310}, false},   {"E_TEACH_DIALOG_18", {650, 370}, false},
        {"E_TEACH_DIALOG_19", {20, 380}, false}};
    for (size_t i = 0; i < bubbles.size(); ++i) {
        SCOPED_TRACE(i);
        hud->setNextDialog();
        // A new bubble is added as the HUD's last child, which is how the test finds it.
        auto* bubble = dynamic_cast<WDialog*>(hud->children().back().get());
        ASSERT_NE(bubble, nullptr);
        const std::string text = lookupClientText(bubbles[i].key);
        // The lookup gives back the key itself when there is no text, so a missing text would
        // otherwise pass the next check unnoticed.
        EXPECT_NE(text, bubbles[i].key) << "the text is missing";
        EXPECT_EQ(bubble->label()->string(), text);
        EXPECT_EQ(bubble->dialogPosition(), bubbles[i].at);
        EXPECT_EQ(bubble->picture()->isFlipY(), bubbles[i].flipped);
        hud->killCurrentDialog();
        EXPECT_EQ(bubble->parent(), nullptr) << "the current bubble is the new one";
    }
    // Counted after the eleventh bubble has been taken away, so any child beyond this number would
    // be a twelfth.
    const size_t children = hud->children().size();
    hud->setNextDialog();
    EXPECT_EQ(hud->children().size(), children) << "past the last bubble nothing is added";
}

TEST_F(FirstTeach, TheDemonstrationLayerShowsOneDemonstrationOfItsKind) {
    eng::Ptr<eng::Scene> scene = stage();
    eng::Ptr<BattleAniTeach> layer = BattleAniTeach::node();
    layer->setVisible(false);
    scene->addChild(layer);
    struct Case {
        int kind;
        const char* shown;
    };
    // Kinds 3 and 4 share one demonstration and differ in its big effect. 5 and -1 lie on either
    // side of the known range.
    for (Case c :
         {Case{0, "teach_move_left"}, Case{1, "teach_move_right"}, Case{2, "teach_fly"},
          Case{3, "teach_attack"}, Case{4, "teach_attack"}, Case{5, nullptr}, Case{-1, nullptr}}) {
        SCOPED_TRACE(c.kind);
        // Hidden before each kind, so being visible afterwards is the work of setTeachAni and not
        // a leftover from the kind before.
        layer->setVisible(false);
        layer->setTeachAni(c.kind);
        frames(5);
        // Demonstrations carry their kind, 0 to 4, as their tag. Counting by tag leaves other
        // children out and would show an old one that was not removed.
        int demonstrations = 0;
        for (const auto& child : layer->children())
            demonstrations += child->tag() >= 0 && child->tag() <= 4;
        if (!c.shown) {
            EXPECT_EQ(demonstrations, 0) << "another kind only removes";
            EXPECT_EQ(layer->demonstration(), nullptr);
            continue;
        }
        EXPECT_EQ(demonstrations, 1);
        ASSERT_NE(layer->demonstration(), nullptr);
        EXPECT_EQ(layer->demonstration()->describe(), c.shown);
        EXPECT_EQ(layer->demonstration()->tag(), c.kind);
        EXPECT_TRUE(layer->isVisible());
        // The cast succeeds for kinds 3 and 4 alone; the others skip the check of the effect.
        if (auto* attack = dynamic_cast<teach_attack*>(layer->demonstration())) {
            ASSERT_NE(attack->bigEffect(), nullptr);
            EXPECT_EQ(attack->bigEffect()->isVisible(), c.kind == 4);
        }
    }
}

TEST_F(FirstTeach, TheArrowStripsNeverShowMoreThanSixMarksAndAreLaidAgain) {
    eng::Ptr<eng::Scene> scene = stage();
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "right" : "left");
        // Both arms of the choice must have one type, so the right-hand strip is turned into a
        // pointer to its base first.
        eng::Ptr<WNewTeachArraws> strip =
            right ? eng::Ptr<WNewTeachArraws>(WNewTeachArrawsRight::arrawsWithLength(false))
                  : WNewTeachArraws::arrawsWithLength(false);
        scene->addChild(strip);
        std::vector<int> seen;
        for (int i = 0; i < 240; ++i) {
            frames(1);
            // A number is kept only when it differs from the last one, so a count that stands for
            // many frames appears once. What is left is the order of the changes, whatever their
            // timing.
            if (seen.empty() || seen.back() != strip->marksShown())
                seen.push_back(strip->marksShown());
            ASSERT_LE(strip->marksShown(), WNewTeachArraws::kMarks);
        }
        // Six, then four, then two, then six again at once: never none.
        EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 5),
                  (std::vector<int>{6, 4, 2, 6, 4}));
        // Taken off so that the strip for the other direction runs in the scene alone.
        strip->removeFromParent();
    }
}

TEST_F(FirstTeach, TheRemarkPopupKeepsEnglishBlanksAndShowsTheFetchedRemark) {
    // The fetching popup below sends a request, so there must be a connection first.
    connect();
    eng::Ptr<eng::Scene> scene = stage();
    for (const std::string code : {"en", "zh-Hans"}) {
        SCOPED_TRACE(code);
        language(code);
        eng::Ptr<ObriTeachMesLayer> popup =
            ObriTeachMesLayer::layerWithString("Aim and fire", true, false);
        ASSERT_NE(popup, nullptr);
        // English keeps the blanks between words, while the Chinese setting drops them: "Aim and
        // fire" becomes "Aimandfire". Three lines of blanks follow in both cases.
        EXPECT_EQ(popup->label()->string(),
                  (code == "en" ? "Aim and fire" : "Aimandfire") + std::string("  \n  \n  \n"));
    }
    language("en");
    // The text is empty and the last argument is true, which makes the popup ask the server for
    // its remark.
    eng::Ptr<ObriTeachMesLayer> fetching = ObriTeachMesLayer::layerWithString("", true, true);
    ASSERT_NE(fetching, nullptr);
    scene->addChild(fetching);
    // The request goes out once the popup stands in a running scene, so a few frames must pass
    // before the sent messages are read.
    frames(2);
    const std::vector<std::pair<int, int>> asked = sentPairs();
    // Exactly one request: a popup that asked again in its second frame would fail here.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), std::pair{80, 11}), 1);
    SystemGetNoviceRemarkOk remark;
    remark.remark = "Welcome, rookie";
    reply(std::move(remark));
    // The fetched remark keeps its blanks too, and ends in four lines of blanks where a text
    // handed in gets three.
    EXPECT_EQ(fetching->label()->string(), "Welcome, rookie  \n  \n  \n  \n");
}

TEST_F(FirstTeach, TheGuidesPagesLeadOneToTheNextAndTheLastToTheBattle) {
    // The entries are the pages' own tags in order, and a page's next tag is the entry after its
    // own. Page 0 leads to 123, page 3 to 125 and page 4 to 126, while the last page gives 0. The
    // value 125 stands twice because two neighbouring pages share it.
    const std::vector<int> tags = {122, 123, 124, 125, 125, 126, 127, 128, 129};
    for (const char* language : {"en", "zh-Hans"}) {
        SCOPED_TRACE(language);
        // The loop variable hides the fixture's method of the same name, so the method is called
        // by its full name.
        hubtest::PackageTest::language(language);
        for (int i = 0; i < Scene_Teach::kPages; ++i) {
            const TeachSceneInfo page = Scene_Teach::page(i);
            EXPECT_EQ(page.page, i);
            EXPECT_EQ(page.nextTag, i + 1 < Scene_Teach::kPages ? tags[size_t(i) + 1] : 0);
            EXPECT_FALSE(page.vertical);
            EXPECT_NE(page.next, nullptr);
        }
    }
    // The two pages after the third share the fourth button; the English layout moves two
    // buttons.
    EXPECT_EQ(Scene_Teach::page(3).button, Scene_Teach::page(4).button);
    EXPECT_EQ(Scene_Teach::page(3).picture, Scene_Teach::page(2).picture);
    // The loop ended on zh-Hans and that language still holds, so this is the position outside
    // English. The switch below must stay after it.
    EXPECT_EQ(Scene_Teach::page(5).position, eng::Vec2(289, 158));
    hubtest::PackageTest::language("en");
    EXPECT_EQ(Scene_Teach::page(5).position, eng::Vec2(285, 158));
    EXPECT_EQ(Scene_Teach::page(8).position, eng::Vec2(520, 160));
}

class FirstTeachBattle : public hubtest::PackageTest {
protected:
    // The fixture holds on to the scene so that the helpers can reach its layer; TearDown lets go
    // of it.
    eng::Ptr<BattleTeachScene> scene;

    void TearDown() override {
        // An empty scene takes over and runs a frame, so the battle is off the stage before the
        // last reference to it is dropped. The shared battle record is ended after that, when the
        // scene can no longer use it, and before the next test.
        director.runWithScene(eng::Scene::create());
        frames(1);
        scene.reset();
        WBattleGlobal::shared().endTeach();
        hubtest::PackageTest::TearDown();
    }
    void start() {
        // The sets are loaded before the hero and the monster are built.
        loadSets({"battleBoy", "battleGirl", "battleEffect", "battleEfficients", "face", "first",
                  "shopEfficients", "teach", "teach2", "teach3", "monster1"});
        role();
        connect();
        WBattleGlobal& record = WBattleGlobal::shared();
        PlayerGetPlayerInfoOk info;
        info.weaponResource = "weapon=weapon1a";
        // Hero, monster and the teaching flag all go into the shared record before the scene is
        // made, as the scene takes no arguments and gets none of them handed in.
        record.buildHeroInTeach(info);
        record.teachMonster = WGuai::BuildGuai(WBattleTeachLoading::monsterLook(), 0, 0);
        record.isTeach = true;
        scene = BattleTeachScene::scene();
        std::optional<WMap> map = WMap::GetMapFromResource(BattleTeachScene::kMap);
        ASSERT_TRUE(map);
        // The map is handed over before the scene runs, so its first frame already has a battle to
        // show.
        scene->LoadingResource(*map);
        director.runWithScene(scene);
        frames(2);
    }
    // Valid after start() has made the scene and until TearDown lets it go.
    GameFrontTeachLayer& layer() { return *scene->teachLayer(); }
    // The limit counts frames, not seconds. False means the phase never came within it, so callers
    // check the result.
    bool reach(int phase, int limit = 900) {
        return framesUntil([&] { return layer().phase() == phase; }, limit);
    }
    // Starts from the hero's anchor point, goes up by half the height and turns the result into
    // world coordinates. It must be worked out afresh for each touch, because the hero walks and
    // flies between them.
    eng::Vec2 heroCentre() {
        const WHero& hero = *layer().hero();
        eng::Vec2 centre = hero.anchorPointInPoints();
        centre.y += hero.contentSize().height / 2;
        return hero.convertToWorldSpace(centre);
    }
    void touch(eng::TouchPhase phase, int finger, eng::Vec2 at) {
        // The queue takes view coordinates, whose y runs down from the top, while the tests think
        // in world coordinates running up. With a design height of 640, a y of 120 is queued as
        // 520.
        director.queueTouchInView(phase, finger, eng::Vec2(at.x, eng::Touch::kDesignHeight - at.y));
    }
    /// One finger down at `from`, moved to `to` in steps, held there, and lifted.
    void drag(eng::Vec2 from, eng::Vec2 to, int holdFrames) {
        touch(eng::TouchPhase::Began, 1, from);
        // The press gets frames of its own, so that it is handled before the first move arrives.
        frames(2);
        // Ten steps of a tenth, one a frame, the last one exactly at the target. With both points
        // the same this becomes a plain hold.
        for (int i = 1; i <= 10; ++i) {
            touch(eng::TouchPhase::Moved, 1, from + (to - from) * (float(i) / 10));
            frames(1);
        }
        frames(holdFrames);
        touch(eng::TouchPhase::Ended, 1, to);
        frames(2);
    }
    void pinchIn() {
        const eng::Vec2 centre(480, 320);
        for (int i = 0; i <= 10; ++i) {
            // Half the gap shrinks from 240 to 240 - 22 * 10 = 20, so the fingers close from 480
            // to 40 apart. They are lifted 20 to each side, just where the last step left them.
            const float half = 240 - 22.0f * i;
            const auto phase = i == 0 ? eng::TouchPhase::Began : eng::TouchPhase::Moved;
            // Fingers 2 and 3 keep clear of finger 1, which drag uses.
            touch(phase, 2, centre + eng::Vec2(-half, 0));
            touch(phase, 3, centre + eng::Vec2(half, 0));
            frames(2);
        }
        touch(eng::TouchPhase::Ended, 2, centre + eng::Vec2(-20, 0));
        touch(eng::TouchPhase::Ended, 3, centre + eng::Vec2(20, 0));
        frames(2);
    }
    /// Taps that hit no control of the phase: it stays where it is.
    void strayTaps(int phase, std::vector<eng::Vec2> taps) {
        for (eng::Vec2 p : taps) {
            tap(p);
            // A few frames give a wrongly accepted tap the time to change the phase.
            frames(5);
            EXPECT_EQ(layer().phase(), phase) << "a tap at " << p.x << "," << p.y << " moved it";
        }
    }
};

TEST_F(FirstTeachBattle, EachPhaseWaitsForItsOwnTouchAndTheBattleEndsInTheWin) {
    using L = GameFrontTeachLayer;
    start();
    ASSERT_TRUE(reach(L::WalkToBox));
    EXPECT_FALSE(layer().monster()->isVisible()) << "the monster comes later";
    ASSERT_NE(layer().box(), nullptr);
    // A hold beside the hero walks it to the box, which opens and flies to it.
    drag(heroCentre() + eng::Vec2(150, 0), heroCentre() + eng::Vec2(150, 0), 200);
    ASSERT_TRUE(reach(L::MonsterIdle));
    EXPECT_TRUE(layer().monster()->isVisible());
    EXPECT_EQ(layer().box(), nullptr);
    tap(480, 400);
    ASSERT_TRUE(reach(L::ZoomOut));
    strayTaps(L::ZoomOut, {{200, 500}, {900, 60}});
    pinchIn();
    pinchIn();
    ASSERT_TRUE(reach(L::WaitFly, 120)) << "the pinch zooms out";
    strayTaps(L::WaitFly, {{480, 500}, {900, 60}});
    tap(730, 120);
    ASSERT_TRUE(reach(L::FlyPress, 60)) << "the fly button";
    strayTaps(L::FlyPress, {{900, 600}});
    // Noted before the throw, as the hero's position is compared with it after the landing.
    const float before = layer().hero()->pos.x;
    // The pull goes right and down and the hero flies the other way, so x must fall by more than
    // 500.
    drag(heroCentre(), heroCentre() + eng::Vec2(120, -60), 5);
    ASSERT_TRUE(reach(L::ShotPress, 1200));
    EXPECT_LT(layer().hero()->pos.x, before - 500) << "the flight lands on the left ledge";
    drag(heroCentre(), heroCentre() + eng::Vec2(-120, -60), 5);
    // The longer limit leaves room for the shot, its hit and the monster's answer before the next
    // phase.
    ASSERT_TRUE(reach(L::WaitBigSkill, 1500)) << "the monster answers the shot";
    strayTaps(L::WaitBigSkill, {{480, 500}, {200, 200}});
    // The same point was a stray tap during ZoomOut and WaitFly; in this phase it counts.
    tap(900, 60);
    ASSERT_TRUE(reach(L::BigPress, 60)) << "the rage icon";
    drag(heroCentre(), heroCentre() + eng::Vec2(-120, -60), 5);
    EXPECT_TRUE(reach(L::Won, 1500));
}

} // namespace
