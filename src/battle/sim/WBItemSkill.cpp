/*
 * Turns list replies into records and applies a record to a fighter. The public methods come in
 * pairs, one for WHero and one for WChara, and both forward to one template, useOn for props and
 * skills or treasureOn for chests, so a rule changed there changes for both. A use writes its
 * effect into the fighter's own shot fields and then floats the record's name over the
 * battlefield. The record itself is never changed, so one record can be used again and again.
 */
#include "battle/sim/WBItemSkill.h"

#include "base/Log.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/shells/WBullet.h"
#include "battle/sim/shells/WFadeOutLabel.h"
#include "protocol/Columns.h"
#include "protocol/player/PlayerMessages.h"

#include <cstdio>
#include <type_traits>

namespace {

constexpr const char* kLog = "battle";

b2Vec2 positionOf(const eng::Node* node) {
    const eng::Vec2 at = node->position();
    return b2Vec2(at.x, at.y);
}

// These two overloads give the templates one way to reach the field, which the two classes keep
// differently.
BattleField* fieldOf(WHero* hero) {
    return hero->field();
}
BattleField* fieldOf(WChara* chara) {
    return chara->layer;
}

// The fighters of the user's battle that the team skill names.
template <typename Fighter>
const auto& alliesOf(const WBattleGlobal& record) {
    // The branch is chosen at compile time, so that auto sees a single return in each instance and
    // the two lists may differ in type.
    if constexpr (std::is_same_v<Fighter, WHero>)
        return record.heroes;
    else
        return record.bossHeroes;
}

// Both kinds of fighter carry the same shot properties under the same names.
template <typename Fighter>
bool useOn(const WBItemSkill& record, Fighter* fighter) {
    if (!fighter) return false;
    if (fighter->energy < float(record.energyCost) || fighter->isBigSkill) return false;
    // Energy is paid before the effect is looked up, so a subtype without a case below still costs
    // its energy, shows its name and counts as used.
    fighter->energy -= float(record.energyCost);
    if (record.kind == 0) {
        switch (record.subtype) {
        case WBItemSkill::PropMoreVolleys:
            // Volleys add up and the factor multiplies: with value 1 and factor 600, two uses give
            // 2 more volleys at 0.6 * 0.6 = 0.36 of the strength.
            fighter->attackTimes += record.value;
            fighter->attackMultiple *= float(record.factor) / 1000.0f;
            break;
        case WBItemSkill::PropShellsPerVolley:
            // The shell count is set, not added, so a second use leaves it the same, while the
            // factor multiplies in once more.
            fighter->bulletNum = record.value;
            fighter->attackMultiple *= float(record.factor) / 1000.0f;
            break;
        case WBItemSkill::PropStrongerShot:
            // The value is a gain in thousandths: 300 gives (300 + 1000) / 1000 = 1.3 times the
            // strength.
            fighter->attackMultiple *= float(record.value + 1000) / 1000.0f;
            break;
        default: break;
        }
    } else {
        switch (record.subtype) {
        case WBItemSkill::SkillTeamBuff: {
            // The layer sends the effect itself to every living teammate; here only the names.
            if (fighter->isDead) return true;
            for (const auto& ally : alliesOf<Fighter>(WBattleGlobal::shared())) {
                if (!ally || ally->camp != fighter->camp) continue;
                WFadeOutLabel::showAt(ally->parent(), positionOf(ally.get()), record.name,
                                      WFadeOutLabel::skillRise());
            }
            // Leaves before the shared label at the end, since the loop has already put the name
            // over each teammate.
            return true;
        }
        case WBItemSkill::SkillFreezingShell: fighter->bulletKind = WBullet::Freezing; break;
        case WBItemSkill::SkillHomingShell:
            fighter->bulletKind = WBullet::Guided;
            // Only a hero takes the factor; in the WChara instance this block is dropped, so that
            // class does not need these fields.
            if constexpr (std::is_same_v<Fighter, WHero>) {
                fighter->itemFactorMark = 3;
                const WBItemSkill* factorRecord =
                    WBattleGlobal::shared().getItemSkillWithId(WBItemSkill::kHomingFactorRecordId);
                // Without that record the factor stays as it is.
                if (factorRecord) fighter->skillAttackFactor = float(factorRecord->value) / 1000.0f;
            }
            break;
        case WBItemSkill::SkillFly:
            fighter->isFly = true;
            fighter->isSkillFly = true;
            break;
        default: break;
        }
    }
    WFadeOutLabel::showAt(fighter->parent(), positionOf(fighter), record.name,
                          WFadeOutLabel::kItemRise);
    return true;
}

template <typename Fighter>
void treasureOn(const WBItemSkill& record, Fighter* fighter, WMover* picker) {
    // Unlike useOn, a chest costs no energy and is not stopped by an armed big skill. A kind
    // without a case changes nothing but still shows its text.
    if (!fighter) return;
    switch (record.kind) {
    case WBItemSkill::TreasureStrength: {
        // Here the value is a gain in hundredths, not thousandths: 50 gives (50 + 100) / 100 = 1.5
        // times the strength.
        fighter->attackMultiple *= float(record.treasureValue + 100) / 100.0f;
        char line[96];
        std::snprintf(line, sizeof line, "2 getAttackMultiple = %f, m_buffEffect1 = %d",
                      double(fighter->attackMultiple), record.treasureValue);
        pq::logInfo(kLog, line);
        break;
    }
    case WBItemSkill::TreasureGuard:
        // Stores the number of the round in which the chest was opened; without a field the old
        // number stays.
        if (BattleField* field = fieldOf(fighter)) fighter->treasureTurn = field->m_roundNumber;
        break;
    case WBItemSkill::TreasureMarkShell:
        // Only a shell is marked; a fighter that opens the chest itself is not.
        if (auto* shell = dynamic_cast<WBullet*>(picker))
            shell->shellKind = WBullet::TreasureMarked;
        break;
    default: break;
    }
    // The text appears where the picker is drawn if it is a node, else at the picker's own
    // position, and with no picker at all over the fighter.
    const eng::Node* pickerNode = dynamic_cast<const eng::Node*>(picker);
    b2Vec2 at = pickerNode ? positionOf(pickerNode) : (picker ? picker->pos : positionOf(fighter));
    // A record made from a chest may carry only the chest's name.
    const std::string& text = record.effectText.empty() ? record.name : record.effectText;
    WFadeOutLabel::showAt(fighter->parent(), at, text, WFadeOutLabel::kItemRise);
}

} // namespace

std::vector<std::unique_ptr<WBItemSkill>> WBItemSkill::fromReply(const PlayerGetSkillListOk& r) {
    std::vector<std::unique_ptr<WBItemSkill>> records;
    // A negative count is treated like an empty list.
    if (r.count <= 0) return records;
    for (int64_t i = 0; i < r.count; ++i) {
        // Every column the record reads must reach this row.
        const bool complete =
            size_t(i) < r.ids.size() && size_t(i) < r.names.size() && size_t(i) < r.icons.size() &&
            size_t(i) < r.descriptions.size() && size_t(i) < r.specialFlags.size() &&
            size_t(i) < r.effectKinds.size() && size_t(i) < r.effectValues.size() &&
            size_t(i) < r.damageFactors.size() && size_t(i) < r.energyCosts.size() &&
            size_t(i) < r.value13.size() && size_t(i) < r.value14.size();
        // The columns are parallel arrays. Once one is too short for row i it is too short for
        // each later row as well, so reading stops here and the rows already built are kept.
        if (!complete) {
            pq::logWarn(kLog, "skill list row ", i, " of ", r.count, " has short columns");
            break;
        }
        auto record = std::make_unique<WBItemSkill>();
        record->id = pq::columnAt(r.ids, i);
        record->name = pq::columnAt(r.names, i);
        record->icon = pq::columnAt(r.icons, i);
        record->description = pq::columnAt(r.descriptions, i);
        record->kind = pq::columnAt(r.specialFlags, i);
        record->subtype = pq::columnAt(r.effectKinds, i);
        record->value = pq::columnAt(r.effectValues, i);
        record->factor = pq::columnAt(r.damageFactors, i);
        record->energyCost = pq::columnAt(r.energyCosts, i);
        record->valueK = pq::columnAt(r.value13, i);
        record->valueL = pq::columnAt(r.value14, i);
        records.push_back(std::move(record));
    }
    return records;
}

std::string WBItemSkill::getImgPath() const {
    return "gameResources/" + icon;
}

std::string WBItemSkill::getNotImgPath() const {
    std::string path = getImgPath();
    // Searching from the end leaves an earlier 1 alone: "skill1_1.png" becomes "skill1_2.png". A
    // path without a 1 comes back unchanged, so the normal icon then serves as the greyed one.
    const size_t at = path.rfind('1');
    if (at != std::string::npos) path[at] = '2';
    return path;
}

bool WBItemSkill::ProcessSkillOrItem(WHero* hero) const {
    return useOn(*this, hero);
}

bool WBItemSkill::ProcessSkillOrItem(WChara* chara) const {
    return useOn(*this, chara);
}

void WBItemSkill::ProcessTreasure(WHero* hero, WMover* picker) const {
    treasureOn(*this, hero, picker);
}

void WBItemSkill::ProcessTreasure(WChara* chara, WMover* picker) const {
    treasureOn(*this, chara, picker);
}
