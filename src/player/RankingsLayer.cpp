/*
 * Shows one ranking at a time, chosen by period and category, and opens a player from it. Entering
 * registers the reply handler, builds the controls and then chooses a period; an accepted choice
 * updates choice_ and the button looks and sends a request if the pair has a code. The reply
 * becomes rows_, from which the list is rebuilt, and an error empties both. List entries carry
 * only their index into rows_, so rows and entries must be replaced together.
 */
#include "player/RankingsLayer.h"

#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/player/PlayerMessages.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"

using namespace eng;
namespace rules = pq::player;

namespace {
constexpr const char* kDir = "gameResources/ui/rankings/";
// The popup's places (list centre 460, tabs 124 below the top over the column titles at 422)
// want a frame about 920 x 600, wider and taller than the mail frame the other popups share.
constexpr const char* kBackground = "gameResources/ui/rankings/ranking_background.png";
constexpr int kCloseSound = 3;
constexpr int kViewPlayerTag = 141;
constexpr int kViewEntrance = 10001;
constexpr Vec2 kCategoryAtTotal{100, 340}, kCategoryAtPeriod{100, 400};
constexpr Size kListSize{614, 316};
constexpr Vec2 kListAt{460, 232};
constexpr Color3B kOwnColour{255, 0, 0}, kRowColour{10, 10, 10};

/// Tab pictures by period and category buttons (level, victories, power) by stem.
constexpr const char* kPeriodStems[3] = {"total_ranking", "month_ranking", "week_ranking"};
constexpr const char* kCategoryStems[3] = {"grade_ranking", "victory_ranking", "power_ranking"};
// Maps a button's index to its category value. kCategoryStems goes by button, while kValueHeaders
// is indexed by the category value itself, so the two orders must not be mixed.
constexpr int kCategoryOf[3] = {rules::kCategoryLevel, rules::kCategoryVictories,
                                rules::kCategoryPower};
constexpr const char* kValueHeaders[5] = {"grade_addition", "victory_number_addition",
                                          "gold_addition", "ticket_addition", "power_addition"};

// picture("month_ranking", "_sel") gives "gameResources/ui/rankings/month_ranking_sel.png";
// without a state the plain picture is named.
std::string picture(std::string_view stem, std::string_view state = {}) {
    return std::string(kDir) + std::string(stem) + std::string(state) + ".png";
}

/// Shows the marked or plain look in both the normal and the pressed image.
void mark(MenuItemSprite* item, std::string_view stem, bool marked) {
    if (!item) return;
    const std::string name = picture(stem, marked ? "_sel" : "");
    Ptr<Node> normal = pq::plistSprite(name), pressed = pq::plistSprite(name);
    // With either picture missing the item keeps the images it has.
    if (!normal || !pressed) return;
    item->setNormalImage(normal);
    item->setSelectedImage(pressed);
}
} // namespace

Ptr<RankingsLayer> RankingsLayer::node() {
    return Ptr<RankingsLayer>::adopt(new RankingsLayer());
}

void RankingsLayer::InitProtocol() {
    on<PlayerGetTopRecordOk>([this](PlayerGetTopRecordOk& reply) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        // Without a loaded role, 0 is passed as the own id. The rows come back with the own flag
        // that later colours a row red.
        const auto* role = WKVT_GLOBAL.account.actorInfo.get();
        rows_ = rules::rankRows(reply, role ? role->playerId : 0);
        initScrollMenu();
    });
}

void RankingsLayer::onEnter() {
    // The order matters: choosePeriod marks the buttons and may replace the value header that
    // initial builds, and it sends the first request, so the reply handler is registered ahead of
    // it.
    InitProtocol();
    initial();
    setIsTouchEnabled(true, true);
    // Opening shows the total ranking of the power category.
    choice_ = rules::RankingChoice{};
    choosePeriod(rules::kPeriodTotal);
    Layer_Frame::onEnter();
}

void RankingsLayer::initial() {
    // Entering again rebuilds everything. The arrays hold references of their own, so they are
    // emptied along with the children.
    removeAllChildren();
    periodTabs_ = {};
    categoryButtons_ = {};
    WuiHelper::initLayer(this);
    Ptr<Node> back = pq::plistSprite(kBackground);
    if (back) {
        back->setAnchorPoint(Vec2(0, 0));
        back->setPosition(Vec2(0, 0));
        addChild(back);
        setContentSize(back->contentSize());
    }
    // Read only after the background has set the layer's size, since the tabs hang from its top. A
    // height of 600 puts them at 600 - 124 = 476, above the titles at 422.
    const Size size = contentSize();
    pq::WeakLifeline weak = lifeline();
    // Turns a member function into a menu callback that does nothing once the layer is gone. The
    // lifeline is checked before the layer is touched.
    auto guarded = [this, weak](void (RankingsLayer::*handler)()) {
        return [this, weak, handler](MenuItem*) {
            if (pq::alive(weak)) (this->*handler)();
        };
    };
    WuiHelper::addCloseBtn(this, guarded(&RankingsLayer::onExitClick), 0);
    WuiHelper::addMessageBoxTitle(this, picture("ranking_text"), 0);

    void (RankingsLayer::*periodHandlers[3])() = {&RankingsLayer::onTotalRankClick,
                                                  &RankingsLayer::onMonthRankClick,
                                                  &RankingsLayer::onWeekRankClick};
    std::vector<Ptr<MenuItem>> tabs;
    for (int i = 0; i < 3; ++i) {
        // An item that could not be made leaves a null slot and is not put in the menu, so index i
        // keeps meaning the same period in markButtons.
        periodTabs_[static_cast<size_t>(i)] =
            pq::plistItem(picture(kPeriodStems[i]), picture(kPeriodStems[i], "_sel"),
                          picture(kPeriodStems[i], "_not"), guarded(periodHandlers[i]));
        if (periodTabs_[static_cast<size_t>(i)])
            tabs.push_back(periodTabs_[static_cast<size_t>(i)]);
    }
    Ptr<Menu> tabMenu = Menu::create(tabs);
    tabMenu->alignItemsHorizontally(4);
    tabMenu->setPosition(Vec2(250, size.height - 124));
    // Over the column titles, which the tabs touch on the lower edge.
    addChild(tabMenu, 3);

    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(size.width / 2, 268), picture("ranking_bg"),
                         0, 0);

    void (RankingsLayer::*categoryHandlers[3])() = {
        &RankingsLayer::onLevelClick, &RankingsLayer::onVictorClick, &RankingsLayer::onPowerClick};
    std::vector<Ptr<MenuItem>> buttons;
    // Only the menu's order follows this list. The array stays in the order of kCategoryStems, and
    // markButtons and powerButtonVisible rely on index 2 being power.
    for (int i : {2, 0, 1}) { // top-down: power, level, victories
        categoryButtons_[static_cast<size_t>(i)] =
            pq::plistItem(picture(kCategoryStems[i]), picture(kCategoryStems[i], "_sel"),
                          picture(kCategoryStems[i], "_not"), guarded(categoryHandlers[i]));
        if (categoryButtons_[static_cast<size_t>(i)])
            buttons.push_back(categoryButtons_[static_cast<size_t>(i)]);
    }
    Ptr<Menu> categories = Menu::create(buttons);
    categories->alignItemsVertically(20);
    categories->setPosition(kCategoryAtTotal);
    addChild(categories);
    categoryMenu_ = categories;

    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(460, 422), picture("ranking_list_title"), 0,
                         0);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(250, 422), picture("ranking"), 0, 0);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(442, 422), picture("name"), 0, 0);
    // The first value header stands a little further right than the ones a category press puts.
    if (Ptr<Node> header = WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(650, 422),
                                                picture("power_addition"), kValueHeaderTag, 0))
        if (pq::ui::language() == "pt") header->setScaleX(0.7f);
    markButtons();

    list_ = WuiScrollMenu::node();
    list_->setContentSize(kListSize);
    // The items are laid out from the clip's origin.
    list_->setPosition(Vec2(0, 0));
    // The clip is placed by its lower left corner, while kListAt is the centre: 460 - 307 = 153
    // and 232 - 158 = 74.
    list_->setClipPosition(Vec2(kListAt.x - kListSize.width / 2, kListAt.y - kListSize.height / 2));
    list_->setClipContentSize(kListSize);
    addChild(list_, 2, kListTag);
}

void RankingsLayer::updateSortName() {
    // The old header goes first, so a missing picture leaves the column without a header rather
    // than with that of another category.
    removeChildByTag(kValueHeaderTag);
    // Keeps the index inside the five header names.
    const int category = std::clamp(choice_.category, 0, 4);
    Ptr<Node> header = pq::plistSprite(picture(kValueHeaders[category]));
    if (!header) return;
    header->setPosition(Vec2(640, 422));
    if (pq::ui::language() == "pt") header->setScaleX(0.6f);
    addChild(header, 0, kValueHeaderTag);
}

void RankingsLayer::markButtons() {
    for (int i = 0; i < 3; ++i) {
        mark(periodTabs_[static_cast<size_t>(i)].get(), kPeriodStems[i], choice_.period == i);
        mark(categoryButtons_[static_cast<size_t>(i)].get(), kCategoryStems[i],
             choice_.category == kCategoryOf[i]);
    }
    // The power button is hidden for choices that do not offer it, and with a period other than
    // the total the menu stands 60 higher.
    if (MenuItemSprite* power = categoryButtons_[2].get()) power->setVisible(choice_.powerShown());
    if (categoryMenu_)
        categoryMenu_->setPosition(choice_.period == rules::kPeriodTotal ? kCategoryAtTotal
                                                                         : kCategoryAtPeriod);
}

bool RankingsLayer::powerButtonVisible() const {
    return categoryButtons_[2] && categoryButtons_[2]->isVisible();
}

void RankingsLayer::choosePeriod(int period) {
    // Remembered because choosing a period can change the category too; the header is replaced
    // only when it did. A refused period changes no button and sends nothing.
    const int category = choice_.category;
    if (!choice_.choosePeriod(period)) return;
    if (category != choice_.category) updateSortName();
    markButtons();
    sendProtocol();
}

void RankingsLayer::chooseCategory(int category) {
    if (!choice_.chooseCategory(category)) return;
    updateSortName();
    sendProtocol();
    markButtons();
}

void RankingsLayer::onTotalRankClick() {
    choosePeriod(rules::kPeriodTotal);
}
void RankingsLayer::onMonthRankClick() {
    choosePeriod(rules::kPeriodMonth);
}
void RankingsLayer::onWeekRankClick() {
    choosePeriod(rules::kPeriodWeek);
}
void RankingsLayer::onLevelClick() {
    chooseCategory(rules::kCategoryLevel);
}
void RankingsLayer::onVictorClick() {
    chooseCategory(rules::kCategoryVictories);
}
void RankingsLayer::onPowerClick() {
    chooseCategory(rules::kCategoryPower);
}

void RankingsLayer::sendProtocol() {
    // A pair without a code sends nothing, and the rows listed before stay.
    if (std::optional<int32_t> code = rules::rankingCode(choice_.period, choice_.category))
        sendProtocol(*code);
}

void RankingsLayer::sendProtocol(int32_t code) {
    auto request = std::make_unique<PlayerGetTopRecord>();
    request->rankType = code;
    Send(std::move(request), true, true);
}

bool RankingsLayer::OnReceiveCallback(AbstractData* message) {
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    // Rows and entries are dropped together, so no ranking of the former choice is left under the
    // newly marked buttons. For a ranking reply the loading display is ended by the handler from
    // InitProtocol instead.
    if (message->isError()) {
        notices->EndShowLoading();
        rows_.clear();
        if (list_) list_->removeAllChildren();
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void RankingsLayer::initScrollMenu() {
    if (!list_) return;
    list_->removeAllChildren();
    pq::WeakLifeline weak = lifeline();
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int row = static_cast<int>(i);
        auto entry = pq::plistItem(picture("player_ranking_bg"), picture("player_ranking_sel_bg"),
                                   {}, [this, weak, row](MenuItem*) {
                                       if (pq::alive(weak)) onItemClick(row);
                                   });
        // A skipped entry does not shift the others, since each callback and tag holds the row's
        // own index.
        if (!entry) continue;
        const rules::RankRow& r = rows_[i];
        const Color3B colour = r.own ? kOwnColour : kRowColour;
        const float y = entry->contentSize().height / 2;
        WuiHelper::addLabel(r.rank, Vec2(80, y), 1, entry, colour);
        WuiHelper::addLabel(r.name, Vec2(272, y), 1, entry, colour);
        WuiHelper::addLabel(std::to_string(r.value), Vec2(480, y), 1, entry, colour);
        list_->addChild(entry, 0, row);
    }
    list_->alignItemsVerticallyWithPadding(0, true);
}

void RankingsLayer::onItemClick(int row) {
    // The method is public and takes any number, so the index is checked against the current rows.
    if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return;
    Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    const int32_t id = rows_[static_cast<size_t>(row)].playerId;
    const auto* role = WKVT_GLOBAL.account.actorInfo.get();
    // The own row opens the own panel. Both popups are added to the running scene, not to this
    // layer, so closing the rankings does not remove them.
    if (role && id == role->playerId) {
        if (Ptr<Node> panel = pq::navigation().selfInfoPanel(id))
            scene->addChild(panel, 0, pq::PopupTag::SelfInfo);
        return;
    }
    pq::ViewPlayerRequest request;
    request.playerId = id;
    request.entrance = kViewEntrance;
    // Shortcuts are off while the running scene is one of the two room scenes.
    request.shortcutsAllowed =
        scene->tag() != pq::SceneTag::Room && scene->tag() != pq::SceneTag::BossmapRoom;
    if (Ptr<Node> view = pq::navigation().viewPlayerPopup(request))
        scene->addChild(view, 0, kViewPlayerTag);
}

void RankingsLayer::onExitClick() {
    WMusic::shareMusic().PlaySound(kCloseSound);
    // Last step, since the removal may free the layer.
    removeFromParent();
}
