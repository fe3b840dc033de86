// The offer of the full resource download, as the table hands it out: what it lists, and that
// either button keeps the download for good and starts the start flow again.
#include "app/StartFlowScreens.h"
#include "core/Navigation.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/UserSettings.h"
#include "hub/DownloadRewardsLayer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(DownloadOffer, ListsTheLevelTenRewardsAndEitherButtonStartsTheDownload) {
    const auto settings = std::filesystem::temp_directory_path() /
                          ("pq-offer-" + std::to_string(::getpid()) + ".plist");
    eng::UserSettings::instance().open(settings.string());
    pq::fillStartFlowScreens();
    eng::Director& director = eng::Director::instance();
    for (bool viaOk : {false, true}) {
        eng::UserSettings::instance().setBool("NEED_DOWNLOAD_MARK", false);
        auto scene = eng::Scene::create();
        director.runWithScene(scene.get());
        eng::Ptr<eng::Node> node = pq::navigation().downloadOffer();
        auto* offer = dynamic_cast<DownloadRewardsLayer*>(node.get());
        ASSERT_NE(offer, nullptr);
        scene->addChild(offer);
        director.mainLoop();
        // Without client texts the built-in description, formatted with the level.
        EXPECT_NE(offer->titleLabel()->string().find("10"), std::string::npos);
        // Only the close button stays (without pictures there is no OK item at all).
        if (eng::MenuItemSprite* ok = offer->okItem()) EXPECT_FALSE(ok->isVisible());
        ASSERT_EQ(offer->items().size(), 4u);
        EXPECT_EQ(offer->items()[0].icon, "shopitems/gold.png");
        EXPECT_EQ(offer->items()[0].count, 20000);

        viaOk ? offer->onOk(nullptr) : offer->onCloseClick(nullptr);
        EXPECT_TRUE(eng::UserSettings::instance().getBool("NEED_DOWNLOAD_MARK", false));
        director.mainLoop();
        EXPECT_EQ(director.runningScene()->tag(), pq::SceneTag::Splash);
        director.reset();
    }
    // The settings outlive the test: later launches must not find the mark.
    eng::UserSettings::instance().setBool("NEED_DOWNLOAD_MARK", false);
    pq::navigation().clearAll();
    pq::navigation().reset();
    std::filesystem::remove(settings);
}

} // namespace
