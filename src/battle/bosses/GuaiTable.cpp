// The monster sets and the classes they build; the battle state record's monster factory.
#include "battle/bosses/GuaiTable.h"

#include "battle/bosses/WBoss1.h"
#include "battle/bosses/WBoss2.h"
#include "battle/bosses/WBoss3.h"
#include "battle/bosses/WBoss4.h"
#include "battle/bosses/WBoss5.h"
#include "battle/bosses/WBoss6.h"
#include "battle/bosses/WBossLittleDragon.h"
#include "battle/bosses/WWorldBoss1.h"
#include "battle/sim/GuaiFactory.h"
#include "battle/sim/WBattleGlobal.h"

#include <array>

namespace guai {
namespace {

// Gives the builders that take no arguments the common Builder signature. The set name and the
// part map are dropped, so such a monster looks the same whatever the pairing reply says.
template <eng::Ptr<WBossGuai> (*Build)()>
eng::Ptr<WBossGuai> fixedSet(const std::string&, const std::string&) {
    return Build();
}

/// One line a monster set.
constexpr std::array kKinds{
    Kind{"boss", &fixedSet<&WBoss1::BuildGuai>},
    Kind{"monster1", &WBossGuai::BuildGuai},
    Kind{"monster2", &WBossGuai::BuildGuai},
    Kind{"monster3", &WBossGuai::BuildGuai},
    Kind{"monster5", &WBossLittleDragon::BuildGuai},
    Kind{"boss2-1", &fixedSet<&WBoss2_1::BuildGuai>},
    Kind{"boss2-2", &fixedSet<&WBoss2_2::BuildGuai>},
    Kind{"boss3-1", &fixedSet<&WBoss3_1::BuildGuai>},
    Kind{"boss3-2", &fixedSet<&WBoss3_2::BuildGuai>},
    // The twins' shield is raised by the battle layer; no pairing builds it.
    Kind{"boss3shield", &fixedSet<&WBoss3_Shield::BuildGuai>, false},
    Kind{"boss4", &fixedSet<&WBoss4::BuildGuai>},
    Kind{"tornado", &fixedSet<&WBossTornado::BuildGuai>},
    Kind{"boss5", &fixedSet<&WBoss5::BuildGuai>},
    Kind{"boss6", &fixedSet<&WBoss6::BuildGuai>},
    Kind{"worldboss", &fixedSet<&WWorldBoss1::BuildGuai>},
};

class TableFactory final : public GuaiFactory {
public:
    eng::Ptr<WChara> getGuai(const std::string& setName, const std::string& partMap) override {
        // The names are compared one by one and the first match decides. A set with `fromPairing`
        // false yields null here, although make() builds it: "boss3shield" is such a set.
        for (const Kind& kind : kKinds)
            if (kind.setName == setName)
                return kind.fromPairing ? kind.build(setName, partMap) : nullptr;
        return nullptr;
    }

    void setPairing(WChara& chara, const GuaiPairing& values) override {
        // The pairing values exist on WBossGuai only; a fighter of another class is left
        // untouched.
        auto* guai = dynamic_cast<WBossGuai*>(&chara);
        if (!guai) return;
        guai->typeCode = values.typeCode;
        guai->presentFlag = values.presentFlag;
        guai->aiMode = values.aiMode;
        guai->blastRadius = values.blastRadius;
        guai->summonList = values.summonList;
        // Derived from the list rather than sent, so the two must be set together. The bosses'
        // BuildGuais tests this flag and summons nothing without it.
        guai->isSummoner = !values.summonList.empty();
        guai->skillValues = values.skillValues;
    }
};

} // namespace

Builder builderFor(std::string_view setName) {
    // Ignores `fromPairing`, so the battle can reach the sets that a pairing may not name.
    for (const Kind& kind : kKinds)
        if (kind.setName == setName) return kind.build;
    return nullptr;
}

eng::Ptr<WBossGuai> make(const std::string& setName, const std::string& partMap) {
    Builder build = builderFor(setName);
    // An unknown set name has no builder and ends as a null monster, which the caller must expect.
    return build ? build(setName, partMap) : nullptr;
}

void registerFactory() {
    // Static because only its address is stored below: the object has to outlive this call.
    // Calling again registers the same factory.
    static TableFactory factory;
    WBattleGlobal::guaiFactory() = &factory;
}

} // namespace guai
