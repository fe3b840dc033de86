/*
 * Registers one factory per community screen in the shared navigation object, so callers open
 * these screens without including their classes. Nothing is built here; each lambda runs when its
 * entry is used, and the tag the caller passes goes unchanged to the screen's scene function.
 */
#include "app/CommunityScreens.h"

#include "core/Navigation.h"
#include "social/community/Scene_CommunityHall.h"
#include "social/community/Scene_CommunityMemberList.h"
#include "social/community/Scene_CommunityRoom.h"
#include "social/community/Scene_CommunitySkill.h"
#include "social/community/Scene_PresidentFunction.h"
#include "social/community/SendMessageLayer.h"

namespace pq {

void fillCommunityScreens() {
    Navigation& nav = navigation();
    nav.communityHall.fill([](int tag) { return Scene_CommunityHall::scene(tag); });
    nav.communityRoom.fill([](int tag) { return Scene_CommunityRoom::scene(tag); });
    nav.presidentFunction.fill([](int tag) { return Scene_PresidentFunction::scene(tag); });
    nav.communityMemberList.fill([](int tag) { return Scene_CommunityMemberList::scene(tag); });
    nav.communitySkill.fill([](int tag) { return Scene_CommunitySkill::scene(tag); });
    // Unlike the entries above, this one yields a bare node for the caller to place. The style is
    // chosen before initial() runs; keep that order.
    nav.feedback.fill([]() -> eng::Ptr<eng::Node> {
        eng::Ptr<SendMessageLayer> box = SendMessageLayer::node();
        box->setLayerStyle(SendMessageLayer::Feedback);
        box->initial();
        return box;
    });
}

} // namespace pq
