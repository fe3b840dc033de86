// The purchase processor against a loopback peer: unconfirmed receipts of this server are sent
// again after log-in in file order while another server's stay, a result credits the new total
// and removes its record, and a failure shows the notice its code names.
#include "../ui/UiFixture.h"

#include "core/DeviceServices.h"
#include "core/FileHelper.h"
#include "core/IFileManager.h"
#include "core/WNotifyManager.h"
#include "economy/recharge/PurchaseMessageProcesser.h"
#include "economy/recharge/TransactionObj.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/system/SystemMessages.h"

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using pq::purchase::ArchiveRecord;
using uitest::sent;

// Takes the place of the device: the writable path is whatever root the fixture chose, and a URL
// to open is only noted, in order, and reported as opened.
struct Documents : pq::DeviceServices {
    std::string root;
    std::vector<std::string> opened;
    std::optional<std::string> writeablePath() override { return root; }
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

// Gives a test its own directory, a chosen server (7, Coral), a role 10001 holding 30 tickets, and
// a running scene.
class PurchaseProcessorTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The process id keeps two test runs at the same time out of one another's files.
        documents.root =
            (fs::temp_directory_path() / ("pq-purchase-" + std::to_string(getpid()))).string();
        fs::remove_all(documents.root);
        fs::create_directories(fs::path(documents.root) / "document");
        // The services and the reset come before writeServerData, the first file written here, so
        // that it lands under the temporary root.
        pq::setDeviceServices(&documents);
        IFileManager::resetWriteablePath();
        ASSERT_TRUE(FileHelper::writeServerData(7, "Coral"));
        WKVT_GLOBAL.account.actorInfo = std::make_unique<AccountRoleActorLoginOk>();
        WKVT_GLOBAL.account.actorInfo->playerId = 10001;
        WKVT_GLOBAL.account.actorInfo->ticket = 30;
        connect();
        scene = stage();
        // Whatever screen runs pumps the connection; the processor itself is never on stage.
        scene->addChild(Layer_Frame::node());
        // The pointer is taken after the restart: the fixture does not own the processor, and
        // restarting later would leave it pointing at the earlier one.
        PurchaseMessageProcesser::restart();
        processor = PurchaseMessageProcesser::current();
    }
    void TearDown() override {
        PurchaseMessageProcesser::restart();
        scene.reset();
        // The global pointer must be cleared before the fixture is destroyed, and documents with
        // it.
        pq::setDeviceServices(nullptr);
        IFileManager::resetWriteablePath();
        fs::remove_all(documents.root);
        UiTest::TearDown();
    }
    // Reads the file back instead of asking the processor, so a test sees what has really been
    // stored.
    std::vector<ArchiveRecord> archive() const {
        return pq::purchase::readArchive(PurchaseMessageProcesser::archivePath());
    }
    /// The texts of the notices queued so far, emptying the queue.
    static std::vector<std::string> notices() {
        std::vector<std::string> out;
        // popMsg takes the notice off the queue, so a second call returns only what was queued
        // since the first.
        while (auto notice = WNotifyManager::shareNotifyManager()->popMsg())
            out.push_back(notice->text);
        return out;
    }

    Documents documents;
    eng::Ptr<eng::Scene> scene;
    PurchaseMessageProcesser* processor = nullptr;
};

TEST_F(PurchaseProcessorTest, ReceiptsOfThisServerAreSentAgainAndAResultSettlesEach) {
    // t1 stands twice, and one record belongs to server 8 while the player is on server 7.
    ASSERT_TRUE(pq::purchase::writeArchive(PurchaseMessageProcesser::archivePath(),
                                           {{"t1", "pq.diamonds.10", 7, "Coral"},
                                            {"other", "pq.diamonds.5", 8, "Frost"},
                                            {"t2", "0", 7, "Coral"},
                                            {"t1", "pq.diamonds.10", 7, "Coral"}}));
    processor->loginCheckPurchase();
    EXPECT_TRUE(processor->checkPending());
    frames(2);
    const auto checks = sent<PurchaseSendProductCheckInfo>(flushToPeer());
    // Three of the four records go out: t1, t2 and t1 again. A repeated id is not merged.
    ASSERT_EQ(checks.size(), 3u);
    EXPECT_EQ(checks[0].transactionId, "t1");
    EXPECT_EQ(checks[1].transactionId, "t2");
    EXPECT_EQ(checks[1].receipt, "0");
    EXPECT_EQ(checks[0].roleId, 10001);

    // A result carries the new total; only the first record of its id goes.
    PurchaseBuySuccess success;
    success.transactionId = "t1";
    // The amount is the balance itself, not a gain: 30 becomes 500, not 530.
    success.diamonds = 500;
    serve({success.peerDataToBytes()});
    frames(3);
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->ticket, 500);
    // Nothing is pending after the answer, although two receipts of this server are still in the
    // file.
    EXPECT_FALSE(processor->checkPending());
    EXPECT_EQ(notices(), std::vector<std::string>{WNotify::GetNotifyString(41)});
    // Four records less the first t1 leave other, t2 and the second t1, so other moves to the
    // front.
    EXPECT_EQ(archive().size(), 3u);
    EXPECT_EQ(archive()[0].transactionId, "other");

    struct Case {
        int32_t code;
        int notice;
    };
    for (const Case c : {Case{2, 54}, Case{1, 42}}) {
        PurchaseBuyFailed failed;
        failed.sub = 5;
        // Code 2 settles t2 and code 1 the second t1, so both failures find a record to remove.
        failed.transactionId = c.code == 2 ? "t2" : "t1";
        failed.reason = c.code;
        serve({failed.peerDataToBytes()});
        frames(3);
        EXPECT_EQ(notices(), std::vector<std::string>{WNotify::GetNotifyString(c.notice)})
            << "code " << c.code;
    }
    EXPECT_EQ(archive(), (std::vector<ArchiveRecord>{{"other", "pq.diamonds.5", 8, "Frost"}}))
        << "another server's receipt waits for a log-in there";
    // A failure leaves the balance where the success put it.
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->ticket, 500);
}

TEST_F(PurchaseProcessorTest, StoreEventsAreKeptBeforeTheyAreChecked) {
    // The second argument is kept as the receipt of a completed purchase only; a failure stores
    // "0" and a cancellation "-1" in its place. The third is the text to show.
    TransactionObj done("s1", "pq.diamonds.30"), failed("s2", "ignored", "The store said no."),
        cancelled("s3", "ignored"), anonymous("", "no id, nothing kept");
    processor->OnCompleteTransaction(&done);
    processor->OnProductPurchaseFailed(&failed);
    processor->OnProductPurchaseCancel(&cancelled);
    // Neither an empty id nor a null transaction adds a record, so the archive below holds three.
    processor->OnCompleteTransaction(&anonymous);
    processor->OnCompleteTransaction(nullptr);
    EXPECT_TRUE(processor->storeFinished());
    // The server's id and name come from the server data written in SetUp, not from the
    // transaction.
    EXPECT_EQ(archive(), (std::vector<ArchiveRecord>{{"s1", "pq.diamonds.30", 7, "Coral"},
                                                     {"s2", "0", 7, "Coral"},
                                                     {"s3", "-1", 7, "Coral"}}));
    frames(2);
    // The checks go out without loginCheckPurchase having been called in this test.
    const auto checks = sent<PurchaseSendProductCheckInfo>(flushToPeer());
    ASSERT_EQ(checks.size(), 3u);
    EXPECT_EQ(checks[2].receipt, "-1");
    // The failure that brought its own text queues the one notice; the cancellation is silent.
    EXPECT_EQ(notices(), std::vector<std::string>{"The store said no."});
}

TEST_F(PurchaseProcessorTest, APushedLinkGoesToTheLinkDisplayAndOnlyAWebLinkOpens) {
    for (const char* link : {"https://example.org/news", "file:///etc/passwd"}) {
        SystemEarthPush push;
        push.link = link;
        push.extra = "not read";
        serve({push.peerDataToBytes()});
        frames(3);
    }
    // The list gathers over both pushes, so finding one link in it also shows that the second push
    // opened nothing.
    EXPECT_EQ(documents.opened, std::vector<std::string>{"https://example.org/news"});
    EXPECT_TRUE(notices().empty()) << "the link display drops another link without a word";
}

} // namespace
