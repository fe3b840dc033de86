// The tutorial battles' loading scenes against a loopback server: what each asks for, and where
// an error reply during loading leaves the player once the box's button is pressed.
#include "ui/PackageFixture.h"

#include "battle/sim/WBattleGlobal.h"
#include "core/Navigation.h"
#include "net/NetSocketConnection.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/player/PlayerMessages.h"
#include "tutorial/battle/WBattleNewTeachLoading.h"
#include "tutorial/battle/WBattleTeachLoading.h"
#include "ui/WErrShowLayer.h"
#include "ui/WuiMessageBox.h"
#include "ui/zrQoxDirector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

/// The message head before the tagged values.
constexpr size_t kHead = 8;

// Builds the bytes of an error reply. The main and sub numbers are those of the request being
// refused, and each is narrowed to one byte.
std::vector<uint8_t> refusal(int main, int sub) {
    ErrorProtocol error;
    error.status = kErrorStatus;
    error.main = uint8_t(main);
    error.sub = uint8_t(sub);
    error.errorText = "refused";
    return error.peerDataToBytes();
}

class TeachLoadingTest : public hubtest::PackageTest {
protected:
    // The navigation entries are filled with lambdas that hold references to a local of the test,
    // so they must not outlive it. The battle record is shared by the whole process, and a
    // tutorial left running there would carry over into the next test.
    void TearDown() override {
        pq::navigation().island.clear();
        pq::navigation().hall.clear();
        WBattleGlobal::shared().endTeach();
        hubtest::PackageTest::TearDown();
    }
};

TEST_F(TeachLoadingTest, AnErrorWhileLoadingEndsTheTutorialWhereItsLoadingSays) {
    struct Case {
        const char* name;
        // A function rather than a finished scene, so that each loading is built only when its own
        // turn comes, after both destinations have been filled.
        std::function<eng::Ptr<eng::Scene>()> loading;
        bool infoCarriesId;
        const char* leadsTo;
    };
    const Case cases[] = {
        {"new-player", [] { return eng::Ptr<eng::Scene>(WBattleNewTeachLoading::scene()); }, true,
         "island"},
        {"first", [] { return eng::Ptr<eng::Scene>(WBattleTeachLoading::scene()); }, false, "hall"},
    };
    role();
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string opened;
        // Both destinations are filled for each case, so leaving by the wrong one shows up as the
        // wrong name. They return no scene, which keeps the real island and hall out of the test.
        pq::navigation().island.fill([&](int) {
            opened = "island";
            return eng::Ptr<eng::Scene>();
        });
        pq::navigation().hall.fill([&](int) {
            opened = "hall";
            return eng::Ptr<eng::Scene>();
        });
        eng::Ptr<eng::Scene> loading = c.loading();
        zrQoxDirector::sharedDirector()->runWithScene(loading.get());
        frames(3);
        ASSERT_TRUE(WBattleGlobal::shared().isTeach);
        // The information request: with the own-information value, or none at all.
        const std::vector<Sent> asked = sentMessages();
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.front().main, PlayerGetPlayerInfo::kMain);
        EXPECT_EQ(asked.front().sub, PlayerGetPlayerInfo::kSub);
        // A message with no tagged values is no longer than its 8-byte head, so any byte beyond
        // that means the request carries a value.
        EXPECT_EQ(asked.front().plain.size() > kHead, c.infoCarriesId);
        serve({refusal(PlayerGetPlayerInfo::kMain, PlayerGetPlayerInfo::kSub)});
        frames(40);
        auto* box = uitest::find<WuiMessageBox>(loading.get());
        ASSERT_NE(box, nullptr) << "no box for the error";
        // The error alone must not navigate: the destination opens only after the tap on the
        // button below.
        EXPECT_TRUE(opened.empty()) << "the loading left before the box was answered";
        tap(centreOf(box->okButton()));
        frames(3);
        EXPECT_EQ(opened, c.leadsTo);
        // The flag was set when the loading came on stage, so leaving after an error has to end
        // the tutorial as well as change the scene.
        EXPECT_FALSE(WBattleGlobal::shared().isTeach);
        loading.reset();
    }
}

} // namespace
