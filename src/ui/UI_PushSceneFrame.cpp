#include "ui/UI_PushSceneFrame.h"

#include "core/WUtil.h"
#include "engine/Director.h"
#include "engine/ImeDispatcher.h"
#include "engine/Menu.h"
#include "ui/Pictures.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/UiState.h"

using namespace eng;

namespace {
/// A button of the stem's three pictures, each resolved where the downloads may replace it.
Ptr<MenuItemSprite> item(std::string_view stem) {
    return pq::plistItem(WUtil::GetAllFilePath(pq::stemPicture(stem)),
                         WUtil::GetAllFilePath(pq::stemPicture(stem, "_sel")),
                         WUtil::GetAllFilePath(pq::stemPicture(stem, "_not")), nullptr);
}
} // namespace

Ptr<UI_PushSceneFrame> UI_PushSceneFrame::node() {
    return Ptr<UI_PushSceneFrame>::adopt(new UI_PushSceneFrame());
}

UI_PushSceneFrame::UI_PushSceneFrame() {
    background_ = pq::plistSprite(kBackground);
    if (background_) {
        background_->setAnchorPoint(Vec2(0, 0));
        background_->setPosition(Vec2(0, 0));
        addChild(background_, 0, Node::kNoTag);
        setContentSize(background_->contentSize());
    }
    title_ = UI_BackgroundLayer::node();
    title_->setVisible(false);
    addChild(title_);
    Size win = Director::instance().winSize();
    Size size = contentSize();
    setPosition(Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
}

void UI_PushSceneFrame::onEnter() {
    // Switched on before the frame enters, so that the popup registers before its own menu:
    // at equal priority the later registration is asked first, and the buttons must see a
    // touch before the popup swallows it.
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void UI_PushSceneFrame::InitGlobalButton() {
    if (globalMenu()) return;
    const float scale = pq::ui::contentScale();
    const Size size = contentSize();
    if (auto close = item(pq::kCloseStem)) {
        pq::enlargeCloseForJapanese(close);
        close->setAnchorPoint(Vec2(1, 1));
        addGlobalItem(close, CloseButton, size.width - kCloseInset / scale,
                      size.height - kCloseInset / scale);
    }
    if (auto ok = item(pq::kOkStem)) {
        ok->setAnchorPoint(Vec2(1, 0));
        addGlobalItem(ok, OkButton, size.width - kOkInset / scale, kOkInset / scale);
        ok_ = ok;
    }
}

void UI_PushSceneFrame::onClickGlobalMenu(MenuItem* item) {
    switch (item->tag()) {
    case CloseButton: Director::instance().ime().closeKeyboard(); return onClose();
    case OkButton: return onOk();
    default: return;
    }
}

void UI_PushSceneFrame::answer(const Callback& callback, bool remove) {
    // The callback may release the opener's hold on the popup before it is removed.
    Ptr<UI_PushSceneFrame> self(this);
    if (callback) {
        Callback call = callback;
        call(this);
    }
    if (remove) removeFromParent(true);
}

void UI_PushSceneFrame::onOk() {
    answer(onOkCallback_, removeOnOk_);
}

void UI_PushSceneFrame::onClose() {
    answer(onCloseCallback_, removeOnClose_);
}

void UI_PushSceneFrame::setTitle(std::string_view file) {
    if (file.empty()) {
        title_->setVisible(false);
        return;
    }
    title_->setVisible(true);
    title_->setBackGround(WUtil::GetAllFilePath(file));
    const Size size = contentSize();
    const Size titleSize = title_->contentSize();
    title_->setPosition(
        Vec2((size.width - titleSize.width) / 2,
             size.height - titleSize.height - kTitleTopGap / pq::ui::contentScale()));
}

void UI_PushSceneFrame::onNoBg() {
    if (!background_) return;
    background_->removeFromParent(true);
    background_ = nullptr;
}
