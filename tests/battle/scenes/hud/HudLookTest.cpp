// The HUD drawn over a real battlefield: its parts do not overlap each other or leave the
// window, and the frame is written as a picture for looking at when PQ_SHOT_DIR names a folder.
#include "HudFixture.h"

#include "battle/scenes/hud/WHudBottomBar.h"
#include "battle/scenes/hud/WHudTime.h"
#include "battle/scenes/hud/WPlayerIcon.h"
#include "battle/scenes/hud/WRound.h"
#include "battle/sim/WMap.h"
#include "core/WGameCmUtil.h"
#include "engine/Image.h"
#include "engine/MenuItem.h"
#include "engine/ProgressTimer.h"
#include "engine/Renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using hudtest::HudTest;

/// A part's rectangle in HUD coordinates.
eng::Rect box(const eng::Node* node, const eng::Node* hud) {
    // The part's own rectangle starts at (0, 0) with its content size; the way through world space
    // takes in the position and scale of its parents.
    const eng::Rect local(0, 0, node->contentSize().width, node->contentSize().height);
    const eng::Vec2 a = hud->convertToNodeSpace(node->convertToWorldSpace(local.origin));
    const eng::Vec2 b =
        hud->convertToNodeSpace(node->convertToWorldSpace(eng::Vec2(local.maxX(), local.maxY())));
    // A mirrored part swaps its corners, so the smaller value becomes the origin: corners at x 300
    // and 260 give a box from 260, 40 wide. Two opposite corners suit upright parts; for a slanted
    // one the box can come out too small.
    return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                     std::abs(b.y - a.y));
}

class HudLook : public HudTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HudLook, PartsStandApartOverABattlefield) {
    const std::string language = GetParam();
    WKVT_GLOBAL.language = language;
    WGameCmUtil::lockLanguage(language);
    std::optional<WMap> map = WMap::GetMapFromResource("meadow");
    ASSERT_TRUE(map);
    // The loop below indexes the points by hero without a check, so four heroes need at least
    // four.
    ASSERT_GE(map->points.size(), 4u);
    fighters({{11, 0}, {22, 1}, {33, 0}, {44, 1}},
             {"bhead=bhead1", "bface=bface1", "bbody=bbody1", "weapon=weapon1a"});
    for (size_t i = 0; i < rec.heroes.size(); ++i)
        rec.heroes[i]->setPosition(eng::Vec2(map->points[i].x, map->points[i].y));
    for (const auto& hero : rec.heroes)
        hero->accountName = "Player " + std::to_string(hero->playerId), hero->gradeValue = 12;
    rec.heroes[1]->name = "[2]Stormy";
    rec.heroes[1]->hp = 420;
    // The slots name items by id; the records for 101 and 201 come from the item() calls below,
    // before the scene is loaded.
    own()->itemSlots[0].state = WBItem::kUsable;
    own()->itemSlots[0].itemId = 101;
    own()->itemSlots[1].state = WBItem::kLocked;
    own()->itemSlots[4].state = WBItem::kUsable;
    own()->itemSlots[4].itemId = 201;
    item(101, 1, 0, 10);
    item(201, 0, 0, 0);
    // 11 is the first fighter, which fighters() makes the own hero, so the turn is this client's.
    rec.curActorId = 11;
    // Unlike battle() in the fixture, LoadingResource builds the scene's parts here. The fixture's
    // layer and overlay stay null, so helpers that use them, such as queued(), cannot be called in
    // this test.
    scene = BattleScene::scene();
    scene->LoadingResource(*map);
    // The fighters stand still at their spawn points: this is about the HUD.
    for (const auto& hero : rec.heroes)
        hero->stop();
    director.runWithScene(scene);
    director.mainLoop();
    hud = scene->m_hud;
    ASSERT_TRUE(hud);
    hud->setWindLevel(-3);
    hud->setHudEnable();
    hud->resetHud();
    hud->setTimerIsVisible(true);
    hud->setRoundNum(2);
    for (int i = 0; i < 30; ++i)
        director.mainLoop();

    const eng::Rect window(0, 0, 960, 640);
    struct Part {
        const char* name;
        eng::Rect r;
    };
    std::vector<Part> parts = {
        {"pass", box(hud->passItem(), hud.get())},
        {"fly", box(hud->flyItem(), hud.get())},
        {"chat", box(hud->chatItem(), hud.get())},
        {"face", box(hud->faceItem(), hud.get())},
        {"setting", box(hud->settingItem(), hud.get())},
        {"triangle", box(hud->triangleItem(), hud.get())},
        {"wind", box(hud->windArrow(), hud.get())},
        {"gauge", box(hud->angerFrame(), hud.get())},
        {"timer", eng::Rect(hud->timer()->getHudTimePosition(), hud->timer()->getHudTimeSize())},
        {"hp", box(hud->bottomBar()->hpBar(), hud.get())},
        {"energy", box(hud->bottomBar()->energyBar(), hud.get())},
        {"skill", box(hud->bottomBar()->skill(0).getNormalImg(), hud.get())},
        {"lock", box(hud->bottomBar()->skill(1).getLockImg(), hud.get())},
        {"prop", box(hud->bottomBar()->prop(0).getNormalImg(), hud.get())},
    };
    // The icons join the same list, so they are also checked against each other.
    for (auto* list : {&hud->leftIcons(), &hud->rightIcons()})
        for (const auto& icon : *list)
            parts.push_back({"icon", box(icon->item(), hud.get())});
    for (const Part& p : parts) {
        EXPECT_GE(p.r.minX(), window.minX()) << p.name;
        EXPECT_LE(p.r.maxX(), window.maxX()) << p.name;
        EXPECT_GE(p.r.minY(), window.minY()) << p.name;
        EXPECT_LE(p.r.maxY(), window.maxY()) << p.name;
    }
    // Starting j after i compares each pair once and no part with itself.
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j) {
            const eng::Rect a = parts[i].r, b = parts[j].r;
            // A gap along one axis is enough, and touching edges count as apart: a part ending at
            // x 280 may stand beside one that starts there.
            const bool apart = a.maxX() <= b.minX() || b.maxX() <= a.minX() ||
                               a.maxY() <= b.minY() || b.maxY() <= a.minY();
            EXPECT_TRUE(apart) << parts[i].name << " meets " << parts[j].name;
        }

    // The banners slide in over the rest; they are shown as they stop.
    hud->setIsYourTurn(true);
    hud->setIsRoundSliding(true);
    for (int i = 0; i < 24; ++i)
        director.mainLoop();
    EXPECT_TRUE(hud->yourTurnBanner()->isVisible());
    useGL();
    // One more frame is drawn after useGL(), so that readPixels has a picture to read.
    director.mainLoop();
    eng::Image image = director.renderer().readPixels();
    image.makeOpaque();
    // Detaching comes before the early return below, so it happens whether or not a picture is
    // saved.
    director.renderer().attach(nullptr);
    const char* folder = std::getenv("PQ_SHOT_DIR");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    // The language in the name keeps the runs from overwriting each other: battle_hud_en.png and
    // battle_hud_zh-Hans.png.
    EXPECT_TRUE(image.savePng(
        (std::filesystem::path(folder) / ("battle_hud_" + language + ".png")).string()));
}

// Each value is a separate run with its own SetUp and TearDown; another language needs only
// another value here.
INSTANTIATE_TEST_SUITE_P(Languages, HudLook, ::testing::Values("en", "zh-Hans"));

} // namespace
