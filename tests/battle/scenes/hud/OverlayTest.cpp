// The overlay over the battlefield: constant-size plates and rows that follow the zoom, plates
// of invisible enemies, emotes kept inside the window and replaced per fighter, the marker's
// bob, item rows with grey versions, and the plates' tag lines.
#include "HudFixture.h"

#include "battle/scenes/hud/WPlayerIcon.h"
#include "battle/scenes/loading/WBFace.h"
#include "battle/scenes/loading/WBItemIcon.h"
#include "battle/scenes/loading/WBPlayerName.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"

#include <gtest/gtest.h>

namespace {

using hudtest::HudTest;

TEST_F(HudTest, PlatesFollowTheZoomAtConstantSize) {
    fighters({{11, 0, 400, 300}, {22, 1, 900, 250}});
    battle();
    // Moving and scaling only the battle layer is enough: update() copies both to the overlay.
    // Children get the inverse scale, 1 / 0.5 = 2, so they keep their size on screen.
    layer->setPosition(eng::Vec2(-100, -40));
    layer->setScale(0.5f);
    overlay->update(1.0f / 60);
    EXPECT_EQ(overlay->position(), eng::Vec2(-100, -40));
    EXPECT_FLOAT_EQ(overlay->scale(), 0.5f);
    WBPlayerName* plate = overlay->names()[1].get();
    EXPECT_FLOAT_EQ(plate->scale(), 2.0f);
    // The plate hangs 50 below the fighter, 250 to 200, and the item row further down stands 100
    // above it, at 350. Plates and rows are indexed like rec.heroes.
    EXPECT_EQ(plate->position(), eng::Vec2(900, 200));
    overlay->pushItemIcon(rec.heroes[1].get(), "fly_player_1.png");
    overlay->update(1.0f / 60);
    WBItemIcon* row = overlay->itemRows()[1].get();
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(row->position(), eng::Vec2(900, 350));
    EXPECT_FLOAT_EQ(row->scale(), 2.0f);
}

TEST_F(HudTest, AnInvisibleEnemyHidesItsPlateAnAllyKeepsIt) {
    fighters({{11, 0}, {22, 0}, {33, 1}});
    battle();
    // Both an ally and an enemy turn invisible. Only the enemy's plate goes, since it would give
    // the position away.
    rec.heroes[1]->isHide = true;
    rec.heroes[2]->isHide = true;
    overlay->update(1.0f / 60);
    EXPECT_TRUE(overlay->names()[1]->isVisible());
    EXPECT_FALSE(overlay->names()[2]->isVisible());
    rec.heroes[2]->isHide = false;
    overlay->update(1.0f / 60);
    EXPECT_TRUE(overlay->names()[2]->isVisible());
    // A fighter who has lost has no plate even when visible, so this is checked apart from isHide.
    rec.heroes[2]->isPlayerLose = true;
    overlay->update(1.0f / 60);
    EXPECT_FALSE(overlay->names()[2]->isVisible());
}

// The position is the middle of the emote's lower edge: half of 60 is kept free at the left, and
// nothing at the bottom. Right and top leave one more pixel: 960 - 30 - 1 = 929 and 640 - 60 - 1 =
// 579.
TEST_F(HudTest, EmotesStayInsideTheWindow) {
    const eng::Vec2 bl(0, 0), tr(960, 640);
    const eng::Size size(60, 60);
    EXPECT_EQ(WBNotScaleLayer::clampFace({10, 300}, size, bl, tr), eng::Vec2(30, 300));
    EXPECT_EQ(WBNotScaleLayer::clampFace({950, 300}, size, bl, tr), eng::Vec2(929, 300));
    EXPECT_EQ(WBNotScaleLayer::clampFace({500, -20}, size, bl, tr), eng::Vec2(500, 0));
    EXPECT_EQ(WBNotScaleLayer::clampFace({500, 600}, size, bl, tr), eng::Vec2(500, 579));
    EXPECT_EQ(WBNotScaleLayer::clampFace({500, 300}, size, bl, tr), eng::Vec2(500, 300));
}

TEST_F(HudTest, ASecondEmoteReplacesTheFirstAndLeavesTheList) {
    fighters({{11, 0}, {22, 1}});
    battle();
    overlay->heroShowFace(own(), 1);
    overlay->heroShowFace(rec.heroes[1].get(), 2);
    ASSERT_EQ(overlay->faces().size(), 2u);
    WBFace* first = overlay->faces()[0].get();
    // The replacement is added at the end of the list, so the other fighter's emote moves to index
    // 0 and the own one is now at index 1.
    overlay->heroShowFace(own(), 3);
    ASSERT_EQ(overlay->faces().size(), 2u);
    EXPECT_NE(overlay->faces()[1].get(), first);
    EXPECT_EQ(overlay->faces()[1]->fighter(), own());
    // An emote that ends by itself also leaves the list.
    for (int i = 0; i < 600 && !overlay->faces().empty(); ++i)
        director.mainLoop();
    EXPECT_TRUE(overlay->faces().empty());
}

TEST_F(HudTest, MarkerBobsOverTheCurrentHeroAndHidesForADeadOne) {
    fighters({{11, 0, 400, 300}, {22, 1}});
    battle();
    rec.curActorId = 11;
    // The offsets above the fighter's y of 300 are sampled for four seconds. The top of 130 is hit
    // exactly, while the lowest sample may miss 80 by a little, hence the tolerance.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 240; ++i) {
        overlay->update(1.0f / 60);
        const float above = overlay->marker()->position().y - 300;
        low = std::min(low, above);
        high = std::max(high, above);
    }
    EXPECT_TRUE(overlay->marker()->isVisible());
    EXPECT_NEAR(low, 80, 2);
    EXPECT_FLOAT_EQ(high, 130);
    own()->isDead = true;
    overlay->update(1.0f / 60);
    EXPECT_FALSE(overlay->marker()->isVisible());
}

TEST_F(HudTest, ItemRowsShowGreyVersionsWhereTheyHaveThem) {
    eng::Ptr<WBItemIcon> row = WBItemIcon::node();
    eng::Ptr<eng::Sprite> a = eng::Sprite::create("gameResources/battleitems/itembg.png");
    eng::Ptr<eng::Sprite> aGrey = eng::Sprite::create("gameResources/battleitems/itembg.png");
    eng::Ptr<eng::Sprite> b = eng::Sprite::create("gameResources/battleitems/itembg.png");
    row->pushItemIcon(a, aGrey);
    row->pushItemIcon(b, nullptr);
    const float w = a->contentSize().width;
    // Each push lays out the whole row again. Two icons take 2 * (w + 4), so the first starts half
    // of that to the left: with w = 40 they would stand at -44 and 0.
    EXPECT_FLOAT_EQ(a->position().x, -(2 * (w + 4)) / 2);
    EXPECT_FLOAT_EQ(b->position().x, a->position().x + w + 4);
    EXPECT_FALSE(aGrey->isVisible());
    // An icon without a grey version keeps its normal picture, so b stays visible while a is
    // swapped for aGrey.
    row->useNotIcon();
    EXPECT_TRUE(aGrey->isVisible());
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    row->useIcon();
    EXPECT_TRUE(a->isVisible());
    row->clearAllItems();
    EXPECT_TRUE(row->icons().empty());
    EXPECT_FALSE(row->isVisible());
}

TEST_F(HudTest, TagLinesNameTheirTypeInBrackets) {
    struct Case {
        const char* tag;
        const char* line;
        int type;
        bool typed;
    };
    // A typed tag loses its bracketed number and gets five spaces in its place. A plain tag is
    // only wrapped in brackets, so "[2" becomes "[[2]"; brackets in the wrong order do not count
    // as a type.
    const Case cases[] = {
        {"Hero", "[Hero]", 0, false},
        {"[3]Sam", "[     Sam]", 3, true},
        {"[9]Sam", "[     Sam]", 9, true},
        // Without its closing bracket a tag is plain.
        {"[2", "[[2]", 0, false},
        {"Sam]x[", "[Sam]x[]", 0, false},
    };
    for (const Case& c : cases) {
        const WBPlayerName::TagLine line = WBPlayerName::tagLineFor(c.tag);
        EXPECT_EQ(line.text, c.line) << c.tag;
        EXPECT_EQ(line.type, c.type) << c.tag;
        EXPECT_EQ(line.typed, c.typed) << c.tag;
    }
}

TEST_F(HudTest, PlatesColourTheirSideAndShowTypeIcons) {
    // The own hero is on camp 1 here, so the ally colour must come from comparing camps and not
    // from the value 0.
    fighters({{11, 1}, {22, 0}, {33, 1}});
    rec.heroes[1]->name = "[3]Sam";
    rec.heroes[2]->name = "[7]Tom";
    battle();
    EXPECT_EQ(overlay->names()[0]->nameLabel()->color(), WBPlayerName::kAlly);
    EXPECT_EQ(overlay->names()[2]->nameLabel()->color(), WBPlayerName::kAlly); // same camp 1
    EXPECT_EQ(overlay->names()[1]->nameLabel()->color(), WBPlayerName::kEnemy);
    ASSERT_NE(overlay->names()[1]->typeIcon(), nullptr);
    EXPECT_TRUE(overlay->names()[1]->typeIcon()->isVisible());
    EXPECT_EQ(overlay->names()[1]->tagLabel()->color(), WBPlayerName::kTagTyped);
    EXPECT_EQ(overlay->names()[2]->typeIcon(), nullptr); // type 7 has no icon
    EXPECT_EQ(overlay->names()[0]->tagLabel(), nullptr);
    rec.heroes[1]->hp = 400;
    // 400 of 1000 health gives 40 percent; the plates take it over in updateBlood(), not through
    // update().
    overlay->updateBlood();
    EXPECT_FLOAT_EQ(overlay->names()[1]->bloodBar()->percentage(), 40);
}

TEST_F(HudTest, TheFirstKillLightsLeaveTheOverlayWhenTheyHaveFaded) {
    fighters({{11, 0, 400, 300}, {22, 1, 900, 250}});
    battle();
    const size_t before = overlay->children().size();
    overlay->heroShowFirstKill(rec.heroes[1].get());
    const size_t shown = overlay->children().size();
    ASSERT_EQ(shown, before + 3) << "the figure and two lights";
    // Two seconds, enough for the lights to fade and remove themselves.
    for (int i = 0; i < 120; ++i)
        director.mainLoop();
    EXPECT_TRUE(overlay->isFirstKillDone());
    // Only the hidden first-kill figure stays; both lights are gone.
    EXPECT_EQ(overlay->children().size(), before + 1);
}

TEST_F(HudTest, PlatesAndIconsOfAFighterThatIsGoneReadNoFighter) {
    fighters({{11, 0, 400, 300}, {22, 1, 900, 250}});
    battle();
    eng::Ptr<WHero> gone = rec.heroes[1];
    // The local reference is a separate copy, so it stays valid as the value to compare while the
    // list erases its own.
    std::erase(rec.heroes, gone);
    std::erase(layer->m_heroes, gone);
    // The hero dies only when the record, the layer, the scene tree and this local reference have
    // all let go; one that remained would keep it alive. The frame after that lets pending
    // releases finish.
    gone->removeFromParent();
    gone = nullptr;
    director.mainLoop();
    EXPECT_EQ(overlay->names()[1]->hero(), nullptr);
    // The icon keeps the battle id itself, so it can still be found by 22 when its fighter reads
    // as null.
    for (const auto* icons : {&hud->leftIcons(), &hud->rightIcons()})
        for (const auto& icon : *icons)
            if (icon->battleId() == 22) EXPECT_EQ(icon->hero(), nullptr);
    // Both refreshes must cope with a plate and an icon that no longer have a fighter.
    overlay->update(1.0f / 60);
    hud->updateHud();
}

} // namespace
