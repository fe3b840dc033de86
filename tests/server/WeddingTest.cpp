// Marriage between two sessions of the local server: a love letter uses a proposal item of the
// sender's bag and waits in the receiver's list until answered; an accepted one engages both,
// a paid wedding that the partner accepts marries them, a refused one is paid back; diamonds go
// to the spouse within the allowance, and either partner ends it for a price. Whoever is logged
// in is the sender, the answerer and the giver; the partner is the store's.
#include "ServerTestSupport.h"

#include "protocol/ErrorProtocol.h"
#include "protocol/wedding/WeddingMessages.h"

using namespace pqtest;

namespace {

// Every player enters with this seed, so all three begin with the same 5000 in ticket and the same
// bag. That is why the tests can write balances as 5000 plus or minus the amounts moved. Of the
// proposal items, 228 counts once and 230 twice, 229 is there but worn, and 231 is left out on
// purpose, so that an item that is absent and one that is only worn can both be tried.
constexpr const char* kSeed = R"({"newActor": {"tutorialDone": true, "novice": [],
    "level": 30, "ticket": 5000, "items": [{"id": 228, "count": 1}, {"id": 230, "count": 2},
    {"id": 229, "count": 1, "worn": true}]}})";

// Three logged-in players are addressed by index: 0 is Anna, 1 is Bert, 2 is Cleo. clients and ids
// are filled in the same loop turn and must stay parallel, as ids[n] is taken to be the player id
// of clients[n]. By custom of the helpers Anna proposes and Bert answers, while Cleo is the
// outsider who must stay untouched.
class LocalServerWedding : public ServerFixture {
protected:
    // The base set-up and the seed come before the first client, since the players are made from
    // the seed as they enter. A failed ASSERT here also keeps the test body from running, so the
    // tests need not check the size of clients or ids.
    void SetUp() override {
        ServerFixture::SetUp();
        startSeeded(kSeed);
        for (auto [device, name] :
             {std::pair{"dev-a", "Anna"}, {"dev-b", "Bert"}, {"dev-c", "Cleo"}}) {
            auto c = client();
            auto* record = c->enterAs(device, name);
            ASSERT_NE(record, nullptr);
            ids.push_back(record->playerId);
            // These are the messages a player gets without having asked: 84/6 brings a letter,
            // 84/9 its answer, 84/11 the end of a bond and 84/13 a gift of diamonds. It must be
            // set before the client is moved into the list on the next line, which leaves c empty.
            c->listen({{84, 6}, {84, 9}, {84, 11}, {84, 13}, {21, 47}});
            clients.push_back(std::move(c));
        }
    }

    WeddingGetMaritalStatusOK* status(size_t who) {
        return clients[who]->askFor<WeddingGetMaritalStatusOK>(
            std::make_unique<WeddingGetMaritalStatus>());
    }
    // One request serves both steps. With item 228 to 231 it is a love letter; with 1 to 4 it is
    // an invitation to a wedding of that kind. The receiver is named either by id or, with id 0,
    // by name. The plain AbstractData is returned so that a caller can test for the OK type or for
    // an error.
    AbstractData* letter(size_t from, int32_t id, const std::string& name, int32_t item) {
        auto send = std::make_unique<WeddingSendLoveLetter>();
        send->coupleId = id;
        send->text = name;
        send->useItemId = item;
        return clients[from]->ask(std::move(send), 84, 5);
    }
    // The kind goes into letterId: 0 answers a love letter, 1 a wedding invitation. The sender's
    // id goes along, so an answer names both whose letter it means and which sort.
    WeddingChangeMarryStatusOK* answer(size_t who, int32_t senderId, int32_t kind, bool willing) {
        auto reply = std::make_unique<WeddingChangeMarryStatus>();
        reply->senderId = senderId;
        reply->letterId = kind;
        reply->willing = willing;
        return clients[who]->askFor<WeddingChangeMarryStatusOK>(std::move(reply));
    }
    // Gives null both when nothing came and when the message is of another type, so one null check
    // covers the two. The argument from is a position in the client's received messages: take
    // count() before the action when an earlier message with the same number could be found
    // instead.
    template <typename Push>
    Push* pushed(size_t who, int sub, size_t from = 0) {
        return dynamic_cast<Push*>(clients[who]->waitFor(84, sub, from));
    }
    // Takes Anna and Bert from single to engaged and uses up Anna's only 228. It returns void
    // because ASSERT_* needs that, and a failed ASSERT leaves just this helper, not the test that
    // called it.
    void engage() {
        ASSERT_NE(dynamic_cast<WeddingSendLoveLetterOK*>(letter(0, 0, "Bert", 228)), nullptr);
        ASSERT_NE(pushed<WeddingSendLoveLetterToCouple>(1, 6), nullptr);
        auto* own = answer(1, ids[0], 0, true);
        ASSERT_NE(own, nullptr);
        ASSERT_TRUE(own->success);
    }
    // The wedding letter names no receiver at all, as the partner is already settled by engage().
    // Anna pays the price of the kind, which is entry kind - 1 of marryDiamonds: kind 3 is entry
    // 2, or 999.
    void marry(int32_t kind) {
        engage();
        ASSERT_NE(dynamic_cast<WeddingSendLoveLetterOK*>(letter(0, 0, "", kind)), nullptr);
        auto* own = answer(1, ids[0], 1, true);
        ASSERT_NE(own, nullptr);
        ASSERT_TRUE(own->success);
    }

    std::vector<std::unique_ptr<Client>> clients;
    std::vector<int32_t> ids;
};

TEST_F(LocalServerWedding, AnAcceptedLetterEngagesBothAndUsesOneBagItem) {
    WeddingGetMaritalStatusOK* before = status(0);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->marryMark, 0);
    // 228, 229, 230, 231: the worn 229 is not in the bag.
    EXPECT_EQ((std::vector<int32_t>{before->weddingItems1, before->weddingItems2,
                                    before->weddingItems3, before->weddingItems4}),
              (std::vector<int32_t>{1, 0, 2, 0}));
    EXPECT_EQ(before->marryDiamonds, (std::vector<int32_t>{2999, 1999, 999, 99}));
    // The first price ends an engagement and the second a marriage; the later tests see 500 and
    // 886 taken from the one who ends it.
    EXPECT_EQ(before->removeDiamonds, (std::vector<int32_t>{500, 886}));

    // By id: the receiver hears of it at once, and the letter waits in her list.
    ASSERT_NE(dynamic_cast<WeddingSendLoveLetterOK*>(letter(0, ids[1], "", 230)), nullptr);
    // The letter went out with an empty name, so "Anna" in the push's text is the sender's name
    // put in by the server, not an echo of the request.
    auto* push = pushed<WeddingSendLoveLetterToCouple>(1, 6);
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->senderId, ids[0]);
    EXPECT_EQ(push->text, "Anna");
    EXPECT_EQ(push->itemKind, 230);
    EXPECT_EQ(push->letterId, 0);
    EXPECT_EQ(status(0)->weddingItems3, 1);
    // This sends the very request that status() sends. While a letter waits for the player the
    // answer is the list instead of the status, so status(1) is of use only after Bert has
    // answered.
    auto* list =
        clients[1]->askFor<WeddingGetMarryMailList>(std::make_unique<WeddingGetMaritalStatus>());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->mailIds.size(), 1u);
    EXPECT_EQ(list->names, (std::vector<std::string>{"Anna"}));
    // The waiting letter can be read again by its list id, and it comes back as the same message
    // type that was pushed when it arrived.
    auto again = std::make_unique<WeddingGetLoveLetterInfo>();
    again->letterId = list->mailIds[0];
    auto* shown = clients[1]->askFor<WeddingSendLoveLetterToCouple>(std::move(again));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->itemKind, 230);

    // Marks where Anna's messages stand before the answer, so that the push found below is one
    // caused by it.
    const size_t seen = clients[0]->count();
    auto* own = answer(1, ids[0], 0, true);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->success);
    EXPECT_EQ(own->name, "Anna");
    EXPECT_EQ(own->isWedding, 0);
    auto* told = pushed<WeddingChangeMarryStatusToCouple>(0, 9, seen);
    ASSERT_NE(told, nullptr);
    EXPECT_TRUE(told->success);
    EXPECT_EQ(told->name, "Bert");
    // Both sides must agree. With two players, 1 - who is the partner: for 0 it looks up ids[1],
    // for 1 it looks up ids[0]. A marryMark of 0 is single, 1 engaged and 2 married.
    for (size_t who : {0u, 1u}) {
        WeddingGetMaritalStatusOK* now = status(who);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->marryMark, 1);
        EXPECT_EQ(now->coupleId, ids[1 - who]);
    }
    // An engaged player proposes to nobody else, and the answered letter is gone.
    EXPECT_TRUE(letter(0, 0, "Cleo", 228)->isError());
    EXPECT_TRUE(clients[1]->ask(std::make_unique<WeddingGetLoveLetterInfo>())->isError());
}

TEST_F(LocalServerWedding, LettersWithoutAnItemOrAReceiverAreRefusedAndCostNothing) {
    EXPECT_TRUE(letter(0, 0, "Bert", 231)->isError()) << "no simple item in the bag";
    EXPECT_TRUE(letter(0, 0, "Bert", 229)->isError()) << "the worn one does not count";
    EXPECT_TRUE(letter(0, 0, "Nobody", 228)->isError());
    // An id that no player has is refused just like an unknown name two calls up.
    EXPECT_TRUE(letter(0, 999999, "", 228)->isError());
    EXPECT_TRUE(letter(0, ids[0], "", 228)->isError()) << "not to oneself";
    // 500 is neither a proposal item nor a wedding kind, while the 1 below is a true kind that
    // comes too early, before any engagement.
    EXPECT_TRUE(letter(0, 0, "Bert", 500)->isError());
    EXPECT_TRUE(letter(0, 0, "Bert", 1)->isError()) << "a single player holds no wedding";
    // After all the refusals the one 228 is still there. Two of them named 228 with a bad
    // receiver, so the receiver has to be settled before the item is taken.
    EXPECT_EQ(status(0)->weddingItems1, 1);
    // A refused letter is gone, and the sender hears of the refusal.
    ASSERT_NE(dynamic_cast<WeddingSendLoveLetterOK*>(letter(0, 0, "Bert", 228)), nullptr);
    auto* own = answer(1, ids[0], 0, false);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->success);
    // The search may start at the beginning: no earlier letter of this test reached anybody, so
    // there is just one answer Anna can have been told of.
    auto* told = pushed<WeddingChangeMarryStatusToCouple>(0, 9);
    ASSERT_NE(told, nullptr);
    EXPECT_FALSE(told->success);
    // Bert gets a status here and not a letter list because his refusal has emptied the list.
    EXPECT_EQ(status(1)->marryMark, 0);
    EXPECT_EQ(status(0)->weddingItems1, 0) << "the letter was sent, its item is used";
}

TEST_F(LocalServerWedding, AWeddingIsPaidByItsKindAndARefusedOneIsPaidBack) {
    engage();
    // The guest is the fiancé, whoever the request names.
    const size_t seen = clients[1]->count();
    ASSERT_NE(dynamic_cast<WeddingSendLoveLetterOK*>(letter(0, ids[2], "Cleo", 2)), nullptr);
    // The search starts behind the love letter that engage() already sent to Bert under the same
    // 84/6; from the start, that older letter with item 228 would be found.
    auto* invitation = pushed<WeddingSendLoveLetterToCouple>(1, 6, seen);
    ASSERT_NE(invitation, nullptr);
    EXPECT_EQ(invitation->itemKind, 2);
    EXPECT_EQ(invitation->letterId, 1);
    // -1 means no such message: Cleo was named by id and by name in the request, yet nothing was
    // sent to her.
    EXPECT_EQ(clients[2]->indexOf(84, 6), -1);
    EXPECT_FALSE(answer(1, ids[0], 1, false)->success);
    // Refusing a wedding takes back the invitation alone; the pair is still engaged, which the
    // next invitation relies on.
    EXPECT_EQ(status(0)->marryMark, 1);

    ASSERT_NE(dynamic_cast<WeddingSendLoveLetterOK*>(letter(0, 0, "", 4)), nullptr);
    auto* own = answer(1, ids[0], 1, true);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->success);
    EXPECT_EQ(own->isWedding, 1);
    WeddingGetMaritalStatusOK* married = status(1);
    EXPECT_EQ(married->marryMark, 2);
    EXPECT_EQ(married->weddingStyle, 4);
    EXPECT_EQ(married->coupleName, "Anna");
    // Traced: 5000 - 1999 for kind 2, + 1999 when Bert refuses, - 99 for kind 4, which he accepts,
    // leaves 4901. Without the refund it would be 2902.
    EXPECT_EQ(clients[0]->actorLogin("Anna")->ticket, 5000 - 99) << "the luxury one paid back";
}

TEST_F(LocalServerWedding, AnInvitationThatCanNoLongerBeAnsweredIsPaidBack) {
    engage();
    // A luxurious wedding (2999) waits; the ordinary one (99) takes its place in the list.
    ASSERT_NE(dynamic_cast<WeddingSendLoveLetterOK*>(letter(0, 0, "", 1)), nullptr);
    ASSERT_NE(dynamic_cast<WeddingSendLoveLetterOK*>(letter(0, 0, "", 4)), nullptr);
    // Only the second price is missing: 2999 is back once the new invitation has replaced the old
    // one, so at most one invitation is paid for at a time.
    EXPECT_EQ(clients[0]->actorLogin("Anna")->ticket, 5000 - 99);
    // Breaking off the engagement drops the waiting one too: he sees his screen, no list.
    ASSERT_NE(
        clients[1]->askFor<WeddingRemoveEngagementOK>(std::make_unique<WeddingRemoveEngagement>()),
        nullptr);
    // Anna's 99 come back although she did not end the engagement herself. The cost of 500 falls
    // on Bert, who did, and leaves him 4500.
    EXPECT_EQ(clients[0]->actorLogin("Anna")->ticket, 5000);
    WeddingGetMaritalStatusOK* single = status(1);
    ASSERT_NE(single, nullptr) << "no letter waits";
    EXPECT_EQ(single->marryMark, 0);
    EXPECT_EQ(clients[1]->actorLogin("Bert")->ticket, 5000 - 500);
}

TEST_F(LocalServerWedding, DiamondsGoToTheSpouseWithinTheAllowanceAndADivorceEndsIt) {
    marry(3);
    WeddingGetMaritalStatusOK* married = status(0);
    ASSERT_NE(married, nullptr);
    const int32_t allowance = married->canGiveDiamond;
    ASSERT_GT(allowance, 0);
    // Gives from Anna and waits for 84/13, the same number under which the spouse hears of the
    // gift. The result stays untyped because most calls below expect an error.
    auto give = [&](int32_t amount) {
        auto gift = std::make_unique<WeddingGiveDiamond>();
        gift->coupleId = ids[2]; // not trusted: the gift goes to the spouse
        gift->diamondCount = amount;
        return clients[0]->ask(std::move(gift), 84, 13);
    };
    auto* given = dynamic_cast<WeddingGiveDiamondOK*>(give(300));
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->diamondCount, 300);
    EXPECT_EQ(given->receiverId, ids[0]) << "the giver's id tells the giver from the partner";
    auto* received = pushed<WeddingGiveDiamondOK>(1, 13);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->name, "Anna");
    // The allowance shrinks by what was given, so the figure read before the gift is now 300 too
    // high. The loop below uses that.
    EXPECT_EQ(status(0)->canGiveDiamond, allowance - 300);
    EXPECT_EQ(clients[1]->actorLogin("Bert")->ticket, 5000 + 300);
    EXPECT_EQ(clients[2]->actorLogin("Cleo")->ticket, 5000);
    // Zero, a negative amount, the full former allowance, of which 300 is already spent, and a sum
    // far above it. The third is the edge case: it would have been within the limit before the
    // first gift.
    for (int32_t amount : {0, -5, allowance, 100000})
        EXPECT_TRUE(give(amount)->isError()) << amount;

    ASSERT_NE(
        clients[1]->askFor<WeddingRemoveEngagementOK>(std::make_unique<WeddingRemoveEngagement>()),
        nullptr);
    auto* ended = dynamic_cast<WeddingRemoveEngagementToCouple*>(clients[0]->waitFor(84, 11));
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->name, "Bert");
    EXPECT_EQ(ended->isDivorce, 1);
    EXPECT_EQ(status(0)->marryMark, 0);
    EXPECT_EQ(status(1)->marryMark, 0);
    // Bert ends it, so he pays the price of a divorce: 5000 + 300 - 886 = 4414. The gift he
    // received stays with him.
    EXPECT_EQ(clients[1]->actorLogin("Bert")->ticket, 5000 + 300 - 886);
    EXPECT_TRUE(give(1)->isError()) << "no spouse any more";
    // With the marriage gone there is nothing left to end, so a second request is an error and not
    // another charge.
    EXPECT_TRUE(clients[1]->ask(std::make_unique<WeddingRemoveEngagement>())->isError());
}

} // namespace
