// The log-in screen makes the battle tips right after the role has logged in, so that a role
// past the guided levels has asked the server for its own tips before its first battle.
#include "HubFixture.h"
#include "battle/scenes/loading/WTips.h"
#include "battle/sim/WBattleGlobal.h"
#include "core/Navigation.h"
#include "core/kvt_global.h"
#include "hub/Scene_Login.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/system/SystemMessages.h"

using namespace eng;
using hubtest::HubTest;

namespace {

class LoginTipsTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        pq::navigation().battleTips.fill([] { return eng::Ptr<eng::Node>(WTips::node()); });
        WBattleGlobal::shared().tips.reset();
    }
    void TearDown() override {
        WBattleGlobal::shared().tips.reset();
        pq::navigation().battleTips.clear();
        HubTest::TearDown();
    }
    /// What the client sends after the actor log-in of a role of the level.
    std::vector<uint8_t> logIn(int level) {
        Ptr<Scene> scene = stage();
        Ptr<Scene_Login> login = Scene_Login::node();
        scene->addChild(login);
        frames(2); // its first frame looks for a server that the bench does not have
        connect();
        login->InitProtocol();
        flushToPeer();
        AccountRoleActorLoginOk role;
        role.level = level;
        role.bulletGuideNumber = 5;
        role.tipsLevel = 10;
        serve({role.peerDataToBytes()});
        frames(3);
        return flushToPeer();
    }
};

TEST_F(LoginTipsTest, ARolePastTheGuidedLevelsAsksForTheServersTipsAtLogIn) {
    const std::vector<uint8_t> bytes = logIn(10);
    EXPECT_EQ(sent<BATTLE_GetTips>(bytes).size(), 1u);
    EXPECT_EQ(sent<SystemGetIslandState>(bytes).size(), 1u);
    EXPECT_NE(WBattleGlobal::shared().tips, nullptr) << "the tips are made and kept";
}

TEST_F(LoginTipsTest, AYoungerRoleKeepsTheBuiltInTipsAndAsksNothing) {
    const std::vector<uint8_t> bytes = logIn(9);
    EXPECT_TRUE(sent<BATTLE_GetTips>(bytes).empty());
    EXPECT_EQ(sent<SystemGetIslandState>(bytes).size(), 1u);
    EXPECT_NE(WBattleGlobal::shared().tips, nullptr);
}

} // namespace
