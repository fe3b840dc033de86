/*
 * Parses the season's settings, works out a player's standing, tier and win rate from the stored
 * actor, and builds the ranking screen from them. Bad settings throw while the season is parsed,
 * so the later steps index its fourteen tiers without further checks. Stored actors are read
 * leniently instead: a missing or odd number counts as 0. The season screen copies players out of
 * the store, mixes in the rivals and sorts them together. A finished match goes through the same
 * standing rules before its result is written back into the actor.
 */
#include "server/RankedSeason.h"

#include "server/PlayerStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace pq::server {
namespace {

using nlohmann::json;

constexpr const char* kFile = "ranked.json";
/// A full rate: 100 % in hundredths of a percent.
constexpr int64_t kFullRate = 10000;

// Strict reader for the settings: a missing key makes at() throw, and a value that is not a whole
// number, such as 1.5 or "3", throws with the key's name.
int32_t intAt(const json& j, const char* key) {
    const json& v = j.at(key);
    if (!v.is_number_integer())
        throw std::runtime_error(std::string(kFile) + ": " + key + " needs an integer");
    return v.get<int32_t>();
}

// Lenient reader for stored records: a missing key or a value of another type reads as 0 instead
// of throwing.
int32_t intOf(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

// Players and rivals share this shape so that one sort can rank them together.
struct Row {
    int32_t id;
    std::string name;
    int32_t points;
    int32_t rate;
};

} // namespace

RankedSeasonData rankedSeasonOf(const json& j) {
    RankedSeasonData s;
    s.daysLeft = intAt(j, "daysLeft");
    s.startPoints = intAt(j, "startPoints");
    s.winPoints = intAt(j, "winPoints");
    s.losePoints = intAt(j, "losePoints");
    s.rows = intAt(j, "rows");
    s.rules = localizedTextOf(j.at("rules"), "rules", kFile);
    for (const json& r : j.at("rewards"))
        s.rewards.push_back({r.at("icon").get<std::string>(),
                             localizedTextOf(r.at("name"), "name", kFile), intAt(r, "count")});
    const json& tiers = j.at("tiers");
    // The count must be checked before the loop below, which indexes all fourteen tiers. An object
    // also has a size, hence the separate array test.
    if (s.rewards.size() < 2 || !tiers.is_array() || tiers.size() != kRankedTiers || s.rows < 1)
        throw std::runtime_error(std::string(kFile) +
                                 ": needs two rewards, 14 tiers and at least one row");
    for (size_t i = 0; i < kRankedTiers; ++i) {
        s.tierPoints[i] = intAt(tiers[i], "points");
        s.tierNames[i] = localizedTextOf(tiers[i].at("name"), "name", kFile);
        // Equal neighbours are refused too, because tierOf relies on strictly rising points.
        if (i > 0 && s.tierPoints[i] <= s.tierPoints[i - 1])
            throw std::runtime_error(std::string(kFile) + ": tier points must rise");
    }
    // Rivals get ids counting down in file order: -2000, -2001, -2002. Being negative, they stay
    // apart from the positive ids of players.
    int32_t id = -2000;
    for (const json& r : j.at("rivals"))
        s.rivals.push_back(
            {id--, r.at("name").get<std::string>(), intAt(r, "points"), intAt(r, "rate")});
    return s;
}

RankedStanding rankedStanding(const json& actor, const RankedSeasonData& season) {
    RankedStanding standing{season.startPoints, 0, 0};
    auto it = actor.find("ranked");
    if (it == actor.end() || !it->is_object()) return standing;
    standing.points = std::max(0, intOf(*it, "points"));
    standing.wins = std::max(0, intOf(*it, "wins"));
    // Matches are raised to at least the wins, which keeps the win rate within 100 %. A record of
    // 5 wins in 3 matches reads as 5 matches.
    standing.matches = std::max(standing.wins, intOf(*it, "matches"));
    return standing;
}

int32_t tierOf(int32_t points, const RankedSeasonData& season) {
    int32_t tier = 0;
    // The loop runs to the end and the last tier reached wins. With least points 0, 100 and 250
    // for the first three tiers, 120 points give tier 2.
    for (size_t i = 0; i < kRankedTiers; ++i)
        if (points >= season.tierPoints[i]) tier = static_cast<int32_t>(i) + 1;
    return tier;
}

int32_t winRate(const RankedStanding& standing) {
    if (standing.matches <= 0) return 0;
    // The product is taken in 64 bits, since above 214748 wins it would no longer fit in 32. The
    // division truncates: 1 win in 3 matches gives 3333.
    return static_cast<int32_t>(int64_t(standing.wins) * kFullRate / standing.matches);
}

QualifyingEnterRoomOk seasonScreen(PlayerStore& store, const json& self,
                                   const RankedSeasonData& season, const std::string& language) {
    std::vector<Row> rows;
    // Only the copying runs under the store's lock; sorting and filling the message come after it.
    // The callback must not call the store again, as its mutex is not recursive.
    store.read([&](const json& state) {
        auto actors = state.find("actors");
        if (actors == state.end() || !actors->is_object()) return;
        for (const json& actor : *actors) {
            if (!actor.is_object()) continue;
            const RankedStanding standing = rankedStanding(actor, season);
            rows.push_back({intOf(actor, "id"), actor.value("name", std::string()), standing.points,
                            winRate(standing)});
        }
    });
    for (const RankedRival& rival : season.rivals)
        rows.push_back({rival.id, rival.name, rival.points, rival.rate});
    // Equal points keep the order of the ids, so the list does not change between visits.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        // On equal points the larger id comes first, which puts players above rivals and leaves
        // tied rivals in file order.
        return a.points != b.points ? a.points > b.points : a.id > b.id;
    });
    QualifyingEnterRoomOk out;
    const int32_t selfId = intOf(self, "id");
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t place = static_cast<int32_t>(i) + 1;
        if (rows[i].id == selfId) out.myRank = place;
        // The loop goes on past the last shown row because the player's own place may lie below
        // it: with 20 rows shown, a player in place 35 still gets rank 35.
        if (i >= static_cast<size_t>(season.rows)) continue;
        out.playerIds.push_back(rows[i].id);
        out.ranks.push_back(place);
        out.names.push_back(rows[i].name);
        out.points.push_back(rows[i].points);
        out.tiers.push_back(tierOf(rows[i].points, season));
        out.winRates.push_back(rows[i].rate);
    }
    for (const RankedReward& reward : season.rewards) {
        out.rewardIcons.push_back(reward.icon);
        out.rewardNames.push_back(reward.name.in(language));
        out.rewardCounts.push_back(reward.count);
    }
    out.seasonDay = season.daysLeft;
    const RankedStanding own = rankedStanding(self, season);
    out.myPoints = own.points;
    out.myTier = tierOf(own.points, season);
    // Tiers count from 1 and the names from 0. Below the first tier there is no name to send.
    if (out.myTier > 0) out.value14 = season.tierNames[size_t(out.myTier - 1)].in(language);
    // The bar runs from the tier's least points to the next tier's.
    out.tierProgress = own.points;
    // The tier number used as an index already points at the next tier: in tier 2, index 2 holds
    // the least points of tier 3. The last tier has no next one and uses its own.
    out.tierProgressMax = out.myTier < kRankedTiers ? season.tierPoints[size_t(out.myTier)]
                                                    : season.tierPoints[kRankedTiers - 1];
    out.tutorialDone = true;
    return out;
}

// Changes only the given record; saving it is up to the caller. The first match counts from the
// season's starting points, and from then on the stored points apply. A loss of 15 from 10 points
// leaves 0.
void recordRankedMatch(json& actor, const RankedSeasonData& season, bool won) {
    RankedStanding s = rankedStanding(actor, season);
    s.points = won ? s.points + season.winPoints : std::max(0, s.points - season.losePoints);
    s.wins += won ? 1 : 0;
    s.matches += 1;
    actor["ranked"] = {{"points", s.points}, {"wins", s.wins}, {"matches", s.matches}};
}

} // namespace pq::server
