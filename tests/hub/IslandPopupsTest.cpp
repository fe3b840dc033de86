/*
 * Tries out the small pieces shown over the island: the bulletin board, the guide bubble, the
 * player's own card, a two-view menu item and the sound check box. A test builds its piece through
 * the factory and reads the result back through accessors; pieces that are tapped, animated or
 * talk to the server are also put on a stage and run for some frames. The role record, the kept
 * equipment reply and the music switches are global, so tests set what they rely on before
 * building. The last test draws pictures for a person to look at.
 */
#include "ui/PackageFixture.h"

#include "core/WMusic.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "hub/InfoCenterLayer.h"
#include "hub/IslandItem.h"
#include "hub/IslandRules.h"
#include "hub/SelectNode.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/bulletin/BulletinMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "ui/WuiScrollLayer.h"
#include "widgets/OnlineOwnerInfo.h"
#include "widgets/PlayerAnime.h"
#include "widgets/WIslandTaskDialog.h"

#include <gtest/gtest.h>

using eng::Vec2;

namespace {

class IslandPopupsTest : public hubtest::PackageTest {};

TEST_F(IslandPopupsTest, TheBoardDropsBlanksOfAHandedTextButNotOfTheServersOne) {
    struct Case {
        const char* language;
        const char* shown;
    } cases[] = {{"zh-Hans", "欢迎来到岛上！"}, {"en", "Welcome to the island!"}};
    for (const Case& c : cases) {
        // The language has to be set before the board is built, because the factory already shapes
        // the text that the label shows.
        language(c.language);
        auto board = InfoCenterLayer::layerWithString("Welcome to the island!", false);
        if (std::string(c.language) == "zh-Hans")
            board = InfoCenterLayer::layerWithString("欢迎 来到 岛上！", false);
        ASSERT_NE(board, nullptr);
        // A handed text gets three blank lines at its end. In Chinese the blanks between the words
        // go, in English they stay.
        EXPECT_EQ(board->label()->string(), std::string(c.shown) + "  \n  \n  \n") << c.language;
    }
    // The server's text ends in four blank lines, one more than a handed one, and keeps the blank
    // between its words.
    EXPECT_EQ(pq::island::bulletinFromServer("A B"), "A B  \n  \n  \n  \n");
}

TEST_F(IslandPopupsTest, TheBoardFetchesTheBulletinAndKeepsItsTextOnAnError) {
    connect();
    auto scene = stage();
    // The second argument makes the board fetch its text, so the request 11/1 goes out once it is
    // on the stage.
    auto board = InfoCenterLayer::layerWithString("", true);
    scene->addChild(board, 0, InfoCenterLayer::kIslandTag);
    frames(1);
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{11, 1}}));
    BulletintGetBulletinOk reply;
    reply.text = "Sale on the beach today";
    serve({reply.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return board->label()->string().starts_with("Sale"); }));
    EXPECT_EQ(board->label()->string(), "Sale on the beach today  \n  \n  \n  \n");

    // The server refuses under the request's own pair.
    ErrorProtocol error;
    // Carrying the request's pair 11/1 brings the refusal to the board as the answer to its own
    // question. The 20 frames give it time to arrive before the text is compared.
    error.status = kErrorStatus;
    error.main = 11;
    error.sub = 1;
    error.errorText = "busy";
    serve({error.peerDataToBytes()});
    frames(20);
    EXPECT_EQ(board->label()->string(), "Sale on the beach today  \n  \n  \n  \n");

    // The close button removes it.
    auto* menu = uitest::find<eng::Menu>(board.get());
    ASSERT_NE(menu, nullptr);
    tap(centreOf(menu->childAt(0)));
    // The local reference keeps the board alive after its removal, so its parent can still be
    // read.
    EXPECT_EQ(board->parent(), nullptr);
}

TEST_F(IslandPopupsTest, GuideBubbleFlipsWithinAFamilyAndRebuildsAcrossFamilies) {
    auto bubble = WIslandTaskDialog::node();
    ASSERT_NE(bubble, nullptr);
    bubble->setString("Go to the shop");
    // Kept to compare identities: the same pointer later means that the picture was flipped,
    // another one that it was rebuilt.
    eng::Sprite* upright = bubble->background();
    bubble->setDirection(WIslandTaskDialog::TailUp);
    EXPECT_EQ(bubble->background(), upright) << "same picture, flipped";
    EXPECT_TRUE(upright->isFlipY());
    EXPECT_EQ(bubble->textLabel()->string(), "Go to the shop");

    // The codes must be told apart as whole numbers: 3 & 14 is 2, so a test of single bits would
    // take the two families for one and flip the wrong picture.
    bubble->setDirection(WIslandTaskDialog::TailLeft);
    EXPECT_NE(bubble->background(), upright) << "3 and 14 share a bit but not a picture";
    EXPECT_TRUE(bubble->background()->isFlipX());
    EXPECT_EQ(bubble->background()->contentSize().width, 360) << "the wide picture";
    // Rebuilding resets the label, so a caller that changes the family has to set the text again.
    // A flip, as above, keeps it.
    EXPECT_EQ(bubble->textLabel()->string(), WDialog::kNoText);

    eng::Sprite* wide = bubble->background();
    // Left and right share the wide picture, and just the horizontal flip differs.
    bubble->setDirection(WIslandTaskDialog::TailRight);
    EXPECT_EQ(bubble->background(), wide);
    EXPECT_FALSE(wide->isFlipX());
    bubble->setDirection(7);
    EXPECT_EQ(bubble->direction(), WIslandTaskDialog::TailRight) << "unknown codes change nothing";

    struct Case {
        bool a, b;
        int direction;
    } cases[] = {{true, true, 14}, {false, true, 4}, {true, false, 3}, {false, false, 1}};
    // The two flags choose among four directions, and the order of the rows makes the bubble
    // change family on the way.
    for (const Case& c : cases) {
        bubble->autoAdaptDialog(c.a, c.b);
        EXPECT_EQ(bubble->direction(), c.direction);
    }
}

TEST_F(IslandPopupsTest, GuideBubblePopsInAndShowsItsText) {
    auto scene = stage();
    auto bubble = WIslandTaskDialog::node();
    bubble->setString("Tap the hall");
    scene->addChild(bubble);
    frames(1);
    // The text stays hidden while the bubble grows from a tenth of its height, and appears with
    // the full size.
    EXPECT_FALSE(bubble->textLabel()->isVisible());
    EXPECT_FLOAT_EQ(bubble->scaleY(), 0.1f);
    frames(40);
    EXPECT_TRUE(bubble->textLabel()->isVisible());
    EXPECT_FLOAT_EQ(bubble->scaleY(), 1.0f);
    EXPECT_EQ(bubble->anchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(IslandPopupsTest, OwnPlayerCardCutsTheNameAndShowsTheWeapon) {
    role().playerName = "Aleksanteri";
    auto card = OnlineOwnerInfo::node();
    ASSERT_NE(card, nullptr);
    // The name has eleven letters; the card keeps the first nine and adds three dots.
    EXPECT_EQ(card->nameLabel()->string(), "Aleksante...");
    card->setWeaponName("Bazooka");
    EXPECT_EQ(card->weaponLabel()->string(), "Weapon:Bazooka");

    PlayerGetBodyEquipmentOk body;
    EXPECT_FALSE(OnlineOwnerInfo::skillTypeOf(body)) << "a cleared reply gives no skill";
    // Types and ranks are parallel columns, and the highest rank wins: ranks 1 and 2 pick the
    // second type, 9. On equal ranks the earlier one, 4, stays.
    body.skillEffectTypes = {4, 9};
    body.skillEffectRanks = {1, 2};
    EXPECT_EQ(OnlineOwnerInfo::skillTypeOf(body), 9);
    body.skillEffectRanks = {2, 2};
    EXPECT_EQ(OnlineOwnerInfo::skillTypeOf(body), 4);
    body.skillEffectRanks = {2};
    EXPECT_FALSE(OnlineOwnerInfo::skillTypeOf(body)) << "a short column is not read";
}

TEST_F(IslandPopupsTest, OwnPlayerCardDressesTheAvatarFromTheKeptEquipmentOrTheRecord) {
    role();
    // The bag screens cleared the kept reply: the avatar wears the record's parts.
    WKVT_GLOBAL.account.equipmentList.reset();
    auto card = OnlineOwnerInfo::node();
    ASSERT_NE(card->avatar(), nullptr);
    EXPECT_TRUE(card->avatar()->touchOpensInfo);
    EXPECT_EQ(card->avatar()->partMap().at("bhead"), "bhead1");

    auto body = std::make_unique<PlayerGetBodyEquipmentOk>();
    // With a kept reply, its "part=picture" texts replace the record's parts: the head changes
    // from bhead1 to bhead2. The skill comes from the same reply, where rank 2 belongs to type 9.
    body->count = 2;
    body->animeNames = {"bhead=bhead2", "weapon=weapon1a"};
    body->skillEffectTypes = {4, 9};
    body->skillEffectRanks = {1, 2};
    WKVT_GLOBAL.account.equipmentList = std::move(body);
    // A new card is built, because the avatar is dressed when the card is created.
    card = OnlineOwnerInfo::node();
    EXPECT_EQ(card->avatar()->skillType, 9);
    EXPECT_EQ(card->avatar()->partMap().at("bhead"), "bhead2");
    // Cleared so that later tests do not dress their avatars from this reply.
    WKVT_GLOBAL.account.equipmentList.reset();
}

TEST_F(IslandPopupsTest, TwoViewItemSwapsItsViewsWhilePressed) {
    auto item = IslandItem::itemWithTarget(nullptr);
    auto normal = eng::Node::create(), pressed = eng::Node::create();
    item->setNormalView(normal);
    item->setSelectedView(pressed);
    // The item shows one view at a time: pressing hides the normal view and releasing brings it
    // back.
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    item->selected();
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());
    item->unselected();
    EXPECT_TRUE(normal->isVisible());
    // Lets go of the views. The local references still hold the nodes themselves.
    item->InitData();
    EXPECT_EQ(item->normalView(), nullptr);
    // An unknown animation set is answered with false.
    EXPECT_FALSE(item->createAnime("noSuchSet", "stand"));
}

TEST_F(IslandPopupsTest, CheckBoxSwitchesMusicOrEffectsAndStoresTheSwitch) {
    WMusic& music = WMusic::shareMusic();
    // The music object is shared by the whole program. Both switches start on, so a tap on either
    // box has something to turn off.
    music.SetBackGroundMusicOpen(true);
    music.SetSoundOpen(true);
    auto scene = stage();
    auto box = SelectNode::node();
    ASSERT_NE(box, nullptr);
    box->setName("Music");
    box->setIsSelected(true);
    EXPECT_TRUE(box->tick()->isVisible());
    // The tag decides which switch a box drives, so it must be set before the box is tapped.
    box->setTag(SelectNode::kMusicTag);
    auto effects = SelectNode::node();
    effects->setIsSelected(true);
    effects->setTag(3);
    auto menu = eng::Menu::create({box, effects});
    menu->alignItemsVertically(20);
    menu->setPosition(Vec2(480, 320));
    scene->addChild(menu);
    frames(1);

    tap(centreOf(box));
    EXPECT_FALSE(box->tick()->isVisible());
    EXPECT_FALSE(music.getIsBackGroundMusicOpen());
    // The first tap must leave the other switch alone, which shows that the two boxes do not share
    // one.
    EXPECT_TRUE(music.getIsSoundOpen());
    tap(centreOf(effects));
    EXPECT_FALSE(music.getIsSoundOpen()) << "any other tag is the effects";
    // Reads the file in the test's own document folder. Both switches are off in it, so the second
    // tap was stored without losing the first.
    auto stored = WMusic::parseConfig(coretest::readFile(env.document("mconfig")));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->music);
    EXPECT_FALSE(stored->sound);
}

// Checks nothing by itself: it prints where the pictures were written.
TEST_F(IslandPopupsTest, Screenshots) {
    for (const char* lang : {"en", "zh-Hans"}) {
        language(lang);
        role();
        auto scene = stage();
        auto board = InfoCenterLayer::layerWithString(
            std::string(lang) == "en"
                ? "Welcome to the island! The beach shop has new hats this week, and the hall "
                  "is open for friendly battles all day long. Have fun!"
                : "欢迎来到岛上！本周海滩商店有新帽子，大厅全天开放友谊赛。祝你玩得开心！",
            false);
        scene->addChild(board);
        auto card = OnlineOwnerInfo::node();
        card->setWeaponName("Bazooka");
        card->setPosition(Vec2(10, 10));
        card->setScale(0.6f);
        scene->addChild(card);
        auto bubble = WIslandTaskDialog::node();
        bubble->setPosition(Vec2(700, 600));
        scene->addChild(bubble);
        frames(40);
        // Set after the 40 frames, when the bubble has reached its full size and its label is
        // visible.
        bubble->setString(std::string(lang) == "en" ? "Tap the hall to find a battle."
                                                    : "点击大厅去找一场战斗。");
        std::printf("island popups (%s): %s\n", lang, shot(std::string("popups-") + lang).c_str());
        // The director is reset so that the second language does not start on the first one's
        // scene.
        director.reset();
    }
}

} // namespace
