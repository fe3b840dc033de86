/*
 * Draws the pieces that community screens have in common, sorts incoming replies for them and ends
 * the community guide. The class is all static: the builders add what they make to the node they
 * are given. The header and the level sign read the community's name, id and level from
 * WKVT_GLOBAL, so those must be set before they are drawn. routeReply gets a route from routeOf
 * and then acts on it.
 */
#include "social/community/CommunityHelper.h"

#include "base/Format.h"
#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "net/NetSocketConnection.h"
#include "protocol/community/CommunityMessages.h"
#include "protocol/task/TaskMessages.h"
#include "ui/Layer_Frame.h"
#include "ui/Pictures.h"
#include "ui/WuiHelper.h"

using namespace eng;

namespace pq::community {

const char* positionKey(int32_t position) {
    // The table's order is the position's number: 0 is the president and 2 the elder. The range is
    // tested before the table is read, so -1 gives null.
    static constexpr const char* kKeys[kPositionCount] = {
        "E_COMMUNITY_PRESIDENT", "E_COMMUNITY_VICEPRESIDENT", "E_COMMUNITY_ELDER",
        "E_COMMUNITY_ELITE", "E_COMMUNITY_MEMBER"};
    return position >= 0 && position < kPositionCount ? kKeys[position] : nullptr;
}

ReplyRoute routeOf(int main, bool isError) {
    // Errors are sorted out first, whatever their main: an error with main 32 goes to Error, not
    // to Own.
    if (isError) return ReplyRoute::Error;
    if (main == kCommunityMain) return ReplyRoute::Own;
    if (main == 60) return ReplyRoute::RoomInvitation;
    return ReplyRoute::GameState;
}

} // namespace pq::community

_CommunityRoomInfo _CommunityRoomInfo::fromEnterReply(const CommunityEnterCommunityOk& reply) {
    _CommunityRoomInfo info;
    info.communityId = reply.communityId;
    info.name = reply.name;
    info.level = reply.level;
    info.memberCount = reply.memberCount;
    info.maxMembers = reply.memberCapacity;
    info.prestige = reply.prestige;
    info.money = reply.money;
    info.ownPosition = reply.position;
    info.notice = reply.notice;
    info.declaration = reply.declaration;
    return info;
}

namespace {
std::string localized(const char* name) {
    return WKVT_GLOBAL.getLocalResFile(name);
}

Ptr<Label> headerLabel(Node* node, const std::string& text, Vec2 at) {
    Ptr<Label> label = Label::create(text, "Helvetica", 28);
    // Dark, so that the header reads over the light sky of the background.
    label->setColor(CommunityHelper::kNoticeColour);
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(at);
    node->addChild(label);
    return label;
}
} // namespace

Ptr<Node> CommunityHelper::addBackGround(Node* layer) {
    return WuiHelper::addBackGround(layer, kBackground);
}

Ptr<Node> CommunityHelper::addBanner(Node* node) {
    return WuiHelper::addBackGround(node, kBanner);
}

Ptr<Menu> CommunityHelper::addReturnBtn(Node* node, MenuItem::Callback callback) {
    Ptr<MenuItemSprite> item = pq::plistItem(localized(kReturn), localized(kReturnSel),
                                             localized(kReturnNot), std::move(callback));
    // Without its picture no button is added and the caller gets null.
    if (!item) return nullptr;
    Ptr<Menu> menu = Menu::create({item});
    menu->setAnchorPoint(Vec2(0, 0.5f));
    menu->setPosition(Vec2(876, 46));
    node->addChild(menu);
    return menu;
}

Ptr<Node> CommunityHelper::addLevel(Node* node) {
    // Level 3 asks for gameResources/ui/community/level_3_text.png, passed through the localized
    // lookup.
    const std::string picture =
        localized(::Format(kLevelPattern, WKVT_GLOBAL.communityLevel).c_str());
    // A level without its picture shows no sign.
    return WuiHelper::addSprite(node, Vec2(0, 1), Vec2(74, 618), picture, 0, 0);
}

void CommunityHelper::addNameAndId(Node* node) {
    // Gives 556. Captions are anchored at their right edge and values at their left, so texts of
    // any length grow away from each other: the name starts 10 to the right of its caption, the id
    // 4.
    const float y = kDesignHeight - 84;
    WuiHelper::addSprite(node, Vec2(1, 0), Vec2(480, y), localized(kNameCaption), 0, 0);
    headerLabel(node, WKVT_GLOBAL.communityName, Vec2(490, y));
    WuiHelper::addSprite(node, Vec2(1, 0), Vec2(770, y), localized(kIdCaption), 0, 0);
    headerLabel(node, std::to_string(WKVT_GLOBAL.communityId), Vec2(774, y));
}

// The node keeps the label, so the returned pointer is good only until the label is removed, which
// the next call on the same node does first. Without the board picture the width counts as 300,
// giving a 270 wide text.
Node* CommunityHelper::addNoticeColumn(Node* node, Vec2 point) {
    node->removeChildByTag(kNoticeLabelTag);
    Ptr<Node> board = WuiHelper::addSprite(node, Vec2(0, 0), point, kNoticeBack, 0, 0);
    const float width = board ? board->contentSize().width : 300;
    WuiHelper::addSprite(node, Vec2(0.5f, 0.5f), Vec2(point.x + width / 2, 438),
                         localized(kNoticeTitle), 0, 0);
    Ptr<Label> text = Label::create("", "Helvetica", 28, Size(width - 30, 236), TextAlign::Left);
    text->setColor(kNoticeColour);
    text->setAnchorPoint(Vec2(0, 0));
    text->setPosition(Vec2(point.x + 15, 164));
    node->addChild(text, 0, kNoticeLabelTag);
    return text.get();
}

std::string CommunityHelper::getPositionString(int32_t position) {
    const char* key = pq::community::positionKey(position);
    return key ? lookupClientText(key) : std::string();
}

// True does not mean the message is finished: Own also returns true with nothing done, and the
// scene has to handle it. An error is never passed to the invitation handlers.
bool CommunityHelper::routeReply(AbstractData* message, bool endLoadingOnError) {
    using pq::community::ReplyRoute;
    switch (pq::community::routeOf(message->main, message->isError())) {
    case ReplyRoute::Error:
        if (endLoadingOnError) WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    case ReplyRoute::Own: return true;
    case ReplyRoute::RoomInvitation: WuiHelper::onReceiveInviteCallback(message); return true;
    case ReplyRoute::GameState: WKVT_GLOBAL.OnReceiveInviteCallback(message); return true;
    }
    return true;
}

void CommunityHelper::finishCommunityGuide() {
    TaskTiroTaskOk* tasks = WKVT_GLOBAL.account.noviceTasks.get();
    NetSocketConnection* connection = WKVT_GLOBAL.getConnection();
    if (tasks) {
        const size_t rows = std::min(tasks->taskIds.size(), tasks->interfaceIds.size());
        for (size_t row = 0; row < rows; ++row) {
            if (tasks->interfaceIds[row] != pq::community::kGuideInterface) continue;
            if (connection) {
                auto finish = std::make_unique<TaskTiroFinish>();
                finish->taskId = tasks->taskIds[row];
                connection->send(std::move(finish), false);
            }
            // The mark replaces the interface number 8 with -100, so a second call finds no such
            // row and reports nothing twice. Rows are marked even without a connection, and the
            // stage below is set even without a task list.
            tasks->interfaceIds[row] = pq::community::kGuideRowDone;
        }
    }
    WKVT_GLOBAL.communityOrigin = pq::community::kGuideFinished;
}
