#include "app/EquipmentScreens.h"

#include "core/Navigation.h"
#include "economy/shop/Scene_Shop.h"
#include "engine/Scene.h"
#include "equipment/hall/Scene_SelectStrengthen.h"
#include "equipment/rebirth/CRebirthLayer.h"
#include "equipment/strengthen/Scene_Strengthen.h"

namespace pq {

void fillEquipmentScreens() {
    Navigation& nav = navigation();
    nav.selectStrengthen.fill([](int tag) { return Scene_SelectStrengthen::scene(tag); });
    nav.rebirth.fill([]() -> eng::Ptr<eng::Node> { return CRebirthLayer::node(); });
    nav.strengthen.fill([](int tag) { return Scene_Strengthen::scene(tag); });
    // The shop that a hall screen opens builds that screen again when it closes.
    nav.shopForHall.fill([](int function) -> eng::Ptr<eng::Scene> {
        eng::Ptr<eng::Scene> scene = Scene_Shop::scene(0);
        if (scene && !scene->children().empty())
            if (auto* shop = dynamic_cast<Scene_Shop*>(scene->children().front().get()))
                shop->setIsmlastScene(function);
        return scene;
    });
}

} // namespace pq
