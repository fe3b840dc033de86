#pragma once
/// The weapon-skill state every fighter keeps alike: the reset of its own shot skill at each turn
/// and the per-turn tick of the lasting effect other fighters' skills put on it. The fighter
/// classes differ in what a turn of damage or fatigue does to them and in the effects they know,
/// so each passes those parts in and ticks its own extra effects after the shared ones.

namespace fighter {

/// The lasting effects all fighters know, by their weapon-skill type.
enum LastingEffect : int { EffectBurn = 4, EffectFatigue = 5, EffectGravity = 6, EffectSeal = 8 };

/// Takes a turn off an effect's counter (a negative counter becomes 0); when it runs out just
/// now the fighter's lasting effect ends. True while turns are left.
template <typename Body>
bool tickLastingTurns(Body& body, int& turns) {
    if (turns < 0) turns = 0;
    if (turns == 0) return false;
    if (--turns == 0) body.clearWeaponSkill();
    return turns > 0;
}

/// One turn of the fighter's lasting effect, when it is one all fighters know: `hurt(damage)`
/// takes a turn of burning, `tire(value)` a turn of fatigue. False for any other effect, which
/// the fighter ticks itself.
template <typename Body, typename Hurt, typename Tire>
bool tickSharedLastingEffect(Body& body, Hurt&& hurt, Tire&& tire) {
    switch (body.effectType) {
    case EffectBurn:
        if (tickLastingTurns(body, body.burnTurns)) hurt(body.burnDamage);
        return true;
    case EffectFatigue:
        if (tickLastingTurns(body, body.fatigueTurns)) tire(body.fatigueValue);
        return true;
    case EffectGravity:
        body.isGravity = tickLastingTurns(body, body.gravityTurns) ? 1 : 0;
        // Gravity keeps the fighter on the ground through its next turn.
        if (body.isGravity) body.flyCooldown = 1;
        return true;
    case EffectSeal: body.sealFlag = tickLastingTurns(body, body.sealTurns) ? 1 : 0; return true;
    default: return false;
    }
}

/// Puts the fighter's own shot-skill state back to "no skill fired" (the handed-on gravity turns
/// stay: they are read only while a gravity skill has fired).
template <typename Body>
void resetShotSkill(Body& body) {
    body.skillDamageFactor = 1;
    body.skillDamageBonus = 0;
    body.skillCritical = 0;
    body.skillLifeFactor = 0;
    body.skillAttackFactor = 1;
    body.skillExtraTimes = 0;
    body.skillHoming = body.skillSpecial = 0;
    body.skillType = -1;
    body.giveBurnDamage = body.giveBurnTurns = 0;
    body.giveFatigueValue = body.giveFatigueTurns = 0;
    body.giveSeal = body.giveSealTurns = 0;
}

} // namespace fighter
