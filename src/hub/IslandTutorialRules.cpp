/*
 * Fixed lookup tables turn an interface id into a guide stage or a feature hint, and a stage into
 * the layout of its building guide. The records are function-local constants built on first use,
 * so the pointers and references handed out stay valid while the program runs. An id or stage
 * outside the tables gives nullopt or null, which the caller has to test for. A novice row such as
 * 201 becomes stage 28 in guideStageFor, and buildingGuide(28) then gives the pets layout.
 */
#include "hub/IslandTutorialRules.h"

namespace pq::island {

std::optional<int> guideStageFor(int interfaceId) {
    switch (interfaceId) {
    case kStrengthenRow: return kStrengthenGuide;
    case kPetsRow: return kPetsGuide;
    case kBossmapRow: return kBossmapGuide;
    default: return std::nullopt;
    }
}

const FeatureHint* featureHint(int interfaceId) {
    static const FeatureHint kCommunity{0, 0, FeatureHint::Community, 0};
    // Both strengthening hints share step 10 and slot 2 and differ only in their value: 11 for id
    // 172 and 16 for id 171.
    static const FeatureHint kStrengthenB{10, 2, FeatureHint::Strengthen, 11};
    static const FeatureHint kStrengthenA{10, 2, FeatureHint::Strengthen, 16};
    static const FeatureHint kShop{27, 3, FeatureHint::Feature, 28};
    static const FeatureHint kGrowUp{7, 4, FeatureHint::Feature, 8};
    static const FeatureHint kBag{24, 5, FeatureHint::Feature, 25};
    switch (interfaceId) {
    case kCommunityHint: return &kCommunity;
    case kStrengthenHintB: return &kStrengthenB;
    case kStrengthenHintA: return &kStrengthenA;
    case kShopHint: return &kShop;
    case kGrowUpHint: return &kGrowUp;
    case kBagHint: return &kBag;
    default: return nullptr;
    }
}

// Stage 21 also gives null here, although guideStageFor can return it: its layout comes from
// strengthenGuide(), so a caller has to treat that stage separately.
const BuildingGuide* buildingGuide(int stage) {
    static const BuildingGuide kPets{{{432, 470}, {132, 140}},
                                     {240, 280},
                                     {235, 280},
                                     "E_TEACH_PET_DIALOG_1",
                                     1,
                                     10,
                                     10,
                                     "gameResources/ui/teach/light_button17.png",
                                     {182, 180},
                                     {500, 550}};
    static const BuildingGuide kBossmap{{{650, 366}, {144, 178}},
                                        {240, 350},
                                        {240, 350},
                                        "E_TEACH_BOSS_DIALOG_1",
                                        3,
                                        -1,
                                        10,
                                        "gameResources/ui/teach/light_button16.png",
                                        {212, 291},
                                        {716, 462}};
    if (stage == kPetsGuide) return &kPets;
    if (stage == kBossmapGuide) return &kBossmap;
    return nullptr;
}

const BuildingGuide& strengthenGuide() {
    static const BuildingGuide kStrengthen{{{130, 316}, {144, 178}},
                                           {250, 320},
                                           {250, 320},
                                           "E_TEACH_STRENGTHEN_DIALOG_1",
                                           2,
                                           -1,
                                           2,
                                           "gameResources/ui/teach/light_button13.png",
                                           {217, 244},
                                           {212, 404}};
    return kStrengthen;
}

bool isStrengthenedEquipment(int kind, int subKind, int strengthenLevel) {
    // The level is tested first, so an item at level 0 fails whatever its kind.
    if (strengthenLevel <= 0) return false;
    switch (kind) {
    case 0:
    case 1: return true;
    // Kind 2 with subkind 4 at level 1 counts, with subkind 5 it does not; kinds 3 and 4 count
    // with subkind 1 alone.
    case 2: return subKind >= 1 && subKind <= 4;
    case 3:
    case 4: return subKind == 1;
    default: return false;
    }
}

} // namespace pq::island
