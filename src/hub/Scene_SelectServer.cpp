/*
 * Builds a radio row for each entry of the server table and carries the entry's index in the
 * item's tag, which onSelect reads back to find the server. The choice travels through shared
 * state: onSelect writes the address into the GameIPDConnect singleton and then goes back to the
 * first scene, where the lookup begins.
 */
#include "hub/Scene_SelectServer.h"

#include "core/GameIPDConnect.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "hub/StartPicture.h"
#include "net/NetSocketConnection.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"

#include <cstring>

namespace {

/// Development servers are machines of a studio, never shipped in a build for players.
constexpr std::span<const Scene_SelectServer::ServerRow> kServers{};

/// A fixed-width field up to its terminator, or whole when it has none.
std::string field(const char* text, size_t width) {
    return std::string(text, strnlen(text, width));
}

} // namespace

eng::Ptr<Scene_SelectServer> Scene_SelectServer::node() {
    auto layer = eng::Ptr<Scene_SelectServer>::adopt(new Scene_SelectServer());
    layer->setIsTouchEnabled(true, false);
    return layer;
}

std::span<const Scene_SelectServer::ServerRow> Scene_SelectServer::servers() {
    return kServers;
}

void Scene_SelectServer::InitData() {
    const pq::Size window = WUtil::GetWindowSize();
    pq::addStartPicture(this, eng::Vec2(window.width / 2, window.height / 2),
                        pq::startPictureStretch(WUtil::GetWindowSizeInPixels().width));
    addChild(
        eng::LayerColor::create(eng::Color4B{255, 255, 255, 128}, window.width, window.height));
    auto group = RadioGroupMenu::node();
    group->setPosition(eng::Vec2(0, 0));
    group->setClipContentSize(eng::Size(window.width, window.height));
    const auto rows = servers();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto item = pq::plistItem(kPanel, kPanelSelected, {},
                                  [this](eng::MenuItem* sender) { onSelect(sender); });
        // A row whose picture item cannot be made is skipped. The tag is the table index and not
        // the row's place on screen, so the remaining rows still match their servers.
        if (!item) continue;
        item->setTag(static_cast<int>(i));
        auto name = eng::Label::create(field(rows[i].name, sizeof rows[i].name), "Helvetica", 24);
        // Dark on the light row picture.
        name->setColor(eng::Color3B{52, 21, 1});
        name->setAnchorPoint(eng::Vec2(0, 0));
        name->setPosition(eng::Vec2(185, 5));
        item->addChild(name);
        group->addChild(item);
    }
    group->alignItemsVerticallyWithPadding(kRowGap, true);
    addChild(group);
}

void Scene_SelectServer::onSelect(eng::MenuItem* sender) {
    const auto rows = servers();
    // Rejects a missing sender and a tag outside the table, so the access below stays in range.
    // With an empty table the method ends here.
    if (!sender || sender->tag() < 0 || static_cast<size_t>(sender->tag()) >= rows.size()) return;
    const ServerRow& row = rows[static_cast<size_t>(sender->tag())];
    // The old connection is dropped and the new address written before gotoFirstScene, since the
    // flow it starts uses that address.
    WKVT_GLOBAL.setConnection(nullptr);
    GameIPDConnect* directory = GameIPDConnect::shareInstant();
    directory->directoryHost = field(row.host, sizeof row.host);
    directory->directoryPort = field(row.port, sizeof row.port);
    WKVT_GLOBAL.gotoFirstScene();
}
