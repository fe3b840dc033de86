// The store screens over the scripted store kit, against a loopback peer: the product grid
// shows the listed packs, and a pack's purchase is kept in the archive and checked once; the
// callback-address screen asks for the address once and keeps its completed purchase in the
// processor's four-field records.
#include "widgets/GuideFixture.h"

#include "core/DeviceServices.h"
#include "core/IFileManager.h"
#include "economy/recharge/IFramePlayLayer.h"
#include "economy/recharge/PurchaseLayer.h"
#include "economy/recharge/PurchaseMessageProcesser.h"
#include "economy/recharge/StoreKit.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/purchase/PurchaseMessages.h"

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using uitest::sent;

// Device services whose writeable path is a folder the test picks. The root is read at each call,
// so it has to be set before anything asks for the path.
struct Documents : pq::DeviceServices {
    std::string root;
    std::optional<std::string> writeablePath() override { return root; }
};

class StoreScreensTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* picture :
             {"payment/p1.png", "payment/p1_sel.png", "payment/p2.png", "payment/p2_sel.png",
              "payment/p3.png", "payment/p3_sel.png", "pay/bg.png", "pay/recharge.png",
              "pay/recharge_sel.png", "pay/recharge_not.png"})
            guidetest::extraPicture(std::string("gameResources/ui/") + picture, 120, 60);
        // The process id in the name keeps test programs that run side by side out of each other's
        // archives.
        documents.root =
            (fs::temp_directory_path() / ("pq-store-" + std::to_string(getpid()))).string();
        // Removes what an earlier run with the same process id may have left; an old archive would
        // upset the record counts below.
        fs::remove_all(documents.root);
        fs::create_directories(fs::path(documents.root) / "document");
        pq::setDeviceServices(&documents);
        // Comes after the services are set, so that the path is taken from `documents` from here
        // on. TearDown repeats the pair with the services cleared.
        IFileManager::resetWriteablePath();
        WKVT_GLOBAL.account.actorInfo = std::make_unique<AccountRoleActorLoginOk>();
        WKVT_GLOBAL.account.actorInfo->playerId = 10001;
        connect();
        scene = stage();
        // The processor is shared by the whole program. Restarting it here, with the path and role
        // ready, and again in TearDown keeps one test's pending purchase out of the next.
        PurchaseMessageProcesser::restart();
    }
    void TearDown() override {
        PurchaseMessageProcesser::restart();
        scene.reset();
        // `documents` is a member of the fixture, so the pointer to it must be withdrawn before
        // the fixture is destroyed.
        pq::setDeviceServices(nullptr);
        IFileManager::resetWriteablePath();
        fs::remove_all(documents.root);
        UiTest::TearDown();
    }
    std::vector<pq::purchase::ArchiveRecord> archive() const {
        // Read from the file at each call, so the tests see what was really stored and not what
        // the processor remembers.
        return pq::purchase::readArchive(PurchaseMessageProcesser::archivePath());
    }
    Documents documents;
    eng::Ptr<eng::Scene> scene;
};

TEST_F(StoreScreensTest, AProductOfTheGridIsBoughtOnceWhileItsCheckIsPending) {
    eng::Ptr<PurchaseLayer> grid = PurchaseLayer::node();
    scene->addChild(grid);
    frames(2);
    EXPECT_EQ(sent<PurchaseGetProductIdList>(flushToPeer()).size(), 1u);
    PurchaseSendProductIdList list;
    list.productIds = {"pq.diamonds.5", "pq.diamonds.10", "pq.diamonds.30", "pq.diamonds.50"};
    list.texts2 = {"p1", "p2", "p3"}; // one picture short: that product has no button
    list.values3 = {50};
    serve({list.peerDataToBytes()});
    frames(3);
    // All four products have a price, each matching the number that ends its id, although only
    // three get a button.
    EXPECT_EQ(grid->prices(), (std::vector<std::string>{"¥5", "¥10", "¥30", "¥50"}));
    ASSERT_EQ(grid->productCount(), 3u);

    // The second pack's button (tag 1) in the grid's rows.
    eng::MenuItem* second = nullptr;
    // A std::function, because the lambda calls itself by name. It visits every node below the
    // grid, and the last match wins.
    std::function<void(eng::Node*)> look = [&](eng::Node* node) {
        for (const auto& child : node->children()) {
            // The tag alone does not single the pack out. The item must stand directly in a Menu,
            // and a menu placed straight on the grid is passed over, which leaves those in the
            // rows.
            if (auto* item = dynamic_cast<eng::MenuItem*>(child.get());
                item && item->tag() == 1 && dynamic_cast<eng::Menu*>(node) && node->parent() &&
                node->parent() != grid.get())
                second = item;
            look(child.get());
        }
    };
    look(grid.get());
    ASSERT_NE(second, nullptr);
    // Makes sure the first press is accepted. That press sets the flag again, and the second
    // follows before any frame has run.
    PurchaseMessageProcesser::current()->setCheckPending(false);
    second->activate();
    second->activate(); // ignored: the first purchase's check is pending
    frames(2);
    // Flushed once and kept: both kinds of message are read from the same bytes, and another flush
    // would come back without them.
    const std::vector<uint8_t> out = flushToPeer();
    EXPECT_EQ(sent<PurchaseSendProductId>(out).size(), 1u);
    const auto checks = sent<PurchaseSendProductCheckInfo>(out);
    ASSERT_EQ(checks.size(), 1u);
    // The scripted store hands out the product id as the receipt, so the check can be matched to
    // the product that was sent.
    EXPECT_EQ(checks[0].receipt, sent<PurchaseSendProductId>(out)[0].productId);
    ASSERT_EQ(archive().size(), 1u);
    EXPECT_EQ(archive()[0].transactionId, checks[0].transactionId);
}

TEST_F(StoreScreensTest, TheCallbackScreenAsksOnceAndKeepsItsPurchaseInFourFieldRecords) {
    eng::Ptr<StoreKitPlayLayer> store = StoreKitPlayLayer::node("pq.diamonds.30");
    scene->addChild(store);
    frames(2);
    eng::MenuItem* recharge = nullptr;
    // Looks for the button as the last child of one of the screen's containers. The emptiness test
    // has to come first, since back() on an empty list is undefined.
    for (const auto& child : store->children())
        if (!child->children().empty())
            if (auto* item = dynamic_cast<eng::MenuItem*>(child->children().back().get()))
                recharge = item;
    ASSERT_NE(recharge, nullptr);
    recharge->activate();
    frames(2);
    EXPECT_EQ(sent<PurchaseGetCallBackUri>(flushToPeer()).size(), 1u);
    PurchaseGetCallBackUriOk uri;
    uri.callbackUri = "127.0.0.1";
    uri.value2 = "7000";
    serve({uri.peerDataToBytes()});
    frames(3);
    EXPECT_TRUE(store->hasCallback());
    EXPECT_TRUE(sent<PurchaseAndroidSendProductCheckInfo>(flushToPeer()).empty())
        << "the purchase starts a second later";
    // Long enough to pass the one-second wait, so the purchase has started, finished and sent its
    // check.
    frames(90);
    const auto checks = sent<PurchaseAndroidSendProductCheckInfo>(flushToPeer());
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].receipt, "pq.diamonds.30");
    // The player id that SetUp gave the role.
    EXPECT_EQ(checks[0].roleId, 10001);
    const auto records = archive();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].transactionId, checks[0].transactionId);
    EXPECT_EQ(records[0].receipt, "pq.diamonds.30");

    // The second press goes straight to the store; a cancelled purchase closes the screen.
    StoreKit::shared().setNextOutcome(StoreKit::Outcome::Cancel);
    recharge->activate();
    frames(90);
    // The address from the first reply is still held, so the second press does not ask for it
    // again.
    EXPECT_TRUE(sent<PurchaseGetCallBackUri>(flushToPeer()).empty());
    // The test's own reference keeps the screen alive after it closes, so its parent can still be
    // asked for.
    EXPECT_EQ(store->parent(), nullptr);
}

} // namespace
