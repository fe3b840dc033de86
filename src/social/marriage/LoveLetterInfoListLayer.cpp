/*
 * Shows the waiting letters as numbered rows and asks the server for the one that is pressed.
 * LoadData builds the scroll list and its rows; InitData later gives the layer its size, places
 * the list and adds it as a child, so the data has to be loaded first. Each row carries its letter
 * id as the text of a tagged label, which onItemClick reads back and parses. The explanation text
 * arrives with the same list and is kept until the explain button opens it in a box.
 */
#include "social/marriage/LoveLetterInfoListLayer.h"

#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "net/NetSocketConnection.h"
#include "protocol/Columns.h"
#include "protocol/wedding/WeddingMessages.h"
#include "social/marriage/MarriageKit.h"
#include "social/marriage/MarryAdvisingLayer.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"

#include <charconv>

using namespace eng;
namespace marriage = pq::marriage;

namespace {
constexpr const char* kListGeometry = "gameResources/ui/designation/designation_bg.png";
constexpr const char* kRow = "gameResources/ui/community/item_white_bg.png";
constexpr const char* kRowPressed = "gameResources/ui/community/item_sel_bg.png";
constexpr int kNumberTag = 3, kFirstTag = 1, kSecondTag = 2;
constexpr int kTextWidth = 40;
constexpr float kRowGap = 4;

/// The row picture is shared with wider lists: on this one it is narrowed to the list's width
/// about the row's middle, so that both its ends show inside the list. The row keeps its own
/// width, and with it the places of its labels.
void fitPictures(MenuItemSprite& row, float width) {
    const float own = row.contentSizeInPixels().width;
    // Pictures are only ever narrowed: an unknown width of 0 or a row that already fits is left
    // alone. With a row of 800 and a list of 700, the scale is 0.875 and the shift 50, which
    // leaves 50 free at either end.
    if (width <= 0 || own <= width) return;
    for (Node* picture : {row.normalImage(), row.selectedImage(), row.disabledImage()}) {
        if (!picture) continue;
        picture->setScaleX(width / own);
        picture->setPositionInPixels(Vec2((own - width) / 2, 0));
    }
}
} // namespace

Ptr<LoveLetterInfoListLayer> LoveLetterInfoListLayer::node() {
    return Ptr<LoveLetterInfoListLayer>::adopt(new LoveLetterInfoListLayer());
}

void LoveLetterInfoListLayer::InitData() {
    marriage::setUpPopup(*this, marriage::kMainBackground);
    marriage::addPicture(*this, "gameResources/ui/marry/propose_title.png", Vec2(0, 200));
    marriage::addClose(*this, Vec2(350, 207), [this] { onExitClick(); });
    marriage::addButton(*this, "gameResources/ui/strengthen/explain.png",
                        "gameResources/ui/strengthen/explain_sel.png",
                        "gameResources/ui/strengthen/explain_not.png", Vec2(270, -165),
                        [this](MenuItem*) { onExplainClick(); });
    // The list was loaded before the screen had its size: it is placed now.
    if (list_) {
        const Size size = contentSizeInPixels();
        // The list is anchored at its middle, so this puts it 10 pixels above the layer's centre.
        list_->setPositionInPixels(Vec2(size.width / 2, size.height / 2 + 10));
        if (!list_->parent()) addChild(list_, 1);
    }
}

void LoveLetterInfoListLayer::LoadData(const WeddingGetMarryMailList& list) {
    explanation_ = list.detail;
    initScrollMenu(list);
}

void LoveLetterInfoListLayer::initScrollMenu(const WeddingGetMarryMailList& list) {
    if (!list_) {
        // This sprite is loaded for its size alone and is not added to the layer. Without it the
        // size is taken as 700 by 360, which makes the list 700 by 252 and its clip area 710 by
        // 242.
        Ptr<Node> geometry = pq::plistSprite(kListGeometry);
        const Size picture = geometry ? geometry->contentSizeInPixels() : Size(700, 360);
        rowWidth_ = picture.width;
        list_ = WuiScrollMenu::node();
        list_->setContentSizeInPixels(Size(picture.width, 0.7f * picture.height));
        list_->setAnchorPoint(Vec2(0.5f, 0.5f));
        list_->setPositionAtAnchor(true);
        list_->setClipPositionInPixels(Vec2(0, 20));
        list_->setClipContentSizeInPixels(Size(picture.width + 10, 0.7f * picture.height - 10));
    }
    // A row for each letter id; a text column that falls short shows empty cells.
    for (size_t i = 0; i < list.mailIds.size(); ++i)
        initMenuItem(static_cast<int>(i), {list.mailIds[i], pq::columnAt(list.names, int64_t(i)),
                                           pq::columnAt(list.texts, int64_t(i))});
    // Aligned once after the loop, when the new rows are all in the list.
    list_->alignItemsVerticallyWithPadding(kRowGap, true);
}

void LoveLetterInfoListLayer::initMenuItem(int row, const _MarryMailListInfo& entry) {
    const pq::WeakLifeline weak = lifeline();
    // The row can outlive the layer, so the callback holds a weak lifeline and touches the layer
    // only while that is alive.
    Ptr<MenuItemSprite> item = pq::plistItem(kRow, kRowPressed, {}, [this, weak](MenuItem* row) {
        if (pq::alive(weak)) onItemClick(row);
    });
    // A row without its picture is skipped before rows_ is raised, so the numbers shown stay
    // without gaps.
    if (!item) return;
    item->setAnchorPoint(Vec2(0.5f, 0));
    fitPictures(*item, rowWidth_);
    list_->addChild(item, 0, row);
    ++rows_;
    const float y = item->contentSize().height / 2;
    auto cell = [&](const std::string& text, float x, int tag) {
        Ptr<Label> label = WuiHelper::addLabel(item.get(), text, Vec2(x, y), marriage::kListInk,
                                               Vec2(0.5f, 0.5f), 12);
        if (label) label->setTag(tag);
    };
    // rows_ was raised above, so the first row shows 1 although its tag is 0.
    cell(std::to_string(rows_), 130, kNumberTag);
    // The id stands outside the visible row.
    cell(std::to_string(entry.letterId), -130, kIdLabelTag);
    // Only the two texts are shortened. The id label has to keep its full text, since onItemClick
    // turns it back into a number.
    cell(WUtil::getLimitedString(entry.first, kTextWidth), 400, kFirstTag);
    cell(WUtil::getLimitedString(entry.second, kTextWidth), 740, kSecondTag);
}

void LoveLetterInfoListLayer::onItemClick(MenuItem* row) {
    marriage::playButtonSound();
    // A null row, or one without the id label, sends nothing.
    auto* idLabel = row ? dynamic_cast<Label*>(row->childByTag(kIdLabelTag)) : nullptr;
    if (!idLabel) return;
    const std::string& text = idLabel->string();
    int32_t letterId = 0;
    // An empty text or a number too large for 32 bits gives an error and ends here: "57" asks for
    // letter 57, while "3000000000" asks for none.
    if (std::from_chars(text.data(), text.data() + text.size(), letterId).ec != std::errc()) return;
    auto ask = std::make_unique<WeddingGetLoveLetterInfo>();
    ask->letterId = letterId;
    // With no connection the request is dropped and the list stays as it is.
    if (NetSocketConnection* connection = pq::ui::connection()) connection->send(std::move(ask));
}

void LoveLetterInfoListLayer::onExplainClick() {
    marriage::playButtonSound();
    if (Ptr<MarryAdvisingLayer> box = MarryAdvisingLayer::layerWithString(
            explanation_, false, false, MarryAdvisingLayer::Explain,
            MarryAdvisingLayer::kScrolling))
        marriage::addToRunning(box.get(), marriage::kExplainTag);
}

void LoveLetterInfoListLayer::onExitClick() {
    marriage::playButtonSound();
    removeFromParent(true);
}

bool LoveLetterInfoListLayer::OnReceiveCallback(AbstractData* message) {
    // An error ends the loading display and goes no further; other messages are left to the base
    // class.
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void LoveLetterInfoListLayer::onExit() {
    marriage::dropTextures();
    Layer_Frame::onExit();
}
