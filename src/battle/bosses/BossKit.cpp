// The pieces the boss scripts share: hurting heroes by a boss's own rule and reporting it, the
// summon templates, the straight aim and the relayed phase codes.
#include "battle/bosses/BossKit.h"

#include "base/Random.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"

#include <cmath>

namespace bosskit {

void hurtHero(const WBossGuai& by, WBossHero& hero, int damage, HurtReport& report) {
    hero.SendMsgHurt(hero.battleId, damage, hero.getCurCriticalType());
    if (by.ctrlType == WChara::CtrlRemote) return;
    // The two lists grow together, so entry i of one belongs to entry i of the other when sendHurt
    // passes them on.
    report.heroIds.push_back(hero.battleId);
    report.damages.push_back(damage);
}

void sendHurt(const WBossGuai& by, int actorId, const HurtReport& report) {
    by.reportHurtAs(actorId, report.heroIds, report.damages);
}

std::vector<WBossHero*> livingHeroes(const WBossGuai& by) {
    std::vector<WBossHero*> heroes;
    BossField* field = by.bossField();
    if (!field) return heroes;
    // The pointers handed out are borrowed from the field's own list, so use them at once and
    // don't keep them.
    for (const eng::Ptr<WBossHero>& hero : field->bossHeroes())
        if (hero && !hero->isDead && !hero->isLeft) heroes.push_back(hero.get());
    return heroes;
}

std::vector<WBossGuai*> reserveTemplates(const std::function<bool(const WBossGuai&)>& keep) {
    std::vector<WBossGuai*> templates;
    for (const eng::Ptr<WChara>& entry : WBattleGlobal::shared().reserveGuais) {
        // A null entry and a fighter of another class both come out of the cast as null and are
        // skipped, so `keep` sees real monsters only.
        auto* guai = dynamic_cast<WBossGuai*>(entry.get());
        if (guai && guai->battleId == -1 && keep(*guai)) templates.push_back(guai);
    }
    return templates;
}

WBossGuai* drawTemplate(const std::vector<WBossGuai*>& templates) {
    if (templates.empty()) return nullptr;
    // The unsigned cast keeps the index in range even for a negative draw: 7 with three templates
    // gives index 1.
    return templates[size_t(uint32_t(pq::random().lrand48())) % templates.size()];
}

b2Vec2 straightAim(b2Vec2 from, b2Vec2 to, float vx) {
    const float dx = to.x - from.x;
    if (dx == 0 || !std::isfinite(dx)) return b2Vec2(vx, 0);
    // `vx` must carry the sign of dx. With dx 200, dy 100 and vx 4 this gives vy 2; vx -4 would
    // give -2 and fly directly away.
    const float vy = vx * (to.y - from.y) / dx;
    return b2Vec2(vx, std::isfinite(vy) ? vy : 0);
}

int relayedCode(const WBEvent& event, int least) {
    const auto* melee = event.dataAs<WBossGuai::MeleePayload>();
    return melee && melee->facing >= least ? melee->facing : 0;
}

} // namespace bosskit
