/*
 * Builds a centred panel over a dim shade and runs its way in and out. A subclass calls buildPanel
 * first, since the buttons need the menu and the panel size it sets; onEnter then plays the
 * entrance and toEnd the exit, which ends in removal from the parent. buildPagePanel is a separate
 * helper that dresses a page passed to it.
 */
#include "hub/WindowPanel.h"

#include "core/WMusic.h"
#include "core/WUtil.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "ui/Pictures.h"
#include "ui/WuiHelper.h"

namespace {
constexpr int kButtonSound = 3;
} // namespace

void WindowPanel::buildPanel(std::string_view background) {
    setIsTouchEnabled(true, true);
    const pq::Size window = WUtil::GetWindowSize();
    setPosition(eng::Vec2(window.width / 2, window.height / 2));
    // The window controller fades its shade to full opacity, so the dim colour stands in a
    // holder whose own opacity draws nothing; the end of the holder's fade still closes.
    auto shade = eng::Node::create();
    // Twice the window each way, around the panel's centre: in an 800 by 480 window it spans -800
    // to 800 and -480 to 480, so it still covers the screen from the middle.
    auto dim = eng::LayerColor::create(eng::Color4B{0, 0, 0, kShadeAlpha}, window.width * 2,
                                       window.height * 2);
    dim->setPosition(eng::Vec2(-window.width, -window.height));
    shade->addChild(dim);
    addChild(shade, -1);
    background_ = pq::plistSprite(background);
    if (background_) {
        background_->setPosition(eng::Vec2(0, 0));
        addChild(background_, 0);
        panelSize_ = background_->contentSize();
    } else {
        panelSize_ = eng::Size(kMissingSize, kMissingSize);
    }
    menu_ = eng::Menu::create();
    menu_->setPosition(eng::Vec2(0, 0));
    // The menu grows and shrinks with the panel.
    if (background_) {
        // Children of the background count from its lower left corner. Moving the menu by half the
        // size, (300, 200) for a 600 by 400 picture, keeps button positions relative to the
        // centre.
        menu_->setPosition(eng::Vec2(panelSize_.width / 2, panelSize_.height / 2));
        background_->addChild(menu_, 1);
    } else {
        addChild(menu_, 1);
    }
    actions_ = std::make_unique<WuiWindowActionContrlor>(background_.get(), shade.get());
}

// The returned item belongs to the menu; it is null when the pictures give no item.
eng::MenuItem* WindowPanel::addButton(std::string_view normal, std::string_view selected,
                                      std::string_view disabled, eng::Vec2 at,
                                      void (*action)(WindowPanel*)) {
    auto item = pq::plistItem(normal, selected, disabled, [this, action](eng::MenuItem*) {
        // The action may remove the panel.
        eng::Ptr<WindowPanel> self(this);
        buttonSound();
        action(this);
    });
    if (!item) return nullptr;
    item->setPosition(at);
    menu_->addChild(item);
    return item.get();
}

void WindowPanel::addCloseButton() {
    auto close = pq::stemItem(pq::kCloseStem, true, [this](eng::MenuItem*) {
        buttonSound();
        toEnd();
    });
    if (!close) return;
    pq::enlargeCloseForJapanese(close.get());
    // On a 600 by 400 panel this is (260, 160) from the centre.
    close->setPosition(
        eng::Vec2(panelSize_.width / 2 - kCloseInset, panelSize_.height / 2 - kCloseInset));
    menu_->addChild(close);
}

void WindowPanel::onEnter() {
    WuiLayer::onEnter();
    if (actions_) actions_->RunEnterActions(nullptr);
}

void WindowPanel::toEnd() {
    // A second press during the exit would otherwise start it again.
    if (leaving_) return;
    leaving_ = true;
    // With no shade there is no fade whose end could remove the panel, so it leaves at once.
    if (!actions_ || !actions_->shade()) {
        removeFromParent(true);
        return;
    }
    actions_->RunExitActions([this] { removeFromParent(true); });
}

void WindowPanel::buttonSound() {
    WMusic::shareMusic().PlaySound(kButtonSound);
}

// A panel that is not on a parent adds nothing.
void WindowPanel::openBeside(eng::Node* popup, int zOrder, int tag) const {
    if (!popup) return;
    eng::Node* parent = this->parent();
    if (!parent) return;
    parent->addChild(popup, zOrder, tag);
}

namespace pq {

eng::Size buildPagePanel(eng::Node* page, std::string_view panel, std::string_view title,
                         eng::MenuItem::Callback onClose) {
    constexpr int kTitleTag = 1;
    page->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    WuiHelper::addMessageBox(page, panel);
    // Read only after the message box is added, because that picture gives the page its size.
    const eng::Size size = page->contentSize();
    const pq::Size window = WUtil::GetWindowSize();
    page->setPosition(
        eng::Vec2((window.width - size.width) / 2, (window.height - size.height) / 2));
    WuiHelper::addCloseBtn(page, std::move(onClose), 0);
    WuiHelper::addMessageBoxTitle(page, title, kTitleTag);
    return size;
}

} // namespace pq
