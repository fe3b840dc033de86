/*
 * Registers the factories of the friend screens in the shared navigation object. The popup and
 * scene forms of the player view share one helper, so a request means the same in both. The
 * factories that start from a scene find the view as its first child and configure it before
 * returning, so that layer has to stay first.
 */
#include "app/FriendScreens.h"

#include "core/Account.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/kvt_global.h"
#include "engine/Scene.h"
#include "protocol/account/AccountMessages.h"
#include "social/friends/FriendInfoLayerNew.h"
#include "social/friends/FriendLayer.h"
#include "social/friends/FriendListLayer.h"

namespace pq {
namespace {
// Copies every request field the view needs. A new field of ViewPlayerRequest has to be passed on
// here to reach both forms.
void setUp(FriendInfoLayerNew& view, const ViewPlayerRequest& request) {
    view.setPlayerId(request.playerId);
    // Entrance 0 means the caller named none and becomes the popup entrance; any other value is
    // passed through.
    view.SetEntaranceNumber(request.entrance != 0 ? request.entrance : viewplayer::kEntrancePopup);
    view.setInBattle(request.inBattle);
    view.setShortcutsAllowed(request.shortcutsAllowed);
}
} // namespace

void fillFriendScreens() {
    Navigation& nav = navigation();
    nav.friends.fill([]() -> eng::Ptr<eng::Node> { return FriendLayer::node(); });
    nav.viewPlayerPopup.fill([](const ViewPlayerRequest& request) -> eng::Ptr<eng::Node> {
        eng::Ptr<FriendInfoLayerNew> view = FriendInfoLayerNew::node();
        setUp(*view, request);
        return view;
    });
    nav.viewPlayerScene.fill([](const ViewPlayerRequest& request) -> eng::Ptr<eng::Scene> {
        // The request carries no tag, so this form always uses the fixed ViewPlayer tag, whereas
        // the viewPlayer entry takes its tag from the caller.
        eng::Ptr<eng::Scene> scene = FriendInfoLayerNew::scene(SceneTag::ViewPlayer);
        // A null or empty scene goes back as it is, so the caller has to be ready for a null
        // result.
        if (!scene || scene->children().empty()) return scene;
        if (auto* view = dynamic_cast<FriendInfoLayerNew*>(scene->children().front().get()))
            setUp(*view, request);
        return scene;
    });
    // The scene entry alone shows the own player.
    nav.viewPlayer.fill([](int tag) -> eng::Ptr<eng::Scene> {
        eng::Ptr<eng::Scene> scene = FriendInfoLayerNew::scene(tag);
        // Read when the screen is opened, not when the entries are filled, so it follows the
        // current account. With no role loaded the scene is still returned, but no player id is
        // set.
        const auto* role = WKVT_GLOBAL.account.actorInfo.get();
        if (scene && role && !scene->children().empty())
            if (auto* view = dynamic_cast<FriendInfoLayerNew*>(scene->children().front().get()))
                view->setPlayerId(role->playerId);
        return scene;
    });
    nav.friendPicker.fill(
        [](std::function<void(int, const std::string&)> picked) -> eng::Ptr<eng::Node> {
            eng::Ptr<FriendListLayer> picker = FriendListLayer::node();
            // The callback is captured by value, because the picker reports a choice long after
            // this factory has returned. It is called without a check, so the caller must supply a
            // non-empty function.
            picker->registerItemClickNotify(
                [picked](int32_t id, const std::string& name) { picked(id, name); });
            return picker;
        });
    // Same contract as the friend picker, with a different list layer behind it.
    nav.otherSexPicker.fill(
        [](std::function<void(int, const std::string&)> picked) -> eng::Ptr<eng::Node> {
            eng::Ptr<DifferentGendersFriendListLayer> picker =
                DifferentGendersFriendListLayer::node();
            picker->registerItemClickNotify(
                [picked](int32_t id, const std::string& name) { picked(id, name); });
            return picker;
        });
}

} // namespace pq
