// The rebirth screen against a loopback server: what the button leads to by level, rebirths and
// stones, and a rebirth that is asked once until its answer comes.
#include "HallFixture.h"

#include "core/kvt_global.h"
#include "engine/MenuItem.h"
#include "equipment/rebirth/CRebirthLayer.h"
#include "equipment/rebirth/CRebirthPlayerInfo.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/rebirth/RebirthMessages.h"
#include "ui/WuiMessageBox.h"
#include "widgets/PlayerAnime.h"

namespace {

class RebirthScreenTest : public halltest::HallScreenTest<CRebirthLayer> {
protected:
    // Only the rebirths done and the stones held vary. The limit of 3 and the need of 1 stone stay
    // fixed, so the cases below can be read against them.
    void figures(int32_t count, int32_t stones) {
        RebirthDescResponse reply;
        reply.rebirthCount = count;
        reply.maxRebirthCount = 3;
        reply.stonesHeld = stones;
        reply.stonesNeeded = 1;
        reply.description = "About rebirth.";
        reply.balance = 150;
        reply.perfectPrice = 100;
        deliver(std::move(reply));
        sentMessages();
    }
    // The flush empties what was sent, so each call counts the requests since the last one.
    size_t rebirthsSent() { return uitest::sent<RebirthRequest>(flushToPeer()).size(); }
};

TEST_F(RebirthScreenTest, TheButtonOpensOnlyForAPlayerNotRebornYet) {
    EXPECT_FALSE(screen->rebirthButton()->isEnabled()) << "until the figures come";
    figures(1, 1);
    // One rebirth of three is done, yet the button is off: it depends on having none, not on the
    // limit. The next reply, with none, switches it on again.
    EXPECT_FALSE(screen->rebirthButton()->isEnabled());
    figures(0, 1);
    EXPECT_TRUE(screen->rebirthButton()->isEnabled());
}

TEST_F(RebirthScreenTest, TheLevelRebirthsAndStonesAreCheckedBeforeAnythingIsOffered) {
    struct Case {
        int level;
        int32_t count, stones;
        const char* notice;
    };
    // Each case breaks one condition and meets the other two: level 49 of 50, then 3 of 3
    // rebirths, then 0 of 1 stone.
    for (const Case& c : {Case{49, 0, 1, "Rebirth needs level 50."},
                          Case{60, 3, 1, "You cannot be reborn any more times."},
                          Case{60, 0, 0, "Rebirth needs 1 rebirth stones. Buy some?"}}) {
        SCOPED_TRACE(c.level);
        WKVT_GLOBAL.account.actorInfo->level = c.level;
        figures(c.count, c.stones);
        // The handler is called directly because a player with rebirths behind him has the button
        // disabled, and a tap would not reach the checks.
        screen->onRebirthClick();
        EXPECT_TRUE(noticeSays(c.notice));
        EXPECT_EQ(uitest::find<RebirthTypeSelectLayer>(scene.get()), nullptr);
        EXPECT_EQ(rebirthsSent(), 0u);
    }
    WKVT_GLOBAL.account.actorInfo->level = 60;
    figures(0, 1);
    screen->onRebirthClick();
    EXPECT_NE(uitest::find<RebirthTypeSelectLayer>(scene.get()), nullptr);
}

TEST_F(RebirthScreenTest, AtLevel99ARebirthIsConfirmedPlainlyAndAskedOnce) {
    WKVT_GLOBAL.account.actorInfo->level = 99;
    figures(0, 1);
    screen->onRebirthClick();
    // At level 60 the same figures open the choice of rebirth types; at 99 a plain message box
    // takes its place.
    EXPECT_EQ(uitest::find<RebirthTypeSelectLayer>(scene.get()), nullptr);
    EXPECT_NE(uitest::find<WuiMessageBox>(scene.get()), nullptr);
    screen->sendRebirth(0);
    // The second call comes before any answer and must be dropped, so one request goes out and not
    // two.
    screen->sendRebirth(0);
    const std::vector<RebirthRequest> sent = uitest::sent<RebirthRequest>(flushToPeer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].perfect, 0);
    EXPECT_FALSE(screen->rebirthButton()->isEnabled());
    // A refusal gives the button back.
    ErrorProtocol error;
    // The refusal comes as an error protocol with its own main and sub numbers, served as raw
    // bytes, and it has to end the waiting state just as an answer does.
    error.status = kErrorStatus;
    error.main = 92;
    error.sub = 3;
    error.errorText = "Refused.";
    serve({error.peerDataToBytes()});
    frames(3);
    EXPECT_TRUE(screen->rebirthButton()->isEnabled());
    screen->sendRebirth(0);
    EXPECT_EQ(rebirthsSent(), 1u);
    RebirthResponse done;
    deliver(std::move(done));
    EXPECT_TRUE(screen->celebrating());
    // The reply sets no count, so the screen itself raises the figure from 0 to 1. That count then
    // keeps the button off, although nothing is awaited any more.
    EXPECT_EQ(screen->figures().rebirthCount, 1);
    EXPECT_FALSE(screen->rebirthButton()->isEnabled());
}

TEST_F(RebirthScreenTest, ThePanelsAvatarIsThePlayersOwnAndShowsTheHeavierSkill) {
    PlayerAnime* avatar = screen->panel()->avatar();
    EXPECT_TRUE(avatar->touchOpensInfo) << "a tap on the own body opens the information panel";
    PlayerGetBodyEquipmentOk worn;
    worn.count = 1;
    worn.itemIds = {501};
    worn.animeNames = {"weapon=weapon_1"};
    worn.itemKinds = {0};
    worn.itemSubkinds = {0};
    worn.levels = {3};
    worn.proficiencies = {0};
    // The two effect columns run in parallel: effect 4 has rank 1 and effect 9 has rank 2, so the
    // rank and not the order decides.
    worn.skillEffectTypes = {4, 9};
    worn.skillEffectRanks = {1, 2};
    deliver(PlayerGetBodyEquipmentOk(worn));
    EXPECT_EQ(avatar->skillType, 9) << "the second skill outranks the first";
    // A reply without rows leaves the avatar as it was.
    deliver(PlayerGetBodyEquipmentOk());
    // An empty reply must not be read as equipment taken off; otherwise the skill would fall back
    // here.
    EXPECT_EQ(avatar->skillType, 9);
}

} // namespace
