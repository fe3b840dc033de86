// The desktop's share service answers the delegate that posted, and only that one: a post is
// reported sent and the user id comes with the stand-in token; a delegate that is gone hears
// nothing.
#include "host/DesktopShare.h"

#include "core/SinaWeiboDelegate.h"

#include <gtest/gtest.h>

namespace {

struct Listener final : SinaWeiboDelegate {
    int sent = 0;
    std::string userId, token;
    void onSendWeiboSuccess() override { ++sent; }
    void onWeiboAuthorizeSuccess(const std::string& uid, const std::string& text) override {
        userId = uid;
        token = text;
    }
};

TEST(DesktopShare, AnswersTheDelegateThatAskedAndNoOther) {
    pq::DesktopShare share;
    Listener asking, other;
    EXPECT_TRUE(share.post(asking.handle(), {"Island", "", "hello", "https://x.test/p.png"}));
    EXPECT_EQ(asking.sent, 1);
    EXPECT_EQ(other.sent, 0);
    EXPECT_TRUE(share.requestUserId(asking.handle()));
    EXPECT_EQ(asking.userId, pq::DesktopShare::localUserId());
    EXPECT_TRUE(asking.userId.starts_with("local-"));
    EXPECT_EQ(asking.token, pq::DesktopShare::kLocalToken);
    EXPECT_TRUE(other.userId.empty());

    int gone = 0;
    {
        Listener brief;
        gone = brief.handle();
    }
    EXPECT_TRUE(share.post(gone, {"", "", "late", ""})) << "taken, but nobody is told";
}

} // namespace
