// The tutorial reward list, laid out with the package's own pictures and texts.
#include "ui/PackageFixture.h"

#include "engine/Label.h"
#include "engine/Scene.h"
#include "protocol/task/TaskMessages.h"
#include "tutorial/rewards/TeachRewardsLayer.h"

#include <gtest/gtest.h>

namespace {

class TeachRewardsTest : public hubtest::PackageTest {};

TEST_F(TeachRewardsTest, TheMessageStaysClearOfThePresentsInEveryLanguage) {
    // Text width and line breaks differ between languages, so each gets a fresh stage and list and
    // the whole layout is measured again.
    for (const char* code : {"en", "zh-Hans"}) {
        language(code);
        auto scene = stage();
        auto list = TeachRewardsLayer::node();
        scene->addChild(list, 0, 111);
        frames(1);
        // The three columns are matched by index: the third present is the speakers, with its own
        // picture and the count -1 that the plate check below relies on.
        list->loadData({"Gold", "Diamonds", "Speakers", "Hammer", "Wings"},
                       {"shopitems/gold.png", "shopitems/tickets.png", "shopitems/suona.png",
                        "shopitems/gold.png", "shopitems/tickets.png"},
                       {500, 10, -1, 1, 1});
        EXPECT_EQ(list->shownItems().size(), TeachRewardsLayer::kShown) << code;
        ASSERT_EQ(list->frameNodes().size(), TeachRewardsLayer::kShown) << code;

        eng::Label* message = list->message();
        ASSERT_NE(message, nullptr);
        // A message that still equals its key would mean that no text was found for this language.
        EXPECT_NE(message->string(), "E_TEACH_REWARDS_MESSAGE") << code;
        EXPECT_GE(message->lineCount(), 1) << code;
        // The message hangs from its position, which is its top edge, so its full height is
        // subtracted. A frame's position is its centre, so only half its height is added below. Y
        // grows upwards.
        const float messageBottom = message->positionY() - message->contentSize().height;
        for (const auto& frame : list->frameNodes()) {
            const float frameTop = frame->positionY() + frame->contentSize().height / 2;
            EXPECT_GE(messageBottom, frameTop) << code;
        }
        // A count of -1 is shown without its plate. Each strip and text stays in its own
        // present's cell, the name above the picture and clear of the message.
        ASSERT_EQ(list->iconNodes().size(), TeachRewardsLayer::kShown) << code;
        for (size_t i = 0; i < TeachRewardsLayer::kShown; ++i) {
            eng::Node* icon = list->iconNodes()[i].get();
            EXPECT_EQ(icon->childByTag(TeachRewardsLayer::kCountTag) != nullptr, i != 2) << code;
            const eng::Rect picture = icon->boundingBox();
            // A cell is one spacing wide and centred on the picture, so neighbouring cells meet
            // without overlapping. A part that stays inside its cell therefore cannot reach into
            // the next present.
            const float cellLeft = picture.midX() - TeachRewardsLayer::kSpacing / 2;
            const float cellRight = picture.midX() + TeachRewardsLayer::kSpacing / 2;
            for (int tag : {TeachRewardsLayer::kNameTag, TeachRewardsLayer::kNamePlateTag,
                            TeachRewardsLayer::kCountTag, TeachRewardsLayer::kCountPlateTag}) {
                eng::Node* part = icon->childByTag(tag);
                // The present with count -1 has no count text, so an absent part is skipped.
                if (!part) continue;
                eng::Rect box = part->boundingBox();
                // A part's box is measured from the icon's corner, while the picture and the
                // message are measured in the list. Adding the picture's origin brings them into
                // the same space, which holds as long as the icon is not scaled.
                box.origin = box.origin + picture.origin;
                EXPECT_GE(box.minX(), cellLeft) << code << " present " << i << " tag " << tag;
                EXPECT_LE(box.maxX(), cellRight) << code << " present " << i << " tag " << tag;
                // The name plate is also bounded vertically: it must fit between the top of the
                // picture and the bottom of the message.
                if (tag == TeachRewardsLayer::kNamePlateTag) {
                    EXPECT_GE(box.minY(), picture.maxY()) << code << " present " << i;
                    EXPECT_LE(box.maxY(), messageBottom) << code << " present " << i;
                }
            }
        }
        list->removeFromParent();
    }
}

// The reward-list reply lays out like its own wire order (names, icons, counts), not like the
// island's tutorial reward message (names, counts, icons); it replaces what was shown.
TEST_F(TeachRewardsTest, TheRewardListReplyIsReadByItsOwnColumns) {
    auto scene = stage();
    auto list = TeachRewardsLayer::node();
    scene->addChild(list, 0, 111);
    frames(1);
    // One present is loaded first so that replacing can be told from appending: after the reply
    // there must be two items, not three.
    list->loadData({"Gold"}, {"shopitems/gold.png"}, {500});
    TaskAttendanceGetRewardOk reply;
    reply.rewardNames = {"Diamonds", "Speakers"};
    reply.rewardIcons = {"shopitems/tickets.png", "shopitems/suona.png"};
    reply.rewardCounts = {10, -1};
    // The reply is handed straight to the callback, so no server is needed; true means that the
    // list took the message.
    EXPECT_TRUE(list->OnReceiveCallback(&reply));
    ASSERT_EQ(list->shownItems().size(), 2u);
    EXPECT_EQ(list->iconNodes().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // Names and icons are both text, so swapping those columns would raise no type error.
        // Comparing each field at its own index is what exposes it.
        EXPECT_EQ(list->shownItems()[i].name, reply.rewardNames[i]);
        EXPECT_EQ(list->shownItems()[i].icon, reply.rewardIcons[i]);
        EXPECT_EQ(list->shownItems()[i].count, reply.rewardCounts[i]);
    }
}

} // namespace
