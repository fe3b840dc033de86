/*
 * Exercises the board of reward cards and the way out of it. A test stores a game-over message,
 * runs the reward scene, then touches cards through pickAt() or lets time pass. Touched or not,
 * the board is holding about 3.5 s after the start and asks for the room some 2 s later. From
 * there the server decides: a room reply leads onward, an error reply leads to the hall through a
 * box.
 */
#include "battle/scenes/BattleScreensFixture.h"

#include "base/Random.h"
#include "battle/scenes/result/RewardScene.h"
#include "core/ClientTexts.h"
#include "core/WNotifyManager.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/system/SystemMessages.h"
#include "ui/WBNum.h"

#include <set>

using battletest::BattleScreensTest;
using battletest::Seat;
using uitest::find;

namespace {

class RewardCardsTest : public BattleScreensTest {
protected:
    // This and board are borrowed from the running scene and found anew by each show(), so a
    // pointer from an earlier show() must not be kept.
    RewardLayer* layer = nullptr;
    RewardCard* board = nullptr;

    void SetUp() override {
        BattleScreensTest::SetUp();
        // A fixed seed makes whatever is drawn from this generator repeat from run to run.
        pq::random().seed48(0x5EED);
        buildFighters(
            pairing({{101, 0, "Ada"}, {102, 0, "Bo"}, {201, 1, "Cy"}, {202, 1, "Di"}}, 101));
    }
    void show(std::unique_ptr<BATTLE_GameOver> message) {
        record().setSettlement(std::move(message));
        run(RewardScene::scene(0).get());
        layer = find<RewardLayer>(director.runningScene());
        ASSERT_NE(layer, nullptr);
        board = layer->board();
        ASSERT_NE(board, nullptr);
    }
    /// A card's centre in the board's space.
    eng::Vec2 at(size_t card) { return board->card(card)->position(); }
};

TEST_F(RewardCardsTest, TheOwnCardTurnsWhereThePlayerTouchedAndTheOthersWhenTimeRunsOut) {
    auto message = gameOver(1, 8);
    // Choices follow the order of the fighters, so index 3 is the fourth one built. Cards 0 to 3
    // belong to the four fighters, and cards 4 to 7 have no owner.
    message->cardChoices[3] = -1; // fighter 202 may not open a card
    show(std::move(message));
    ASSERT_EQ(board->cardCount(), 8u);
    // A set drops equal places, so its size falls below 8 if two cards lie on each other.
    std::set<std::pair<float, float>> places;
    for (size_t i = 0; i < 8; ++i)
        places.insert({at(i).x, at(i).y});
    EXPECT_EQ(places.size(), 8u) << "every card has a place of its own";

    // Both places are noted before the touch, because the pick swaps the two cards.
    const eng::Vec2 touched = at(5);
    const eng::Vec2 ownWas = at(0);
    // Off the centre on purpose: a touch anywhere on the card's face counts, not just one at its
    // middle.
    board->pickAt(touched + eng::Vec2(20, -30));
    EXPECT_EQ(board->state(), RewardCard::kPicked);
    EXPECT_EQ(at(0), touched) << "the own card moves to the touched place";
    EXPECT_EQ(at(5), ownWas);
    // Card 5 lies here now. If this touch counted, the own card would move back.
    board->pickAt(ownWas);
    EXPECT_EQ(at(0), touched) << "a second touch is ignored";
    // Enough for the own card to turn, while the others still wait for the time to run out.
    seconds(0.5f);
    EXPECT_EQ(board->card(0)->flipState(), RewardOneCard::kFaceUp);
    EXPECT_EQ(board->card(1)->flipState(), RewardOneCard::kFaceDown);

    // After 3.5 s in all the time is up, and the other cards that have an owner and may open turn
    // by themselves.
    seconds(3.0f);
    EXPECT_EQ(board->card(1)->flipState(), RewardOneCard::kFaceUp);
    EXPECT_EQ(board->card(2)->flipState(), RewardOneCard::kFaceUp);
    EXPECT_FALSE(board->card(3)->hasOwnerName()) << "a card that may not open shows no name";
    EXPECT_EQ(board->card(3)->flipState(), RewardOneCard::kFaceDown);
    for (size_t i = 4; i < 8; ++i)
        EXPECT_EQ(board->card(i)->flipState(), RewardOneCard::kFaceDown) << "no owner: " << i;
    EXPECT_EQ(board->state(), RewardCard::kHolding);
    shot("reward_cards");
}

TEST_F(RewardCardsTest, WithoutATouchTheOwnCardTurnsInPlace) {
    show(gameOver(0, 8));
    const eng::Vec2 own = at(0);
    seconds(3.6f);
    EXPECT_EQ(at(0), own);
    EXPECT_EQ(board->card(0)->flipState(), RewardOneCard::kFaceUp);
    // Running out of time turns the card but is not recorded as a pick.
    EXPECT_EQ(board->pickedIndex(), -1);
}

TEST_F(RewardCardsTest, AnOwnCardThatMayNotOpenStaysDownWithANotice) {
    auto message = gameOver(0, 8);
    message->cardChoices[0] = -1;
    show(std::move(message));
    // The touch is answered with notice 48, and the own card stays face down.
    board->pickAt(at(2));
    EXPECT_EQ(shown(WNotify::GetNotifyString(48)), 1);
    seconds(0.5f);
    EXPECT_EQ(board->card(0)->flipState(), RewardOneCard::kFaceDown);
}

TEST_F(RewardCardsTest, FewerCardsFillTheFirstPlacesAndMoreThanEightAreNotLaid) {
    for (auto [cards, laid] : {std::pair{5, 5}, std::pair{10, 8}}) {
        show(gameOver(0, cards));
        ASSERT_EQ(board->cardCount(), size_t(laid)) << cards;
        std::set<float> xs;
        for (size_t i = 0; i < board->cardCount(); ++i)
            xs.insert(at(i).x);
        ASSERT_EQ(xs.size(), size_t(laid)) << "every card has a place of its own: " << cards;
        // The places are the board's first ones, side by side: no gap is left.
        const float step = (*xs.rbegin() - *xs.begin()) / float(laid - 1);
        EXPECT_FLOAT_EQ(*xs.begin(), 0) << cards;
        // The set is sorted, so the walk compares each x with a whole number of steps from 0. With
        // five cards the step is a quarter of the span, and a skipped place would put the cards
        // after it off by more than the tolerance.
        float expected = 0;
        for (float x : xs) {
            EXPECT_NEAR(x, expected, 1) << cards;
            expected += step;
        }
    }
}

TEST_F(RewardCardsTest, AfterTheHoldTheRoomAnswersAndTheScreenGoesBack) {
    struct Case {
        bool tutorial;
        const char* entry;
        int tag;
    };
    for (Case c : {Case{false, "room", 101}, Case{true, "island", 106}}) {
        opened.clear();
        connect();
        // The account's own id, different from the battle's 101. It is the one looked up in the
        // room reply.
        role().playerId = 5001;
        WKVT_GLOBAL.teachRunning = c.tutorial;
        auto room = std::make_unique<RoomEnterRoomOk>();
        room->roomId = 31;
        // The stored reply is where the board gets room 31 from when it asks to go back.
        WKVT_GLOBAL.account.enterRoomReply = std::move(room);
        buildFighters(pairing({{101, 0, "Ada"}, {201, 1, "Bo"}}, 101));
        show(gameOver(0, 8));
        seconds(3.6f);
        ASSERT_EQ(board->state(), RewardCard::kHolding);
        seconds(2.2f);
        EXPECT_EQ(board->state(), RewardCard::kAskedRoom);
        auto sent = sentDecoded();
        auto back = of<BATTLE_BackToRoom>(sent);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0]->roomId, 31);

        RoomEnterRoomOk reply;
        reply.roomId = 31;
        // The own id stands second, so a tutorial player gives up seat index 1.
        reply.playerIds = {7, 5001};
        serve({reply.peerDataToBytes()});
        ASSERT_TRUE(framesUntil([&] { return !opened.empty(); }));
        EXPECT_EQ(opened[0], std::make_pair(std::string(c.entry), c.tag));
        EXPECT_EQ(WKVT_GLOBAL.account.enterRoomReply->playerIds.size(), 2u) << "the new room kept";
        EXPECT_TRUE(record().heroes.empty()) << "the battle ended";
        auto later = sentDecoded();
        auto quits = of<RoomQuitRoom>(later);
        // The tutorial leads to the island, so the room that was just entered is left again. An
        // ordinary player stays in it.
        if (c.tutorial) {
            ASSERT_EQ(quits.size(), 1u);
            EXPECT_EQ(quits[0]->roomId, 31);
            EXPECT_EQ(quits[0]->seatIndex, 1);
        } else {
            EXPECT_TRUE(quits.empty());
        }
    }
}

TEST_F(RewardCardsTest, AnErrorReplyToTheRoomRequestLeavesForTheHallThroughABox) {
    // The refusal may come under the room's pair or under the request's own.
    const std::pair<int, int> pairs[] = {{RoomEnterRoomOk::kMain, RoomEnterRoomOk::kSub},
                                         {BATTLE_BackToRoom::kMain, BATTLE_BackToRoom::kSub}};
    for (auto [main, sub] : pairs) {
        SCOPED_TRACE(std::to_string(main) + "/" + std::to_string(sub));
        opened.clear();
        connect();
        show(gameOver(0, 8));
        // Covers the 3.5 s until the cards have turned and the 2 s hold, so the request is already
        // out when the error arrives.
        seconds(5.8f);
        ASSERT_EQ(board->state(), RewardCard::kAskedRoom);
        ErrorProtocol error;
        error.main = uint8_t(main);
        error.sub = uint8_t(sub);
        error.status = kErrorStatus;
        serve({error.peerDataToBytes()});
        const std::string& text = lookupClientText("E_BATTLE_NO_ROOM_BACK");
        ASSERT_FALSE(text.empty());
        ASSERT_TRUE(framesUntil([&] { return shown(text) == 1; }));
        // A room reply that comes late takes the player nowhere else.
        RoomEnterRoomOk reply;
        reply.roomId = 31;
        // Sent while the box is still open: the refusal has settled the way out, and this reply
        // must open no screen.
        serve({reply.peerDataToBytes()});
        frames(3);
        EXPECT_TRUE(opened.empty()) << "the box waits for its button";
        // Called directly in place of a press on the box's button.
        RewardLayer::onNoRoom(nullptr, 2, 0, 0);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], std::make_pair(std::string("hall"), 0));
        EXPECT_TRUE(record().heroes.empty()) << "the battle ended";
        // The box of the first pass would otherwise still be counted, and the second pass expects
        // to find exactly one.
        WNotifyManager::shareNotifyManager()->clearAllNotify();
    }
}

} // namespace
