/*
 * Shows the player's titles as a scrolling list of ticked and unticked entries and sends a choice
 * as soon as an entry is pressed. Entering builds the frame and asks for the list; the reply fills
 * rows_, resets choice_ from it and creates one entry per row. A row's index ties everything
 * together: it is the entry's child tag, the press argument and the position in rows_. choice_
 * decides what a press changes, and this layer only redraws the ticks and sends the request.
 */
#include "player/DesignationSelectLayer.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "protocol/community/CommunityMessages.h"
#include "protocol/title/TitleMessages.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"

using namespace eng;
namespace rules = pq::player;

namespace {
constexpr const char* kBackground = "gameResources/ui/mail/mail_background.png";
constexpr const char* kTitle = "gameResources/ui/designation/designation_title.png";
constexpr const char* kListBack = "gameResources/ui/designation/designation_bg.png";
constexpr const char* kEntry = "gameResources/ui/designation/designation_select.png";
constexpr const char* kTicked = "gameResources/ui/setting/checkbox_sel.png";
constexpr const char* kUnticked = "gameResources/ui/setting/checkbox_unsel.png";
constexpr int kButtonSound = 3;
constexpr float kW = 960, kH = 640;
constexpr Color3B kGrey{120, 120, 120}, kWhite{255, 255, 255}, kStatusColour{60, 255, 1};
constexpr int kPermanentDays = 9999;

// Both states share the grey text, but only the not-earned one can bring the "unfinished" status
// line.
bool grey(const rules::TitleRow& row) {
    return row.state == rules::kTitleNotEarned || row.state == rules::kTitlePlaceholder;
}
} // namespace

Ptr<DesignationSelectLayer> DesignationSelectLayer::node() {
    return Ptr<DesignationSelectLayer>::adopt(new DesignationSelectLayer());
}

void DesignationSelectLayer::InitProtocol() {
    // The community list answers nothing here; it only needs to reach this layer.
    on<CommunitySendCommunityList>([](CommunitySendCommunityList&) {});
    on<TitleGetTitleListOk>([this](TitleGetTitleListOk& list) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        initScrollMenu(list);
    });
    // The ticks were already moved when the entry was pressed, so the answer only has to end the
    // loading notice.
    on<TitleSetTitleOk>(
        [](TitleSetTitleOk&) { WNotifyManager::shareNotifyManager()->EndShowLoading(); });
}

void DesignationSelectLayer::onEnter() {
    // Builds list_ before a reply can arrive, since initScrollMenu gives up without it.
    initial();
    Send(std::make_unique<TitleGetTitleList>(), true, true);
    InitProtocol();
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
    // Rows and choice start empty on each entry. A list handled before this point would lose its
    // rows here, so filling has to happen after onEnter has run.
    rows_.clear();
    choice_.reset(rows_);
    sent_ = false;
}

void DesignationSelectLayer::onExit() {
    // The frames go first: a frame nobody shows still holds its sheet's texture.
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    TextureCache::instance().removeUnusedTextures();
    rows_.clear();
    Layer_Frame::onExit();
}

void DesignationSelectLayer::initial() {
    // Entering again builds everything anew, so what an earlier entry added must go first or it
    // would be doubled.
    removeAllChildren();
    setContentSize(Size(kW, kH));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPositionAtAnchor(true);
    const pq::Size window = WUtil::GetWindowSize();
    setPosition(Vec2(window.width / 2, window.height / 2));
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(kW / 2, kH / 2), kBackground, 0, 0);
    WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(kW / 2, kH / 2 + 270), kTitle, 0, 0);
    Ptr<Node> back =
        WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(kW / 2, kH / 2 + 10), kListBack, 0, 0);
    // The list takes its size from the panel picture; the fixed size stands in when that picture
    // could not be made.
    const Size listSize = back ? back->contentSize() : Size(700, 420);
    list_ = WuiScrollMenu::node();
    list_->setContentSize(listSize);
    list_->setPosition(Vec2(0, 0));
    // Lower left corner of the panel, whose centre sits 10 above the middle. For 700 by 420 it is
    // (130, 120), so the clip area starts at (130, 125) and measures 710 by 410.
    const Vec2 corner(kW / 2 - listSize.width / 2, kH / 2 + 10 - listSize.height / 2);
    list_->setClipPosition(Vec2(corner.x, corner.y + 5));
    list_->setClipContentSize(Size(listSize.width + 10, listSize.height - 10));
    addChild(list_, 1);

    pq::WeakLifeline weak = lifeline();
    // Wraps a handler so that a press arriving after this layer is gone does nothing: the lifeline
    // is checked before the layer is touched.
    auto guarded = [this, weak](void (DesignationSelectLayer::*handler)()) {
        return [this, weak, handler](MenuItem*) {
            if (pq::alive(weak)) (this->*handler)();
        };
    };
    Ptr<MenuItemSprite> close =
        pq::stemItem(pq::kCloseStem, true, guarded(&DesignationSelectLayer::onExitClick));
    Ptr<MenuItemSprite> ok =
        pq::stemItem(pq::kOkStem, true, guarded(&DesignationSelectLayer::onOKClick));
    if (close) {
        if (pq::ui::language() == "ja") pq::enlargeButton(close, 0.5f, 0.5f);
        close->setPosition(Vec2(kW / 2 + 350, kH / 2 + 272));
    }
    if (ok) ok->setPosition(Vec2(kW / 2 + 270, kH / 2 - 235));
    // Either button may be null when its picture is missing, so only those that exist go into the
    // menu.
    std::vector<Ptr<MenuItem>> items;
    if (close) items.push_back(close);
    if (ok) items.push_back(ok);
    Ptr<Menu> menu = Menu::create(items);
    menu->setPosition(Vec2(0, 0));
    addChild(menu, 2);
}

bool DesignationSelectLayer::OnReceiveCallback(AbstractData* message) {
    // An error reply ends the loading notice and stops here, without reaching the base class.
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void DesignationSelectLayer::initScrollMenu(const TitleGetTitleListOk& reply) {
    if (!list_) return;
    // A later list replaces the rows rather than adding them again.
    list_->removeAllChildren();
    rows_ = rules::titleRows(reply, lookupClientText("E_CUSTOM_TITLE"),
                             lookupClientText("E_CUSTOM_TITLE_DESCRIPE"));
    // Presses are passed to choice_ as row indexes, so it must be reset from the same rows the
    // entries are built from.
    choice_.reset(rows_);
    const std::string& language = pq::ui::language();
    pq::WeakLifeline weak = lifeline();
    for (size_t i = 0; i < rows_.size(); ++i) {
        const rules::TitleRow& row = rows_[i];
        const int index = static_cast<int>(i);
        auto entry = pq::plistItem(kEntry, kEntry, {}, [this, weak, index](MenuItem*) {
            if (pq::alive(weak)) onItemClick(index);
        });
        // A skipped entry leaves a gap in the tags instead of shifting later ones, so each
        // remaining tag still matches its row.
        if (!entry) continue;
        entry->setAnchorPoint(Vec2(0.5f, 0));
        const float h = entry->contentSize().height;
        if (Ptr<Node> box = pq::plistSprite(row.state == rules::kTitleWorn ? kTicked : kUnticked)) {
            box->setPosition(Vec2(39, h / 2 + 2));
            entry->addChild(box, 1, kCheckboxTag);
        }
        std::string name = row.name, description = row.description;
        // Portuguese keeps the full texts. English cuts the name from row.name with its own limit
        // of 10, not from the copy already cut with 12.
        if (language != "pt") {
            name = WUtil::getLimitedString(name, 12);
            if (language == "en") name = WUtil::getLimitedString(row.name, 10);
            description = WUtil::getLimitedString(description, 32);
        }
        const Color3B colour = grey(row) ? kGrey : kWhite;
        std::string status;
        // A choosable custom title shows its days: 30 gives the label followed by ":30", 9999 is
        // still a number, and 10000 gives the permanent text. An ordinary title gets a status only
        // when not earned; otherwise the text stays empty and no label is added.
        if (row.custom == 1 && row.choosable())
            status = row.daysLeft > kPermanentDays
                         ? lookupClientText("E_PERMANENT_TITLE")
                         : Format("%s:%d", lookupClientText("E_SURPLUS_DAYS"), row.daysLeft);
        else if (row.custom == 0 && row.state == rules::kTitleNotEarned)
            status = lookupClientText("E_DESIGNATION_UNFINISHED");
        // Decides whether the description moves up to 0.75 of the height to leave room for a
        // status below it.
        const bool statusLine =
            (row.custom == 1 && row.choosable()) || row.state == rules::kTitleNotEarned;
        const bool custom = row.custom == 1;
        if (language == "ja" || language == "pt") {
            // Long names wrap in their column; the description takes a wide box above the status.
            auto boxed = [&](const std::string& text, Vec2 at, float width, int tag) {
                Ptr<Label> shown = Label::create(text, "Helvetica", 24, Size(width, 0),
                                                 TextAlign::Left, VerticalAlign::Center);
                shown->setColor(colour);
                shown->setPosition(at);
                entry->addChild(shown, 0, tag);
            };
            boxed(name, Vec2(170, h / 2), 170, kNameTag);
            boxed(description, Vec2(480, 0.65f * h), 400, kDescriptionTag);
        } else {
            WuiHelper::addLabel(name, Vec2(170, h / 2), kNameTag, entry, colour);
            WuiHelper::addLabel(description, Vec2(480, statusLine ? 0.75f * h : h / 2),
                                kDescriptionTag, entry, colour);
        }
        if (!status.empty()) {
            // The default place; Japanese and Portuguese then move it right and slightly down, by
            // an amount that depends on whether the title is custom.
            Vec2 at(480, 0.35f * h);
            if (language == "ja") at = Vec2(custom ? 625 : 635, 0.3f * h);
            if (language == "pt") at = Vec2(custom ? 600 : 635, 0.3f * h);
            WuiHelper::addLabel(status, at, kStatusTag, entry, kStatusColour);
        }
        list_->addChild(entry, 0, index);
    }
    list_->alignItemsVerticallyWithPadding(4, true);
}

// Swaps the box by removing the child with the checkbox tag and adding a new one. Position, order
// and tag repeat those in initScrollMenu, so both places must change together. A row without an
// entry is ignored.
void DesignationSelectLayer::setItemIcon(int row, bool ticked) {
    if (!list_) return;
    Node* entry = list_->childByTag(row);
    if (!entry) return;
    entry->removeChildByTag(kCheckboxTag);
    if (Ptr<Node> box = pq::plistSprite(ticked ? kTicked : kUnticked)) {
        box->setPosition(Vec2(39, entry->contentSize().height / 2 + 2));
        entry->addChild(box, 1, kCheckboxTag);
    }
}

void DesignationSelectLayer::onItemClick(int row) {
    WMusic::shareMusic().PlaySound(kButtonSound);
    const rules::TitlePress press = choice_.press(row);
    if (press.notEarned)
        WNotifyManager::shareNotifyManager()->SendNotifyToShow(
            lookupClientText("E_DESIGNATION_HAVENOT"), WNotifyManager::kFadingText);
    // A negative index means no row to change. Moving the tick from row 2 to row 5 gives untick 2
    // and tick 5.
    if (press.untick >= 0) setItemIcon(press.untick, false);
    if (press.tick >= 0) setItemIcon(press.tick, true);
    if (press.request) {
        auto request = std::make_unique<TitleSetTitle>();
        request->titleId = press.request->first;
        request->titleKind = press.request->second;
        Send(std::move(request), true, true);
        // Stays true until the layer is entered again.
        sent_ = true;
        return;
    }
    // Nothing to send: the popup has nothing left to do.
    removeFromParent();
}

void DesignationSelectLayer::onExitClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    removeFromParent();
}

// Each choice was sent when its entry was pressed, so OK has nothing left to submit and just
// closes.
void DesignationSelectLayer::onOKClick() {
    onExitClick();
}
