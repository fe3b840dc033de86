// The boss-map overlay: plates for players and monsters, summoned plates, the plate and
// marker rules on characters, rows matched by battle id, and emotes that outlive nobody.
#include "battle/scenes/BattleScreensFixture.h"

#include "battle/scenes/loading/WBBossNotScaleLayer.h"
#include "battle/scenes/loading/WBBossPlayerName.h"
#include "battle/scenes/loading/WBFace.h"
#include "battle/scenes/loading/WBItemIcon.h"
#include "battle/sim/fighters/WBossHero.h"
#include "engine/ProgressTimer.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"

#include <cmath>

using battletest::BattleScreensTest;

namespace {

/// A character with nothing but the base's state.
template <typename Base>
class Plain : public Base {
public:
    static eng::Ptr<Plain> make(int type, int id, int camp, float x) {
        auto chara = eng::Ptr<Plain>::adopt(new Plain());
        chara->charaType = type;
        chara->battleId = id;
        chara->camp = camp;
        chara->maxHp = 400;
        chara->hp = 100;
        chara->name = "C" + std::to_string(id);
        chara->setPosition(x, 200);
        return chara;
    }
    void SendMsgMove(b2Vec2, int, int) override {}
    void SendMsgShoot(b2Vec2, b2Vec2, int) override {}
    void SendMsgFly(b2Vec2, b2Vec2, int) override {}
    void SendMsgUseItem(int, int) override {}
    void SendMsgDeath() override {}
    void SendMsgHurt(int, int, int) override {}
    void SendMsgBIGSKILL() override {}
    void SendMsgSureWin() override {}
    void SendMsgFail() override {}
    void SendMsgNormal() override {}
    void SendMsgFreeze() override {}
    void SendMsgReborn(b2Vec2) override {}
    void PropertyRoundClear() override {}
};
using Hero = Plain<WBossHero>;
using Monster = Plain<WChara>;

class BossOverlayTest : public BattleScreensTest {
protected:
    eng::Ptr<eng::Scene> scene;
    eng::Ptr<eng::Node> field;
    eng::Ptr<WBBossNotScaleLayer> overlay;
    WChara* current = nullptr;

    void SetUp() override {
        BattleScreensTest::SetUp();
        zrQoxAnimationPool::sharedAnimationPool().loadIWCO(WAnimationManager::kFolder, "face");
        auto own = Hero::make(WChara::Player, 7, 0, 100);
        record().bossHeroes = {own, Hero::make(WChara::Player, 8, 0, 300)};
        record().ownBossHero = own.get();
        record().guais = {Monster::make(WChara::Monster, 7, 1, 600)};
        auto pair = std::make_unique<BossmapRoomMakePairOk>();
        pair->playerIds = {8, 7};
        pair->levels = {13, 12};
        pair->rebirthRanks = {0, 2};
        pair->guaiBattleIds = {7};
        pair->guaiLevels = {30};
        record().bossPairOk = std::move(pair);
        scene = stage();
        field = eng::Node::create();
        scene->addChild(field);
        for (const auto& hero : record().bossHeroes)
            field->addChild(hero);
        for (const auto& monster : record().guais)
            field->addChild(monster);
        overlay = WBBossNotScaleLayer::node();
        overlay->setFollowedLayer(field.get());
        overlay->setCurrentChara([this] { return current; });
        scene->addChild(overlay);
    }
    void TearDown() override {
        overlay = nullptr;
        field = nullptr;
        scene = nullptr;
        record().ownBossHero = nullptr;
        record().bossHeroes.clear();
        record().guais.clear();
        record().bossPairOk.reset();
        BattleScreensTest::TearDown();
    }
    WChara* monster() { return record().guais[0].get(); }
};

TEST_F(BossOverlayTest, PlayersAndMonstersHavePlatesThatKeepTheirSizeAndFollowTheirRules) {
    ASSERT_EQ(overlay->names().size(), 3u);
    ASSERT_EQ(overlay->itemRows().size(), 2u) << "rows for the players only";
    EXPECT_EQ(overlay->names()[2]->nameLabel()->color(), WBBossPlayerName::kRed);
    EXPECT_EQ(overlay->names()[0]->nameLabel()->color(), WBBossPlayerName::kBlue);
    // Level and rank by battle id and kind, as the pairing lists them.
    EXPECT_EQ(overlay->names()[0]->level(), 12);
    EXPECT_EQ(overlay->names()[0]->rebirthRank(), 2);
    EXPECT_EQ(overlay->names()[2]->level(), 30);
    EXPECT_EQ(overlay->names()[2]->rebirthRank(), 0);

    // Zoomed out, the monster stands well apart from the players (plates of fighters a
    // plate's width apart on screen would be moved apart).
    monster()->setPosition(1200, 200);
    field->setScale(0.5f);
    field->setPosition(-40, 10);
    frames(1);
    EXPECT_EQ(overlay->position(), eng::Vec2(-40, 10));
    EXPECT_FLOAT_EQ(overlay->names()[2]->scale(), 2.0f) << "unchanged on screen";
    EXPECT_EQ(overlay->names()[2]->position(), eng::Vec2(1200, 150));

    overlay->updateBlood();
    EXPECT_FLOAT_EQ(overlay->names()[0]->bloodBar()->percentage(), 25);

    monster()->isHide = 1; // an invisible enemy hides its plate, an invisible ally keeps it
    record().bossHeroes[1]->isHide = 1;
    frames(1);
    EXPECT_FALSE(overlay->names()[2]->isVisible());
    EXPECT_TRUE(overlay->names()[1]->isVisible());
    record().bossHeroes[0]->isDead = true;
    frames(1);
    EXPECT_FALSE(overlay->names()[0]->isVisible());
}

TEST_F(BossOverlayTest, SummonedPlatesComeAndGoAndAGoneCharacterShowsNothing) {
    eng::Ptr<Monster> summoned = Monster::make(WChara::Monster, 20, 1, 700);
    field->addChild(summoned);
    overlay->pushName(summoned.get());
    ASSERT_EQ(overlay->names().size(), 4u);
    overlay->heroShowFace(summoned.get(), 3);
    ASSERT_EQ(overlay->faces().size(), 1u);
    overlay->deleteName(monster()); // exactly that character's plate
    ASSERT_EQ(overlay->names().size(), 3u);
    EXPECT_EQ(overlay->names()[2]->chara(), summoned.get());

    // The summoned monster leaves the battle while its plate and emote are still up.
    summoned->removeFromParent(true);
    summoned = nullptr;
    frames(2);
    EXPECT_EQ(overlay->names()[2]->chara(), nullptr);
    EXPECT_FALSE(overlay->names()[2]->isVisible());
    EXPECT_EQ(overlay->faces()[0]->fighter(), nullptr);
}

TEST_F(BossOverlayTest, SummonsTakeTheirTemplatesLevelAndCloseFightersKeepReadablePlates) {
    BossmapRoomMakePairOk& pair = *record().bossPairOk;
    pair.guaiBattleIds = {7, -1};
    pair.guaiLevels = {30, 9};
    pair.guaiNames = {"C7", "Imp"};
    std::vector<eng::Ptr<Monster>> summons;
    for (int id : {21, 22}) {
        summons.push_back(Monster::make(WChara::Monster, id, 1, 602));
        summons.back()->name = "Imp";
        field->addChild(summons.back());
        overlay->pushName(summons.back().get());
    }
    const auto& plates = overlay->names();
    ASSERT_EQ(plates.size(), 5u);
    EXPECT_EQ(plates[3]->level(), 9) << "a summon is levelled by its reserve row";
    frames(1);
    // The monster and both summons stand on one spot: no plate covers another, and none goes
    // further than one plate (and the gap between two) from its place under its own fighter.
    constexpr float kGap = 4;
    // What a plate draws: its badge, level, names and bar, wherever each stands in the plate.
    auto box = [](const WBBossPlayerName& p) {
        eng::Rect drawn;
        for (const auto& child : p.children())
            if (child->boundingBox().size.width > 0)
                drawn = drawn.size.width > 0 ? drawn.unionWith(child->boundingBox())
                                             : child->boundingBox();
        EXPECT_GT(drawn.size.width, 0) << "the plate's pictures";
        return eng::Rect(p.position().x + drawn.minX(), p.position().y + drawn.minY(),
                         drawn.size.width, drawn.size.height);
    };
    for (size_t a = 2; a < plates.size(); ++a) {
        const eng::Rect mine = box(*plates[a]);
        EXPECT_LE(std::abs(plates[a]->position().x - 600), mine.size.width + kGap) << a;
        EXPECT_LE(std::abs(plates[a]->position().y - 150), mine.size.height + kGap) << a;
        for (size_t b = a + 1; b < plates.size(); ++b)
            EXPECT_FALSE(mine.intersects(box(*plates[b]))) << a << " and " << b;
    }
    EXPECT_EQ(plates[2]->position(), eng::Vec2(600, 150)) << "the first keeps its place";
    // Apart again, each plate is back under its own fighter; one at the window's side keeps
    // its whole plate inside the window, one far out of it keeps its plate by it.
    summons[0]->setPosition(300, 400);
    summons[1]->setPosition(955, 300);
    monster()->setPosition(-400, 200);
    frames(1);
    EXPECT_EQ(plates[3]->position(), eng::Vec2(300, 350));
    EXPECT_FLOAT_EQ(box(*plates[4]).maxX(), 960);
    EXPECT_FLOAT_EQ(plates[4]->position().y, 250);
    EXPECT_EQ(plates[2]->position(), eng::Vec2(-400, 150));
    // Beyond the window's side, a fighter whose figure reaches into the window, or whose
    // plate does, has its whole plate in sight.
    monster()->setContentSize(eng::Size(120, 120));
    monster()->setPosition(1000, 200);
    summons[1]->setPosition(1010, 300);
    frames(1);
    EXPECT_FLOAT_EQ(box(*plates[2]).maxX(), 960) << "the figure reaches in";
    EXPECT_FLOAT_EQ(plates[2]->position().y, 150);
    EXPECT_FLOAT_EQ(box(*plates[4]).maxX(), 960) << "the plate reaches in";
    EXPECT_FALSE(box(*plates[2]).intersects(box(*plates[4])));
}

TEST_F(BossOverlayTest, RowsMatchByBattleIdOrByKindAndEmotesReplaceTheirOwn) {
    WChara* ownHero = record().bossHeroes[0].get();
    // The monster shares the own hero's battle id: icons of skills match the id alone, plain
    // item pictures the kind as well.
    overlay->pushItemIcon(monster(), "item1.png");
    EXPECT_TRUE(overlay->itemRows()[0]->icons().empty());
    overlay->pushItemIcon(ownHero, "item1.png");
    EXPECT_EQ(overlay->itemRows()[0]->icons().size(), 1u);
    overlay->updateIconsWithBigSkill(monster());
    overlay->clearAllItemIcon(monster());
    EXPECT_EQ(overlay->itemRows()[0]->icons().size(), 1u) << "clearing matches the kind";
    overlay->clearAllItemIcon(ownHero);
    EXPECT_TRUE(overlay->itemRows()[0]->icons().empty());

    overlay->heroShowFace(ownHero, 1);
    overlay->heroShowFace(monster(), 2);
    overlay->heroShowFace(ownHero, 4);
    EXPECT_EQ(overlay->faces().size(), 2u) << "the own hero's second emote replaced its first";
}

TEST_F(BossOverlayTest, TheMarkerFollowsTheActingCharacterAndHidesWithoutOne) {
    frames(1);
    EXPECT_FALSE(overlay->marker()->isVisible()) << "nobody acts";
    current = monster();
    frames(30);
    EXPECT_TRUE(overlay->marker()->isVisible());
    EXPECT_FLOAT_EQ(overlay->marker()->position().x, 600);
    EXPECT_GE(overlay->marker()->position().y, 200 + 80);
    EXPECT_LE(overlay->marker()->position().y, 200 + 130);
    monster()->isHide = 1;
    frames(1);
    EXPECT_FALSE(overlay->marker()->isVisible());
}

} // namespace

TEST_F(BossOverlayTest, ACrowdOfOverlappingPlatesDrawsFromOnePage) {
    // Summoned monsters standing shoulder to shoulder: every plate overlaps its neighbours, so
    // plates with a texture for each picture would cost a draw call a picture a plate.
    std::vector<eng::Ptr<Monster>> crowd;
    for (int i = 0; i < 12; ++i) {
        crowd.push_back(Monster::make(WChara::Monster, 20 + i, 1, 300.0f + 25.0f * float(i)));
        field->addChild(crowd.back());
        overlay->pushName(crowd.back().get());
    }
    frames(2);
    eng::Renderer& renderer = eng::Director::instance().renderer();
    const int withCrowd = renderer.lastFrameStats().drawCalls;
    for (const auto& monster : crowd)
        overlay->deleteName(monster.get());
    frames(2);
    const int without = renderer.lastFrameStats().drawCalls;
    // Plates kept beside their own monsters still overlap in a crowd: pictures, texts and bars
    // from one page keep it to a few calls (a call a picture would be some seventy).
    EXPECT_LE(withCrowd - without, 4)
        << "twelve plates: " << withCrowd << " calls, none: " << without;
    EXPECT_GT(renderer.lastFrameStats().quads, 0);
}
