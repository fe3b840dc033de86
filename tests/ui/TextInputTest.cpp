// The text input through real taps and typed text: focus, the character limit with Chinese
// text, line feeds, the enlarged touch rectangle, the keyboard lift and its way home, the
// background field and the node it moves.
#include "WidgetFixture.h"
#include "core/ClientTexts.h"
#include "engine/ImeDispatcher.h"
#include "ui/Input.h"

#include <string>

using namespace eng;

namespace {

class TextInputTest : public widgettest::WidgetTest {
protected:
    ImeDispatcher& ime = director.ime();
    Ptr<Node> panel;
    Ptr<Input> input;

    void SetUp() override {
        WidgetTest::SetUp();
        // A panel at the bottom with an input of font size 12 (24 points: 240 x 24) at (100, 50).
        panel = Node::create();
        panel->setPosition(0, 0);
        scene->addChild(panel);
        input = Input::create(12);
        input->setPosition(100, 50);
        panel->addChild(input);
        step();
    }
    void TearDown() override {
        input.reset();
        panel.reset();
        WidgetTest::TearDown();
    }
    void type(const std::string& text) {
        director.queueText(text);
        step();
    }
    /// The soft keyboard's notifications: it rises from below the window to `top`.
    static KeyboardNotification keyboard(float fromTop, float top, float duration = 0.5f) {
        return {Rect(0, fromTop - 300, 960, 300), Rect(0, top - 300, 960, 300), duration};
    }
};

TEST_F(TextInputTest, ATapFocusesTheFieldAndTypedTextKeepsToTheLimit) {
    EXPECT_EQ(input->contentSize(), Size(240, 24));
    EXPECT_EQ(input->getString(), ""); // not the placeholder
    EXPECT_EQ(input->getPlaceHolder(), "Input here");
    tap({150, 60});
    ASSERT_EQ(ime.focused(), input->textField());
    input->setMaxCount(10);
    type("abcdefgh");
    type("ijk"); // 8 + 3 > 10: refused whole
    EXPECT_EQ(input->getString(), "abcdefgh");
    type("你好"); // Chinese characters count one each
    EXPECT_EQ(input->getString(), "abcdefgh你好");
    type("!");
    EXPECT_EQ(input->getString(), "abcdefgh你好");
    director.queueDeleteBackward();
    step();
    type("吗");
    EXPECT_EQ(input->getString(), "abcdefgh你吗");
    EXPECT_EQ(WuiTextFieldTTF::characterCount("abcdefgh你吗"), 10);
}

TEST_F(TextInputTest, ALineFeedOnlyEndsTheEditing) {
    input->setMaxCount(5);
    tap({150, 60});
    type("\nlonger than the limit"); // nothing after the feed gets in
    EXPECT_EQ(input->getString(), "");
    EXPECT_EQ(ime.focused(), nullptr);
    tap({150, 60});
    type("ab\ncd");
    EXPECT_EQ(input->getString(), "ab");
    EXPECT_EQ(ime.focused(), nullptr);
    tap({150, 60});
    type("far too long\n"); // refused, and the feed still ends the editing
    EXPECT_EQ(input->getString(), "ab");
    EXPECT_EQ(ime.focused(), nullptr);
}

TEST_F(TextInputTest, ASmallFieldGetsALargerTouchRectangleToTheLeftAndBelow) {
    auto small = Input::create(2); // 40 x 4 points
    small->setPosition(500, 300);
    scene->addChild(small);
    EXPECT_EQ(small->getRect(), Rect(-24, -42, 64, 46));
    tap({500 - 20, 300 - 30});
    EXPECT_EQ(ime.focused(), small->textField());
    ime.closeKeyboard();
    tap({500 - 30, 300}); // left of the enlarged rectangle
    tap({500 + 45, 302}); // right of the field itself
    EXPECT_EQ(ime.focused(), nullptr);
    EXPECT_EQ(input->getRect(), Rect(0, -32, 240, 56)); // wide enough: only taller
}

TEST_F(TextInputTest, TheKeyboardLiftsTheMoveNodeToItsTopAndHidingPutsItBack) {
    input->setMoveNode(panel);
    tap({150, 60});
    ime.keyboardWillShow(keyboard(0, 300)); // the field's bottom at 50 goes to 300
    seconds(0.3f);
    EXPECT_EQ(panel->position(), Vec2(0, 250));
    EXPECT_EQ(input->raised(), 250);
    ime.keyboardWillShow(keyboard(300, 340)); // it grows: the panel follows the growth only
    seconds(0.3f);
    EXPECT_EQ(panel->position(), Vec2(0, 290));
    // A second tap while raised keeps the home at rest.
    tap({150, 345});
    EXPECT_EQ(input->moveNodeHome(), Vec2(0, 0));
    // A tap elsewhere ends the tracking; hiding the keyboard still brings the panel home.
    tap({800, 600});
    EXPECT_FALSE(input->isTracking());
    ime.keyboardWillHide(keyboard(340, 0));
    EXPECT_EQ(panel->position(), Vec2(0, 0));
    EXPECT_EQ(input->raised(), 0);
    step();
    EXPECT_EQ(panel->position(), Vec2(0, 0)); // no lift left running
}

TEST_F(TextInputTest, FieldsHighUpStayAndFieldsTooLowStopAtTheWindowTop) {
    input->setPosition(100, 400);
    tap({150, 410});
    ime.keyboardWillShow(keyboard(0, 300));
    seconds(0.3f);
    EXPECT_EQ(panel->position(), Vec2(0, 0));
    EXPECT_EQ(input->textField()->position(), Vec2(0, 0));
    ime.keyboardWillHide(keyboard(300, 0));

    // Without a move node the field itself moves, and never past the window's top.
    input->setPosition(100, 10);
    tap({150, 20});
    ime.keyboardWillShow(keyboard(0, 630));
    seconds(0.3f);
    EXPECT_EQ(input->textField()->position(), Vec2(0, 640 - 10 - 24));
    ime.keyboardDidHide(keyboard(630, 0));
    EXPECT_EQ(input->textField()->position(), Vec2(0, 0));
}

TEST_F(TextInputTest, AnAncestorAsMoveNodeIsNotHeldSoThePanelCanGo) {
    const size_t before = Node::liveCount();
    {
        auto box = Node::create();
        auto field = Input::create(12);
        field->setMoveNode(box); // named before the field stands in it
        box->addChild(field);
        scene->addChild(box);
        step();
        box->removeFromParent();
    }
    step();
    EXPECT_EQ(Node::liveCount(), before);
    // A move node outside the input's own branch is held, so it stays usable.
    auto other = Node::create();
    input->setMoveNode(other);
    other.reset();
    ASSERT_NE(input->moveNode(), nullptr);
    EXPECT_EQ(input->moveNode()->position(), Vec2(0, 0));
}

TEST_F(TextInputTest, BackgroundFieldKeepsTheLimitAndAMissingPictureChangesNothing) {
    pq::ClientTextMap texts{{"E_CHAT_INPUTMESSAGE", "Say something"}};
    pq::setClientTexts(&texts);
    input->setMaxCount(4);
    input->setTextColor(Color3B{52, 21, 1});
    WuiTextFieldTTF* before = input->textField();
    input->setBackGround("gameResources/ui/chat/none.png", TextAlign::Left, 24, false);
    EXPECT_EQ(input->textField(), before);
    picture("gameResources/ui/chat/input_bg.png", 300, 50);
    input->setBackGround("gameResources/ui/chat/input_bg.png", TextAlign::Left, 24, false);
    ASSERT_NE(input->textField(), before);
    EXPECT_EQ(input->getPlaceHolder(), "Say something");
    EXPECT_EQ(input->textField()->maxCount(), 4);
    EXPECT_EQ(input->textField()->contentSize(), Size(292, 30));
    EXPECT_EQ(input->contentSize(), Size(300, 50));
    EXPECT_EQ(input->backgroundOffset(), 20);
    input->setPosition(100, 50); // lifted by half the offset
    EXPECT_EQ(input->position(), Vec2(100, 60));
    tap({150, 70});
    type("漢字漢字漢");
    EXPECT_EQ(input->getString(), "");
    type("漢字");
    EXPECT_EQ(input->getString(), "漢字");
    EXPECT_EQ(input->textField()->color(), (Color3B{52, 21, 1})); // the new field kept the colour
    pq::setClientTexts(nullptr);
}

TEST_F(TextInputTest, LeavingTheStageLetsGoOfTheKeyboard) {
    tap({150, 60});
    ASSERT_NE(ime.focused(), nullptr);
    input->removeFromParent();
    EXPECT_EQ(ime.focused(), nullptr);
}

} // namespace
