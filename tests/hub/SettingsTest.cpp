// The settings page by touch: the switches store at once, the account button depends on a
// remembered account, and the pages it opens stand beside it and outlive it.
#include "HubFixture.h"
#include "core/WMusic.h"
#include "hub/AccountLayer.h"
#include "hub/AccountPopups.h"
#include "hub/HelpAboutLayer.h"
#include "hub/SelectNode.h"
#include "hub/SelectServerLayer.h"
#include "hub/SettingLayer.h"

using namespace eng;
using hubtest::HubTest;

namespace {

class SettingsTest : public HubTest {
protected:
    Ptr<Scene> scene;
    void SetUp() override {
        HubTest::SetUp();
        connect();
        scene = stage();
    }
    void TearDown() override {
        // The scene is let go first, while what the base class set up is still there.
        scene.reset();
        HubTest::TearDown();
    }
    Ptr<SettingLayer> open() {
        auto page = SettingLayer::node();
        scene->addChild(page);
        // Taps are aimed at fixed places, so the panel must have come to rest before the first
        // one.
        frames(40); // the pop-in
        return page;
    }
    /// The button of the page's menu at a point relative to the page's centre.
    void tapAt(Vec2 offset) { tap(480 + offset.x, 320 + offset.y); }
};

TEST_F(SettingsTest, TheSwitchesShowAndStoreTheSoundSettings) {
    WMusic& music = WMusic::shareMusic();
    // The two settings start out different, so a page that mixed them up would fail the first
    // checks.
    music.SaveMusicConfig(true, false);
    auto page = open();
    ASSERT_NE(page->musicSwitch(), nullptr);
    EXPECT_TRUE(page->musicSwitch()->getIsSelected());
    EXPECT_FALSE(page->soundSwitch()->getIsSelected());
    tap(centreOf(page->musicSwitch()));
    // Each tap changes its own setting at once, with no OK needed, and leaves the other as it was.
    EXPECT_FALSE(music.getIsBackGroundMusicOpen());
    EXPECT_FALSE(music.getIsSoundOpen());
    tap(centreOf(page->soundSwitch()));
    EXPECT_TRUE(music.getIsSoundOpen());

    const Size size = page->panelSize();
    // The close button lies one inset in from the upper right corner. Offsets count from the
    // centre, hence half the panel's size less the inset.
    tapAt({size.width / 2 - WindowPanel::kCloseInset, size.height / 2 - WindowPanel::kCloseInset});
    EXPECT_TRUE(framesUntil([&] { return page->parent() == nullptr; }));
}

TEST_F(SettingsTest, TheAccountButtonNeedsARememberedAccount) {
    struct Case {
        bool remembered;
        const char* opens;
        int tag;
    };
    // The case without an account must come first, because the account set for the second one
    // stays in the global state.
    for (const Case& c : {Case{false, "LayerAccountRegistry", LayerAccountRegistry::kTag},
                          Case{true, "AccountLayer", AccountLayer::kTag}}) {
        if (c.remembered) WKVT_GLOBAL.account.setAccount("Sampo", "pw1");
        auto page = open();
        EXPECT_EQ(page->offersAccount(), c.remembered);
        // The same button is tapped in both cases; what it opens depends on the account. The tag
        // is looked up in the scene, as the opened page is a neighbour of the settings page and
        // not its child.
        tapAt({200, -40});
        Node* opened = scene->childByTag(c.tag);
        ASSERT_NE(opened, nullptr) << c.opens;
        EXPECT_EQ(opened->describe(), c.opens);
        // Takes away the settings page and the opened one together, so the next round starts from
        // an empty scene.
        scene->removeAllChildren();
        frames(1);
    }
}

TEST_F(SettingsTest, PagesOpenBesideItAndStayWhenItCloses) {
    auto page = open();
    tapAt({-220, -125});
    auto* help = dynamic_cast<HelpAboutLayer*>(scene->childByTag(HelpAboutLayer::kHelpTag));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->layerStyle(), HelpAboutLayer::LayerStyle::Help);
    // The help page is closed before the next tap, which is meant for the settings page beneath
    // it. The about page below is closed for the same reason.
    help->onExitClick();
    tapAt({-220, -40});
    auto* about = dynamic_cast<HelpAboutLayer*>(scene->childByTag(HelpAboutLayer::kAboutTag));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->layerStyle(), HelpAboutLayer::LayerStyle::About);
    about->onExitClick();
    tapAt({-40, -40});
    frames(1);
    ASSERT_NE(dynamic_cast<SelectServerLayer*>(scene->childByTag(SelectServerLayer::kTag)),
              nullptr);

    // The page pops out under the server list, which stays.
    page->toEnd();
    // The local pointer keeps the page alive after the scene drops it, so the parent can still be
    // read.
    ASSERT_TRUE(framesUntil([&] { return page->parent() == nullptr; }));
    EXPECT_NE(scene->childByTag(SelectServerLayer::kTag), nullptr);
}

} // namespace
