// The service bridges where no Java side exists, as on the desktop: every call is recorded
// and answered by its fallback, and only an answer from the Java side reports success.
#include "LogCapture.h"

#include "core/JniBridge.h"
#include "core/JniCalls.h"
#include "core/PushHandler.h"
#include "core/SinaWeiboDelegate.h"
#include "core/TalkingDataInterface.h"
#include "core/UMengInterface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(JavaSideAbsent, EveryCallTakesItsFallback) {
    // An assert, since every fallback below depends on there being no Java VM.
    ASSERT_EQ(jovcommon::JniBridge::getJavaVM(), nullptr);
    EXPECT_EQ(jovcommon::JniBridge::getEnv(), nullptr);
    EXPECT_EQ(jovcommon::JniBridge::getClassID("com/jov/common/util"), nullptr);
    jovcommon::JniBridgeMethodInfo info;
    EXPECT_FALSE(
        jovcommon::JniBridge::getStaticMethodInfo(info, "com/jov/common/util", "getUUID", "()[C"));
    // A failed lookup must leave the environment null, so a caller that overlooked the result has
    // no half-filled record to work with.
    EXPECT_EQ(info.env, nullptr);
    EXPECT_EQ(jovcommon::JniBridge::jstring2string(nullptr), "");
    EXPECT_FALSE(pq::jni::callStaticVoid("com/jov/common/util", "ExitGame", "()V"));
    EXPECT_FALSE(
        pq::jni::callStaticText("com/jov/common/util", "getPackName", "()Ljava/lang/Object;"));
    EXPECT_FALSE(isFullScreenEdit());
    // These two return nothing to check; the test only needs them to come back without a Java
    // side.
    Ime::openSoftKeyboard();
    Ime::closeSoftKeyboard();
}

TEST(Analytics, CallsAreRecordedAndNotSent) {
    LogCapture log("analytics");
    UMengInterface::shareUMengInterface()->event("download", "pack");
    UMengInterface::shareUMengInterface()->beginEvent("play_game_time");
    EXPECT_TRUE(log.contains("UMeng event download [pack] (not sent)"));
    EXPECT_TRUE(log.contains("UMeng beginEvent play_game_time (not sent)"));

    TalkingDataInterface* data = TalkingDataInterface::shareTalkingDataInterface();
    // The order matters: the shared object remembers its account, so this line must run before
    // setAccount to see the empty id. After setAccount("77") the server line carries 77 without
    // being handed it again.
    data->setLevel(5); // before any account: the empty id
    EXPECT_TRUE(log.contains("TalkingData account \"\" level 5"));
    data->setAccount("77");
    data->setGameServer("s1");
    EXPECT_TRUE(log.contains("TalkingData account \"77\" server s1"));
    data->event("unpack", "done");
    EXPECT_TRUE(log.contains("TalkingData event unpack label=done"));
    data->failedEvent("play_battle_time", "left");
    EXPECT_TRUE(log.contains("TalkingData failed play_battle_time (left)"));
}

// Keeps what each answer delivered, so a test can tell which delegate was reached and with what.
struct RecordingWeibo : SinaWeiboDelegate {
    int sent = 0;
    std::string uid, text;
    void onSendWeiboSuccess() override { ++sent; }
    void onWeiboAuthorizeSuccess(const std::string& u, const std::string& t) override {
        uid = u;
        text = t;
    }
};

TEST(Weibo, AnswersFindTheirDelegateByIdOnlyWhileItLives) {
    auto first = std::make_unique<RecordingWeibo>();
    RecordingWeibo second;
    // 0 is never a live delegate's id, which lets the delivery to 0 further down stand for
    // "nobody".
    ASSERT_NE(first->handle(), 0);
    ASSERT_NE(first->handle(), second.handle());

    // The two answers go to different delegates, and each is checked for what it should not have
    // received, so delivery to everyone would fail.
    SinaWeiboDelegate::deliverSendSuccess(second.handle());
    SinaWeiboDelegate::deliverAuthorizeSuccess(first->handle(), "u1", "hello");
    EXPECT_EQ(second.sent, 1);
    EXPECT_EQ(first->sent, 0);
    EXPECT_EQ(first->uid, "u1");
    EXPECT_EQ(first->text, "hello");

    // The id is copied out first because the object is gone after the reset. Its later answer must
    // be dropped, not passed to the delegate still alive: second.sent stays at 1.
    int gone = first->handle();
    first.reset();
    SinaWeiboDelegate::deliverSendSuccess(gone); // a late answer finds nothing
    SinaWeiboDelegate::deliverSendSuccess(0);
    EXPECT_EQ(second.sent, 1);
}

TEST(Weibo, AShareThatWasNotSentNeverSucceeds) {
    LogCapture log("weibo");
    RecordingWeibo weibo;
    // Null arguments must be tolerated here. Nothing is sent, so the success callbacks stay silent
    // and only the log shows the calls.
    weibo.sendWeibo("text", nullptr);
    weibo.addFriendandSendPicUrlWeibo("a", nullptr, "c", "d");
    weibo.AsynGetUID();
    EXPECT_EQ(weibo.sent, 0);
    EXPECT_EQ(weibo.uid, "");
    EXPECT_TRUE(log.contains("sendWeibo (not sent)"));
    EXPECT_TRUE(log.contains("addFriendandSendWeibo (not sent)"));

    SinaWeiboDelegate::InitWeiBoKey("key", "very-secret", "http://r", nullptr);
    SinaWeiboDelegate::InitWeiBoKey("key", "very-secret", nullptr, "acc");
    // Null means different things by argument: a null secret clears the stored one to "", while a
    // null account leaves "acc" from the call before.
    SinaWeiboDelegate::InitWeiBoKey("key2", nullptr, nullptr, nullptr);
    EXPECT_EQ(SinaWeiboDelegate::appKey(), "key2");
    EXPECT_EQ(SinaWeiboDelegate::appSecret(), "");
    EXPECT_EQ(SinaWeiboDelegate::appAccount(), "acc"); // kept when none is given
    for (const std::string& line : log.taken())
        EXPECT_EQ(line.find("very-secret"), std::string::npos) << line;
}

struct RecordingPush : IPushDelegate {
    std::string token;
    void didRegisterToken(const std::string& t) override { token = t; }
};

TEST(Push, TokenIsCutAndAGoneReceiverIsForgotten) {
    PushHandler* push = PushHandler::GetHandler();
    EXPECT_EQ(IPushHandler_GetInstance(), push);
    EXPECT_EQ(push->GetToken(), "");
    EXPECT_TRUE(push->GetPushable());
    push->SetBadgeNumber(3);
    // The badge just set to 3 is not kept; without a Java side the number reads 0.
    EXPECT_EQ(push->GetBadgeNumber(), 0);
    {
        RecordingPush receiver;
        push->SetDelegate(&receiver);
        // 200 characters exceed the limit, so the receiver gets exactly the first kMaxTokenLength
        // of them.
        push->didRegisterForRemoteNotificationsWithDeviceToken(std::string(200, 't'));
        EXPECT_EQ(receiver.token, std::string(PushHandler::kMaxTokenLength, 't'));
    }
    // The receiver left its scope without unregistering by hand, so its destruction must have
    // cleared the pointer. Otherwise the notification below would call a dead object.
    EXPECT_EQ(push->receiver(), nullptr);
    push->didReceiveRemoteNotification("no receiver, no crash");
    push->didRegisterForRemoteNotificationsWithDeviceToken("");
}

} // namespace
