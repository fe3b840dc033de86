// The room hall's idle hint: the side-tailed bubble beside the quick-game button in every
// language, the custom layout for Portuguese, and the island state's delay.
#include "rooms/HallHint.h"
#include "../ui/UiFixture.h"

#include "core/ClientTexts.h"
#include "engine/Label.h"
#include "protocol/system/SystemMessages.h"
#include "ui/WDialog.h"

#include <gtest/gtest.h>

namespace {
using HallHintTest = uitest::UiTest;
} // namespace

TEST_F(HallHintTest, PointsAtQuickGameWithTheSideTailedBubbleInEveryLanguage) {
    WKVT_GLOBAL.islandState = std::make_unique<SystemGetIslandStateOk>();
    WKVT_GLOBAL.islandState->hallHintDelay = 7;
    for (const char* language : {"en", "zh-Hans", "pt"}) {
        SCOPED_TRACE(language);
        WKVT_GLOBAL.language = language;
        const bool portuguese = WKVT_GLOBAL.language == "pt";
        eng::Ptr<WTouchDialog> hint = pq::rooms::makeHallHint();
        EXPECT_FALSE(hint->flip());
        EXPECT_TRUE(hint->second());
        EXPECT_EQ(hint->customMode(), portuguese);
        EXPECT_FLOAT_EQ(hint->threshold(), 7);
        EXPECT_EQ(hint->dialogPosition(), eng::Vec2(420, 280));
        hint->showdialogGuide();
        ASSERT_NE(hint->bubble(), nullptr);
        EXPECT_EQ(hint->bubble()->customMode(), portuguese);
        EXPECT_EQ(hint->bubble()->label()->string(), lookupClientText("E_DIALOG_GUIDE_FAST_ENTER"));
    }
    // Without an island state the hint never comes.
    WKVT_GLOBAL.islandState.reset();
    EXPECT_FLOAT_EQ(pq::rooms::makeHallHint()->threshold(), WTouchDialog::kNever);
}
