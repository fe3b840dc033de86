/*
 * Shows the attendance rules as a scrolling list, each rule a line of text with a row of goods
 * cells under it. `onEnter` builds the frame and asks for the rules; the reply goes to
 * `loadRules`, which builds a new scroll layer and walks down it with a falling `y`. `Cgoods`
 * draws one cell from an icon, a shortened name and an optional count, and sizes itself by its
 * icon background. The frame takes its size from the background picture, and the scroll window and
 * rows are measured from that size.
 */
#include "economy/rewards/DailyRewardsNoticeLayer.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "economy/rewards/RewardRules.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "protocol/Columns.h"
#include "protocol/task/TaskMessages.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollLayer.h"

#include <limits>

using namespace eng;
namespace rewards = pq::rewards;

namespace {
constexpr const char* kBackground = "gameResources/ui/bulletin/bulletin_dismantle_bg.png";
constexpr const char* kCellBackground = "gameResources/ui/shop/Item_icon_bg.png";
constexpr const char* kPlate = "gameResources/ui/strengthen/Item_icon_information.png";
constexpr const char* kResourceRoot = "gameResources/";
constexpr const char* kFont = "Helvetica";
constexpr const char* kRowTexts[3] = {"E_ATTENDANCE", "E_ATTENDANCE_CONTINUOUS3",
                                      "E_ATTENDANCE_ACCMULATIVE3"};
constexpr Color3B kBlack{0, 0, 0};
constexpr Color3B kWhite{255, 255, 255};
constexpr int kButtonSound = 3;
constexpr float kCloseInset = 4;
// The text area, in pixels: side and bottom margins, the top margin and the gap above the
// first row; goods cells step 135 + 15 to the right from an indent of 35, a row of them is 128
// high, and 5 follows a text and a row of goods.
constexpr float kMargin = 45, kTopMargin = 76, kFirstRowGap = 45;
constexpr float kGoodsStep = 135 + 15, kGoodsIndent = 35, kGoodsRow = 128, kGap = 5;
/// A rule row shows all its goods, one after the other.
constexpr size_t kGoodsPlaces = std::numeric_limits<size_t>::max();
constexpr float kGoodsNameSize = 12;
/// The goods cell's labels stand over its plates.
constexpr int kLabelZ = 3;

// Portuguese text is set at 24, every other language at 26. `loadRules` steps down by the label's
// measured height, so row spacing follows the font.
float rowFontSize() {
    return pq::ui::language() == "pt" ? 24 : 26;
}
} // namespace

// The goods cell ------------------------------------------------------------------------------

Ptr<Cgoods> Cgoods::GoodsWithString(const std::string& name, const std::string& icon,
                                    std::optional<std::string> count) {
    Ptr<Cgoods> cell = Ptr<Cgoods>::adopt(new Cgoods());
    cell->initWithString(name, icon, count);
    return cell;
}

// The icon part has to run first: its background sets the cell's size, from which the name plate
// is hung. The children are layered as background 0, picture 1, plates 2 and labels 3.
void Cgoods::initWithString(const std::string& name, const std::string& icon,
                            const std::optional<std::string>& count) {
    setPositionAtAnchor(true);
    Size size;
    if (!icon.empty()) {
        if (Ptr<Node> background = pq::plistSprite(kCellBackground)) {
            background->setAnchorPoint(Vec2(0, 0));
            background->setPosition(Vec2(0, 0));
            addChild(background, 0);
            size = background->contentSize();
        }
        // Set even if the background picture could not be made; the cell then has size zero and
        // the item picture is centred on its origin.
        setContentSize(size);
        // Icon paths come from the server; the resource lookup refuses any that climb out.
        if (Ptr<Node> picture = pq::plistSprite(std::string(kResourceRoot) + icon)) {
            picture->setPosition(Vec2(size.width / 2, size.height / 2));
            addChild(picture, 1);
        }
    } else {
        // Without an icon the cell has no size, so the name plate hangs down from the cell's
        // origin.
        setContentSize(Size());
    }
    if (!name.empty()) {
        Ptr<Sprite> plate = pq::plistPicture(kPlate);
        const Size p = plate ? plate->contentSize() : Size();
        if (plate) {
            plate->setAnchorPoint(Vec2(0, 1));
            plate->setPosition(Vec2(0, size.height));
            addChild(plate, 2);
        }
        // Names are cut to a limit of 9 in English and 4 in other languages, and the shortened
        // form is kept in `shortName_`.
        shortName_ = WUtil::getLimitedString(name, pq::ui::language() == "en" ? 9 : 4);
        // The label's bottom centre sits on the plate's lower edge. In a cell 100 high with a
        // plate 20 high that is y = 80, half a plate's width from the left.
        WuiHelper::addLabelzorder(this, shortName_, Vec2(p.width / 2, size.height - p.height),
                                  kWhite, Vec2(0.5f, 0), kGoodsNameSize, kLabelZ);
    }
    // The test is whether a count was given, not what it says: "3" is drawn as "X3", while a
    // missing count draws neither plate nor text.
    if (count) {
        Ptr<Node> plate = pq::plistSprite(kPlate);
        const Size p = plate ? plate->contentSize() : Size();
        if (plate) {
            plate->setAnchorPoint(Vec2(0, 0));
            plate->setPosition(Vec2(0, 0));
            addChild(plate, 2);
        }
        // Anchored at its lower right corner on the plate's right edge, so a longer number grows
        // to the left and stays on the plate.
        WuiHelper::addLabelzorder(this, "X" + *count, Vec2(p.width, 0), kWhite, Vec2(1, 0),
                                  kGoodsNameSize, kLabelZ);
    }
}

// The notice ----------------------------------------------------------------------------------

Ptr<DailyRewardsNoticeLayer> DailyRewardsNoticeLayer::node() {
    return Ptr<DailyRewardsNoticeLayer>::adopt(new DailyRewardsNoticeLayer());
}

void DailyRewardsNoticeLayer::onEnter() {
    const Size win = Director::instance().winSize();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPositionAtAnchor(true);
    setIsTouchEnabled(true, true);
    if (Ptr<Node> background = pq::plistSprite(kBackground)) {
        background->setAnchorPoint(Vec2(0, 0));
        background->setPosition(Vec2(0, 0));
        addChild(background, 0);
        // The layer takes the picture's size. The close button below, and later the scroll window,
        // are placed from it, so this comes before both.
        setContentSize(background->contentSize());
    }
    setPosition(Vec2(win.width / 2, win.height / 2));
    const Size size = contentSize();

    if (Ptr<MenuItemSprite> close =
            pq::stemItem(pq::kCloseStem, true, [this](MenuItem*) { onClose(); })) {
        close->setAnchorPoint(Vec2(1, 1));
        close->setPositionInPixels(Vec2(size.width - kCloseInset, size.height - kCloseInset));
        if (pq::ui::language() == "ja") pq::enlargeButton(close.get(), 0.65f, 0.65f);
        Ptr<Menu> menu = Menu::create({close});
        menu->setPosition(Vec2(0, 0));
        addChild(menu, 3);
    }
    Layer_Frame::onEnter();
    Send(std::make_unique<TaskGetSignIfo>(), false, true);
    // Paired with `resetFPS` in `onExit`; a change to one needs the same change to the other, or
    // the setting outlasts the notice.
    WUtil::setFPS();
}

void DailyRewardsNoticeLayer::onExit() {
    pq::purgeUnusedPictures();
    WUtil::resetFPS();
    Layer_Frame::onExit();
}

void DailyRewardsNoticeLayer::InitProtocol() {
    // The handler passes on the result of `loadRules`, so a rule of an unknown kind makes it
    // return false.
    on<TaskSendSignifo>([this](TaskSendSignifo& rules) -> bool {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return loadRules(rules);
    });
}

bool DailyRewardsNoticeLayer::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

bool DailyRewardsNoticeLayer::loadRules(const TaskSendSignifo& rules) {
    const Size size = contentSize();
    // A second reply builds a whole new list, so the old scroll layer is removed first; otherwise
    // both would be drawn over each other.
    if (scroll_) scroll_->removeFromParent(true);
    scroll_ = WuiScrollLayer::node();
    scroll_->setContentSize(size);
    scroll_->setPosition(Vec2(0, 0));
    scroll_->setClipPositionInPixels(Vec2(kMargin, kMargin));
    // In a layer 400 pixels high the window is 400 - 76 - 45 = 279 high and starts at 45, so it
    // spans 45 to 324. The first text's top is also at 279, which leaves the gap of 45 under the
    // window's upper edge.
    scroll_->setClipContentSizeInPixels(
        Size(size.width - 2 * kMargin, size.height - kTopMargin - kFirstRowGap));
    scroll_->setIsTouchEnabled(true);
    addChild(scroll_, 1);

    float y = size.height - kTopMargin - kFirstRowGap;
    for (size_t row = 0; row < rules.kinds.size(); ++row) {
        // The kind indexes `kRowTexts`, which has three entries, so the range test must stay ahead
        // of the lookup.
        const int32_t kind = rules.kinds[row];
        // A rule of a kind this client does not know ends the list where it stands.
        if (kind < 0 || kind > 2) return false;
        const std::string text =
            Format(lookupClientText(kRowTexts[kind]), pq::columnAt(rules.days, int64_t(row)));
        Ptr<Label> label = Label::create(text, kFont, rowFontSize());
        label->setColor(kBlack);
        // The anchor is the top left corner, so `y` is the upper edge of whatever comes next, for
        // texts and goods cells alike.
        label->setAnchorPoint(Vec2(0, 1));
        label->setPositionInPixels(Vec2(kMargin, y));
        scroll_->addChild(label, 1);
        // From 279, a text 30 high moves `y` to 244, where the goods hang. The 128 + 5 of the
        // goods band then puts the next text at 111.
        y -= kGap + label->contentSizeInPixels().height;

        const std::vector<rewards::RewardItem> goods =
            rewards::flattenedRow(rules.goodsPerEntry, row, rules.goodsNames, rules.goodsIcons,
                                  rules.goodsCounts, kGoodsPlaces);
        // Cells start at 45 + 35 = 80 and follow at 230, 380 and so on. The row does not wrap, so
        // many goods run on to the right.
        float x = kMargin + kGoodsIndent;
        for (const rewards::RewardItem& item : goods) {
            Ptr<Cgoods> cell = Cgoods::GoodsWithString(item.name, item.icon, item.count);
            cell->setAnchorPoint(Vec2(0, 1));
            cell->setPositionInPixels(Vec2(x, y));
            scroll_->addChild(cell, 1);
            x += kGoodsStep;
        }
        // A row without goods keeps the band of one.
        y -= kGoodsRow + kGap;
    }
    // Called once all rows are in place, since rows added afterwards would not be counted in the
    // scroll layer's content size.
    scroll_->autoCalContentSize();
    return true;
}

void DailyRewardsNoticeLayer::onClose() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // Nothing may follow this call, as removal can release the last reference to the notice.
    removeFromParent(true);
}
