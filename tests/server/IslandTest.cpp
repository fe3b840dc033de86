// What the island asks of the local server beyond the start flow: the equipment list the
// strengthening guide checks, and the chapel's marital state.
#include "ServerTestSupport.h"

#include "protocol/strengthen/StrengthenMessages.h"
#include "protocol/wedding/WeddingMessages.h"

using namespace pqtest;

namespace {

// Adds nothing to the base fixture, because one test needs a seeded store and the other a plain
// start.
class LocalServerIsland : public ServerFixture {};

TEST_F(LocalServerIsland, TheGuideSeesTheOwnedEquipmentAndTheChapelASinglePlayer) {
    // The account and actor exist before the server is asked anything, so enterAs below finds Ilse
    // with one worn and one unworn item.
    startSeeded(R"({"accounts": [{"account": "dev-i", "password": "dev-i", "guest": true,
        "actors": [{"name": "Ilse", "items": [{"id": 1003, "count": 1, "worn": true},
                                               {"id": 2101, "count": 1}]}]}]})");
    auto c = client();
    ASSERT_NE(c->enterAs("dev-i", "Ilse"), nullptr);
    auto* list = c->askFor<StrengthenGetItemListOk>(std::make_unique<StrengthenGetItemList>());
    ASSERT_NE(list, nullptr);
    // Worn and unworn equipment both count, hence two rows. The assertion is fatal because row 0
    // is read further down.
    ASSERT_EQ(list->rowCount(), 2u);
    for (size_t i = 0; i < list->rowCount(); ++i)
        EXPECT_EQ(list->row(i).strengthenLevel, 0) << "nothing is strengthened yet";
    // Item 1003 is both the worn one and the first in the seed, so this check does not tell which
    // of the two puts it in front.
    EXPECT_EQ(list->row(0).itemId, 1003);

    auto* status =
        c->askFor<WeddingGetMaritalStatusOK>(std::make_unique<WeddingGetMaritalStatus>());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->marryMark, 0);
}

TEST_F(LocalServerIsland, TheListNeedsALoggedInActor) {
    start();
    auto c = client();
    // The login stops at the account and no actor is entered, which is the state the request must
    // be refused in.
    ASSERT_TRUE(c->logInAsGuest("dev-j"));
    AbstractData* reply = c->ask(std::make_unique<StrengthenGetItemList>(), 81, 2);
    ASSERT_NE(reply, nullptr);
    EXPECT_TRUE(reply->isError());
}

} // namespace
