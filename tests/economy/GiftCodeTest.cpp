// The gift code popup: a code of fewer than 23 characters is refused without a request, a whole
// code is sent once with the button off, and an answer or a refusal closes the popup.
#include "widgets/GuideFixture.h"

#include "core/ClientTexts.h"
#include "economy/exchange/Convertible_code.h"
#include "engine/MenuItem.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/exchangecode/ExchangecodeMessages.h"
#include "ui/Input.h"
#include "ui/UI_BackgroundLayer.h"

using namespace eng;

namespace {

using uitest::sent;

// Holds a connected popup in a scene. The fixture's own Ptr keeps the popup alive after it leaves
// the scene, so a test can still read its parent, which is null once it has closed.
class GiftCodeTest : public uitest::UiTest {
protected:
    Ptr<Scene> scene;
    Ptr<Convertible_code> popup;
    pq::ClientTextMap texts{{"E_GIFT_ERROR_INPUT", "23 characters"}};

    void SetUp() override {
        UiTest::SetUp();
        for (const char* state : {"", "_sel", "_not"})
            guidetest::extraPicture(std::string("gameResources/ui/shop/exchang") + state + ".png",
                                    130, 56);
        pq::setClientTexts(&texts);
        connect();
        scene = stage();
        popup = Convertible_code::node();
        scene->addChild(popup);
        frames(2);
    }
    void TearDown() override {
        popup.reset();
        scene.reset();
        pq::setClientTexts(nullptr);
        UiTest::TearDown();
    }
};

TEST_F(GiftCodeTest, OnlyAWholeCodeIsSentAndTheAnswerClosesThePopup) {
    ASSERT_NE(popup->input(), nullptr);
    // Three Chinese characters and the letters A to S make 22 characters but 28 bytes in UTF-8. A
    // check that counted bytes would let this code through.
    popup->input()->setString("兑换码ABCDEFGHIJKLMNOPQRS"); // 22 characters, more bytes
    popup->onOk();
    EXPECT_TRUE(sent<ExchangecodeSendExchangeCode>(flushToPeer()).empty());
    // A refused code is not stored, and the popup stays in the scene for another try.
    EXPECT_TRUE(popup->code().empty());
    EXPECT_EQ(popup->parent(), scene.get());

    // One letter more, A to T, gives exactly 23 characters, the shortest code that is sent.
    popup->input()->setString("兑换码ABCDEFGHIJKLMNOPQRST");
    popup->onOk();
    auto codes = sent<ExchangecodeSendExchangeCode>(flushToPeer());
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].code, "兑换码ABCDEFGHIJKLMNOPQRST");
    MenuItem* exchange = popup->getGlobalMenuItemByTag(UI_PushSceneFrame::OkButton);
    ASSERT_NE(exchange, nullptr);
    // With the button off, a second press cannot send the same code again while the answer is
    // awaited.
    EXPECT_FALSE(exchange->isEnabled()) << "until the popup closes";

    ExchangecodeSendExchangeCodeOk ok;
    ok.message = "Gift code accepted!";
    reply(std::move(ok));
    EXPECT_EQ(popup->parent(), nullptr);
}

TEST_F(GiftCodeTest, ARefusalClosesThePopupToo) {
    // Exactly 23 characters with the hyphens counted, so the code passes the length check and the
    // closing is caused by the error reply.
    popup->input()->setString("PELLOQUIN-WELCOME-GIFTS");
    popup->onOk();
    flushToPeer();
    ErrorProtocol error;
    error.status = kErrorStatus;
    error.main = 82;
    error.sub = 1;
    error.errorText = "This gift code has been used already.";
    reply(std::move(error));
    EXPECT_EQ(popup->parent(), nullptr);
}

} // namespace
