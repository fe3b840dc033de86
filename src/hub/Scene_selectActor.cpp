/*
 * Shows a panel for each role and logs in the one the player picks. setActorList must come before
 * the layer enters its scene, because the panels are built once, on the first onEnter, from the
 * list held then. The index of a role links the parts: it is the panel's tag, the value onSelActor
 * stores in chosen_ and the index into names_ when the start button is pressed.
 */
#include "hub/Scene_selectActor.h"

#include "core/WMusic.h"
#include "core/WUtil.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/UserSettings.h"
#include "hub/AccountConfig.h"
#include "protocol/account/AccountMessages.h"
#include "ui/RadioGroupMenu.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"

#include <algorithm>

namespace {

constexpr const char* kDir = "gameResources/ui/create_actor/";
// Negative, so neighbouring panels overlap by 10 units.
constexpr float kPanelSpacing = -10;
constexpr float kEnterButtonY = 80;
constexpr int kBackgroundMusic = 2;
// The name's size at content scale 2; doubled at scale 1.
constexpr float kNameFont = 16;
constexpr float kNumberFont = 24;

std::string picture(const char* name) {
    return std::string(kDir) + name;
}

} // namespace

eng::Ptr<Scene_selectActor> Scene_selectActor::node() {
    return eng::Ptr<Scene_selectActor>::adopt(new Scene_selectActor());
}

Scene_selectActor::Scene_selectActor() = default;
Scene_selectActor::~Scene_selectActor() = default;

void Scene_selectActor::setActorList(std::unique_ptr<AccountSendRoleActorList> list) {
    list_ = std::move(list);
    // A null list gives no names, and the start button then does nothing.
    names_ = list_ ? list_->actorNames : std::vector<std::string>{};
}

size_t Scene_selectActor::shownActorCount(const AccountSendRoleActorList& list) {
    if (list.actorCount <= 0) return 0;
    // The columns are read with one index, so the shortest sets the limit: an actorCount of 3 with
    // only two levels shows two panels.
    return std::min({static_cast<size_t>(list.actorCount), list.actorNames.size(),
                     list.levels.size(), list.sexes.size(), list.tickets.size(), list.golds.size(),
                     list.rebirthRanks.size()});
}

void Scene_selectActor::onEnter() {
    WuiHelper::setPageId(kPageId);
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
    WMusic::shareMusic().PlayBackGroundMusic(kBackgroundMusic);
    if (!built_) initial();
    built_ = true;
}

void Scene_selectActor::onExit() {
    pq::purgeUnusedPictures();
    Layer_Frame::onExit();
}

void Scene_selectActor::initial() {
    const pq::Size window = WUtil::GetWindowSize();
    WuiHelper::addBackGround(this, picture("hp2"));
    auto group = RadioGroupMenu::node();
    group->setIsEnableClip(true);
    // The list is centred on the group's position: its clip runs half its size either way.
    const eng::Size clip(window.width - 120, window.height - 180);
    group->setClipContentSize(clip);
    // For a window of 960 by 640 the clip is 840 by 460 and starts at -420, -230 from the group.
    group->setClipPosition(eng::Vec2(-clip.width / 2, -clip.height / 2));
    const size_t count = list_ ? shownActorCount(*list_) : 0;
    for (size_t i = 0; i < count; ++i) {
        auto panel = buildActorPanel(i);
        if (panel) group->addChild(panel, 0, static_cast<int>(i));
    }
    group->alignItemsVerticallyWithPadding(kPanelSpacing, true);
    group->setPosition(eng::Vec2(window.width / 2, window.height / 2 + 60));
    addChild(group);
    if (count > 0) group->setSelect(0);
    // Matches the panel preselected above, so the start button works without a tap on a panel
    // first.
    chosen_ = 0;
    WuiHelper::addSingleButton(
        this, picture("intogame_nor.png"), picture("intogame_sel.png"), picture("intogame_not.png"),
        [this](eng::MenuItem* item) { onBtnStartGame(item); },
        eng::Vec2(window.width / 2, kEnterButtonY), 1);
}

// Reads six columns at i without a check, so list_ must be set and i must be below
// shownActorCount. Returns null when the panel's pictures give no item, and initial then leaves
// that role out.
eng::Ptr<eng::Node> Scene_selectActor::buildActorPanel(size_t i) {
    auto item =
        eng::MenuItemImage::create(picture("joint_service.png"), picture("joint_service_sel.png"),
                                   {}, [this](eng::MenuItem* sender) { onSelActor(sender); });
    if (!item) return nullptr;
    item->setTag(static_cast<int>(i));
    const eng::Color3B ink{52, 21, 1};
    auto name = eng::Label::create(list_->actorNames[i], WuiHelper::kFont,
                                   pq::ui::doubledFontSize(kNameFont));
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setPosition(eng::Vec2(185, 155));
    name->setColor(ink);
    item->addChild(name);
    WuiHelper::addLevelSign(item.get(), eng::Vec2(115, 157), list_->levels[i], 1,
                            list_->rebirthRanks[i]);
    WuiHelper::addSexSign(item.get(), eng::Vec2(665, 155), list_->sexes[i] == 0);
    WuiHelper::addSprite(item.get(), eng::Vec2(0.5f, 0.5f), eng::Vec2(92, 77),
                         "gameResources/ui/exchange/diamond_icon.png", -1, 0);
    auto diamonds =
        eng::Label::create(std::to_string(list_->tickets[i]), WuiHelper::kFont, kNumberFont);
    diamonds->setAnchorPoint(eng::Vec2(0, 0.5f));
    diamonds->setPosition(eng::Vec2(130, 77));
    diamonds->setColor(ink);
    item->addChild(diamonds);
    WuiHelper::addSprite(item.get(), eng::Vec2(0.5f, 0.5f), eng::Vec2(412, 77),
                         "gameResources/ui/shop/information_gold.png", -1, 0);
    auto gold = eng::Label::create(std::to_string(list_->golds[i]), WuiHelper::kFont, kNumberFont);
    gold->setAnchorPoint(eng::Vec2(0, 0.5f));
    gold->setPosition(eng::Vec2(450, 77));
    gold->setColor(ink);
    item->addChild(gold);
    return item;
}

void Scene_selectActor::onSelActor(eng::MenuItem* sender) {
    if (sender) chosen_ = sender->tag();
}

void Scene_selectActor::onBtnStartGame(eng::MenuItem*) {
    // Also covers an empty list, where chosen_ is 0 but there is no name at 0.
    if (chosen_ < 0 || static_cast<size_t>(chosen_) >= names_.size()) return;
    const std::string& name = names_[static_cast<size_t>(chosen_)];
    // The login scene reads this same key in onActorList, so the pick is an input to its decision
    // at the next start.
    eng::UserSettings::instance().setString("Default_name", name);
    AccountConfig config(AccountConfig::kStartFlowFile);
    // Replaces the name and passes on the login status that the config itself reports.
    config.SaveConfig(name, config.getLoginStatus());
    auto login = std::make_unique<AccountRoleActorLogin>();
    login->actorName = name;
    login->macAddress = WUtil::getLoginMacAddr();
    // Does not go through the login scene's sendActorLogin, so lastStep_ there still names the
    // actor list, and a retry asks for that list again.
    Send(std::move(login), true, false);
}

bool Scene_selectActor::OnReceiveCallback(AbstractData* message) {
    // The login scene underneath handles the actor log-in reply; errors go to the frame.
    (void)message;
    return false;
}
