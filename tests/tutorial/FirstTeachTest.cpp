// The pieces of the tutorial battles that need no battle: the first tutorial's HUD bubbles in
// their order, the demonstration layer's kinds and the arrow strips of its walks, and the
// picture guide's pages.
#include "ui/PackageFixture.h"

#include "core/ClientTexts.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "tutorial/battle/BattleAniTeach.h"
#include "tutorial/battle/Scene_Teach.h"
#include "tutorial/battle/TeachDemonstrations.h"
#include "tutorial/battle/WTeachHud.h"
#include "ui/WDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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
        auto* bubble = dynamic_cast<WDialog*>(hud->children().back().get());
        ASSERT_NE(bubble, nullptr);
        const std::string text = lookupClientText(bubbles[i].key);
        EXPECT_NE(text, bubbles[i].key) << "the text is missing";
        EXPECT_EQ(bubble->label()->string(), text);
        EXPECT_EQ(bubble->dialogPosition(), bubbles[i].at);
        EXPECT_EQ(bubble->picture()->isFlipY(), bubbles[i].flipped);
        hud->killCurrentDialog();
        EXPECT_EQ(bubble->parent(), nullptr) << "the current bubble is the new one";
    }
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
    for (Case c :
         {Case{0, "teach_move_left"}, Case{1, "teach_move_right"}, Case{2, "teach_fly"},
          Case{3, "teach_attack"}, Case{4, "teach_attack"}, Case{5, nullptr}, Case{-1, nullptr}}) {
        SCOPED_TRACE(c.kind);
        layer->setVisible(false);
        layer->setTeachAni(c.kind);
        frames(5);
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
        eng::Ptr<WNewTeachArraws> strip =
            right ? eng::Ptr<WNewTeachArraws>(WNewTeachArrawsRight::arrawsWithLength(false))
                  : WNewTeachArraws::arrawsWithLength(false);
        scene->addChild(strip);
        std::vector<int> seen;
        for (int i = 0; i < 240; ++i) {
            frames(1);
            if (seen.empty() || seen.back() != strip->marksShown())
                seen.push_back(strip->marksShown());
            ASSERT_LE(strip->marksShown(), WNewTeachArraws::kMarks);
        }
        // Six, then four, then two, then six again at once: never none.
        EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 5),
                  (std::vector<int>{6, 4, 2, 6, 4}));
        strip->removeFromParent();
    }
}

TEST_F(FirstTeach, TheGuidesPagesLeadOneToTheNextAndTheLastToTheBattle) {
    const std::vector<int> tags = {122, 123, 124, 125, 125, 126, 127, 128, 129};
    for (const char* language : {"en", "zh-Hans"}) {
        SCOPED_TRACE(language);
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
    EXPECT_EQ(Scene_Teach::page(5).position, eng::Vec2(289, 158));
    hubtest::PackageTest::language("en");
    EXPECT_EQ(Scene_Teach::page(5).position, eng::Vec2(285, 158));
    EXPECT_EQ(Scene_Teach::page(8).position, eng::Vec2(520, 160));
}

} // namespace
