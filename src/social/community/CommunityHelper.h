#pragma once
/// What the community screens share: the member positions and their names, the community room
/// record, the common pieces of their layout (background, banner, return button, level sign,
/// name and id header, notice column), the way they route the replies they do not handle
/// themselves, and the end of the community guide. The background and the return button are
/// also used by screens outside the community (ranked season, boss-map island), so they stay
/// exactly as they are.
#include "engine/Menu.h"
#include "engine/Ref.h"
#include "protocol/community/CommunityRules.h"

#include <array>
#include <cstdint>
#include <string>

class AbstractData;
class Layer_Frame;
struct CommunityEnterCommunityOk;

namespace pq::community {

/// The client-text key of a position's name; null for any other value.
const char* positionKey(int32_t position);

/// The main of the community family's own replies.
inline constexpr int kCommunityMain = 32;
/// The novice-task interface whose rows the community guide finishes, and the mark they get.
inline constexpr int32_t kGuideInterface = 8, kGuideRowDone = -100;
/// The community guide stages of the game state.
inline constexpr int kGuideNotStarted = 0, kGuideRequested = 1, kGuideRunning = 2,
                     kGuideFinished = -100;

/// Where a reply goes in a community scene.
enum class ReplyRoute {
    /// An error reply: the loading notice ends (where the scene leaves it to the route) and the
    /// frame shows the server's text.
    Error,
    /// A reply of the community family: the scene handles it.
    Own,
    /// Room entry and room invitations.
    RoomInvitation,
    /// Everything else: the game state's invitation handling.
    GameState,
};
/// The route of a reply by its main and error flag.
ReplyRoute routeOf(int main, bool isError);

} // namespace pq::community

/// The community room record: what the room shows of the player's community. The wire of the
/// enter reply puts the member counts before the level; the record keeps the level first.
struct _CommunityRoomInfo {
    int32_t communityId = 0;
    std::string name;
    int32_t level = 0;
    int32_t memberCount = 0;
    int32_t maxMembers = 0;
    int32_t prestige = 0;
    int32_t money = 0;
    int32_t ownPosition = pq::community::Member;
    std::string notice;
    std::string declaration;

    static _CommunityRoomInfo fromEnterReply(const CommunityEnterCommunityOk& reply);
    bool operator==(const _CommunityRoomInfo&) const = default;
};

/// The shared builders of the community screens. Positions are pixels of the 960 x 640 design.
class CommunityHelper {
public:
    static constexpr float kDesignHeight = 640;
    static constexpr int kNoticeLabelTag = 105;
    static constexpr const char* kBackground = "gameResources/ui/community/background_2";
    static constexpr const char* kBanner = "gameResources/ui/community/banner_big";
    static constexpr const char* kReturn = "gameResources/ui/common/return.png";
    static constexpr const char* kReturnSel = "gameResources/ui/common/return_sel.png";
    static constexpr const char* kReturnNot = "gameResources/ui/common/return_not.png";
    static constexpr const char* kLevelPattern = "gameResources/ui/community/level_%d_text.png";
    static constexpr const char* kNameCaption = "gameResources/ui/community/mycommunity_name.png";
    static constexpr const char* kIdCaption = "gameResources/ui/community/mycommunity_id.png";
    static constexpr const char* kNoticeBack = "gameResources/ui/community/notice_bg.png";
    static constexpr const char* kNoticeTitle = "gameResources/ui/community/notice_1.png";
    static constexpr eng::Color3B kNoticeColour{64, 25, 0};

    /// Nothing to load: the pictures come from the package on demand.
    static void loadSpriteFrame() {}
    /// The full-screen community background, which also gives the layer its size.
    static eng::Ptr<eng::Node> addBackGround(eng::Node* layer);
    static eng::Ptr<eng::Node> addBanner(eng::Node* node);
    /// The return button in a one-item menu anchored (0, 0.5) at (876, 46).
    static eng::Ptr<eng::Menu> addReturnBtn(eng::Node* node, eng::MenuItem::Callback callback);
    /// The community level's sign at the top left; nothing when no picture exists for it.
    static eng::Ptr<eng::Node> addLevel(eng::Node* node);
    /// The community's name and id with their captions.
    static void addNameAndId(eng::Node* node);
    /// The notice board at the point with an empty text label (tag 105); a second call replaces
    /// the label.
    static eng::Node* addNoticeColumn(eng::Node* node, eng::Vec2 point);
    /// The position's name; empty for any other value.
    static std::string getPositionString(int32_t position);

    /// The common reply handling of a community scene: true when the route took the message,
    /// false for an error reply (the frame shows its text); `Own` replies are the caller's.
    static bool routeReply(AbstractData* message, bool endLoadingOnError);
    /// Finishes the community guide: every novice-task row of its interface is reported done and
    /// marked, and the guide stage becomes finished.
    static void finishCommunityGuide();
};
