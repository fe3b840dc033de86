// The guides drawn with the real package, in English and Chinese.
#include "widgets/GalleryFixture.h"

#include "core/ClientTexts.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "tutorial/guide/WFinger.h"
#include "widgets/GuideClass.h"
#include "widgets/NewerTaskGuide.h"
#include "widgets/OptionalTeach.h"
#include "widgets/teach_task_guide.h"

using namespace eng;

namespace {

using Gallery = gallery::Gallery;

TEST_P(Gallery, HintsAndGuides) {
    // The hub and the bar that show these hints stand higher than the window's bottom.
    Ptr<Layer> screen = Layer::create();
    scene->addChild(screen);
    Ptr<Layer> raised = Layer::create();
    raised->setPosition(Vec2(0, 240));
    screen->addChild(raised);
    OptionalTeach hints;
    hints.setNextOptionalTeach(raised, 0, 0);
    shoot("hint_building", 40);
    hints.removeCurrentDialog(0);
    hints.setNextOptionalTeach(raised, 3, 1);
    shoot("hint_friends", 40);

    screen->removeAllChildren(true);
    struct Screen : GuideClass {
    } guide;
    auto item = pq::stemItem(pq::kOkStem, true, nullptr);
    auto menu = Menu::create({item});
    menu->setPosition(Vec2(300, 200));
    screen->addChild(menu);
    const Rect opening(210, 165, 180, 70);
    guide.createGuide(screen, opening, lookupClientText("E_OPTIONALTEACH_DIALOG_4"), Vec2(), 20,
                      GuideClass::kAbove, true, 5);
    // The flash and the finger stand at the point given, the control's centre.
    guide.createGuideAni(screen, Rect(300, 200, 180, 70), false, 1);
    guide.createGuideFinger(screen, Rect(300, 190, 0, 0), 6);
    Ptr<WFinger> finger = WFinger::node();
    finger->setPosition(Vec2(700, 150));
    screen->addChild(finger, 6);
    NewerTaskGuide* bubble = NewerTaskGuide::GetHaveMail();
    screen->addChild(bubble, 3);
    Ptr<teach_task_guide> pointer = teach_task_guide::node();
    pointer->setPosition(Vec2(560, 20));
    screen->addChild(pointer, 4);
    // The task pointer's text takes the size of the card it stands on, and must fit on it.
    const Label* words = pointer->label();
    EXPECT_LE(words->lineCount(), 2);
    EXPECT_LE(float(words->lineCount()) * words->fontSize(), words->dimensions().height);
    shoot("guides", 45);
    NewerTaskGuide::Clear();
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

INSTANTIATE_TEST_SUITE_P(Languages, Gallery, ::testing::Values("en", "zh-Hans"),
                         gallery::languageName);

} // namespace
