/*
 * Builds a panel with a close button and one picture button for each account action the channel
 * offers. The channel is asked once, in the constructor. Each button calls a static handler with
 * its panel, and the handler opens a new popup beside that panel under the popup's own tag.
 */
#include "hub/AccountLayer.h"

#include "hub/AccountForm.h"
#include "hub/AccountPopups.h"
#include "ui/Pictures.h"

namespace {
constexpr int kPopupZOrder = 1;

// Puts the suffix before a four-character extension: "button.png" with "_sel" becomes
// "button_sel.png". The name must have at least four characters.
std::string withSuffix(std::string_view picture, std::string_view suffix) {
    std::string name(picture);
    name.insert(name.size() - 4, suffix);
    return name;
}
} // namespace

eng::Ptr<AccountLayer> AccountLayer::node() {
    return eng::Ptr<AccountLayer>::adopt(new AccountLayer());
}

AccountLayer::AccountLayer() {
    buildPanel(kBackground);
    addCloseButton();
    // This channel registers without mail, so the find button is left out and the other two are
    // centred.
    if (pq::account::mobileChannel()) {
        addAction(kChangeButton, {0, -70}, &AccountLayer::onChangePassword);
        addAction(kSwitchButton, {0, 30}, &AccountLayer::onSwitchAccount);
    } else {
        addAction(kFindButton, {-110, 30}, &AccountLayer::onFindPassword);
        addAction(kChangeButton, {-110, -70}, &AccountLayer::onChangePassword);
        addAction(kSwitchButton, {120, 30}, &AccountLayer::onSwitchAccount);
    }
}

void AccountLayer::addAction(const char* picture, eng::Vec2 at, void (*action)(WindowPanel*)) {
    // The disabled look is the normal picture.
    addButton(picture, withSuffix(picture, "_sel"), picture, at, action);
}

void AccountLayer::onFindPassword(WindowPanel* self) {
    self->openBeside(LayerFindPassword::node(), kPopupZOrder, LayerFindPassword::kTag);
}

void AccountLayer::onChangePassword(WindowPanel* self) {
    self->openBeside(LayerChangePassword::node(), kPopupZOrder, LayerChangePassword::kTag);
}

void AccountLayer::onSwitchAccount(WindowPanel* self) {
    auto login = LayerAccountLogin::node();
    // Set before the popup opens, so that OK asks the server before the account is remembered.
    login->EnableCheckAccount(true);
    self->openBeside(login, kPopupZOrder, LayerAccountLogin::kTag);
}
