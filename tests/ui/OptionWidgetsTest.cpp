// The option popup through real taps, the skill slot's icons, and the tutorial glow's pulse.
#include "WidgetFixture.h"
#include "core/ClientTexts.h"
#include "engine/Label.h"
#include "ui/RadioBox.h"
#include "ui/WuiButtonBackgroundAni.h"
#include "ui/WuiSelectItem.h"

#include <fstream>
#include <vector>

using namespace eng;

namespace {

// The text map is a member because setClientTexts receives its address, so it has to live until
// TearDown clears that pointer. Pictures are registered in SetUp, before a test builds the widget
// that shows them.
class OptionWidgetsTest : public widgettest::WidgetTest {
protected:
    pq::ClientTextMap texts{{"E_SELECT_UNPUNCH_TYPE", "Choose a gem"}};
    void SetUp() override {
        WidgetTest::SetUp();
        scrollBarPictures();
        pq::setClientTexts(&texts);
        picture("gameResources/ui/create_room/create_room_bg.png", 680, 460);
        picture("gameResources/ui/common/button_ok.png", 180, 70);
        picture("gameResources/ui/common/close.png", 60, 60);
        picture("gameResources/ui/create_room/radiocheck_nor.png", 34, 34);
        picture("gameResources/ui/create_room/radiocheck_sel.png", 34, 34);
        picture("gameResources/ui/shop/buy_line.png", 500, 2);
    }
    void TearDown() override {
        pq::setClientTexts(nullptr);
        WidgetTest::TearDown();
    }
};

TEST_F(OptionWidgetsTest, OptionPopupShowsEachOptionOnceAndReportsTheChosenOne) {
    std::vector<int> answers;
    auto box = RadioBox::node();
    for (const char* option : {"Attack", "Defence", "Special"})
        box->pushStringOption(option);
    // Index 1 is "Defence"; it is chosen before the popup enters a scene and must still be
    // selected once the popup is there.
    box->selectOption(1);
    box->registerOKCallback([&](void*, int selected, int, int) { answers.push_back(selected); },
                            nullptr);
    EXPECT_EQ(box->getDesLabel()->string(), "Choose a gem");
    scene->addChild(box);
    RadioGroupMenu* menu = box->optionMenu();
    ASSERT_EQ(menu->childCount(), 3u);
    EXPECT_EQ(menu->getSelect(), 1);
    // Options 74 points apart around the menu at (240, 280) in the window.
    tap({260, 280 - 74});
    // Index 1 sits at y = 280, so a tap at 280 - 74 = 206 lands one row lower, on index 2,
    // "Special".
    EXPECT_EQ(menu->getSelect(), 2);
    EXPECT_EQ(box->selectedOption(), 2);
    // Leaving and coming back adds nothing twice.
    Ptr<RadioBox> keep = box;
    // Taken out without being destroyed: the popup is still held, so the raw menu pointer stays
    // usable below.
    box->removeFromParent(false);
    box->pushStringOption("Any");
    scene->addChild(box);
    // Three earlier options plus "Any". Adding the whole list again on re-entry would give 3 + 4 =
    // 7.
    EXPECT_EQ(menu->childCount(), 4u);
    tap({670, 185}); // OK: the callback, then the popup goes
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_EQ(box->parent(), nullptr);

    auto plain = RadioBox::node(); // OK without a callback just closes
    scene->addChild(plain);
    tap({670, 185});
    EXPECT_EQ(plain->parent(), nullptr);
}

TEST_F(OptionWidgetsTest, SkillSlotIconsComeFromThePackageOnly) {
    picture("gameResources/ui/skill/Plyaer_Icon.png", 100, 100);
    picture("gameResources/ui/skill/Plyaer_Icon_Sel.png", 100, 100);
    picture("gameResources/ui/skill/Choose_Icon.png", 60, 60);
    picture("gameResources/shopitems/sword.png", 80, 80);
    std::ofstream(root.parent_path() / "outside.png") << "not for the client";
    auto slot = WuiSelectItem::itemWithTarget();
    EXPECT_EQ(slot->contentSize(), Size(100, 100));
    EXPECT_EQ(slot->icon()->contentSize(), Size(60, 60));
    EXPECT_FALSE(slot->selectedPicture()->isVisible());
    EXPECT_TRUE(slot->setIcon("shopitems/sword.png"));
    EXPECT_TRUE(slot->isLoaded());
    EXPECT_EQ(slot->icon()->contentSize(), Size(80, 80));
    // The middle of the 100 x 100 slot, whatever the size of the icon.
    EXPECT_EQ(slot->icon()->position(), Vec2(50, 50));
    EXPECT_FALSE(slot->setIcon("../../outside.png")); // a server text climbing out
    // A refused path leaves the former icon in place: 80 x 80 is still the sword, not the 60 x 60
    // default.
    EXPECT_EQ(slot->icon()->contentSize(), Size(80, 80));
    slot->setDefIcon();
    EXPECT_EQ(slot->icon()->contentSize(), Size(60, 60));
    // The default icon does not count as loaded, so this goes back to false after setDefIcon.
    EXPECT_FALSE(slot->isLoaded());
    slot->selected();
    EXPECT_TRUE(slot->selectedPicture()->isVisible());
    // The file lies beside root, not in it, so the test deletes it itself.
    std::filesystem::remove(root.parent_path() / "outside.png");
}

TEST_F(OptionWidgetsTest, GlowPulsesBetweenSixtyAndTwoHundredForty) {
    picture("gameResources/ui/teach/linght_nor_blue2.png", 40, 40);
    auto glow = WuiButtonBackgroundAni::node();
    glow->backGroundFlash(Size(200, 80));
    ASSERT_NE(glow->glow(), nullptr);
    // Of the 40 x 40 picture, the middle half is the stretchable centre, with a border of 10 on
    // each side.
    EXPECT_EQ(glow->glow()->centre(), Rect(10, 10, 20, 20));
    EXPECT_EQ(glow->glow()->contentSize(), Size(200, 80));
    scene->addChild(glow);
    std::vector<int> seen;
    for (int i = 0; i < 60; ++i) {
        step();
        seen.push_back(glow->glow()->opacity());
    }
    // Opacity rises by 8 a frame from 0, so frame 30, at index 29, reaches 8 x 30 = 240 and the
    // pulse turns.
    EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 3), (std::vector<int>{8, 16, 24}));
    EXPECT_EQ(seen[29], 240);
    EXPECT_EQ(seen[30], 232);
    EXPECT_EQ(seen[51], 64);
    // From 240 at index 29, 22 frames down give 240 - 176 = 64. The next step would give 56, so it
    // is held at 60, and the climb resumes from there with 68.
    EXPECT_EQ(seen[52], 60);
    EXPECT_EQ(seen[53], 68);
}

} // namespace
