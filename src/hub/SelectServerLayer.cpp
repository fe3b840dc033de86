/*
 * Fetches the server list over HTTP, turns the reply into rows and moves the game to the server
 * the player confirms. InitData() builds the label and the empty scroll list before it sends the
 * request, because takeReply() fills them. Rows, clicks and the confirmation share `servers_` by
 * index: a row's tag is its index, and onItemClick() keeps it in `chosen_` until
 * selectServerCallback() gets the answer. The current server is not cached but read from the
 * stored server data each time it is needed.
 */
#include "hub/SelectServerLayer.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/ClientTexts.h"
#include "core/FileHelper.h"
#include "core/GameIPDConnect.h"
#include "core/GameStateHooks.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "hub/WindowPanel.h"
#include "net/HttpConnection.h"
#include "net/NetSocketConnection.h"
#include "protocol/room/RoomMessages.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace pq {

namespace {

using Json = nlohmann::json;

/// A service id as the list gives it: a number, or a text of digits.
std::optional<int> serviceIdOf(const Json& value) {
    // A number outside the int range is refused, not cut: 3000000000 gives no id, so collect()
    // leaves that server out.
    if (value.is_number_integer()) {
        const auto n = value.get<int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        return static_cast<int>(n);
    }
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    int id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be the number: "12" gives 12, while "12a" stops at the "a" and gives
    // nothing. An empty text, or a number too large for int, ends in an error and gives nothing
    // either.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

// Whole numbers become text, so an area code sent as 7 or as "7" gives the same `areaCode` for
// currentServerIndex() to compare.
std::optional<std::string> textOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    return std::nullopt;
}

void collect(const Json& node, std::vector<ServerEntry>& out) {
    if (node.is_object()) {
        auto area = node.find("areaCode"), name = node.find("name"), id = node.find("serviceId");
        if (area != node.end() && name != node.end() && id != node.end()) {
            auto areaText = textOf(*area), nameText = textOf(*name);
            auto serviceId = serviceIdOf(*id);
            if (areaText && nameText && serviceId)
                out.push_back({*areaText, *nameText, *serviceId});
        }
    }
    // An object that gave a server is searched as well, so servers nested inside it follow it in
    // the list. One with an unusable value gives no server itself, but its children still count.
    if (node.is_structured())
        for (const Json& child : node)
            collect(child, out);
}

} // namespace

std::vector<ServerEntry> parseServerList(std::string_view text) {
    std::vector<ServerEntry> servers;
    // With exceptions turned off, a text that cannot be parsed comes back as a discarded value
    // instead of throwing.
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!json.is_discarded()) collect(json, servers);
    return servers;
}

int currentServerIndex(const std::vector<ServerEntry>& servers, const std::string& areaCode,
                       int serverId) {
    // Area code and id must both match; if the list repeats a server, the first one wins.
    for (size_t i = 0; i < servers.size(); ++i)
        if (servers[i].areaCode == areaCode && servers[i].serviceId == serverId)
            return static_cast<int>(i);
    return -1;
}

} // namespace pq

namespace {

constexpr int kButtonSound = 3;
constexpr float kFrameDrop = 40;
constexpr eng::Vec2 kCaptionOffset{-200, 200};
constexpr float kListHeightCut = 12;
constexpr float kNameFont = 28;
constexpr eng::Color3B kCurrentColour{255, 0, 0};
constexpr eng::Color3B kOtherColour{0, 0, 0};
constexpr eng::Color3B kCurrentLabelColour{63, 24, 5};

float fontSize() {
    return pq::ui::contentScale() == 2 ? kNameFont / 2 : kNameFont;
}

} // namespace

eng::Ptr<SelectServerLayer> SelectServerLayer::node() {
    return eng::Ptr<SelectServerLayer>::adopt(new SelectServerLayer());
}

SelectServerLayer::~SelectServerLayer() = default;

void SelectServerLayer::InitData() {
    setIsTouchEnabled(true, true);
    const eng::Size size =
        pq::buildPagePanel(this, kPanel, kTitle, [this](eng::MenuItem*) { onClose(); });

    framePosition_ = eng::Vec2(size.width / 2, size.height / 2 - kFrameDrop);
    // This size holds only while the frame picture is missing; otherwise the picture's own size
    // replaces it below. The list is measured from whichever remains.
    frameSize_ = eng::Size(size.width - 80, size.height / 2);
    if (auto frame = pq::plistSprite(kFrame)) {
        frame->setPosition(framePosition_);
        addChild(frame);
        frameSize_ = frame->contentSize();
    }
    const eng::Vec2 captionAt = framePosition_ + kCaptionOffset;
    float labelX = captionAt.x;
    if (auto caption = pq::plistSprite(kCaption)) {
        caption->setPosition(captionAt);
        addChild(caption);
        labelX += caption->contentSize().width / 2;
    }
    current_ = eng::Label::create("", WuiHelper::kFont, fontSize());
    current_->setColor(kCurrentLabelColour);
    current_->setAnchorPoint(eng::Vec2(0, 0.5f));
    current_->setPosition(eng::Vec2(labelX + 10, captionAt.y));
    addChild(current_);

    const eng::Size listSize(frameSize_.width, frameSize_.height - kListHeightCut);
    list_ = WuiScrollMenu::node();
    // Half the list's size is taken off the frame's centre to get its corner: a frame of 500 by
    // 300 gives a list of 500 by 288, placed 250 and 144 from the centre.
    list_->setPosition(
        eng::Vec2(framePosition_.x - listSize.width / 2, framePosition_.y - listSize.height / 2));
    list_->setClipPosition(eng::Vec2(0, 0));
    list_->setClipContentSize(listSize);
    list_->setIsEnableClip(true);
    addChild(list_, 1);

    httpConnectSever();
}

std::string SelectServerLayer::listUrl() {
    const GameIPDConnect* directory = GameIPDConnect::shareInstant();
    std::string url = "http://" + directory->directoryHost + ":" + directory->directoryPort;
    url += "/load?id=" + WUtil::transformBytesToString(WUtil::EnCrypt(WKVT_GLOBAL.macAddress));
    url += "&channel=" + std::to_string(WUtil::GetChannelId());
    return WUtil::strToUrl(url);
}

void SelectServerLayer::httpConnectSever() {
    request_ = std::make_unique<HttpConnection>(listUrl());
    // Both callbacks are set before synConnectUrl() runs the request. They capture nothing and get
    // the layer back from the `user` pointer.
    request_->registerConnectSucceedCallback(
        [](const std::string& body, void* user) {
            static_cast<SelectServerLayer*>(user)->takeReply(body);
        },
        this);
    request_->registerConnectFailedCallback(
        [](void* user) { static_cast<SelectServerLayer*>(user)->takeFailure(); }, this);
    request_->synConnectUrl();
}

void SelectServerLayer::takeReply(const std::string& text) {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    // `servers_` must be filled first, since both the rows and the label look up the current
    // server in it. An empty list still passes through, which clears the old rows and the label.
    servers_ = pq::parseServerList(text);
    if (servers_.empty()) pq::logWarn("servers", "the server list names no server");
    addServerList();
    current_->setString(getCurrentServerName());
}

// Ends the loading display as takeReply() does, but leaves `servers_`, the rows and the label as
// they were.
void SelectServerLayer::takeFailure() {
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    notices->EndShowLoading();
    notices->SendNotifyToShow(WNotify::GetNotifyString(WNotify::kConnectFailed),
                              WNotifyManager::kMessageBox, nullptr, nullptr);
}

// Empty when no server data can be read, and also when the list does not hold the stored server.
std::string SelectServerLayer::getCurrentServerName() const {
    int32_t id = 0;
    std::string area;
    if (!FileHelper::readServerData(id, area)) return "";
    const int index = pq::currentServerIndex(servers_, area, id);
    return index < 0 ? "" : servers_[static_cast<size_t>(index)].name;
}

void SelectServerLayer::addServerList() {
    list_->removeAllChildren(true);
    const std::string current = getCurrentServerName();
    for (size_t i = 0; i < servers_.size(); ++i) {
        auto item = pq::plistItem(kItem, kItemSelected, {},
                                  [this](eng::MenuItem* sender) { onItemClick(sender); });
        if (!item) continue;
        // The tag is the index in `servers_`, not the row's place on screen: if the picture for
        // index 1 cannot be made, the rows carry tags 0 and 2 and still lead to the right servers.
        item->setTag(static_cast<int>(i));
        const eng::Size s = item->contentSize();
        auto name = eng::Label::create(servers_[i].name, WuiHelper::kFont, fontSize());
        name->setColor(servers_[i].name == current ? kCurrentColour : kOtherColour);
        name->setPosition(eng::Vec2(s.width / 2, s.height / 2));
        item->addChild(name);
        list_->addChild(item);
    }
    list_->alignItemsVertically(true);
}

void SelectServerLayer::onItemClick(eng::MenuItem* item) {
    if (!item || item->tag() < 0 || static_cast<size_t>(item->tag()) >= servers_.size()) return;
    const pq::ServerEntry& server = servers_[static_cast<size_t>(item->tag())];
    // Tapping the current server opens no box and leaves `chosen_` alone.
    if (server.name == getCurrentServerName()) return;
    chosen_ = item->tag();
    const std::string& ask = lookupClientText("E_SETTING_SELECT");
    // The Japanese text is a format that takes the name; in other languages the name is appended,
    // so a server "East" makes the question end in " East?".
    const std::string text =
        pq::ui::language() == "ja" ? Format(ask, server.name) : ask + " " + server.name + "?";
    pq::sendNotice(text, WNotifyManager::kOkCancelBox,
                   {lifeline(), [this](int code) { selectServerCallback(code); }, nullptr});
}

void SelectServerLayer::selectServerCallback(int code) {
    // Any code but OK leaves everything as it is. The index is tested again because it is used
    // only now, after the box has been answered, and not at the click.
    if (code != kOkCode || chosen_ < 0 || static_cast<size_t>(chosen_) >= servers_.size()) return;
    const pq::ServerEntry server = servers_[static_cast<size_t>(chosen_)];
    // The choice is stored before anything is reset: when writing fails, the player keeps the
    // present server and session.
    if (!FileHelper::writeServerData(server.serviceId, server.areaCode)) return;
    kvt_global& g = WKVT_GLOBAL;
    if (g.account.chatNode())
        if (pq::ChatPanel* chat = g.account.getChat()) chat->clearAllMsg();
    g.resetGlobal();
    // A new server knows nothing of the rooms of the old one.
    g.room = Room{};
    g.account.enterRoomReply.reset();
    g.account.roomPassword.clear();
    g.roomValue = 0;
    g.setConnection(nullptr);
    g.init();
    // Opening the first scene comes last, once the old room data and connection are gone and
    // init() has run.
    g.gotoFirstScene();
}

void SelectServerLayer::onClose() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // Removal may release the layer, so its members must not be used after this line.
    removeFromParent(true);
}
