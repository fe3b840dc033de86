/*
 * Runs the popup that takes a gift code and sends it to the server. InitData builds the panel and
 * the input, InitGlobalButton adds the close and exchange buttons, and their taps arrive in
 * onClickGlobalMenu by tag. An exchange tap goes through checkInput, which fills code_, and then
 * sends the request under a loading notice. Both the answer and an error reply end that notice and
 * remove the popup, so after a sent code a new try needs a new popup.
 */
#include "economy/exchange/Convertible_code.h"

#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "engine/Director.h"
#include "engine/ImeDispatcher.h"
#include "engine/Menu.h"
#include "protocol/exchangecode/ExchangecodeMessages.h"
#include "ui/Input.h"
#include "ui/Pictures.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"

using namespace eng;

namespace {
constexpr const char* kCodePanel = "gameResources/ui/redemption_code/redemption_bg.png";
constexpr const char* kPicture = "gameResources/ui/redemption_code/packs_to_exchange.png";
constexpr const char* kInputBackground = "gameResources/ui/marry/beau_bg.png";
constexpr const char* kExchangeStem = "gameResources/ui/shop/exchang";
constexpr Vec2 kInputAt{235, 260};
constexpr float kPictureDrop = 130;
constexpr Vec2 kCloseFromCorner{82, 94};
constexpr float kExchangeY = 155;
constexpr float kInputFont = 36, kInputBackgroundFont = 32;
constexpr Color3B kWhite{255, 255, 255};
constexpr int kButtonSound = 3;
constexpr int kIslandPage = 1;
} // namespace

Ptr<Convertible_code> Convertible_code::node() {
    Ptr<Convertible_code> popup = Ptr<Convertible_code>::adopt(new Convertible_code());
    popup->setIsTouchEnabled(true, true);
    return popup;
}

void Convertible_code::InitData() {
    WuiHelper::setPageId(kPageId);
    setIsTouchEnabled(true, true);
    removeAllChildren(true);
    if (Ptr<Node> background = pq::plistSprite(kCodePanel)) {
        background->setAnchorPoint(Vec2(0, 0));
        background->setPosition(Vec2(0, 0));
        addChild(background, 0);
        setContentSize(background->contentSize());
    }
    // Half of the space left over goes on either side: a 600-wide panel in a 960-wide window
    // starts at x = 180. The content size must have been taken from the background before this.
    const Size win = Director::instance().winSize();
    const Size size = contentSize();
    setPosition(Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
    newInput(kInputAt);
    if (Ptr<Node> picture = pq::plistSprite(kPicture)) {
        // The drop is a number of pixels, so the size is read and the position set in pixels too.
        // Points would shift the picture wherever a point is not one pixel.
        const Size pixels = contentSizeInPixels();
        picture->setPositionInPixels(Vec2(pixels.width / 2, pixels.height - kPictureDrop));
        addChild(picture, 1);
    }
}

void Convertible_code::newInput(Vec2 position) {
    input_ = Input::create(kInputFont);
    input_->setTextColor(kWhite);
    input_->setBackGround(kInputBackground, TextAlign::Left, kInputBackgroundFont, false);
    input_->setPlaceholder("");
    // This maximum equals the minimum in checkInput, so a code passes at 23 characters and is
    // refused at 22.
    input_->setMaxCount(kCodeLength);
    input_->setMoveNode(this);
    input_->setPosition(position);
    input_->setIsTouchEnabled(true);
    addChild(input_, 2);
}

void Convertible_code::InitGlobalButton() {
    if (globalMenu()) return;
    const Size size = contentSize();
    if (Ptr<MenuItemSprite> close = pq::stemItem(pq::kCloseStem, true, nullptr)) {
        close->setAnchorPoint(Vec2(1, 1));
        pq::enlargeCloseForJapanese(close.get());
        addGlobalItem(close.get(), CloseButton, size.width - kCloseFromCorner.x,
                      size.height - kCloseFromCorner.y);
    }
    if (Ptr<MenuItemSprite> exchange = pq::stemItem(kExchangeStem, true, nullptr)) {
        exchange->setAnchorPoint(Vec2(0.5f, 0));
        addGlobalItem(exchange.get(), OkButton, size.width / 2, kExchangeY);
        exchange_ = exchange;
    }
}

void Convertible_code::onClickGlobalMenu(MenuItem* item) {
    WMusic::shareMusic().PlaySound(kButtonSound);
    switch (item->tag()) {
    case CloseButton: Director::instance().ime().closeKeyboard(); return onClose();
    case OkButton: return onOk();
    default: return;
    }
}

void Convertible_code::InitProtocol() {
    on<ExchangecodeSendExchangeCodeOk>([this](ExchangecodeSendExchangeCodeOk& answer) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        WuiHelper::showMessage(answer.message);
        removeFromParent(true);
    });
    onErrorsOf<ExchangecodeSendExchangeCode>();
}

// An error reply never gets to the base class, so the loading notice has to be ended here. Removal
// can drop the last other reference to the popup, and self keeps it alive until the return.
bool Convertible_code::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        // The frame shows the server's text once the popup has gone.
        Ptr<Convertible_code> self(this);
        removeFromParent(true);
        return false;
    }
    return UI_PushSceneFrame::OnReceiveCallback(message);
}

// code_ is emptied first, so a failed check never leaves an earlier code behind. The length is
// compared in characters, not bytes, and a missing input counts as an empty text, which fails.
bool Convertible_code::checkInput() {
    code_.clear();
    const std::string typed = input_ ? input_->getString() : std::string();
    int characters = 0;
    WUtil::getCountOfCharInUTF8(typed, characters);
    if (characters < kCodeLength) return false;
    code_ = typed;
    return true;
}

void Convertible_code::onOk() {
    if (!checkInput()) {
        WuiHelper::showMessage(lookupClientText("E_GIFT_ERROR_INPUT"));
        return;
    }
    auto request = std::make_unique<ExchangecodeSendExchangeCode>();
    request->code = code_;
    Send(std::move(request), false, false);
    // Stops a second tap from sending the code again while the reply is awaited. Nothing here
    // enables the button again, because either reply removes the popup.
    if (exchange_) exchange_->setEnabled(false);
    WNotifyManager::shareNotifyManager()->SendNotifyToShow("", WNotifyManager::kLoading);
}

void Convertible_code::onClose() {
    WuiHelper::setPageId(kIslandPage);
    removeFromParent(true);
}
