/*
 * Registers the factories of the equipment screens in the shared navigation object. Most entries
 * build a whole scene from the caller's tag, while rebirth builds a node for the caller to place.
 * The shop entry also adjusts the finished scene so that closing the shop leads back to the right
 * screen.
 */
#include "app/EquipmentScreens.h"

#include "core/Navigation.h"
#include "economy/shop/Scene_Shop.h"
#include "engine/Scene.h"
#include "equipment/hall/Scene_SelectStrengthen.h"
#include "equipment/merge/Scene_Merge.h"
#include "equipment/mosaic/Scene_Mosaic.h"
#include "equipment/rebirth/CRebirthLayer.h"
#include "equipment/recast/Scene_Recast.h"
#include "equipment/star/Scene_UpStar.h"
#include "equipment/strengthen/Scene_Strengthen.h"
#include "equipment/transfer/Scene_Transfer.h"

namespace pq {

void fillEquipmentScreens() {
    Navigation& nav = navigation();
    nav.selectStrengthen.fill([](int tag) { return Scene_SelectStrengthen::scene(tag); });
    nav.rebirth.fill([]() -> eng::Ptr<eng::Node> { return CRebirthLayer::node(); });
    nav.strengthen.fill([](int tag) { return Scene_Strengthen::scene(tag); });
    // The shop that a hall screen opens builds that screen again when it closes.
    nav.shopForHall.fill([](int function) -> eng::Ptr<eng::Scene> {
        // The argument is the hall function to return to, not a scene tag, so the scene itself is
        // built with tag 0.
        eng::Ptr<eng::Scene> scene = Scene_Shop::scene(0);
        // The shop layer is looked for as the scene's first child. If the scene is null, has no
        // children or starts with another type, it is returned without a return target.
        if (scene && !scene->children().empty())
            if (auto* shop = dynamic_cast<Scene_Shop*>(scene->children().front().get()))
                shop->setIsmlastScene(function);
        return scene;
    });
    nav.merge.fill([](int tag) { return Scene_Merge::scene(tag); });
    nav.mosaic.fill([](int tag) { return Scene_Mosaic::scene(tag); });
    nav.upStar.fill([](int tag) { return Scene_UpStar::scene(tag); });
    nav.recast.fill([](int tag) { return Scene_Recast::scene(tag); });
    nav.transfer.fill([](int tag) { return Scene_Transfer::scene(tag); });
}

} // namespace pq
