// The loadout popup on stage against the built package: hostile lists (an error reply, an empty
// list, columns of unequal length) give an empty or shorter view and end the loading notice;
// presses on slots follow the carried list; a paid prop lowers the shown gold once the server
// confirms and a refusal costs nothing; the not-enough box's answer reaches no popup that has
// gone, and its downloadable text is only ever filled by the checked formatter.
#include "ui/PackageFixture.h"

#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "engine/Scene.h"
#include "player/SkillPropSetting.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/player/PlayerMessages.h"
#include "ui/WuiScrollMenu.h"
#include "ui/WuiSelectItem.h"
#include "widgets/PlayerMoney.h"

#include <gtest/gtest.h>

#include <algorithm>

using eng::Ptr;

namespace {

/// A list of these item ids in the columns the popup reads, each with a price of 80.
template <typename List>
List items(std::vector<int32_t> ids) {
    List list;
    // The count is read before the ids are moved out below; afterwards the vector's size could not
    // be relied on.
    list.count = static_cast<int32_t>(ids.size());
    for (int32_t id : ids) {
        list.names.push_back("item");
        list.icons.push_back(id > 0 ? "battleitems/frost_1.png" : "-1");
        list.value5.push_back(80);
        list.descriptions.push_back("desc " + std::to_string(id));
    }
    list.ids = std::move(ids);
    return list;
}

// Builds a refusal; main and sub carry the pair of the request being refused, such as 21 and 17
// for a prop change.
ErrorProtocol errorFor(int main, int sub) {
    ErrorProtocol error;
    error.main = static_cast<uint8_t>(main);
    error.sub = static_cast<uint8_t>(sub);
    error.status = kErrorStatus;
    error.errorText = "refused";
    return error;
}

// Puts a fresh popup on a stage for each test and plays the server by hand: replies go straight
// into the popup's callback, and what the popup sends is read back as pairs of main and sub
// numbers.
class LoadoutScreenTest : public hubtest::PackageTest {
protected:
    Ptr<eng::Scene> scene;
    Ptr<SkillPropSetting> popup;
    void SetUp() override {
        // The base, the role and the connection come before the popup, because the popup sends
        // requests as soon as it enters the stage.
        PackageTest::SetUp();
        role();
        connect();
        scene = stage();
        popup = SkillPropSetting::node();
        scene->addChild(popup, 20);
        frames(2);
        sentPairs(); // what the popup asked for on entering
    }
    void TearDown() override {
        popup.reset();
        scene.reset();
        // The account is global, so lists kept there would otherwise be found by the next test's
        // popup.
        WKVT_GLOBAL.account.skillList.reset();
        WKVT_GLOBAL.account.propList.reset();
        // Handlers filled in by a test capture its local variables by reference and must not
        // outlive it.
        pq::navigation().clearAll();
        PackageTest::TearDown();
    }
    /// Hands a reply to the popup as the frame would: a kept one stays with the popup.
    template <typename Reply>
    void reply(Reply message) {
        auto owned = std::make_unique<Reply>(std::move(message));
        popup->OnReceiveCallback(owned.get());
        // The flag is read after the callback, as the popup decides there whether to keep the
        // message. Without the release a kept message would be deleted here while the popup still
        // uses it.
        if (!owned->autoDelete) (void)owned.release();
    }
    size_t rows() const { return popup->list() ? popup->list()->children().size() : 0; }
    size_t count(std::pair<int, int> pair) {
        // Reading the sent pairs also empties the record, so each count covers only what went out
        // since the last reading. A test that checks two pairs over the same stretch must hold one
        // reading in a variable.
        const auto pairs = sentPairs();
        return static_cast<size_t>(std::count(pairs.begin(), pairs.end(), pair));
    }
    static bool loading() { return WNotifyManager::shareNotifyManager()->hasLoadingMsg(); }
};

} // namespace

TEST_F(LoadoutScreenTest, HostileListsGiveAnEmptyOrShorterViewAndEndTheLoading) {
    ASSERT_EQ(popup->tab(), SkillPropSetting::SkillsTab);
    // Passed directly and not through reply(), because the return value matters: false leaves the
    // error to the caller.
    ErrorProtocol refused = errorFor(21, 8);
    EXPECT_FALSE(popup->OnReceiveCallback(&refused)) << "the frame shows the server's text";
    EXPECT_EQ(rows(), 0u);

    reply(items<PlayerGetSkillListOk>({}));
    EXPECT_EQ(rows(), 0u) << "an empty list";
    EXPECT_FALSE(loading());

    // Three ids, two descriptions and a count of 9 give two rows. Index 2 still has an id, 14, but
    // no row, so a press there must send nothing.
    auto uneven = items<PlayerGetSkillListOk>({12, 13, 14});
    uneven.descriptions.resize(2);
    uneven.count = 9;
    reply(std::move(uneven));
    EXPECT_EQ(rows(), 2u) << "the shortest column decides";
    popup->_onSelectItem(2);
    popup->_onSelectItem(-1);
    EXPECT_EQ(count({21, 15}), 0u) << "no row beyond the view is pressed";
}

TEST_F(LoadoutScreenTest, SlotPressesFollowTheCarriedList) {
    popup->_onSelectSkill(0);
    EXPECT_EQ(count({21, 15}), 0u) << "nothing before the carried list arrives";

    reply(items<PlayerGetSkillListOk>({12, 13}));
    auto carried = items<PlayerGetPlayerSkillOk>({12, -1});
    reply(std::move(carried));
    ASSERT_NE(popup->skillSlot(1), nullptr);
    EXPECT_EQ(popup->skillSlot(0)->itemID(), 12);
    EXPECT_EQ(popup->skillSlot(1)->itemID(), -1);
    EXPECT_EQ(popup->skillSlot(3)->itemID(), -1) << "beyond the two carried rows";
    // Emptied first, so that the queue holds only what the following presses add.
    WNotifyManager::shareNotifyManager()->clearAllNotify();
    // Slots 1 and 3 both show the item id -1, so the press has to be decided by the carried list:
    // row 1 exists and is the VIP slot, row 3 does not exist.
    popup->_onSelectSkill(3);
    EXPECT_EQ(queued(), 0u) << "a slot beyond the list is no VIP slot";
    popup->_onSelectSkill(1);
    ASSERT_EQ(queued(), 1u);
    EXPECT_EQ(WNotifyManager::shareNotifyManager()->frontMsg()->text,
              lookupClientText("E_ROOM_FORVIP"));
    EXPECT_EQ(count({21, 15}), 0u);
    popup->_onSelectSkill(0);
    const auto sent = sentMessages();
    ASSERT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const auto& s) { return s.main == 21 && s.sub == 15; }),
              1)
        << "the skill comes out of its slot";
}

TEST_F(LoadoutScreenTest, APaidPropLowersTheGoldOnceConfirmedAndARefusalCostsNothing) {
    popup->_onSelectTopMenu(SkillPropSetting::PropsTab);
    reply(items<PlayerGetPropListOk>({1, 3}));
    // Slots 1 and 2 are free, so the press below can go ahead and only its price is in question.
    reply(items<PlayerGetPlayerPropOk>({1, 0, 0, -1}));
    ASSERT_EQ(rows(), 2u);
    sentPairs();

    // Row 1 is prop 3 at a price of 80. The press sends the change and only notes the price; the
    // gold moves when the reply comes.
    popup->_onSelectItem(1);
    EXPECT_EQ(count({21, 17}), 1u);
    EXPECT_EQ(popup->pendingPrice(), 80);
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->gold, 5000) << "nothing paid before the reply";
    ErrorProtocol refused = errorFor(21, 17);
    EXPECT_FALSE(popup->OnReceiveCallback(&refused));
    // The refusal has to clear the noted price, or a later confirmation of something free would
    // still take it.
    EXPECT_EQ(popup->pendingPrice(), 0);

    popup->_onSelectItem(1);
    // The confirmation takes the noted price: 5000 - 80 = 4920, in the account and in the money
    // display alike.
    reply(items<PlayerChangePropOk>({1, 3, 0, -1}));
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->gold, 4920);
    EXPECT_EQ(popup->money()->golds(), 4920);
    EXPECT_EQ(count({21, 32}), 1u) << "and the player's information is asked again";
    // The same prop may go into another slot; taking one out costs nothing.
    popup->_onSelectProp(0);
    EXPECT_EQ(popup->pendingPrice(), 0);
    reply(items<PlayerChangePropOk>({0, 3, 0, -1}));
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->gold, 4920);
}

TEST_F(LoadoutScreenTest, APressWithNoFreeSlotChargesNotTheTakingOutThatFrees) {
    popup->_onSelectTopMenu(SkillPropSetting::PropsTab);
    reply(items<PlayerGetPropListOk>({1, 3}));
    reply(items<PlayerGetPlayerPropOk>({1, 3, 3, -1}));
    sentPairs();
    // A slot is being emptied; a paid prop pressed before the answer finds no free slot.
    popup->_onSelectProp(0);
    popup->_onSelectItem(1);
    EXPECT_EQ(count({21, 17}), 1u) << "only the taking out goes out";
    EXPECT_EQ(popup->pendingPrice(), 0);
    reply(items<PlayerChangePropOk>({0, 3, 3, -1}));
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->gold, 5000);
    EXPECT_EQ(popup->money()->golds(), 5000);
}

TEST_F(LoadoutScreenTest, TheNotEnoughBoxAnswersNoPopupThatHasGone) {
    // In printf %n writes through a pointer argument; the message expected below still has it as
    // plain text.
    pq::ClientTextMap texts = {{"E_NOENOUGH_TOBUY2", "%s%n%d%s short"}};
    pq::setClientTexts(&texts);
    std::vector<pq::TipsBoxRequest> boxes;
    int buyDialogs = 0;
    // The handler keeps each request and opens no box, so the test can give the answers itself, in
    // its own order and even after the popup has gone.
    pq::navigation().tipsBox.fill([&](const pq::TipsBoxRequest& request) -> Ptr<eng::Node> {
        boxes.push_back(request);
        return nullptr;
    });
    pq::navigation().buyDialog.fill([&](const pq::BuyDialogRequest& request) -> Ptr<eng::Node> {
        EXPECT_EQ(request.itemId, SkillPropSetting::kGoldItem);
        ++buyDialogs;
        return nullptr;
    });
    // 10 gold against a price of 80, with free slots in the carried list below, leaves the gold as
    // the only obstacle.
    WKVT_GLOBAL.account.actorInfo->gold = 10;
    popup->_onSelectTopMenu(SkillPropSetting::PropsTab);
    reply(items<PlayerGetPropListOk>({3}));
    reply(items<PlayerGetPlayerPropOk>({0, 0, 0, -1}));
    popup->_onSelectItem(0);
    // Two presses give two boxes: the first is answered while the popup lives, the second after it
    // has gone.
    popup->_onSelectItem(0);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(count({21, 17}), 0u);
    EXPECT_EQ(boxes[0].message, "%n%d%s short") << "only passed arguments of fitting types";

    boxes[0].answer(3);
    EXPECT_EQ(buyDialogs, 0) << "cancel buys nothing";
    boxes[0].answer(2);
    EXPECT_EQ(buyDialogs, 1) << "OK opens the gold purchase";

    // Both the scene's hold on the popup and the test's own are given up, while the stored request
    // still keeps its answer callback.
    popup->removeFromParent();
    popup.reset();
    frames(1);
    boxes[1].answer(2);
    EXPECT_EQ(buyDialogs, 1) << "the popup has gone: no call";
    // The map is a local handed over by address, so it is withdrawn before it goes out of scope.
    pq::setClientTexts(nullptr);
}

TEST_F(LoadoutScreenTest, ClosingAsksForTheCarriedListsAndCallsTheExitCallback) {
    int exits = 0;
    popup->setExitCallback([&] { ++exits; });
    popup->onClose();
    EXPECT_EQ(exits, 1);
    // The fixture's own pointer keeps the popup alive after it has left the scene, so it can still
    // be asked for its parent.
    EXPECT_EQ(popup->parent(), nullptr);
    const auto pairs = sentPairs();
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), std::pair{21, 11}), pairs.end());
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), std::pair{21, 13}), pairs.end());
}

TEST_F(LoadoutScreenTest, AKeptListShowsAgainWithoutARequest) {
    reply(items<PlayerGetSkillListOk>({12, 13}));
    popup->_onSelectTopMenu(SkillPropSetting::PropsTab);
    // The first visit to the props has no list to show and asks for one. This count also empties
    // the record, so the reading further down covers only the two later switches.
    EXPECT_EQ(count({21, 9}), 1u);
    reply(items<PlayerGetPropListOk>({1, 2, 3}));
    EXPECT_EQ(rows(), 3u);
    popup->_onSelectTopMenu(SkillPropSetting::SkillsTab);
    popup->_onSelectTopMenu(SkillPropSetting::PropsTab);
    const auto pairs = sentPairs();
    EXPECT_EQ(std::count(pairs.begin(), pairs.end(), std::pair{21, 7}), 0);
    EXPECT_EQ(std::count(pairs.begin(), pairs.end(), std::pair{21, 9}), 0);
    // Three rows are the kept props; the skills list would have given two.
    EXPECT_EQ(rows(), 3u);
}
