// The account and settings pages drawn with the package's own pictures and texts, in English
// and Chinese: every picture they ask for exists, and each page is written to a PNG for
// looking at.
#include "core/FileHelper.h"
#include "engine/MenuItem.h"
#include "engine/MissingResource.h"
#include "hub/AccountLayer.h"
#include "hub/AccountPopups.h"
#include "hub/BindAccountTips.h"
#include "hub/HelpAboutLayer.h"
#include "hub/Scene_selectActor.h"
#include "hub/SelectServerLayer.h"
#include "hub/SettingLayer.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bulletin/BulletinMessages.h"
#include "protocol/task/TaskMessages.h"
#include "ui/PackageFixture.h"

#include <functional>
#include <iostream>

using namespace eng;

namespace {

// The parameter is the language code, and each test below runs once for each language. Pages that
// ask for a picture or another resource that is not there are caught by a handler that notes the
// name.
class ScreensTest : public hubtest::PackageTest, public ::testing::WithParamInterface<const char*> {
protected:
    std::vector<std::string> missing;
    Ptr<Scene> scene;
    void SetUp() override {
        PackageTest::SetUp();
        scene = stage();
        language(GetParam());
        // The handler comes last, after the stage and the language are set, so the list starts
        // with what the pages ask for.
        eng::setMissingResourceHandler([this](eng::ResourceKind kind, std::string_view name) {
            missing.push_back(std::string(eng::resourceKindName(kind)) + ":" + std::string(name));
        });
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture and must be taken back before the fixture
        // goes. The scene is let go before the base class tears down what it stands on.
        eng::setMissingResourceHandler(nullptr);
        scene.reset();
        PackageTest::TearDown();
    }
    /// Shows a page over an empty scene, lets it settle and draws it.
    void look(const std::string& name, const std::function<Ptr<Node>()>& make,
              const std::function<void(Node*)>& fill = nullptr) {
        scene->removeAllChildren();
        Ptr<Node> page = make();
        scene->addChild(page, 1);
        // The page first gets time to finish its entrance. Data is filled in after that, and a few
        // more frames let it show before the picture is taken.
        frames(40);
        if (fill) fill(page.get());
        frames(5);
        std::cout << "shot: " << shot(name + "-" + GetParam()) << "\n";
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(missing.empty()) << name << ": " << missing.front();
        // Emptied so that a resource missing on one page is not counted against the next.
        missing.clear();
    }
};

TEST_P(ScreensTest, AccountPages) {
    look("settings-register", [] { return SettingLayer::node(); });
    // The order matters: the settings page was drawn above without a remembered account, and from
    // here on there is one, which changes the page.
    WKVT_GLOBAL.account.setAccount("Sampo", "pw1");
    look("settings", [] { return SettingLayer::node(); });
    look("account", [] { return AccountLayer::node(); });
    look(
        "register", [] { return LayerAccountRegistry::node(); },
        [](Node* page) {
            auto* form = static_cast<AccountForm*>(page);
            // The fields are filled so that the picture shows how typed text sits in the form.
            form->input(0)->setString("Sampo");
            form->input(1)->setString("secret1");
        });
    look("login", [] { return LayerAccountLogin::node(); });
    look("change-password", [] { return LayerChangePassword::node(); });
    look("find-password", [] { return LayerFindPassword::node(); });
}

TEST_P(ScreensTest, TextPagesAndTheServerList) {
    for (auto style : {HelpAboutLayer::LayerStyle::Help, HelpAboutLayer::LayerStyle::About}) {
        const bool about = style == HelpAboutLayer::LayerStyle::About;
        look(
            about ? "about" : "help",
            [style] {
                auto page = HelpAboutLayer::node();
                // The style is set before the page enters the scene, because the page chooses its
                // text by it.
                page->setLayerStyle(style);
                return page;
            },
            [about](Node* page) {
                BulletintGetHelpOk help;
                BulletintGetAboutOk info;
                help.text = "Drag to aim, let go to fire.\nWind pushes every shell.";
                info.text = "PelloQuin, an island of artillery friends.";
                // The reply is handed straight to the page, without a server. The cast gives both
                // branches of the choice the same base type, as pointers to two different replies
                // have no common type by themselves.
                static_cast<HelpAboutLayer*>(page)->OnReceiveCallback(
                    about ? static_cast<AbstractData*>(&info) : &help);
            });
    }
    // Saved before the page is made, so that the first server of the reply below is the current
    // one and is drawn as such.
    FileHelper::writeServerData(1, "pello");
    look(
        "servers", [] { return SelectServerLayer::node(); },
        [](Node* page) {
            // Notices that came up while the page settled are dropped, so they do not stand in the
            // picture.
            WNotifyManager::shareNotifyManager()->clearAllNotify();
            static_cast<SelectServerLayer*>(page)->takeReply(
                R"([{"areaCode": "pello", "name": "Pello Island", "serviceId": 1},
                    {"areaCode": "quin", "name": "Quin Reef", "serviceId": 2}])");
        });
    look(
        "bind-reminder",
        [] {
            return BindAccountTipsBox::createTipsBox(BindAccountTipsDialog::sharedTipsDailog(),
                                                     BindAccountTipsDialog::reminderText(0),
                                                     nullptr, nullptr);
        },
        [](Node* page) {
            TaskSendTask task;
            // Gold and diamonds without items give a list of two rows.
            task.goldReward = 500;
            task.diamondReward = 20;
            static_cast<BindAccountTipsBox*>(page)->OnReceiveCallback(&task);
        });
}

TEST_P(ScreensTest, TheActorChoiceListsItsPanelsInsideTheWindowFirstOneOnTop) {
    look("actor-choice", [] {
        // The reply holds columns, not actors: index 1 of every vector belongs to Siiri, with
        // level 23, 7 tickets and 120 gold. Each column needs as many entries as actorCount says.
        auto list = std::make_unique<AccountSendRoleActorList>();
        list->actorCount = 2;
        list->actorNames = {"Sampo", "Siiri"};
        list->levels = {9, 23};
        list->sexes = {0, 1};
        list->tickets = {99, 7};
        list->golds = {5000, 120};
        list->rebirthRanks = {0, 2};
        auto choice = Scene_selectActor::node();
        // The choice takes over the list, and has it before it is added to the scene.
        choice->setActorList(std::move(list));
        return choice;
    });
    std::vector<Rect> panels;
    // Walks the whole tree, children in their order, so the panels are gathered in the order in
    // which they were added. A std::function is used because the lambda has to call itself.
    std::function<void(Node*)> find = [&](Node* node) {
        for (auto& child : node->children()) {
            // Type and height together mark a panel; lower image buttons are passed over.
            if (dynamic_cast<MenuItemImage*>(child.get()) && child->contentSize().height >= 200) {
                // Both corners are converted to world space, so any scale or offset of the parents
                // is part of the result.
                const Vec2 low = child->convertToWorldSpace(Vec2(0, 0));
                const Vec2 high = child->convertToWorldSpace(
                    Vec2(child->contentSize().width, child->contentSize().height));
                panels.push_back(Rect(low, Size(high.x - low.x, high.y - low.y)));
            }
            find(child.get());
        }
    };
    find(scene.get());
    // Must stop the test when it fails, since the last check reads two entries by index.
    ASSERT_EQ(panels.size(), 2u);
    for (const Rect& panel : panels) {
        // The design window is 960 by 640, and a panel may touch its edge but not cross it.
        EXPECT_GE(panel.minX(), 0);
        EXPECT_LE(panel.maxX(), 960);
        EXPECT_GE(panel.minY(), 0);
        EXPECT_LE(panel.maxY(), 640);
    }
    // Heights grow upwards, so the larger value is the higher panel.
    EXPECT_GT(panels[0].minY(), panels[1].minY()) << "the first actor heads the list";
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreensTest, ::testing::Values("en", "zh-Hans"),
                         [](const auto& info) {
                             // Test names may hold letters, digits and underscores, so "zh-Hans"
                             // cannot serve as one. Names must also differ: a third language needs
                             // its own branch here, or it would be called "Chinese" too.
                             return std::string(info.param) == "en" ? "English" : "Chinese";
                         });

} // namespace
