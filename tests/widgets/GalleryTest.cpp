// The boxes drawn with the real package, in English and Chinese.
#include "widgets/GalleryFixture.h"

#include "core/ClientTexts.h"
#include "widgets/NoticeBoxes.h"
#include "widgets/RechargeTipLayer.h"
#include "widgets/RewardListPopups.h"

using namespace eng;

namespace {

using Gallery = gallery::Gallery;

// Each box but the last is removed before the next is added, so a picture shows one box over the
// backdrop.
TEST_P(Gallery, Boxes) {
    auto currency = RechargeTipLayer::node();
    scene->addChild(currency, 10);
    shoot("currency", 5);
    currency->removeFromParent(true);
    auto confirm = RechargeTipLayer::createTipsBox(
        lookupClientText("E_BUY_DIAMOND"), "", "x 30", RechargeTipLayer::kMessageIconSecond,
        RechargeTipLayer::kOkButton, std::nullopt, nullptr);
    scene->addChild(confirm, 10);
    shoot("confirm", 5);
    confirm->removeFromParent(true);

    auto notice =
        AdvisingCenterLayer::layerWithString(lookupClientText("E_OPTIONALTEACH_DIALOG_1") + "\n" +
                                                 lookupClientText("E_OPTIONALTEACH_DIALOG_24"),
                                             true, false);
    scene->addChild(notice, 10);
    shoot("notice", 5);
    notice->removeFromParent(true);
    auto explanation = DailyRewardsAdvisingLayer::layerWithString(
        lookupClientText("E_OPTIONALTEACH_DIALOG_25"), false, false,
        DailyRewardsAdvisingLayer::AdvisingStyle::Daily, 'b');
    scene->addChild(explanation, 10);
    shoot("explanation", 5);
    explanation->removeFromParent(true);

    auto rewards = CommonRewardsLayer::node();
    scene->addChild(rewards, 10);
    director.mainLoop();
    // The three lists run in parallel, seven entries each: the third reward is "Gold", the shared
    // picture and 20. The -1 puts a count that is not positive on screen.
    rewards->loadData({"Gold", "Diamonds", "Gold", "Diamonds", "Gold", "Diamonds", "Gold"},
                      std::vector<std::string>(7, "shopitems/gold.png"), {100, 5, 20, -1, 3, 8, 1});
    shoot("rewards", 5);
    rewards->removeFromParent(true);
    auto pack = SpreeRewardsLayer::node();
    pack->loadData({"Gold", "Diamonds"}, {"shopitems/gold.png", "shopitems/tickets.png"}, {50, 2});
    scene->addChild(pack, 200);
    // The pack stays on screen for both pictures, the first after 40 frames and the second 80
    // later, at frame 120.
    shoot("giftpack_opening", 40);
    shoot("giftpack", 80);
    // Checked last, so one failure lists everything lacking and the pictures are already written.
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// The value selects the text file and ends the picture names: "zh-Hans" reads
// clientText_zh-Hans.plist and writes confirm_zh-Hans.png.
INSTANTIATE_TEST_SUITE_P(Languages, Gallery, ::testing::Values("en", "zh-Hans"),
                         gallery::languageName);

} // namespace
