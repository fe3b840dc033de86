// The invited-player list: its page rows light up with the pressed-row picture.
#include "ui/PackageFixture.h"

#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "protocol/invite/InviteMessages.h"
#include "social/invite/InviteDialogs.h"
#include "ui/WuiScrollMenu.h"

#include <gtest/gtest.h>

using eng::Ptr;

namespace {

class InviteScreensTest : public hubtest::PackageTest {};

TEST_F(InviteScreensTest, TheListsPageRowsShowThePressedRowPicture) {
    role();
    Ptr<eng::Scene> scene = stage();
    Ptr<InviteInfoListLayer> list = InviteInfoListLayer::node();
    scene->addChild(list, 100, 168);
    frames(1);
    // Page 2 of 3 has a neighbour on either side, which is what gives the list a paging row at
    // both ends.
    InviteGetInviteListOk page;
    page.names = {"Server 1", "Server 2"};
    page.texts2 = {"Aino", "Milo"};
    page.page = 2;
    page.pageCount = 3;
    list->LoadData(page);
    ASSERT_NE(list->scrollMenu(), nullptr);
    std::vector<std::string> pressed;
    // Children that are not menu items are skipped. An item without a pressed picture still adds
    // an empty string, so the indexes stay right and the search below fails instead of reading
    // through null.
    for (const auto& child : list->scrollMenu()->children())
        if (auto* item = dynamic_cast<eng::MenuItemSprite*>(child.get()))
            pressed.push_back(item->selectedImage() ? item->selectedImage()->describe() : "");
    // A previous-page row, two players and a next-page row.
    ASSERT_EQ(pressed.size(), 4u);
    // Rows 0 and 3 are the paging rows; the player rows 1 and 2 are not looked at.
    for (size_t at : {size_t{0}, size_t{3}})
        EXPECT_NE(pressed[at].find("item_sel_bg"), std::string::npos) << pressed[at];
    scene.reset();
}

} // namespace
