// The tutorial reward list, laid out with the package's own pictures and texts.
#include "hub/PackageFixture.h"

#include "engine/Label.h"
#include "engine/Scene.h"
#include "tutorial/rewards/TeachRewardsLayer.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to the fixture; the type gives these tests a suite name of their own.
class TeachRewardsTest : public hubtest::PackageTest {};

TEST_F(TeachRewardsTest, TheMessageStaysClearOfThePresentsInEveryLanguage) {
    for (const char* code : {"en", "zh-Hans"}) {
        language(code);
        auto scene = stage();
        auto list = TeachRewardsLayer::node();
        scene->addChild(list, 0, 111);
        frames(1);
        // The three lists run in parallel: index 2 is "Speakers", its picture suona.png and the
        // count -1. That is the index the plate check below leaves out.
        list->loadData({"Gold", "Diamonds", "Speakers", "Hammer", "Wings"},
                       {"shopitems/gold.png", "shopitems/tickets.png", "shopitems/suona.png",
                        "shopitems/gold.png", "shopitems/tickets.png"},
                       {500, 10, -1, 1, 1});
        EXPECT_EQ(list->shownItems().size(), TeachRewardsLayer::kShown) << code;
        ASSERT_EQ(list->frameNodes().size(), TeachRewardsLayer::kShown) << code;

        eng::Label* message = list->message();
        ASSERT_NE(message, nullptr);
        // Seeing the key itself would mean that the text was not found for this language.
        EXPECT_NE(message->string(), "E_TEACH_REWARDS_MESSAGE") << code;
        EXPECT_GE(message->lineCount(), 1) << code;
        // The y axis points up. The message hangs down from its position, while a frame is centred
        // on its own. For example, a message at 300 with height 40 ends at 260, and a frame at 200
        // with height 100 reaches 250, which leaves 10 between them.
        const float messageBottom = message->positionY() - message->contentSize().height;
        for (const auto& frame : list->frameNodes()) {
            const float frameTop = frame->positionY() + frame->contentSize().height / 2;
            EXPECT_GE(messageBottom, frameTop) << code;
        }
        // A count of -1 is shown without its plate.
        ASSERT_EQ(list->iconNodes().size(), TeachRewardsLayer::kShown) << code;
        for (size_t i = 0; i < TeachRewardsLayer::kShown; ++i) {
            eng::Node* icon = list->iconNodes()[i].get();
            EXPECT_EQ(icon->childByTag(TeachRewardsLayer::kCountTag) != nullptr, i != 2) << code;
        }
        list->removeFromParent();
    }
}

} // namespace
