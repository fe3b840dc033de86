/*
 * Builds the damage ranking popup on first entry, asks the server for the hall state on each entry
 * and fills the list when the reply comes. The handler set in onEnter passes the reply to
 * LoadData, which makes one row per player name and the line with their count. The boss's total
 * must be set before that reply arrives, because each row's share is worked out once, as its text
 * is made. Rows keep the reply's order; nothing is sorted here.
 */
#include "rooms/WorldBossHallListLayer.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/TextureCache.h"
#include "protocol/worldbosshall/WorldBossHallMessages.h"
#include "rooms/BossmapInfo.h"
#include "rooms/BossmapRules.h"
#include "ui/Pictures.h"
#include "ui/WuiLayer.h"
#include "ui/WuiScrollMenu.h"

#include <algorithm>

namespace {
constexpr int kButtonSound = 3;
constexpr const char* kUi = "gameResources/ui/world_boss/";
constexpr const char* kPopupBackground = "gameResources/ui/mail/mail_background.png";
/// Room the count of players leaves inside the popup's rim, and the height of its line between
/// the list's pane and the rim.
constexpr float kRimClear = 40, kPeopleLineHeight = 40;
std::string ui(std::string_view name) {
    return kUi + std::string(name);
}
} // namespace

eng::Ptr<WorldBossHallListLayer> WorldBossHallListLayer::node() {
    return eng::Ptr<WorldBossHallListLayer>::adopt(new WorldBossHallListLayer());
}

void WorldBossHallListLayer::initial() {
    const float w = 960, h = 640;
    setContentSize(eng::Size(w, h));
    pq::rooms::shadeBelow(this, contentSize());
    // A picture that can't be loaded is skipped, so the popup still opens without it. These
    // pictures go in at order 0, under the list at 1 and the count line at 2.
    auto put = [this](const std::string& path, eng::Vec2 at) {
        if (auto picture = pq::plistSprite(path)) {
            picture->setPosition(at);
            addChild(picture, 0);
        }
    };
    put(kPopupBackground, eng::Vec2(w / 2, h / 2));
    put(ui("world_boss2_title.png"), eng::Vec2(w / 2, h - 52));
    put(ui("world_boss_bg3.png"), eng::Vec2(w / 2, h / 2 - 40));
    put(ui("world_boss_bg4.png"), eng::Vec2(w / 2, h - 135));
    put(ui("world_boss_rank.png"), eng::Vec2(w / 2 - 242, h - 135));
    put(ui("world_boss_name.png"), eng::Vec2(w / 2 - 65, h - 135));
    put(ui("world_boss_hurt.png"), eng::Vec2(w / 2 + 170, h - 135));
    pq::rooms::addCloseButton(this, eng::Vec2(w - 130, h - 45), [this](eng::MenuItem*) {
        WMusic::shareMusic().PlaySound(kButtonSound);
        // Holds a reference to the layer until the handler returns, since leaving the parent may
        // drop the last one while this code, stored in a child button, is still running.
        eng::Ptr<WorldBossHallListLayer> self(this);
        removeFromParent(true);
    });
}

void WorldBossHallListLayer::onEnter() {
    // The frame pictures and the close button are built once; entering again reuses them and only
    // repeats the request.
    if (!built_) initial();
    built_ = true;
    // The handler is registered before the request goes out, so the reply finds it in place.
    on<WorldBossHallGetHallStateOk>([this](WorldBossHallGetHallStateOk& reply) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        LoadData(reply);
    });
    auto ask = std::make_unique<WorldBossHallGetHallState>();
    ask->hallId = -1;
    Send(std::move(ask), true, true);
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
    rows_ = 0;
}

void WorldBossHallListLayer::onExit() {
    // The list's pictures go at once; what the hall still shows lives on in its sprites.
    pq::purgeUnusedPictures();
    eng::TextureCache::instance().removeAllTextures();
    Layer_Frame::onExit();
}

// An error ends the loading display and stops here with false, without reaching the base class;
// the popup then stays open with its frame. Other messages go on to the base class and count as
// handled.
bool WorldBossHallListLayer::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void WorldBossHallListLayer::LoadData(const WorldBossHallGetHallStateOk& reply) {
    const float w = 960, h = 640;
    // The size used when the pane's picture can't be loaded; otherwise the list takes the
    // picture's own size.
    eng::Size panel(600, 360);
    if (auto probe = pq::plistSprite(ui("world_boss_bg3.png"))) panel = probe->contentSize();
    // The list is made with the first reply, not in initial(), and kept afterwards.
    if (!list_) {
        list_ = WuiScrollMenu::node();
        list_->setContentSize(panel);
        const eng::Vec2 centre(w / 2 - 5, h / 2 - 58);
        list_->setClipContentSize(eng::Size(panel.width + 10, panel.height - 10));
        // With the fallback size of 600 by 360 the centre is (475, 262), so the clip area starts
        // at (175, 102) and measures 610 by 350. Rows outside it are cut off while scrolling.
        list_->setClipPosition(
            eng::Vec2(centre.x - panel.width / 2, centre.y - panel.height / 2 + 20));
        list_->setPosition(eng::Vec2(0, 0));
        addChild(list_, 1);
    }
    // The names alone decide how many rows there are and what the count line says; damages beyond
    // the last name are ignored.
    const int names = static_cast<int>(reply.playerNames.size());
    // The count label is replaced rather than added to, so a further reply doesn't draw two counts
    // over each other.
    if (people_) people_->removeFromParent();
    // Centred on its line, between the list's pane and the popup's rim, as wide as the rim on
    // the right leaves it: a longer count shrinks, then ends in an ellipsis.
    const eng::Vec2 peopleAt(w / 2 + 170, h / 2 - 240);
    float popupRight = w;
    if (auto popup = pq::plistSprite(kPopupBackground))
        popupRight = w / 2 + popup->contentSize().width / 2;
    // The label is centred on x = 650, so its width is twice the room to its right. A popup 800
    // wide ends at 880, which gives 2 * (880 - 40 - 650) = 380. The lower bound of 0 keeps a
    // narrow popup from giving a negative width.
    const float peopleWidth = std::max(0.0f, 2 * (popupRight - kRimClear - peopleAt.x));
    people_ = eng::Label::create(Format(lookupClientText("E_WORLDBOSS_BATTLE_PEOPLE_COUNT"), names),
                                 "Helvetica", 24, eng::Size(peopleWidth, kPeopleLineHeight),
                                 eng::TextAlign::Center, eng::VerticalAlign::Center);
    people_->setColor(eng::Color3B{0, 0, 0});
    people_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    people_->setPosition(peopleAt);
    addChild(people_, 2);
    for (int i = 0; i < names; ++i) {
        // The row is a menu item only so that the scroll menu can hold it; its handler does
        // nothing.
        auto row = pq::plistItem(ui("world_boss_bg5.png"), ui("world_boss_bg5.png"), {},
                                 [](eng::MenuItem*) {});
        // A row without its picture is left out and doesn't raise rows_, so the place numbers
        // shown stay consecutive.
        if (!row) continue;
        row->setAnchorPoint(eng::Vec2(0.5f, 0));
        const float y = row->contentSize().height / 2;
        // A damage the reply lacks reads as 0; the share of a boss without hit points is
        // taken over 1, as the hall's own list does.
        const int32_t hurt =
            i < static_cast<int>(reply.hurts.size()) ? reply.hurts[static_cast<size_t>(i)] : 0;
        // Place, name and damage, in the order of the xs and tags arrays below; the three arrays
        // must stay in step.
        const std::string texts[] = {
            Format("%d", rows_ + 1),
            WUtil::getLimitedString(reply.playerNames[static_cast<size_t>(i)], 18),
            WUtil::getLimitedString(pq::rooms::damageWithShare(hurt, total_), 40)};
        const float xs[] = {50, 230, 470};
        const int tags[] = {100, 1, 2};
        for (int k = 0; k < 3; ++k) {
            auto label = eng::Label::create(texts[k], "Helvetica", 24);
            label->setColor(eng::Color3B{255, 255, 255});
            label->setPosition(eng::Vec2(xs[k], y));
            row->addChild(label, 1, tags[k]);
        }
        list_->addChild(row.get(), 0, i);
        ++rows_;
    }
    // Spacing is done once, after the last row is in.
    list_->alignItemsVerticallyWithPadding(4, true);
}
