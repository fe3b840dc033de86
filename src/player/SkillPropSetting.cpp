/*
 * Lets the player fill the four skill and four prop slots of the loadout, and runs the tutorial
 * step around it. The popup keeps the offered lists itself, while the carried lists live in the
 * global account. A press changes no list directly: it sends a request, and the six list replies
 * all pass through onList to keepList, which stores the list and redraws what shows it. A prop's
 * price waits in pendingPrice_ between the request and the confirming reply. InitData has to build
 * tabs, list and slots before it selects the first tab, and bubble_ doubles as the sign that the
 * guide is on.
 */
#include "player/SkillPropSetting.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/SmsSerial.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "net/NetSocketConnection.h"
#include "player/LoadoutRules.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"
#include "ui/MenuTable.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/UiState.h"
#include "ui/WDialog.h"
#include "ui/WuiButtonBackgroundAni.h"
#include "ui/WuiScrollMenu.h"
#include "ui/WuiSelectItem.h"
#include "widgets/PlayerMoney.h"
#include "widgets/WuiTeachLayerLockTouch.h"

namespace rules = pq::player;

namespace {

constexpr const char* kUi = "gameResources/ui/skill/";
constexpr const char* kFont = "Helvetica";
constexpr eng::Color3B kTextColour{52, 21, 1};
constexpr int kButtonSound = 3;
/// The tutorial variant of the island state whose guide points at the props.
constexpr int kPropsGuideVariant = 2;
/// The guide bubble comes back this long after a touch inside the open rectangle, and goes
/// again this long after one outside.
constexpr float kBubbleBack = 0.5f, kBubbleAway = 1.0f;
/// The notice layer's OK button, and the box layouts of the not-enough box.
constexpr int kOkButton = 2;
constexpr int kGoldBoxLayout = 2, kSmsBoxLayout = 4;
constexpr int kGoldShopKind = 6;
// Serves the not-enough box as well as the buy dialog. Both are children of the running scene, not
// of this popup.
constexpr int kBuyDialogZOrder = 100;
/// Actions of the guide bubble, so that pending ones can be cancelled.
constexpr int kBubbleActionTag = 0x5170;

std::string ui(std::string_view name) {
    return kUi + std::string(name);
}

// Divides by the content scale, so a size of 24 at a scale of 2 asks the label for 12.
float fontSize(float size) {
    return size / pq::ui::contentScale();
}

void endLoading() {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
}

// May be null, so callers test it before they touch gold or playerId.
AccountRoleActorLoginOk* role() {
    return WKVT_GLOBAL.account.actorInfo.get();
}

// Null when the account holds no skill list, or holds a message of another type. Presses then do
// nothing and the slots are drawn empty.
const PlayerGetSkillListOk* carriedSkills() {
    return dynamic_cast<const PlayerGetSkillListOk*>(WKVT_GLOBAL.account.skillList.get());
}

const PlayerGetSkillListOk* carriedProps() {
    return dynamic_cast<const PlayerGetSkillListOk*>(WKVT_GLOBAL.account.propList.get());
}

// Without a role the balance counts as 0.
int64_t gold() {
    const AccountRoleActorLoginOk* r = role();
    return r ? r->gold : 0;
}

/// The six replies of the loadout share one column layout: each replaces one list, the offered
/// or the carried skills or props; a change's reply replaces a carried one.
constexpr SkillPropSetting::ListReply kListReplies[] = {
    {PlayerGetSkillListOk::kSub, false, false, false},
    {PlayerGetPropListOk::kSub, true, false, false},
    {PlayerGetPlayerSkillOk::kSub, false, true, false},
    {PlayerGetPlayerPropOk::kSub, true, true, false},
    {PlayerChangeSkillOk::kSub, false, true, true},
    {PlayerChangePropOk::kSub, true, true, true},
};

// Finds how a reply is to be stored. After the sub number the table columns read props, carried,
// change: the row true, true, false is a carried prop list that was merely asked for, while true,
// true, true is one that follows a change. The table holds no main number, so that is checked
// first; a pair outside the table gives null.
const SkillPropSetting::ListReply* listReply(int main, int sub) {
    if (main != PlayerGetSkillListOk::kMain) return nullptr;
    for (const SkillPropSetting::ListReply& reply : kListReplies)
        if (reply.sub == sub) return &reply;
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// List entries

eng::Ptr<SkillItem> SkillItem::itemWithTarget(Callback callback) {
    auto item = eng::Ptr<SkillItem>::adopt(new SkillItem());
    item->setCallback(std::move(callback));
    item->InitData();
    item->InitProtocol();
    return item;
}

void SkillItem::InitData() {
    normalPicture_ = pq::plistSprite(kBackground);
    selectedPicture_ = pq::plistSprite(kPressed);
    // Either picture may fail to load; the entry then goes without it.
    for (eng::Node* picture : {normalPicture_.get(), selectedPicture_.get()}) {
        if (!picture) continue;
        picture->setAnchorPoint(eng::Vec2(0, 0));
        addChild(picture, 0);
    }
    // Has to come before placeIcon and the label, which both take half of this height as their
    // centre line: in an entry 90 high they sit at y 45.
    if (normalPicture_) setContentSize(normalPicture_->contentSize());
    show(false);
    // Stays in place until setIcon finds a picture that loads.
    icon_ = pq::plistPicture(WUtil::GetAllFilePath(kDefaultIcon));
    placeIcon();
    const std::string& language = WKVT_GLOBAL.language;
    // Japanese and Portuguese texts get the smaller size, 20 instead of 24.
    const float size = fontSize(language == "ja" || language == "pt" ? 20 : 24);
    text_ = eng::Label::create("", kFont, size, eng::Size(kTextWidth, 0), eng::TextAlign::Left);
    text_->setColor(kTextColour);
    text_->setAnchorPoint(eng::Vec2(0, 0.5f));
    text_->setPosition(eng::Vec2(kTextX, contentSize().height / 2));
    addChild(text_, 2);
}

// Runs once for the default icon and again after each swap in setIcon. The parent test keeps an
// icon that is already attached from being added twice.
void SkillItem::placeIcon() {
    if (!icon_) return;
    icon_->setPosition(eng::Vec2(kIconX, contentSize().height / 2));
    if (!icon_->parent()) addChild(icon_, 1);
}

// Swaps the icon only after the new picture has loaded. An empty path or a missing picture leaves
// the current icon standing, so an entry doesn't lose its picture to bad data.
void SkillItem::setIcon(std::string_view path) {
    const std::string picture = rules::iconPicture(path);
    if (picture.empty()) return;
    eng::Ptr<eng::Sprite> icon = pq::plistPicture(WUtil::GetAllFilePath(picture));
    if (!icon) return;
    if (icon_) icon_->removeFromParent();
    icon_ = icon;
    placeIcon();
}

void SkillItem::setText1(std::string_view text) {
    if (text_) text_->setString(text);
}

// ---------------------------------------------------------------------------------------------
// The popup

eng::Ptr<SkillPropSetting> SkillPropSetting::node() {
    // Creates the popup without its contents; those are built in InitData.
    auto popup = eng::Ptr<SkillPropSetting>::adopt(new SkillPropSetting());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

SkillPropSetting::~SkillPropSetting() = default;

// Wraps a plain function and its user pointer for onClose to call. A null function is ignored and
// leaves an earlier registration in force. The user pointer is kept raw, so it must stay valid
// until the popup has closed.
void SkillPropSetting::registerExitClickCallback(void (*fn)(void*), void* user) {
    if (!fn) return;
    exit_ = [fn, user] { fn(user); };
}

void SkillPropSetting::onEnter() {
    UI_PushSceneFrame::onEnter();
}

void SkillPropSetting::InitProtocol() {
    // Six replies carry a skill or prop list; the table of the pairs says which and how.
    auto list = [this](PlayerGetSkillListOk& list) { onList(list); };
    // One handler fits all six because each reply type converts to PlayerGetSkillListOk. Which of
    // them arrived is decided at run time, from the main and sub numbers in onList.
    on<PlayerGetPlayerPropOk>(list);
    on<PlayerGetPlayerSkillOk>(list);
    on<PlayerChangeSkillOk>(list);
    on<PlayerChangePropOk>(list);
    on<PlayerGetSkillListOk>(list);
    on<PlayerGetPropListOk>(list);
    on<PlayerGetPlayerInfoOk>([this](PlayerGetPlayerInfoOk&) {
        if (money_) money_->ResetData();
    });
    on<SystemGetItemPriceAndVipOk>([this](SystemGetItemPriceAndVipOk& prices) {
        endLoading();
        goldPerDiamond_ = rules::goldPerDiamond(prices.priceJson);
    });
    // Second half of the purchase begun in goldReplaceCallback. The purpose must match the one
    // sent there, so a serial requested for something else sends no message from here, and the
    // role is tested because its playerId goes into the call.
    on<PurchaseRequestSmsCodeSerialidOk>([](PurchaseRequestSmsCodeSerialidOk& serial) {
        endLoading();
        if (serial.purpose == kSmsPurpose && role())
            WUtil::smscode_sendSms(serial.serialId, WUtil::smscode_getPrice(kSmsGoldItem),
                                   role()->playerId);
    });
}

// Builds the popup from the outside in: the background gives the size, the size gives the
// position, and the buttons and tabs are then placed from the size. Moving a later part ahead of
// the background would place it against the wrong width and height.
void SkillPropSetting::InitData() {
    Send(std::make_unique<SystemGetItemPriceAndVip>(), true, true);
    kvt_global& g = WKVT_GLOBAL;
    setIsEnableAnimeAction(false);
    setIsTouchEnabled(true, true);

    onNoBg();
    if (auto background = pq::plistSprite(ui("Prop_Skill_bg.png"))) {
        background->setAnchorPoint(eng::Vec2(0, 0));
        addChild(background, -1);
        setContentSize(background->contentSize());
    }
    const pq::Size window = WUtil::GetWindowSize();
    const eng::Size size = contentSize();
    // Centres the popup: a window 960 wide and a background 800 wide give x = 80.
    setPosition(eng::Vec2((window.width - size.width) / 2, (window.height - size.height) / 2));
    // Must run before the two lookups below, which fetch the buttons by tag.
    InitGlobalButton();
    if (eng::MenuItem* close = getGlobalMenuItemByTag(CloseButton))
        close->setPosition(eng::Vec2(size.width - 5, size.height - 5));
    // Each press sends its own change, so there is nothing left for an OK button to confirm.
    if (eng::MenuItem* ok = getGlobalMenuItemByTag(OkButton)) ok->setVisible(false);
    setTitle(ui("Prop_Skill.png"));

    InitTopMenu();
    InitSkillPropList();
    InitPlayerSkillProp();

    // The counts are white: a dark plate keeps them readable on the paper.
    if (auto plate = pq::plistSprite(ui("money_plate.png"))) {
        plate->setAnchorPoint(eng::Vec2(0, 0.5f));
        plate->setPosition(eng::Vec2(105, 70));
        addChild(plate, 1);
    }
    money_ = PlayerMoney::node();
    money_->setPosition(eng::Vec2(-80, 60));
    money_->disableTicks();
    addChild(money_, 2);

    if (g.teachRunning && g.teachStep == kGuideStage) startGuide();
    built_ = true;
    // Comes last of the building steps: it highlights the tab items and empties or refills the
    // list, so both must exist. With the guide already started, choosing the skills tab doesn't
    // move it on; only the props tab does.
    _onSelectTopMenu(SkillsTab);
    protocolGetPlayerInfo();
}

// Builds the tab menu once; a second call returns at once and keeps the existing items.
void SkillPropSetting::InitTopMenu() {
    if (tabs_) return;
    pq::WeakLifeline weak = lifeline();
    // Makes the press handler of one tab. The handler holds a weak lifeline beside the raw this
    // and checks it first, so a press delivered after the popup is gone touches nothing. The other
    // callbacks here follow the same pattern.
    auto pick = [this, weak](Tab tab) {
        return [this, weak, tab](eng::MenuItem*) {
            if (!pq::alive(weak)) return;
            WMusic::shareMusic().PlaySound(kButtonSound);
            _onSelectTopMenu(tab);
        };
    };
    const std::string skills[3] = {ui("Skill_Nor.png"), ui("Skill_Sel.png"), ui("Skill_not.png")};
    const std::string props[3] = {ui("Prop_Nor.png"), ui("Prop_Sel.png"), ui("Prop_not.png")};
    const tagMenuItemCorrespond rows[2] = {
        {SkillsTab, pick(SkillsTab), skills[0], skills[1], skills[2]},
        {PropsTab, pick(PropsTab), props[0], props[1], props[2]},
    };
    eng::Ptr<RadioGroupMenu> menu = createRadioGroupMenuFromTable(rows);
    menu->setIsEnableClip(false);
    menu->alignItemsHorizontallyWithPadding(20, false);
    // Centred so that the props tab lies in the guide's open rectangle.
    menu->setPosition(eng::Vec2(180, contentSize().height - 110));
    // Keeps the two tab items by tag less one, so tag 1 goes to index 0. _onSelectTopMenu relies
    // on the same mapping when it compares index + 1 with the tab.
    for (const auto& child : menu->children())
        if (auto* item = dynamic_cast<eng::MenuItem*>(child.get()))
            if (item->tag() == SkillsTab || item->tag() == PropsTab)
                tabItems_[size_t(item->tag() - 1)] = eng::Ptr<eng::MenuItem>(item);
    addChild(menu, 1);
    tabs_ = menu;
}

// Replaces the scroll menu with an empty one, while the background behind it is created once and
// reused.
void SkillPropSetting::InitSkillPropList() {
    if (list_) {
        list_->removeFromParent();
        list_ = nullptr;
    }
    if (!listBackground_) {
        listBackground_ = pq::plistSprite(ui("Choose_skill_bg.png"));
        if (listBackground_) {
            listBackground_->setAnchorPoint(eng::Vec2(0, 0));
            listBackground_->setPosition(eng::Vec2(40, 104));
            addChild(listBackground_, 0);
        }
    }
    // Without the background picture a fixed area stands in: 400 by 380 gives a clip of 400 by 360
    // with its origin at (40, 118).
    const eng::Size area = listBackground_ ? listBackground_->contentSize() : eng::Size(400, 380);
    list_ = WuiScrollMenu::node();
    list_->setContentSize(area);
    // The items are laid out from the clip's origin: the list background, 4 pixels higher, its
    // height less 20.
    list_->setPosition(eng::Vec2(0, 0));
    list_->setClipPosition(eng::Vec2(40, 104 + 4 + 10));
    list_->setClipContentSize(eng::Size(area.width, area.height - 20));
    addChild(list_, 1);
}

// Fills the scroll menu with one entry per offered row. The caller must pass the list that belongs
// to tab_, since the tab decides how the rows are counted.
void SkillPropSetting::BuildSkillPropList(const PlayerGetSkillListOk& list) {
    if (!list_) return;
    list_->removeAllChildren();
    const bool props = tab_ == PropsTab;
    // This count is the only bound on the loop below, so it must not exceed the length of
    // descriptions, icons or ids.
    const size_t rows = rules::offeredRows(list, props);
    pq::WeakLifeline weak = lifeline();
    for (size_t i = 0; i < rows; ++i) {
        // The handler remembers the row, not the item id. _onSelectItem looks the id up again in
        // the kept list, so rows must be added in the order of that list.
        const int row = static_cast<int>(i);
        auto entry = SkillItem::itemWithTarget([this, weak, row](eng::MenuItem*) {
            if (pq::alive(weak)) _onSelectItem(row);
        });
        entry->setText1(list.descriptions[i]);
        entry->setIcon(list.icons[i]);
        entry->setItemId(list.ids[i]);
        list_->addChild(entry.get(), 0, row);
    }
    list_->alignItemsVerticallyWithPadding(0, true);
}

void SkillPropSetting::InitPlayerSkillProp() {
    if (auto back = pq::plistSprite(ui("player_Skill_bg.png"))) {
        back->setAnchorPoint(eng::Vec2(0, 0));
        back->setPosition(eng::Vec2(480, 50));
        addChild(back, 0);
    }
    pq::WeakLifeline weak = lifeline();
    // Builds one column of slots and records each in the given array. The slot handler copies the
    // member pointer and the index, because the locals captured by reference here are gone by the
    // time of a press.
    auto column = [&](std::array<eng::Ptr<WuiSelectItem>, 4>& slots,
                      void (SkillPropSetting::*press)(int), float x) {
        std::vector<eng::Ptr<eng::MenuItem>> items;
        for (int i = 0; i < rules::kLoadoutSlots; ++i) {
            auto slot = WuiSelectItem::itemWithTarget([this, weak, press, i](eng::MenuItem*) {
                if (pq::alive(weak)) (this->*press)(i);
            });
            slot->setTag(i);
            // Marks the slot as holding no item until a carried list has been drawn.
            slot->setItemID(-1);
            slots[size_t(i)] = slot;
            items.push_back(slot);
        }
        eng::Ptr<eng::Menu> menu = eng::Menu::create(items);
        menu->alignItemsVertically(6);
        menu->setPosition(eng::Vec2(x, 270));
        addChild(menu, 1);
        return menu;
    };
    skillMenu_ = column(skillSlots_, &SkillPropSetting::_onSelectSkill, 544);
    propMenu_ = column(propSlots_, &SkillPropSetting::_onSelectProp, 660);
    // Asked for only now that the slots exist, as the replies are drawn into them.
    Send(std::make_unique<PlayerGetPlayerSkill>(), true, true);
    Send(std::make_unique<PlayerGetPlayerProp>(), true, true);
}

// Draws a carried list into one column. A null list gives default views, which show the slots
// without a picture.
void SkillPropSetting::showSlots(const std::array<eng::Ptr<WuiSelectItem>, 4>& slots,
                                 const PlayerGetSkillListOk* carried) {
    // The views are indexed by the size of the slot array, and InitPlayerSkillProp fills that
    // array up to kLoadoutSlots. The two sizes must therefore stay equal, at four.
    const std::array<rules::SlotView, rules::kLoadoutSlots> views =
        carried ? rules::slotViews(*carried) : std::array<rules::SlotView, rules::kLoadoutSlots>{};
    for (size_t i = 0; i < slots.size(); ++i) {
        WuiSelectItem* slot = slots[i].get();
        if (!slot) continue;
        // The default picture goes in first because an empty view sets none: without this an
        // emptied slot would still show the item it held before.
        slot->setDefIcon();
        slot->setItemID(views[i].itemId);
        if (!views[i].picture.empty()) slot->setIcon(views[i].picture);
    }
}

void SkillPropSetting::setMenuPlayerSkill() {
    showSlots(skillSlots_, carriedSkills());
}

void SkillPropSetting::setMenuPlayerProp() {
    showSlots(propSlots_, carriedProps());
}

// A live bubble is the mark of a running guide here, so code that replaces the bubble must leave
// bubble_ set if the guide is to go on.
bool SkillPropSetting::guideShown() const {
    return WKVT_GLOBAL.teachRunning && bubble_;
}

// ---- What a touch does ----------------------------------------------------------------------

void SkillPropSetting::_onSelectTopMenu(Tab tab) {
    // Switches tabs for a tab press and also for a slot press, which comes through pressSlot.
    // Other values are refused before tab_ changes.
    if (tab != SkillsTab && tab != PropsTab) return;
    tab_ = tab;
    for (size_t i = 0; i < tabItems_.size(); ++i) {
        if (!tabItems_[i]) continue;
        if (static_cast<int>(i) + 1 == tab)
            tabItems_[i]->selected();
        else
            tabItems_[i]->unselected();
    }
    // Each offered list is requested until it has arrived once; after that a switch redraws the
    // kept copy without asking again.
    if ((tab == SkillsTab ? skills_ : props_) != nullptr)
        refillList();
    else
        askList(tab);
    if (tab == PropsTab && guideShown()) guideToLastStep();
}

// Starts from a fresh scroll menu, then fills it from the kept list of the current tab. If that
// list hasn't arrived, the menu stays empty.
void SkillPropSetting::refillList() {
    InitSkillPropList();
    if (const PlayerGetSkillListOk* kept = tab_ == SkillsTab ? skills_.get() : props_.get())
        BuildSkillPropList(*kept);
}

void SkillPropSetting::askList(Tab tab) {
    // Rows of the previous tab go at once. A press carries just a row number, which is looked up
    // in the list of the new tab, so old rows must not stay pressable.
    if (list_) list_->removeAllChildren();
    if (tab == SkillsTab) {
        on<PlayerGetSkillListOk>([this](PlayerGetSkillListOk& list) { onList(list); });
        Send(std::make_unique<PlayerGetSkillList>(), true, true);
    } else {
        on<PlayerGetPropListOk>([this](PlayerGetPropListOk& list) { onList(list); });
        Send(std::make_unique<PlayerGetPropList>(), true, true);
    }
}

// Sends one slot change. Passing kFreeSlot as the item empties the slot. The prop request derives
// from the skill request, so both are filled through the same two fields.
void SkillPropSetting::sendChange(bool skill, int32_t itemId, int slot) {
    std::unique_ptr<PlayerChangeSkill> change =
        skill ? std::make_unique<PlayerChangeSkill>() : std::make_unique<PlayerChangeProp>();
    change->itemId = itemId;
    change->slot = slot;
    Send(std::move(change), true, true);
}

// Handles a press on an offered entry. It needs both the offered and the carried list, and checks
// the row against the kept list before reading any column. The rules then decide between ignoring
// the press, sending a change and, by tab, closing the guide or offering gold.
void SkillPropSetting::_onSelectItem(int row) {
    if (tab_ == SkillsTab) {
        const PlayerGetSkillListOk* carried = carriedSkills();
        if (!carried || !skills_ || row < 0 || size_t(row) >= rules::offeredRows(*skills_, false))
            return;
        const int32_t id = skills_->ids[size_t(row)];
        switch (rules::skillPress(*carried, id, guideShown())) {
        case rules::SkillPress::Nothing: return;
        case rules::SkillPress::GuideCloses:
            guideToLastStep();
            if (WKVT_GLOBAL.account.noviceTasks)
                WKVT_GLOBAL.account.noviceTasks->sendTeachStep(-1, kGuideFullStep);
            return;
        case rules::SkillPress::Change:
            sendChange(true, id, rules::firstFreeSlot(*carried));
            // The first counted change also wakes teachDialogCallback, which ignores touches while
            // this is 0.
            ++changes_;
            if (guideShown()) guideNudge();
            return;
        }
    }
    if (tab_ == PropsTab) {
        const PlayerGetSkillListOk* carried = carriedProps();
        if (!carried || !props_ || row < 0 || size_t(row) >= rules::offeredRows(*props_, true))
            return;
        const int32_t id = props_->ids[size_t(row)];
        const int32_t price = props_->value5[size_t(row)];
        switch (rules::propPress(*carried, price, gold())) {
        case rules::PropPress::Nothing: return;
        case rules::PropPress::Change:
            // The price is owed only for a change that goes out: a press with no free slot
            // (one still being emptied, say) must not charge the next change that comes back.
            pendingPrice_ = price;
            return sendChange(false, id, rules::firstFreeSlot(*carried));
        case rules::PropPress::NotEnoughGold: return openNotEnoughGold();
        }
    }
}

void SkillPropSetting::_onSelectSkill(int slot) {
    pressSlot(false, slot);
}

void SkillPropSetting::_onSelectProp(int slot) {
    pressSlot(true, slot);
}

// Shared by both columns. The matching tab is opened before the slot is judged, so even a press
// that does nothing else brings up the list to choose from. Without a carried list the press has
// no effect, not even a sound.
void SkillPropSetting::pressSlot(bool props, int slot) {
    const PlayerGetSkillListOk* carried = props ? carriedProps() : carriedSkills();
    if (!carried) return;
    WMusic::shareMusic().PlaySound(kButtonSound);
    _onSelectTopMenu(props ? PropsTab : SkillsTab);
    switch (rules::slotPress(*carried, slot)) {
    case rules::SlotPress::Nothing: return;
    case rules::SlotPress::VipNotice:
        WNotifyManager::shareNotifyManager()->SendNotifyToShow(lookupClientText("E_ROOM_FORVIP"),
                                                               WNotifyManager::kFadingText);
        return;
    case rules::SlotPress::TakeOut:
        // Taking a prop out costs nothing.
        if (props) pendingPrice_ = 0;
        // The free-slot value in place of an item id empties this slot. The picture changes only
        // when the reply arrives.
        sendChange(!props, rules::kFreeSlot, slot);
        return;
    }
}

// Offers a way to get gold after a prop proved too dear: a text message purchase where that is
// available, otherwise the buy dialog. Any button but OK leaves things as they are.
void SkillPropSetting::openNotEnoughGold() {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) return;
    pq::TipsBoxRequest request;
    request.buttonKind = kOkButton;
    pq::WeakLifeline weak = lifeline();
    if (WUtil::smscode_getIsCouldUseSms()) {
        request.message = WUtil::smscode_getRemark(kSmsGoldItem, true);
        request.layout = kSmsBoxLayout;
        request.answer = [this, weak](int button) {
            if (pq::alive(weak) && button == kOkButton) goldReplaceCallback();
        };
    } else {
        // The text comes from the client texts, which a download may replace: only the
        // formatter with its checked arguments fills it.
        request.message = Format(lookupClientText("E_NOENOUGH_TOBUY2"), "");
        request.icon = "gameResources/ui/shop/information_gold.png";
        request.layout = kGoldBoxLayout;
        request.answer = [this, weak](int button) {
            if (pq::alive(weak) && button == kOkButton) CreateGold();
        };
    }
    // The box hangs on the scene and can outlive this popup, which is why its answers check the
    // lifeline.
    if (auto box = pq::navigation().tipsBox(request)) scene->addChild(box.get(), kBuyDialogZOrder);
}

// Asks for the serial number only. The message itself is sent by the serial handler in
// InitProtocol, which compares the same purpose value.
void SkillPropSetting::goldReplaceCallback() {
    Send(pq::smsSerialRequest(kSmsGoldItem, kSmsPurpose), true, true);
}

void SkillPropSetting::CreateGold() {
    eng::Scene* running = eng::Director::instance().runningScene();
    if (!running) return;
    pq::BuyDialogRequest buy;
    buy.buyMode = 0;
    buy.iconPath = "shopitems/gold.png";
    buy.itemId = kGoldItem;
    buy.shopKind = kGoldShopKind;
    pq::WeakLifeline weak = lifeline();
    buy.bought = [this, weak] {
        if (pq::alive(weak)) Callbackbuysucceed();
    };
    if (auto dialog = pq::navigation().buyDialog(buy)) {
        const eng::Size win = eng::Director::instance().winSize();
        const eng::Size size = dialog->contentSize();
        // The dialog is centred in the window, as its parent is the scene and not this popup.
        dialog->setPosition(
            eng::Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
        running->addChild(dialog.get(), kBuyDialogZOrder);
    }
}

// ---- Replies ----------------------------------------------------------------------------------

bool SkillPropSetting::OnReceiveCallback(AbstractData* message) {
    // An error is not passed on to the base class. The pair compared here is that of the change
    // request, not of its successful reply.
    if (message->isError()) {
        // A refused change costs nothing.
        if (message->main == PlayerChangeProp::kMain && message->sub == PlayerChangeProp::kSub)
            pendingPrice_ = 0;
        return false;
    }
    UI_PushSceneFrame::OnReceiveCallback(message);
    return true;
}

// A pair missing from the table is dropped, and its message keeps its autoDelete flag, since
// nobody here takes it over.
void SkillPropSetting::onList(PlayerGetSkillListOk& list) {
    if (const ListReply* reply = listReply(list.main, list.sub)) keepList(*reply, &list);
}

void SkillPropSetting::keepList(const ListReply& reply, PlayerGetSkillListOk* list) {
    endLoading();
    // From here on the list belongs to one of the owning pointers below. The flag has to be
    // cleared first, or the message would have two owners.
    list->autoDelete = false;
    if (!reply.carried) {
        (reply.props ? props_ : skills_).reset(list);
        // A list that arrives after the player changed tabs is kept but not drawn; selecting its
        // tab later finds it and redraws from it.
        if (tab_ == (reply.props ? PropsTab : SkillsTab)) refillList();
        return;
    }
    Account& account = WKVT_GLOBAL.account;
    if (reply.props) {
        // A paid change costs its price once the server has made it.
        if (reply.change && pendingPrice_ > 0) {
            // With 500 gold and a pending price of 120, the result of goldAfter(500, 120) becomes
            // the balance and is shown at once. The price then drops to 0, so a later reply can't
            // charge it again. A plain PlayerGetPlayerPropOk has change false and leaves a waiting
            // price alone.
            if (AccountRoleActorLoginOk* r = role()) {
                r->gold = rules::goldAfter(r->gold, pendingPrice_);
                if (money_) money_->setGolds(r->gold);
            }
            pendingPrice_ = 0;
            protocolGetPlayerInfo();
        }
        account.propList.reset(list);
        return setMenuPlayerProp();
    }
    account.skillList.reset(list);
    setMenuPlayerSkill();
    auto* skills = dynamic_cast<PlayerGetPlayerSkillOk*>(list);
    // Ends the guide once a skill change has filled the slots. A list that was merely fetched
    // doesn't count, even when it is full.
    if (reply.change && guideShown() && skills && skills->onIsPropFull()) {
        guideToLastStep();
        if (account.noviceTasks) account.noviceTasks->sendTeachStep(-1, kGuideFullStep);
    }
}

// ---- The guide step ---------------------------------------------------------------------------

void SkillPropSetting::startGuide() {
    // Without an island state the guide takes the variant that points at the props tab.
    const SystemGetIslandStateOk* island = WKVT_GLOBAL.islandState.get();
    const bool props = island && island->teachMode == kPropsGuideVariant;
    lock_ = WuiTeachLayerLockTouch::node();
    // The props variant opens x 60 to 410 and y 100 to 440, over the offered list; the other opens
    // 90 by 40 over the props tab. These are fixed numbers, so moving the list or the tabs means
    // changing them too.
    lock_->setRect(props ? eng::Rect(60, 100, 350, 340) : eng::Rect(190, 490, 90, 40));
    lock_->setCallBack([this](int kind) { teachDialogCallback(kind); }, lifeline());
    addChild(lock_, WuiTeachLayerLockTouch::kUsualZOrder);
    bubble_ = WDialog::node();
    bubble_->setDialogPosition(props ? eng::Vec2(420, 400) : eng::Vec2(270, 610));
    bubble_->pushString(lookupClientText(props ? "E_TEACH_SELECT_PROP_NEW" : "E_TEACH_DIALOG_29"));
    bubble_->autoAdaptDialog(false, false);
    addChild(bubble_, 1);
}

// Hides the bubble for half a second to clear the view, after which it returns.
void SkillPropSetting::guideNudge() {
    flipBubble(false, kBubbleBack);
}

void SkillPropSetting::teachDialogCallback(int kind) {
    // Until the first skill change is sent the bubble stays put, wherever the player touches.
    if (!bubble_ || changes_ == 0) return;
    if (kind == WuiTeachLayerLockTouch::kInside) return guideNudge();
    flipBubble(true, kBubbleAway);
}

// Shows or hides the bubble now and does the opposite after the delay. With false and 0.5 it
// vanishes and is back half a second later; with true and 1.0 it appears and goes after a second.
void SkillPropSetting::flipBubble(bool shown, float seconds) {
    if (!bubble_) return;
    // A step still pending gives way to this one.
    bubble_->stopActionByTag(kBubbleActionTag);
    shown ? dialogShow() : dialogHide();
    pq::WeakLifeline weak = lifeline();
    auto later = eng::Sequence::create(
        {eng::DelayTime::create(seconds), eng::CallFunc::create([this, weak, shown](eng::Node*) {
             if (!pq::alive(weak)) return;
             shown ? dialogHide() : dialogShow();
         })});
    // The tag is what lets the next call find and cancel this action. Without it, an old timer
    // could flip the bubble in the middle of a newer step.
    later->setTag(kBubbleActionTag);
    bubble_->runAction(later);
}

void SkillPropSetting::dialogShow() {
    if (bubble_) bubble_->setVisible(true);
}

void SkillPropSetting::dialogHide() {
    if (bubble_) bubble_->setVisible(false);
}

// Points the guide at closing the popup. It is reached by opening the props tab, by a press the
// rules judge to close the guide, or by a change that fills the skill slots.
void SkillPropSetting::guideToLastStep() {
    if (bubble_) bubble_->removeFromParent();
    bubble_ = nullptr;
    // The open rectangle spans x 720 to 770 and y 565 to 615, around the glow at (745, 582). The
    // three positions in this method belong together and have to move together.
    if (lock_) lock_->setRect(eng::Rect(720, 565, 50, 50));
    glow_ = WuiButtonBackgroundAni::node();
    glow_->backGroundFlash(eng::Size(65, 65));
    glow_->setPosition(eng::Vec2(745, 582));
    addChild(glow_, 0);
    // A new bubble must take the old one's place: endGuide advances the tutorial only if it finds
    // one.
    bubble_ = WDialog::node();
    bubble_->setDialogPosition(eng::Vec2(510, 600));
    bubble_->pushString(lookupClientText("E_TEACH_DIALOG_30"));
    bubble_->autoAdaptDialog(false, false);
    bubble_->setBgScaleY(0.7f);
    addChild(bubble_, 1);
}

// Clears the guide away and records its end. Does nothing outside the tutorial.
void SkillPropSetting::endGuide() {
    kvt_global& g = WKVT_GLOBAL;
    if (!g.teachRunning) return;
    if (glow_) glow_->removeFromParent();
    glow_ = nullptr;
    if (lock_) lock_->removeFromParent();
    lock_ = nullptr;
    // No bubble means this popup ran no guide, so the tutorial step stays as it was.
    if (!bubble_) return;
    bubble_->removeFromParent();
    bubble_ = nullptr;
    g.teachStep = kStageAfterGuide;
    const SystemGetIslandStateOk* island = g.islandState.get();
    // The props variant advances the local step only; the other one also reports the closed step
    // to the server.
    if (island && island->teachMode == kPropsGuideVariant) return;
    if (NetSocketConnection* connection = g.getConnection()) {
        auto step = std::make_unique<PlayerSendTeachStep>();
        step->step = kGuideClosedStep;
        connection->send(std::move(step), false);
    }
}

// ---- Closing ----------------------------------------------------------------------------------

void SkillPropSetting::onClose() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // Must precede the base class's close, since it still removes children of this popup.
    endGuide();
    // The battle reads the carried lists from the account: they come back fresh.
    Send(std::make_unique<PlayerGetPlayerSkill>(), true, false);
    Send(std::make_unique<PlayerGetPlayerProp>(), true, false);
    // Taken out beforehand so that the callback runs last, after the popup has closed.
    std::function<void()> exit = std::move(exit_);
    // Holds a reference until the end of the function, as closing may release the last other one
    // while this method is still running.
    eng::Ptr<SkillPropSetting> self(this);
    UI_PushSceneFrame::onClose();
    if (exit) exit();
}
