// The hero as built from its parts, and its body on the terrain: falling, walking with its
// energy, slopes and walls, flying, leaving the battlefield and picking up chests.
#include "HeroFixture.h"

#include "battle/sim/BattleUtil.h"
#include "battle/sim/CraterMask.h"
#include "battle/sim/WBPixelSprite.h"
#include "battle/sim/WMap.h"
#include "battle/sim/WTreasure.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "protocol/room/RoomMessages.h"
#include "spritekit/WImage.h"

#include <algorithm>
#include <bit>

using herotest::HeroTest;

namespace {

// Ground: solid below y = 100 across the field.
bool flat(int, int y) {
    return y < 100;
}

} // namespace

TEST_F(HeroTest, BuildsEveryAnimationAndFallsBackToThePlainCrater) {
    auto h = hero(200, 100, "weapon99a");
    for (int id = WHero::AnimStandby; id <= WHero::AnimGhost; ++id)
        EXPECT_NE(h->getAnimation(id), nullptr) << "animation " << id;
    // No wing in the parts: the fly animation still exists, drawn with the plain fly effect.
    EXPECT_NE(h->getAnimation(WHero::AnimFly), nullptr);
    EXPECT_TRUE(h->isBuilt);
    EXPECT_TRUE(h->flyAnim && h->bigFlyAnim && h->blastAnim);
    EXPECT_TRUE(h->portrait);
    EXPECT_EQ(h->tag(), WHero::kTag);
    EXPECT_FLOAT_EQ(h->scale(), WHero::kScale);

    // A weapon without a crater of its own blasts with the first weapon's crater.
    std::unique_ptr<WImage> burn;
    std::unique_ptr<CraterMask> mask;
    BattleUtil::getCircleImg("gameResources/battle/explode/weapon1b.png", burn, mask);
    ASSERT_TRUE(h->craterMask && mask);
    EXPECT_EQ(h->craterMask->bytes, mask->bytes);

    auto own = hero(300, 100, "weapon2a");
    BattleUtil::getCircleImg("gameResources/battle/explode/weapon2b.png", burn, mask);
    ASSERT_TRUE(own->craterMask && mask);
    EXPECT_EQ(own->craterMask->bytes, mask->bytes);
}

TEST_F(HeroTest, FallsOntoTheGroundAndThroughAHole) {
    field->terrain(1000, 600, [](int x, int y) { return y < 100 && (x < 400 || x > 500); });
    auto standing = hero(200, 300);
    auto falling = hero(450, 300);
    falling->velocity = b2Vec2(2, 0);
    frames(20);
    EXPECT_FALSE(standing->isFalling);
    EXPECT_TRUE(standing->isOnGround);
    EXPECT_NEAR(standing->pos.y, 100, 2);
    EXPECT_FLOAT_EQ(standing->pos.x, 200);

    // Over the hole the fall goes on straight down, until the hero is below the field.
    EXPECT_FALSE(falling->isOnGround);
    EXPECT_FLOAT_EQ(falling->velocity.x, 0);
    EXPECT_FLOAT_EQ(falling->pos.x, 452);
    for (int frame = 0; frame < 30 && !falling->isOutOfScene; ++frame)
        frames(1);
    ASSERT_TRUE(falling->isOutOfScene);
    EXPECT_TRUE(falling->isDead);
    // Put back inside: below the field's bottom it comes back at height 100.
    EXPECT_FLOAT_EQ(falling->pos.y, 100);
    EXPECT_FLOAT_EQ(falling->velocity.y, 0);
    ASSERT_EQ(field->sent<BATTLE_OutOfScene>().size(), 1u);
    EXPECT_EQ(field->sent<BATTLE_OutOfScene>()[0]->playerId, falling->playerId);
}

TEST_F(HeroTest, WalksThreePixelsAStepWhileItsEnergyLasts) {
    field->terrain(1000, 600, flat);
    auto h = hero(200, 100);
    h->stepCost = 1.5f;
    h->energy = 6;
    frames(5);
    // The fall ends two pixels deep in the ground: the first step only lifts the hero out.
    const b2Vec2 landed = h->pos;
    EXPECT_FALSE(h->isFalling);
    EXPECT_LT(landed.y, 100);
    // Ten steps asked, energy for four: the other six pass without moving.
    h->SendMsgMove(h->pos, 2, 10);
    frames(1);
    EXPECT_EQ(h->getRunStatus(), WHero::MoveRight);
    EXPECT_FLOAT_EQ(h->pos.x, landed.x);
    EXPECT_FLOAT_EQ(h->pos.y, landed.y + 1);
    EXPECT_FLOAT_EQ(h->energy, 4.5f);
    frames(12);
    EXPECT_FLOAT_EQ(h->pos.x, landed.x + 9);
    EXPECT_FLOAT_EQ(h->energy, 0);
    EXPECT_EQ(h->moveSteps, 0);
    EXPECT_EQ(h->leftRight, 1);
    // The walk ends half a second after the last step.
    frames(25);
    EXPECT_EQ(h->getRunStatus(), WHero::MoveRight);
    frames(10);
    EXPECT_EQ(h->getRunStatus(), WHero::Normal);
}

TEST_F(HeroTest, ASecondWalkWhileWalkingAddsItsStepsAndTurns) {
    field->terrain(1000, 600, flat);
    auto h = hero(200, 100);
    frames(5);
    h->SendMsgMove(h->pos, 2, 4);
    frames(2);
    // The second walk's point is ignored: the hero walks on from where it is.
    h->SendMsgMove(b2Vec2(900, 100), 1, 6);
    frames(1);
    EXPECT_EQ(h->leftRight, 0);
    EXPECT_TRUE(h->isFlipX());
    frames(20);
    // Two steps right (the first lifts the hero out of the ground), then the remaining two
    // and six more to the left.
    EXPECT_FLOAT_EQ(h->pos.x, 200 + 3 - 8 * 3);
    EXPECT_FLOAT_EQ(h->energy, 90);
}

TEST_F(HeroTest, ClimbsASlopeTiltedAndStopsAtAWall) {
    // A 1-in-3 ramp from x 300 on, and a wall at x 600.
    field->terrain(1000, 600, [](int x, int y) {
        if (x >= 600) return y < 400;
        return y < 100 + std::max(0, (x - 300) / 3);
    });
    auto h = hero(290, 100);
    frames(5);
    h->SendMsgMove(h->pos, 2, 30);
    frames(40);
    EXPECT_GT(h->pos.x, 350);
    EXPECT_NEAR(h->pos.y, 100 + (h->pos.x - 300) / 3, 3);
    // The terrain's direction tilts the figure (clockwise degrees, the rise turns it back).
    EXPECT_LT(h->eng::Node::rotation(), -10);
    EXPECT_GT(h->eng::Node::rotation(), -25);

    h->SendMsgMove(h->pos, 2, 200);
    frames(250);
    // The wall rises 200 pixels: the hero cannot get past it.
    EXPECT_LT(h->pos.x, 601);
    EXPECT_LT(h->pos.y, 200);
}

TEST_F(HeroTest, AFlyLandsAndEndsTheTurnOrBlinksBackFromOffTheField) {
    field->terrain(1000, 600, flat);
    field->m_shellGravity = b2Vec2(0, -0.16f);
    auto h = hero(200, 100);
    frames(5);
    h->SendMsgFly(b2Vec2(200, 130), b2Vec2(4, 6), 1);
    frames(200);
    EXPECT_EQ(field->nextRounds, 1);
    EXPECT_EQ(field->endedMessages, 1);
    EXPECT_GT(h->pos.x, 400);
    EXPECT_NEAR(h->pos.y, 100, 12);
    EXPECT_EQ(h->getRunStatus(), WHero::Normal);

    // Far to the left and out: the hero returns to where the fly started and blinks.
    const b2Vec2 start = h->pos;
    h->SendMsgFly(wb::add(start, b2Vec2(0, 30)), b2Vec2(-25, 3), 0);
    frames(40);
    EXPECT_EQ(h->getRunStatus(), WHero::Flash);
    EXPECT_EQ(field->centredOnHero, 1);
    EXPECT_FLOAT_EQ(h->pos.x, start.x);
    EXPECT_EQ(field->nextRounds, 1);
    frames(70);
    // The blink lasts a second, then ends the turn.
    EXPECT_EQ(field->nextRounds, 2);
    EXPECT_EQ(h->getRunStatus(), WHero::Normal);
    EXPECT_FALSE(h->isDead);
}

TEST_F(HeroTest, TouchingChestsTakesTheFirstOnlyWhileThePermitLasts) {
    field->terrain(1000, 600, flat);
    auto pair = std::make_unique<RoomMakePairOk>();
    pair->selfPlayerId = 7;
    record().pairOk = std::move(pair);
    record().roomId = 55;
    std::vector<eng::Ptr<WTreasure>> chests;
    for (int i = 0; i < 3; ++i) {
        auto chest = WTreasure::buildTreasure("");
        chest->id = 100 + i;
        chest->itemKind = 0;
        chest->value1 = 50;
        chest->codeA = 1;
        chest->setPosition(i == 2 ? 800 : 230 + 10 * i, 110);
        field->node->addChild(chest.get());
        field->m_treasures.push_back(chest);
        chests.push_back(chest);
    }
    auto h = hero(200, 100);
    h->playerId = 7;
    frames(3);
    // Chests 0 and 1 both touch the hero: only chest 0 is taken, and the rest turn round.
    ASSERT_EQ(field->m_treasures.size(), 2u);
    EXPECT_EQ(field->m_treasures[0], chests[2]);
    EXPECT_EQ(field->m_treasures[1], chests[1]);
    EXPECT_EQ(chests[0]->parent(), nullptr);
    EXPECT_FALSE(field->m_treasurePermit);
    EXPECT_FLOAT_EQ(h->attackMultiple, 1.5f);
    auto reports = field->sent<BOSSMAPBATTLE_TreasureContact>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->roomId, 55);
    EXPECT_EQ(reports[0]->charaId, 7);
    EXPECT_EQ(reports[0]->treasureIds, std::vector<int32_t>{100});

    // Without the layer's permit the next chest stays where it is; with it, it is taken.
    frames(3);
    EXPECT_EQ(field->m_treasures.size(), 2u);
    field->m_treasurePermit = true;
    frames(1);
    EXPECT_EQ(field->m_treasures.size(), 1u);
    EXPECT_EQ(chests[1]->parent(), nullptr);
}

TEST_F(HeroTest, OnABuiltMapEveryFighterComesToRestOnTheGround) {
    std::optional<WMap> map = WMap::GetMapFromResource("meadow");
    ASSERT_TRUE(map);
    std::vector<eng::Ptr<WBPixelSprite>> sprites;
    std::vector<std::optional<WMemoryPixelByte>> files;
    files.reserve(map->pixelImages.size());
    std::vector<WBTerrainPiece> pieces;
    for (const WMap::PIXELIMG& image : map->pixelImages) {
        auto piece = WBPixelSprite::create(image.path, {image.size.x, image.size.y});
        ASSERT_TRUE(piece);
        piece->setPosition(image.pos.x, image.pos.y);
        piece->setBreakable(image.isBreakable);
        files.push_back(image.pixelFile.empty() ? std::nullopt : BattleUtil::read(image.pixelFile));
        sprites.push_back(piece);
    }
    for (size_t i = 0; i < sprites.size(); ++i)
        pieces.push_back(sprites[i]->terrainPiece(files[i] ? &*files[i] : nullptr));
    field->m_byteMap = std::make_unique<WBPixelByte>();
    field->m_byteMap->init(pieces);
    field->node->setContentSize(eng::Size(map->pixelSize.x, map->pixelSize.y));

    std::vector<eng::Ptr<WHero>> heroes;
    for (const b2Vec2& p : map->points)
        heroes.push_back(hero(p.x, p.y + 60));
    frames(90);
    const WBPixelByte& cells = *field->m_byteMap;
    for (const auto& h : heroes) {
        SCOPED_TRACE(testing::Message() << h->pos.x << ", " << h->pos.y);
        EXPECT_FALSE(h->isFalling);
        EXPECT_FALSE(h->isOutOfScene);
        // Solid a few pixels under the feet, open sky a few above.
        const b2Vec2 under = cells.toMap(b2Vec2(h->pos.x, h->pos.y - 4));
        const b2Vec2 over = cells.toMap(b2Vec2(h->pos.x, h->pos.y + 4));
        EXPECT_NE(cells.cell(int(under.x), int(under.y)), WBPixelByte::kEmpty);
        EXPECT_EQ(cells.cell(int(over.x), int(over.y)), WBPixelByte::kEmpty);
    }
}

// Clients play different numbers of idle frames and idle events in a turn, so a hero at rest
// must stay where it is, to the bit, however often it is told to stand.
TEST_F(HeroTest, AStandingHeroKeepsItsRestPointThroughIdleEventsAndFrames) {
    field->terrain(1000, 600, [](int x, int y) { return y < 100 + std::max(0, x - 600) / 2; });
    struct Case {
        float x, y;
        const char* ground;
    };
    for (const Case& c :
         {Case{200, 300, "flat"}, Case{300, 99, "flat, placed in it"}, Case{800, 300, "slope"}}) {
        SCOPED_TRACE(c.ground);
        auto h = hero(c.x, c.y);
        frames(60);
        ASSERT_FALSE(h->isFalling);
        const b2Vec2 rest = h->pos;
        for (int round = 1; round <= 6; ++round) {
            h->SendMsgNormal();
            frames(round);
            EXPECT_EQ(std::bit_cast<uint32_t>(h->pos.y), std::bit_cast<uint32_t>(rest.y))
                << "after idle event " << round << ": " << h->pos.y << " vs " << rest.y;
            EXPECT_EQ(std::bit_cast<uint32_t>(h->pos.x), std::bit_cast<uint32_t>(rest.x));
            EXPECT_FALSE(h->isFalling);
        }
        h->removeFromParent();
    }
}

TEST_F(HeroTest, ABuiltHeroStandsOnTheAnchorOfItsIdleAnimationWithItsOverlaysThere) {
    auto h = hero(200, 100);
    const eng::Vec2 built = h->anchorPoint();
    // Selecting another animation and the idle one again gives the idle animation's anchor.
    h->setAnimation(WHero::AnimMove);
    h->setAnimation(WHero::AnimStandby);
    EXPECT_FLOAT_EQ(built.x, h->anchorPoint().x);
    EXPECT_FLOAT_EQ(built.y, h->anchorPoint().y);
    EXPECT_LT(built.y, 0.1f) << "the idle animation stands on its feet";
    // The effect overlay and the rage badge stand on that point, where effects are drawn from.
    const eng::Size size = h->contentSize();
    EXPECT_FLOAT_EQ(h->effectSprite->position().x, size.width * built.x);
    EXPECT_FLOAT_EQ(h->effectSprite->position().y, size.height * built.y);
    EXPECT_FLOAT_EQ(h->angrySprite->position().x, h->anchorPointInPoints().x);
    EXPECT_FLOAT_EQ(h->angrySprite->position().y, h->anchorPointInPoints().y);
}
