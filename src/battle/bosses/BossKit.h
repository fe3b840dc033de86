#pragma once
/// Small pieces the boss scripts share: the hurt that a boss's own rule deals to heroes (a hurt
/// event on every client, one report from the client that holds the monsters' AI control), the
/// summon templates of the reserve list, the straight aim at a hero and the relayed boss codes.
#include "battle/bosses/WBossGuai.h"

#include <box2d/b2_math.h>

#include <cstdint>
#include <functional>
#include <vector>

class WBossHero;

namespace bosskit {

/// The heroes a boss's rule hurt, with their damage, for one 71/22.
struct HurtReport {
    std::vector<int32_t> heroIds;
    std::vector<int32_t> damages;
    bool empty() const { return heroIds.empty(); }
};

/// The hero's hurt event with its own critical label; a body that is not replayed (control type
/// other than remote) notes it in the report.
void hurtHero(const WBossGuai& by, WBossHero& hero, int damage, HurtReport& report);
/// 71/22 for the report, named after `actorId` (the boss, or the boss that owns a tornado); only
/// on the client that holds the monsters' AI control and only when something was noted.
void sendHurt(const WBossGuai& by, int actorId, const HurtReport& report);

/// The living, present heroes of the body's layer (none outside a boss-map layer).
std::vector<WBossHero*> livingHeroes(const WBossGuai& by);

/// The reserve entries (battle id -1) that pass `keep`.
std::vector<WBossGuai*> reserveTemplates(const std::function<bool(const WBossGuai&)>& keep);
/// One of the templates drawn with the local generator; null for none.
WBossGuai* drawTemplate(const std::vector<WBossGuai*>& templates);

/// The launch vector of a straight shot from `from` at `to` with horizontal speed `vx`: the
/// vertical part follows the line, and is 0 when the target stands straight above or below
/// (the line has no slope to follow).
b2Vec2 straightAim(b2Vec2 from, b2Vec2 to, float vx);

/// A code relayed in a melee event's second number (the controlling client's phase code), or
/// 0 when the event is a plain melee (second number below `least`).
int relayedCode(const WBEvent& event, int least);

} // namespace bosskit
