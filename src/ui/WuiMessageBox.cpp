/*
 * Builds a panel with text and buttons, brings it in with a bounce and a fade, and turns the first
 * press into one callback. Both build routes start with initPanel, which creates the menu that
 * addButton fills. The button handlers and the guide's timed OK meet in answer, where answered_
 * stops repeats, the kept buttons are disabled and the exit animation starts. From then on update
 * watches that animation and takes the box off its parent when it ends. The touch registration is
 * kept paired through registered_.
 */
#include "ui/WuiMessageBox.h"

#include "core/WGameCmUtil.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiWindowActionContrlor.h"

using namespace eng;

namespace {
constexpr const char* kPanel = "gameResources/ui/common/dialog_bg.png";
constexpr const char* kDownloadStem = "gameResources/ui/common/button_download";
constexpr const char* kFont = "Helvetica";
constexpr float kFadeInTime = 0.4f;
constexpr float kExitScale = 1.2f, kExitTime = 0.2f;
constexpr Color3B kTextShadow{255, 255, 255};
constexpr Color3B kTextColour{0, 0, 0};
} // namespace

int WuiMessageBox::standardFontSize(int fontSize, std::string_view language, float contentScale) {
    // Whole numbers from integer steps: 20 gives 16 and 14, never 13 from a float product.
    if (language == "ja")
        fontSize = fontSize * 8 / 10;
    else if (language == "pt")
        fontSize = fontSize * 7 / 10;
    // For "ja", 20 has become 16 here, so the result is 16 at scale 2 and 32 at scale 1. For "pt",
    // 15 is 105 / 10, cut down to 10, which gives 20 at scale 1.
    return contentScale == 2.0f ? fontSize : fontSize * 2;
}

Ptr<WuiMessageBox> WuiMessageBox::createMessageBox(std::string_view text, int flags,
                                                   Callback callback, void* user, int fontSize) {
    auto box = Ptr<WuiMessageBox>::adopt(new WuiMessageBox());
    box->callback_ = callback;
    box->user_ = user;
    box->initStandard(text, flags, fontSize);
    return box;
}

Ptr<WuiMessageBox> WuiMessageBox::createMessageBox(std::string_view text,
                                                   std::string_view leftImage,
                                                   std::string_view rightImage, Callback callback,
                                                   void* user) {
    auto box = Ptr<WuiMessageBox>::adopt(new WuiMessageBox());
    box->callback_ = callback;
    box->user_ = user;
    box->initCustom(text, leftImage, rightImage);
    return box;
}

Ptr<WuiMessageBox> WuiMessageBox::createMessageBox(std::string_view text, std::string_view image,
                                                   Callback callback, void* user) {
    // The empty right picture sends initCustom into its single-button branch, whose button answers
    // Ok, not Left.
    return createMessageBox(text, image, std::string_view(), callback, user);
}

WuiMessageBox::~WuiMessageBox() {
    // onExit clears the flag, so this runs just for a box destroyed while still registered, and
    // not once the director is gone.
    if (registered_ && Director::alive())
        Director::instance().touchDispatcher().removeDelegate(this);
}

void WuiMessageBox::initPanel(std::string_view text, float fontSize, float textHeight) {
    text_ = std::string(text);
    initWithFile(WGameCmUtil::getLocalResFile(kPanel));
    // The margin comes off before the division by the scale: a 600 px panel gives a text width of
    // 500 at scale 1 and 250 at scale 2. The height is used as given.
    const Size area((contentSize().width - kTextSideMargin) / pq::ui::contentScale(), textHeight);
    Size win = Director::instance().winSizeInPixels();
    setPosition(Vec2(win.width / 2, win.height / 2));
    const Size size = contentSize();
    const Vec2 centre(size.width / 2, size.height / 2);
    // A light copy one pixel below the text lifts it off the panel.
    struct Line {
        Color3B colour;
        float dy;
    };
    for (Line line : {Line{kTextShadow, 4}, Line{kTextColour, 5}}) {
        auto label =
            Label::create(text, kFont, fontSize, area, TextAlign::Center, VerticalAlign::Center);
        label->setColor(line.colour);
        label->setPosition(Vec2(centre.x, centre.y + line.dy));
        addChild(label);
    }
    menu_ = Menu::create();
    menu_->setPosition(Vec2(0, 0));
    addChild(menu_);
}

Ptr<MenuItemSprite> WuiMessageBox::addButton(std::string_view stem, bool withDisabled,
                                             void (WuiMessageBox::*handler)(), Vec2 position) {
    // The handlers are virtual, so a press reaches a subclass's override. The lambda holds a plain
    // pointer: the item sits in the box's own menu, and a counted pointer would keep the box alive
    // in a ring.
    WuiMessageBox* self = this;
    auto item =
        pq::stemItem(stem, withDisabled, [self, handler](MenuItem*) { (self->*handler)(); });
    if (!item) return nullptr;
    item->setPosition(position);
    menu_->addChild(item);
    return item;
}

void WuiMessageBox::initStandard(std::string_view text, int flags, int fontSize) {
    const int size = standardFontSize(fontSize, pq::ui::language(), pq::ui::contentScale());
    initPanel(text, float(size), 4.0f * float(size));
    const Size panel = contentSize();
    const float cx = panel.width / 2;
    if (flags & (WithOk | WithOkCancel)) {
        // WithOk and WithOkCancel together still make one OK button, moved left: on a 600 px panel
        // OK stands at 180 and Cancel at 420.
        float x = (flags & WithOkCancel) ? cx - kOkCancelOffset : cx;
        ok_ = addButton(pq::kOkStem, true, &WuiMessageBox::_onOk, Vec2(x, kButtonRowY));
    }
    if (flags & WithOkCancel)
        cancel_ = addButton(pq::kCancelStem, true, &WuiMessageBox::_onCancel,
                            Vec2(cx + kOkCancelOffset, kButtonRowY));
    if (flags & WithClose) {
        auto close = addButton(pq::kCloseStem, true, &WuiMessageBox::_onClose,
                               Vec2(panel.width - kCloseInset, panel.height - kCloseInset));
        if (close) {
            close->setAnchorPoint(Vec2(1, 1));
            pq::enlargeCloseForJapanese(close);
        }
        close_ = close;
    }
    if (flags & WithDownload)
        ok_ = addButton(kDownloadStem, true, &WuiMessageBox::_onOk, Vec2(cx, kButtonRowY));
}

void WuiMessageBox::initCustom(std::string_view text, std::string_view leftImage,
                               std::string_view rightImage) {
    initPanel(text, pq::ui::doubledFontSize(kCustomFontSize),
              pq::ui::doubledFontSize(kCustomTextHeight));
    const Size panel = contentSize();
    const float cx = panel.width / 2;
    // Custom buttons are not kept in the box's fields, so disabling leaves them as they are;
    // the first answer still closes the box for good.
    if (rightImage.empty()) {
        addButton(leftImage, false, &WuiMessageBox::_onOk, Vec2(cx, kButtonRowY));
        return;
    }
    // A quarter of the panel to each side of the centre: x = 150 and 450 on a 600 px panel.
    addButton(leftImage, false, &WuiMessageBox::_onLeftButtunClick,
              Vec2(cx - panel.width / 4, kButtonRowY));
    addButton(rightImage, false, &WuiMessageBox::_onRightButtunClick,
              Vec2(cx + panel.width / 4, kButtonRowY));
}

void WuiMessageBox::_onOk() {
    answer(Ok);
}
void WuiMessageBox::_onCancel() {
    answer(Cancel);
}
void WuiMessageBox::_onClose() {
    answer(Close);
}
void WuiMessageBox::_onLeftButtunClick() {
    answer(Left);
}
void WuiMessageBox::_onRightButtunClick() {
    answer(Right);
}

void WuiMessageBox::answer(int code) {
    if (answered_) return;
    // Set before anything else runs, so a callback that leads back here, or the guide's OK after a
    // press, finds the box answered and returns.
    answered_ = true;
    Ptr<WuiMessageBox> self(this); // the callback may drop the last holder
    disableAllBtn();
    exitAction();
    // Called last, when the buttons are disabled and the exit is already under way.
    if (callback_) callback_(user_, code, 0, 0);
}

void WuiMessageBox::disableAllBtn() {
    for (MenuItem* item : {ok_.get(), cancel_.get(), close_.get()})
        if (item) item->setEnabled(false);
}

void WuiMessageBox::exitAction() {
    // Held so that update can ask whether it is done; the fade lasts the same 0.2 s, so watching
    // one of the two is enough.
    exit_ = runAction(ScaleTo::create(kExitTime, kExitScale));
    runAction(FadeOut::create(kExitTime));
    scheduleUpdate();
}

void WuiMessageBox::update(float dt) {
    (void)dt;
    if (!exit_ || exit_->isDone()) {
        unscheduleUpdate();
        // This may drop the last holder and destroy the box, so no member is touched afterwards.
        removeFromParent(true);
    }
}

bool WuiMessageBox::touchBegan(Touch* touch) {
    (void)touch;
    // Answered, the box only fades away: a touch meanwhile is meant for what lies beneath.
    return !answered_;
}

void WuiMessageBox::onEnter() {
    // Registered before the menu enters: at equal priority the later registration is asked
    // first, so the buttons see a touch before the box swallows it.
    Director::instance().touchDispatcher().addTargetedDelegate(this, Menu::kPriority, true);
    registered_ = true;
    Sprite::onEnter();
    setScale(0);
    runAction(WuiWindowActionContrlor::enterBounce());
    setOpacity(kStartOpacity);
    // Asked once, on entering: a guide that starts later does not answer this box. A press during
    // the fade wins, because the _onOk at the end of the sequence then stops at answered_.
    if (pq::ui::guideRunning()) {
        runAction(Sequence::create(
            {FadeTo::create(kFadeInTime, 255), CallFunc::create([this] { _onOk(); })}));
    } else {
        runAction(FadeTo::create(kFadeInTime, 255));
    }
}

void WuiMessageBox::onExit() {
    if (registered_) {
        // Clearing the flag below keeps the destructor from removing the delegate again, and a box
        // put back on stage registers anew.
        Director::instance().touchDispatcher().removeDelegate(this);
        registered_ = false;
    }
    Sprite::onExit();
}

std::string WuiMessageBox::describe() const {
    return "WuiMessageBox \"" + text_ + "\"";
}
