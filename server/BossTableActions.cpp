// The boss table's part that takes what the actors do: relays, summons and their ids, form
// changes, and the hit points that blasts and falls change.
#include "server/BossTable.h"

#include "base/Log.h"

#include <algorithm>

namespace pq::server {
namespace {

constexpr const char* kLog = "bossbattle";
/// The controller asks for at most this many ids at once.
constexpr int32_t kMostIdsAsked = 20;

} // namespace

// ---------------------------------------------------------------------------------------------
// Actions: each comes from the client that plays its actor and goes to the others as it came.

BattleRefusal BossTable::move(int32_t sender, const BOSSMAPBATTLE_PlayerMove& request,
                              BossOutlet& out) {
    // Like the other plain relays below, this leaves the table's own state alone: `relay` checks
    // through `act` that the sender plays the actor, then copies the fields into the message for
    // the other clients. No position is kept here.
    return relay<BOSSMAPBATTLE_OtherPlayerMove>(sender, request, request.charaType, request.charaId,
                                                out);
}

// The item use is relayed first and the heals follow as hit point updates, so the others learn of
// the item before its effect. The relay leaves the sender out, but the heal's update goes to the
// sender too, whose client does not add the points itself. Items used by monsters are only
// relayed.
BattleRefusal BossTable::useItems(int32_t sender, const BOSSMAPBATTLE_SkillEquip& request,
                                  BossOutlet& out) {
    return act(request.roomId, sender, request.charaType, request.charaId, [&](Battle& battle) {
        book_.toAll(battle, sameFieldsAs<BOSSMAPBATTLE_OtherSkillEquip>(request), out, sender);
        Hero* user = request.charaType == kHero ? heroIn(battle, request.charaId) : nullptr;
        if (!user) return BattleRefusal::None;
        // The clients only show a heal: its hit points are the server's to add.
        const size_t n = pq::rowsPresent(request.count, request.skillIds.size());
        // Each row is handled by itself, so the same healing item listed twice heals twice and
        // sends two updates.
        for (size_t i = 0; i < n; ++i) {
            const BattleItemData* item = itemOf(rules_, request.skillIds[i]);
            // An unknown item, one of kind 0 or one without a positive value is passed over
            // without refusing the request: the rest of the list still counts, and a negative
            // value can never reach `heal` as damage.
            if (!item || item->kind == 0 || item->value <= 0) continue;
            if (item->subtype == kHealsSelf) heal(battle, {user}, item->value, out);
            if (item->subtype == kHealsTeam) {
                std::vector<Hero*> team;
                // The pointers lead into `battle.heroes` itself, so `heal` changes the stored
                // heroes and not copies. They hold only as long as that vector is not resized.
                for (Hero& h : battle.heroes)
                    team.push_back(&h);
                heal(battle, team, item->value, out);
            }
        }
        return BattleRefusal::None;
    });
}

// Any `charaType` other than a hero's is treated as a monster's. Monsters have no gauge here, so
// their skills go on unchecked. For a hero with `maxAnger` 100, anger 99 is refused before
// anything is sent, while 100 is relayed and then emptied.
BattleRefusal BossTable::bigSkill(int32_t sender, const BOSSMAPBATTLE_BigSkill& request,
                                  BossOutlet& out) {
    return act(
        request.roomId, sender, request.charaType == kHero ? kHero : kMonster, request.charaId,
        [&](Battle& battle) {
            Hero* hero = request.charaType == kHero ? heroIn(battle, request.charaId) : nullptr;
            // The gauge the client fills is the one the server sends: only a full one
            // fires.
            if (hero && hero->anger < hero->setup.maxAnger) return BattleRefusal::Malformed;
            book_.toAll(battle, sameFieldsAs<BOSSMAPBATTLE_OtherBigSkill>(request), out, sender);
            // Emptying the gauge on the server is what stops a second skill at once: the next
            // request finds anger 0 and is refused. `changeAnger` tells every client, the sender
            // included.
            if (hero) changeAnger(battle, *hero, 0, out);
            return BattleRefusal::None;
        });
}

BattleRefusal BossTable::shoot(int32_t sender, const BOSSMAPBATTLE_Shoot& request, BossOutlet& out,
                               int64_t nowMs) {
    return act(request.roomId, sender, request.charaType, request.charaId, [&](Battle& battle) {
        if (Hero* hero = request.charaType == kHero ? heroIn(battle, request.charaId) : nullptr)
            ++hero->shots;
        // Only the actor whose turn it is may lengthen the turn; a late shot from another actor is
        // still relayed and counted but leaves the deadline alone. A shot at 50000 ms asks for a
        // turn that lasts until 62000.
        if (actsNow(battle, request.charaType, request.charaId))
            battle.barrier.extend(nowMs + kActionPlayMs);
        // Some bosses put their own codes into a shot's columns: it goes on untouched.
        book_.toAll(battle, sameFieldsAs<BOSSMAPBATTLE_OtherShoot>(request), out, sender);
        return BattleRefusal::None;
    });
}

// Flying does not extend the turn, unlike `shoot` and `nearAttack`.
BattleRefusal BossTable::fly(int32_t sender, const BOSSMAPBATTLE_Fly& request, BossOutlet& out) {
    return relay<BOSSMAPBATTLE_OtherFly>(sender, request, request.charaType, request.charaId, out);
}

BattleRefusal BossTable::pass(int32_t sender, const BOSSMAPBATTLE_Pass& request, BossOutlet& out) {
    return relay<BOSSMAPBATTLE_OtherPass>(sender, request, request.charaType, request.charaId, out);
}

BattleRefusal BossTable::face(int32_t sender, const BOSSMAPBATTLE_UsingFace& request,
                              BossOutlet& out) {
    // Heroes send their faces under the monsters' kind; the id tells whose face it is.
    int32_t kind = kMonster;
    {
        // The lock is held only for this lookup and must be released before `relay`, because `act`
        // takes the same non-recursive mutex again. The battle may change in between, which does
        // no harm: `act` finds the battle and the actor afresh. An id that is no hero's stays
        // under the monsters' kind and is checked there.
        std::lock_guard guard(lock_);
        if (Battle* battle = book_.find(request.roomId); battle && heroIn(*battle, request.charaId))
            kind = kHero;
    }
    return relay<BOSSMAPBATTLE_OtherUsingFace>(sender, request, kind, request.charaId, out);
}

BattleRefusal BossTable::useFly(int32_t sender, const BOSSMAPBATTLE_UseFly& request,
                                BossOutlet& out) {
    return relay<BOSSMAPBATTLE_OtherUseFly>(sender, request, request.charaType, request.charaId,
                                            out);
}

// A strike sets off the same extension as a shot but is not added to the hero's `shots`; the
// damage it does arrives separately through `hurt`.
BattleRefusal BossTable::nearAttack(int32_t sender, const BOSSMAPBATTLE_NearAttack& request,
                                    BossOutlet& out, int64_t nowMs) {
    return act(request.roomId, sender, request.charaType, request.charaId, [&](Battle& battle) {
        if (actsNow(battle, request.charaType, request.charaId))
            battle.barrier.extend(nowMs + kActionPlayMs);
        book_.toAll(battle, sameFieldsAs<BOSSMAPBATTLE_OtherNearAttack>(request), out, sender);
        return BattleRefusal::None;
    });
}

BattleRefusal BossTable::changePosition(int32_t sender, const BOSSMAPBATTLE_ChangePosition& request,
                                        BossOutlet& out) {
    return relay<BOSSMAPBATTLE_OtherChangePosition>(sender, request, request.charaType,
                                                    request.charaId, out);
}

// ---------------------------------------------------------------------------------------------
// Monsters that come and go

BattleRefusal BossTable::buildMonsters(int32_t sender, const BOSSMAPBATTLE_BuildGuai& request,
                                       BossOutlet& out) {
    // Summons are checked as a monster's action whatever the request says, so a hero's client
    // can't add monsters unless it is also the one that plays them.
    return act(request.roomId, sender, kMonster, request.charaId, [&](Battle& battle) {
        const size_t n =
            rowsOf(request.count, {request.guaiBattleIds.size(), request.guaiKinds.size()});
        for (size_t i = 0; i < n; ++i) {
            const int32_t id = request.guaiBattleIds[i];
            // Only an id the server handed out, and each once: anything else would share an
            // id with another monster.
            if (battle.granted.erase(id) == 0) {
                // A row that can't be used is logged and skipped, and the rows after it are still
                // handled.
                logWarn(kLog, "room ", battle.setup.roomId, ": summon with id ", id,
                        ", which was not handed out");
                continue;
            }
            // Waiting templates are the entries with `battleId` -1. A monster already on the field
            // never serves as a model, even when its type matches, since its hit points may be
            // worn down.
            const auto model =
                std::find_if(battle.monsters.begin(), battle.monsters.end(), [&](const Monster& m) {
                    return m.battleId == -1 && m.data.typeCode == request.guaiKinds[i];
                });
            if (model == battle.monsters.end()) {
                logWarn(kLog, "room ", battle.setup.roomId, ": no waiting monster of type ",
                        request.guaiKinds[i]);
                continue;
            }
            // The template is copied and stays in the list with id -1, so one template can supply
            // any number of summons. The copy must be made before `push_back`, which may move the
            // vector's storage and leave `model`, and any other pointer to a monster, dangling.
            Monster summoned = *model;
            summoned.battleId = id;
            summoned.data.reserve = false;
            battle.monsters.push_back(summoned);
        }
        book_.toAll(battle, sameFieldsAs<BOSSMAPBATTLE_OtherBuildGuai>(request), out, sender);
        return BattleRefusal::None;
    });
}

BattleRefusal BossTable::requestIds(int32_t sender,
                                    const BOSSMAPBATTLE_RequestGuaiBattleId& request,
                                    BossOutlet& out) {
    // The request names no monster, so the id of the monster phase stands in: `act` accepts it
    // without a lookup and then only asks whether the sender plays the monsters. `killMonsters`
    // does the same.
    return act(request.roomId, sender, kMonster, kMeleePhase, [&](Battle& battle) {
        BOSSMAPBATTLE_RequestGuaiBattleIdOk fresh;
        fresh.roomId = battle.setup.roomId;
        // A count of 0 or less still yields one id, and 50 yields 20. With `nextId` at 1000003 and
        // a count of 3, the answer holds 1000003 to 1000005 and `nextId` becomes 1000006. Ids are
        // never taken back, so none is handed out twice in a battle.
        for (int32_t i = 0; i < std::clamp(request.count, 1, kMostIdsAsked); ++i) {
            fresh.guaiBattleIds.push_back(battle.nextId);
            battle.granted.insert(battle.nextId++);
        }
        fresh.count = static_cast<int32_t>(fresh.guaiBattleIds.size());
        book_.deliver(battle, sender, fresh, out);
        return BattleRefusal::None;
    });
}

BattleRefusal BossTable::bossChange(int32_t sender, const BOSSMAPBATTLE_BossChange& request,
                                    BossOutlet& out) {
    // This locks and looks up the battle itself instead of going through `act`, since `act` would
    // refuse reports from clients that do not play the boss, and here whichever client reports
    // first is the one relayed.
    std::lock_guard guard(lock_);
    BattleRefusal refusal;
    Battle* battle = battleFor(request.roomId, sender, refusal);
    if (!battle) return refusal;
    if (!monsterIn(*battle, request.charaId)) return BattleRefusal::Malformed;
    // Every client changes the boss's form itself and reports it; the others replay what they
    // are sent, so only the first report goes on.
    if (!battle->changed.insert(request.charaId).second) return BattleRefusal::None;
    book_.toAll(*battle, sameFieldsAs<BOSSMAPBATTLE_OtherChange>(request), out, sender);
    return BattleRefusal::None;
}

BattleRefusal BossTable::killMonsters(int32_t sender, const BOSSMAPBATTLE_KillGuai& request,
                                      BossOutlet& out, int64_t) {
    return act(request.roomId, sender, kMonster, kMeleePhase, [&](Battle& battle) {
        BOSSMAPBATTLE_SomeOneDead gone;
        gone.roomId = battle.setup.roomId;
        for (int32_t id : request.guaiBattleIds) {
            Monster* m = monsterIn(battle, id);
            // `standing` also rules out waiting templates, whose id is not positive, and an id
            // listed twice: its second row finds the monster removed already. Removal counts as
            // nobody's kill.
            if (!m || !m->standing()) continue;
            m->removed = true;
            m->hp = 0;
            gone.guaiBattleIds.push_back(id);
        }
        gone.guaiCount = static_cast<int32_t>(gone.guaiBattleIds.size());
        // The sender has taken them off already.
        if (gone.guaiCount > 0) book_.toAll(battle, gone, out, sender);
        // Taking monsters off may leave no boss standing, so the end is looked at here as well.
        // The verdict is only stored, and an earlier one is never replaced.
        if (!battle.decided) battle.decided = verdict(battle);
        return BattleRefusal::None;
    });
}

// ---------------------------------------------------------------------------------------------
// Hit points, anger and deaths

void BossTable::changeAnger(Battle& battle, Hero& hero, int32_t anger, BossOutlet& out) {
    // Clamping comes before the comparison so that callers may pass a plain sum. With `maxAnger`
    // 100, a hero at 95 who gains 10 ends at 100, and further gains then send no message at all.
    anger = std::clamp(anger, 0, hero.setup.maxAnger);
    if (anger == hero.anger) return;
    hero.anger = anger;
    BOSSMAPBATTLE_ChangeAngryValue change;
    change.roomId = battle.setup.roomId;
    change.charaType = kHero;
    change.charaId = hero.setup.playerId;
    change.angryValue = anger;
    book_.toAll(battle, change, out);
}

void BossTable::heal(Battle& battle, std::vector<Hero*> heroes, int32_t amount, BossOutlet& out) {
    BOSSMAPBATTLE_UpdateHP update;
    update.roomId = battle.setup.roomId;
    // Nothing is sent when `healInto` reports that there is nothing to tell.
    if (healInto(update, heroes, amount)) book_.toAll(battle, update, out);
}

// Callers must set the new hit points and `dead` flags on the actors first, since `verdict` reads
// the battle and not the messages. They fill only the id and hit point lists; the counts are
// derived here. Hit points go out before deaths, and an empty message is not sent. `shooter` may
// be null, as when a monster did the damage; only fallen monsters count as kills.
void BossTable::applyHurt(Battle& battle, Hero* shooter, BOSSMAPBATTLE_UpdateHP& update,
                          BOSSMAPBATTLE_SomeOneDead& deaths, BossOutlet& out) {
    update.roomId = deaths.roomId = battle.setup.roomId;
    update.count = static_cast<int32_t>(update.playerIds.size());
    update.guaiCount = static_cast<int32_t>(update.guaiBattleIds.size());
    if (update.count + update.guaiCount > 0) book_.toAll(battle, update, out);
    deaths.count = static_cast<int32_t>(deaths.playerIds.size());
    deaths.guaiCount = static_cast<int32_t>(deaths.guaiBattleIds.size());
    if (deaths.count + deaths.guaiCount > 0) {
        if (shooter) shooter->kills += deaths.guaiCount;
        book_.toAll(battle, deaths, out);
    }
    if (!battle.decided) battle.decided = verdict(battle);
}

BattleRefusal BossTable::hurt(int32_t sender, const BOSSMAPBATTLE_Hurt& request, BossOutlet& out,
                              int64_t) {
    // Heroes are worked through first, then monsters, then the shooter's own gains, and a single
    // update carries all the new hit points. Anger changes are sent along the way, ahead of that
    // update.
    return act(request.roomId, sender, request.charaType, request.charaId, [&](Battle& battle) {
        if (!battle.started) return BattleRefusal::Malformed;
        Hero* shooter = request.charaType == kHero ? heroIn(battle, request.charaId) : nullptr;
        // Null for an ordinary boss map; hall 0 is a valid hall. The pointer stays good while the
        // battle is worked on, because a `std::map` does not move its entries and `act` holds the
        // lock.
        WorldBoss* world =
            battle.setup.worldBossHall >= 0 ? &worldBosses_[battle.setup.worldBossHall] : nullptr;
        BOSSMAPBATTLE_UpdateHP update;
        BOSSMAPBATTLE_SomeOneDead deaths;
        const size_t heroes =
            rowsOf(request.playerCount, {request.playerIds.size(), request.hurtvalue.size()});
        for (size_t i = 0; i < heroes; ++i) {
            Hero* target = heroIn(battle, request.playerIds[i]);
            // Unknown, dead or departed heroes are skipped row by row, so a hero killed by one row
            // can't die again in a later one.
            if (!target || target->dead || target->lost) continue;
            const int32_t taken = takeHitPoints(target->hp, request.hurtvalue[i]);
            update.playerIds.push_back(target->setup.playerId);
            update.hps.push_back(target->hp);
            if (target->hp == 0) {
                target->dead = true;
                deaths.playerIds.push_back(target->setup.playerId);
            } else if (taken > 0) {
                // Whole percents of the maximum, rounded down: 250 of 1000 gives 25, and a loss
                // under one percent gives no anger. The 64-bit product keeps large hits from
                // overflowing when multiplied by 100.
                const int32_t percent = int32_t(int64_t(taken) * 100 / target->setup.maxHp);
                changeAnger(battle, *target, target->anger + percent * rules_.angerPerHurtPercent,
                            out);
            }
        }
        const size_t monsters =
            rowsOf(request.guaiCount, {request.guaiBattleIds.size(), request.guaiHurtvalue.size()});
        int32_t dealt = 0;
        for (size_t i = 0; i < monsters; ++i) {
            Monster* target = monsterIn(battle, request.guaiBattleIds[i]);
            if (!target || !target->standing()) continue;
            // The world boss's hit points are its hall's: every battle there wears them down.
            if (world && target->data.boss) target->hp = std::min(target->hp, world->hp);
            const int32_t taken = takeHitPoints(target->hp, request.guaiHurtvalue[i]);
            // The same loss is taken from the hall. If this battle's copy says 5000 but others
            // have worn the hall's boss down to 3000, the copy drops to 3000 first, and a hit of
            // 800 leaves both at 2200. Damage is credited by what was really taken, not by what
            // was claimed.
            if (world && target->data.boss) {
                world->hp = std::max(0, world->hp - taken);
                if (shooter) {
                    world->damageBy[shooter->setup.playerId] += taken;
                    world->names[shooter->setup.playerId] = shooter->setup.name;
                }
                if (target->hp == 0 && shooter) battle.lastKiller = shooter->setup.playerId;
            }
            dealt += taken;
            update.guaiBattleIds.push_back(target->battleId);
            update.guaiHps.push_back(target->hp);
            if (target->hp == 0) {
                target->dead = true;
                deaths.guaiBattleIds.push_back(target->battleId);
            }
        }
        if (shooter) {
            shooter->damage += dealt;
            // One report counts as one hit however many monsters it struck: 100 from one and 50
            // from another make one hit and 150 damage.
            if (dealt > 0) {
                ++shooter->hits;
                // A life-stealing weapon gives back its share of what it took.
                const int32_t steal =
                    int32_t(int64_t(dealt) * std::clamp(request.skillRate, 0, 10000) / 10000);
                // `skillRate` is in ten-thousandths: 1500 on 800 dealt returns 120, up to the
                // maximum. A shooter killed by its own blast in the loop above is not revived. One
                // that was merely hurt appears twice in the update, so this row must come after
                // the earlier one to leave the higher value last.
                if (steal > 0 && !shooter->dead) {
                    shooter->hp = std::min(shooter->setup.maxHp, shooter->hp + steal);
                    update.playerIds.push_back(shooter->setup.playerId);
                    update.hps.push_back(shooter->hp);
                }
                if (!shooter->dead)
                    changeAnger(battle, *shooter, shooter->anger + rules_.angerPerHit, out);
            }
        }
        applyHurt(battle, shooter, update, deaths, out);
        return BattleRefusal::None;
    });
}

BattleRefusal BossTable::outOfScene(int32_t sender, const BOSSMAPBATTLE_OutOfScene& request,
                                    BossOutlet& out, int64_t) {
    // A hero that falls while the monsters act is seen by its own client and by the one that
    // plays the monsters; the second report finds it dead already.
    int32_t kind = request.charaType == kHero ? kHero : kMonster;
    {
        std::lock_guard guard(lock_);
        // The controller reports under the monsters' kind even when its own hero fell, which lets
        // it report any hero's fall.
        if (Battle* battle = book_.find(request.roomId); battle && battle->controller == sender)
            kind = kMonster;
    }
    // When the controller reports a hero, the kinds differ and the monster phase's id is used, so
    // `act` checks control of the monsters and not of that hero. Otherwise the fallen actor's own
    // id is checked, which keeps other clients from declaring a hero fallen.
    const int32_t reporter = kind == request.charaType ? request.charaId : kMeleePhase;
    return act(request.roomId, sender, kind, reporter, [&](Battle& battle) {
        if (!battle.started) return BattleRefusal::None;
        BOSSMAPBATTLE_UpdateHP update;
        BOSSMAPBATTLE_SomeOneDead deaths;
        if (request.charaType == kHero) {
            Hero* fallen = heroIn(battle, request.charaId);
            // A repeated report ends here without an error or a second death message, whichever of
            // the two clients came first.
            if (!fallen || fallen->dead || fallen->lost) return BattleRefusal::None;
            fallen->hp = 0;
            fallen->dead = true;
            update.playerIds = {fallen->setup.playerId};
            update.hps = {0};
            deaths.playerIds = {fallen->setup.playerId};
        } else {
            Monster* fallen = monsterIn(battle, request.charaId);
            if (!fallen || !fallen->standing()) return BattleRefusal::None;
            fallen->hp = 0;
            fallen->dead = true;
            update.guaiBattleIds = {fallen->battleId};
            update.guaiHps = {0};
            deaths.guaiBattleIds = {fallen->battleId};
        }
        // The kill goes to the hero named as acting when the monster fell. Only `kills` grows: a
        // fall adds nothing to the hero's damage, hits or anger.
        Hero* shooter =
            request.currentCharaType == kHero ? heroIn(battle, request.currentCharaId) : nullptr;
        applyHurt(battle, shooter, update, deaths, out);
        return BattleRefusal::None;
    });
}

} // namespace pq::server
