/*
 * Lays out the settings page in one pass from the constructor: panel, title, page buttons, one
 * account or registration button, and two switches. The button actions are static and get the
 * panel as `self`, so the table can hold them as plain function pointers; they open their pages
 * through openBeside(). The switches act on WMusic by themselves, and this class only gives them a
 * tag, a caption, a place and a starting state.
 */
#include "hub/SettingLayer.h"

#include "core/ClientTexts.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/WMusic.h"
#include "core/kvt_global.h"
#include "hub/AccountLayer.h"
#include "hub/AccountPopups.h"
#include "hub/HelpAboutLayer.h"
#include "hub/SelectNode.h"
#include "hub/SelectServerLayer.h"
#include "ui/Pictures.h"

namespace {

constexpr float kTitleBelowTop = 44;

/// A button's three pictures from its normal one.
std::string withSuffix(std::string_view picture, std::string_view suffix) {
    std::string name(picture);
    // Inserts before the last four characters, so "button_inf.png" with "_sel" gives
    // "button_inf_sel.png". The name must end in a dot and a three-letter extension.
    name.insert(name.size() - 4, suffix);
    return name;
}

} // namespace

eng::Ptr<SettingLayer> SettingLayer::node() {
    return eng::Ptr<SettingLayer>::adopt(new SettingLayer());
}

SettingLayer::SettingLayer() {
    init();
}

void SettingLayer::init() {
    // The panel comes first, because panelSize() and menu() are used from here on.
    buildPanel(kBackground);
    const eng::Size size = panelSize();
    if (auto title = pq::plistSprite(kTitle)) {
        // The title is added to the menu's parent, so it is placed from the menu's own position:
        // on a panel 500 high it stands 206 above it.
        title->setPosition(menu()->position() + eng::Vec2(0, size.height / 2 - kTitleBelowTop));
        menu()->parent()->addChild(title, 1);
    }
    addCloseButton();
    struct Button {
        const char* picture;
        eng::Vec2 at;
        void (*action)(WindowPanel*);
    };
    const Button buttons[] = {
        {"gameResources/ui/setting/button_inf.png", {-220, -40}, &SettingLayer::_onAbout},
        {"gameResources/ui/setting/button_help.png", {-220, -125}, &SettingLayer::_onHelp},
        {"gameResources/ui/setting/button_bug.png", {-40, -125}, &SettingLayer::_onBug},
        {"gameResources/ui/setting/button_server.png", {-40, -40}, &SettingLayer::_onServer},
    };
    for (const Button& b : buttons)
        addButton(b.picture, withSuffix(b.picture, "_sel"), withSuffix(b.picture, "_not"), b.at,
                  b.action);
    // The account button needs an account this device remembers.
    offersAccount_ = WKVT_GLOBAL.account.readAccount() == 1;
    const char* account = offersAccount_ ? "gameResources/ui/register/button_account.png"
                                         : "gameResources/ui/register/button_r_account.png";
    // Unlike the four buttons above, this one passes its normal picture for the disabled state
    // too.
    addButton(account, withSuffix(account, "_sel"), account, {200, -40},
              offersAccount_ ? &SettingLayer::_onAccount : &SettingLayer::_onRegAccount);

    WMusic& music = WMusic::shareMusic();
    // The tags must agree with SelectNode, which takes 0 for the music and any other tag for the
    // sound. The starting states are read from WMusic and not written back.
    music_ = addSwitch(kMusicTag, "E_SETTING_MUSIC", music.getIsBackGroundMusicOpen(), {-100, 110});
    sound_ = addSwitch(kSoundTag, "E_SETTING_SOUND", music.getIsSoundOpen(), {-100, 30});
}

eng::Ptr<SelectNode> SettingLayer::addSwitch(int tag, const char* nameKey, bool on, eng::Vec2 at) {
    auto item = SelectNode::node();
    // Without its box picture the switch is left out, and musicSwitch() or soundSwitch() then
    // returns null.
    if (!item) return nullptr;
    item->setTag(tag);
    item->setName(lookupClientText(nameKey));
    item->setIsSelected(on);
    item->setPosition(at);
    menu()->addChild(item);
    return item;
}

void SettingLayer::_onAbout(WindowPanel* self) {
    auto page = HelpAboutLayer::node();
    page->setLayerStyle(HelpAboutLayer::LayerStyle::About);
    self->openBeside(page, kPopupZOrder, HelpAboutLayer::kAboutTag);
}

void SettingLayer::_onHelp(WindowPanel* self) {
    auto page = HelpAboutLayer::node();
    page->setLayerStyle(HelpAboutLayer::LayerStyle::Help);
    self->openBeside(page, kPopupZOrder, HelpAboutLayer::kHelpTag);
}

void SettingLayer::_onBug(WindowPanel* self) {
    self->openBeside(pq::navigation().feedback(), kPopupZOrder, eng::Node::kNoTag);
}

void SettingLayer::_onServer(WindowPanel* self) {
    self->openBeside(SelectServerLayer::node(), kPopupZOrder, SelectServerLayer::kTag);
}

void SettingLayer::_onAccount(WindowPanel* self) {
    // Another account will not want this one's messages; a panel that was never made holds
    // none.
    Account& account = WKVT_GLOBAL.account;
    if (account.chatNode())
        if (pq::ChatPanel* chat = account.getChat()) chat->clearAllMsg();
    self->openBeside(AccountLayer::node(), kPopupZOrder, AccountLayer::kTag);
}

void SettingLayer::_onRegAccount(WindowPanel* self) {
    self->openBeside(LayerAccountRegistry::node(), kPopupZOrder, LayerAccountRegistry::kTag);
}
