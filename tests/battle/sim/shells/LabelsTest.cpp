// The damage number and the fading text over fighters, with the package's pictures.
#include "battle/sim/shells/WFadeOutHurtLabel.h"
#include "battle/sim/shells/WFadeOutLabel.h"
#include "engine/FileSource.h"
#include "engine/Label.h"

#include "../../../engine/EngineFixture.h"

#include <filesystem>

namespace {

// Checks the layout, movement and removal of the damage number and the fading text, using the real
// pictures because the expected widths come from the art. The pictures are found relative to the
// running test binary through /proc/self/exe, so a binary at out/bin/tests reads
// out/package/assets, and this works on Linux only. LabelsTest installs that folder as the
// engine's file source, and labels must be built after that. Layout is checked directly on a fresh
// label, while fading needs a stage scene and frames() to advance the actions.
std::filesystem::path packageAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package" /
           "assets";
}

class LabelsTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::setFiles(std::make_shared<eng::DirectoryFileSource>(packageAssets().string()));
    }
    void TearDown() override {
        // The file source is shared by the whole engine, so it is reset here to keep later tests
        // from reading the package folder.
        eng::setFiles(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(LabelsTest, ADamageNumberLaysOutItsArtLeftToRight) {
    // A damage of 0 still shows one digit, giving the smallest layout: 30 + 5 + 22 = 57.
    eng::Ptr<WFadeOutHurtLabel> normal = WFadeOutHurtLabel::LabelWithString(b2Vec2(100, 200), 0, 0);
    // Badge 30 wide, a gap of 5, one digit cell of 22.
    ASSERT_EQ(normal->children().size(), 2u);
    EXPECT_FLOAT_EQ(normal->contentSize().width, 30 + 5 + 22);
    EXPECT_FLOAT_EQ(normal->contentSize().height, 30);
    auto* digits = dynamic_cast<eng::LabelAtlas*>(normal->children().back().get());
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->string(), "0");
    // The digits start after the badge and its gap, 30 + 5.
    EXPECT_FLOAT_EQ(digits->positionInPixels().x, 35);
    EXPECT_FLOAT_EQ(normal->positionInPixels().x, 100);

    // The super-critical word (130 wide) and one more gap come first; unknown kinds are normal.
    eng::Ptr<WFadeOutHurtLabel> super = WFadeOutHurtLabel::LabelWithString(b2Vec2(0, 0), 0, 2);
    // 57 + 130 + 5 = 192.
    EXPECT_FLOAT_EQ(super->contentSize().width, normal->contentSize().width + 130 + 5);
    // Kind 7 is unknown, so no word is added; four digits give 30 + 5 + 88 = 123.
    eng::Ptr<WFadeOutHurtLabel> odd = WFadeOutHurtLabel::LabelWithString(b2Vec2(0, 0), 1234, 7);
    EXPECT_FLOAT_EQ(odd->contentSize().width, 30 + 5 + 4 * 22);
}

TEST_F(LabelsTest, ADamageNumberLeavesItsParentOnceFaded) {
    eng::Ptr<eng::Scene> scene = stage();
    scene->addChild(WFadeOutHurtLabel::LabelWithString(b2Vec2(100, 200), 75, 1).get());
    frames(60);
    // Still attached after 60 frames; by frame 130 it must have removed itself.
    ASSERT_EQ(scene->children().size(), 1u);
    frames(70);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(LabelsTest, ATextLabelRisesFadesAndRemovesItselfAfterTwoSeconds) {
    eng::Ptr<eng::Scene> scene = stage();
    WFadeOutLabel::showAt(scene.get(), b2Vec2(200, 300), "Triple shot", 12);
    ASSERT_EQ(scene->children().size(), 1u);
    // A raw pointer that is good only while the scene holds the label, so it must not be used
    // after the last frames() call.
    eng::Node* label = scene->children()[0].get();
    // The last argument of showAt is an offset above the given point: 300 + 12.
    EXPECT_FLOAT_EQ(label->positionInPixels().y, 312);
    frames(60);
    ASSERT_EQ(scene->children().size(), 1u);
    EXPECT_GT(label->positionInPixels().y, 340);
    EXPECT_LT(label->opacity(), 200);
    frames(70);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(LabelsTest, TextLabelsShownTogetherOverOneFighterStackInsteadOfOverlapping) {
    eng::Ptr<eng::Scene> scene = stage();
    WFadeOutLabel::showAt(scene.get(), b2Vec2(200, 300), "Double shot", 12);
    WFadeOutLabel::showAt(scene.get(), b2Vec2(200, 300), "Frost shell", 12);
    WFadeOutLabel::showAt(scene.get(), b2Vec2(500, 300), "Triple shot", 12);
    ASSERT_EQ(scene->children().size(), 3u);
    const eng::Node* first = scene->children()[0].get();
    const eng::Node* second = scene->children()[1].get();
    const float height = first->contentSize().height;
    // With a height of zero the stacking check below would pass even if both labels overlapped.
    ASSERT_GT(height, 0);
    EXPECT_FLOAT_EQ(first->positionInPixels().y, 312);
    // The second label is raised by one whole label height because the first still occupies the
    // spot.
    EXPECT_FLOAT_EQ(second->positionInPixels().y, 312 + height);
    // Another fighter's name keeps its own place.
    EXPECT_FLOAT_EQ(scene->children()[2]->positionInPixels().y, 312);
    frames(30);
    // Both rise at the same pace and stay apart.
    EXPECT_NEAR(second->positionInPixels().y - first->positionInPixels().y, height, 1e-3);
}

} // namespace
