// Sharing on the local server: the prepared message comes without an application secret, a
// share reported sent finishes the sharing task, and the poster's platform id is kept where
// the view-player reply shows it, but only with its companion text and at a sensible length.
#include "ServerTestSupport.h"

#include "protocol/bulletin/BulletinMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/task/TaskMessages.h"

namespace {

using pqtest::ServerFixture;

// Seeds no account, only values for new actors, so they take effect when SetUp creates the actor.
constexpr const char* kSeed = R"({"newActor": {"tutorialDone": true, "novice": [], "level": 8}})";
constexpr int32_t kShareTask = 128;

class LocalServerShare : public ServerFixture {
protected:
    std::unique_ptr<pqtest::Client> c;
    int32_t playerId = 0;
    void SetUp() override {
        ServerFixture::SetUp();
        startSeeded(kSeed);
        c = client();
        auto* role = c->enterAs("device-s", "Sharer");
        ASSERT_NE(role, nullptr);
        playerId = role->playerId;
    }
    // Reads the id back through the view-player reply. "?" means no reply or an empty list, which
    // keeps it apart from the "0" shown when no id is stored.
    std::string shownId() {
        auto look = std::make_unique<PlayerLookPlayerInfo>();
        look->playerId = playerId;
        auto* info = c->askFor<PlayerLookPlayerInfoOk>(std::move(look));
        return info && !info->weiboInfo.empty() ? info->weiboInfo[0] : "?";
    }
    // Does not wait for an answer. The next request travels over the same connection after it, so
    // shownId() sees the outcome.
    void report(const std::string& id, const std::string& second) {
        auto set = std::make_unique<PlayerSetWeiboId>();
        set->weiboText1 = id;
        set->weiboText2 = second;
        c->send(std::move(set));
    }
    // Gives -1 when the list or the task is missing, which matches neither status the test
    // expects.
    int shareTaskStatus() {
        auto* list = c->askFor<TaskGetTaskListOk>(std::make_unique<TaskGetTaskList>());
        if (!list) return -1;
        for (size_t i = 0; i < list->taskIds.size(); ++i)
            if (list->taskIds[i] == kShareTask) return list->statuses[i];
        return -1;
    }
};

TEST_F(LocalServerShare, TheMessageComesWithoutASecret) {
    auto* info = c->askFor<BulletintGetWeiboInfoOk>(std::make_unique<BulletintGetWeiboInfo>());
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->value1.empty()) << "a message to share";
    EXPECT_TRUE(info->value2.starts_with("https://"));
    EXPECT_TRUE(info->appSecret.empty());
}

TEST_F(LocalServerShare, ASentShareFinishesTheSharingTask) {
    // Pins the status before the share, so that the 2 below proves a change.
    ASSERT_EQ(shareTaskStatus(), 1);
    c->send(std::make_unique<TaskSendWeibo>());
    EXPECT_EQ(shareTaskStatus(), 2) << "its reward waits";
}

// The three refused reports (no id, no companion, 65 characters) come first, while nothing is
// stored, so one wrongly kept would replace the "0". The valid pair then shows that reports do get
// through. The exact length limit is not pinned here.
TEST_F(LocalServerShare, TheIdIsKeptOnlyWithItsCompanionAndAtASensibleLength) {
    report("", "token");
    report("u-1", "");
    report(std::string(65, 'x'), "token");
    EXPECT_EQ(shownId(), "0");
    report("u-1", "token");
    EXPECT_EQ(shownId(), "u-1");
}

} // namespace
