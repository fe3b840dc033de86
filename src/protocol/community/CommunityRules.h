#pragma once
/// The community rules that a screen shows and the local server checks again from its own
/// state: who may promote, demote or fire whom, the upgrade costs, the member places of a level,
/// the skill prices, the room for applicants, and the checks of what a player types (a community
/// id, an enemy id, a name or a text). The server links these functions, so the two ends never
/// disagree; every check of the client is for display only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pq::community {

/// A member's position; a lower code is a higher rank.
enum Position : int32_t {
    President = 0,
    VicePresident = 1,
    Elder = 2,
    Elite = 3,
    Member = 4,
};
inline constexpr int kPositionCount = 5;

/// What an officer may do to another member.
enum class Right { Promote = 0, Demote = 1, Fire = 2 };

/// Whether a member of position `own` may use the right on a member of position `target`
/// (0 president .. 4 member): a member has no right, an elite fires nobody, nobody is demoted
/// below member or promoted to president, and otherwise only on a lower rank; a promotion also
/// leaves the promoted member below the actor.
bool hasAuthority(Right right, int32_t own, int32_t target);

/// The position after a promotion (one step up) or a demotion (one step down).
inline int32_t positionAfter(bool promote, int32_t position) {
    return promote ? position - 1 : position + 1;
}

/// Officers from elite up recruit; president and vice president run the president functions
/// and name the enemy; the president alone hands over or dismisses.
bool mayRecruit(int32_t position);
bool mayManage(int32_t position);

inline constexpr int32_t kMaxLevel = 5;
/// The cost of raising a community of `level` one level, shown in this order in the upgrade box.
struct UpgradeCost {
    int32_t first = 0, second = 0, third = 0;
};
/// The costs for the next level n = level + 1: n x 5000, n x 200, n x 50000.
UpgradeCost upgradeCost(int32_t level);
/// Whether a community of that level may still be raised (levels go up to 5).
inline bool canUpgrade(int32_t level) {
    return level < kMaxLevel;
}
/// The member places of a community of that level.
int32_t memberPlaces(int32_t level);

/// The free member places: maximum minus count, never below 0.
int32_t freePlaces(int32_t maxMembers, int32_t memberCount);
/// Whether `selected` ticked applicants fit into the free places.
inline bool applicantsFit(int32_t free, size_t selected) {
    return free >= 0 && selected <= static_cast<size_t>(free);
}

/// How a skill is paid: 1 gold, 2 diamonds, 3 contribution (0 none chosen).
enum class PayWay : int32_t { None = 0, Gold = 1, Diamonds = 2, Contribution = 3 };
/// The price of the skills of a tier (1 to 5) in one way; 0 for a way or tier that is not one.
int32_t skillPrice(int32_t tier, PayWay way);
/// The tier of skill entry `k` (0 to 29): six skills a tier.
inline int32_t skillTier(size_t entry) {
    return static_cast<int32_t>(entry / 6) + 1;
}
/// How long a bought skill runs, in seconds.
inline constexpr int32_t kSkillSeconds = 1800;
/// A skill tile's countdown: minutes, ":" and two digits of seconds; "2:05" for 125.
std::string skillTimeText(int32_t seconds);

/// Leading white space removed (trailing space stays).
std::string trimLeading(std::string_view text);
/// Whether every character is a decimal digit; an empty text counts as digits.
bool allDigits(std::string_view text);
/// The number of a digits-only text, or nothing when it is empty, not all digits, or does not
/// fit an i32.
std::optional<int32_t> idValue(std::string_view digits);

/// The hall's search box.
enum class SearchCheck { Empty, NotDigits, Id };
struct Search {
    SearchCheck check = SearchCheck::Empty;
    int32_t id = 0;
};
/// The search box's text checked as the hall does: empty, not a number (also a number too
/// large for an id), or the id ("0012" is 12).
Search checkSearch(std::string_view typed);

/// What the enemy popup does with its input.
enum class EnemyAction {
    NotDigits, ///< not a number: notice
    Close,     ///< the enemy that is already set: close without a request
    OwnId,     ///< the player's own community
    AskForId,  ///< empty while no enemy is set
    Request,   ///< ask for `id` (-1 cancels)
};
struct EnemyChoice {
    EnemyAction action = EnemyAction::AskForId;
    int32_t id = 0;
};
/// The enemy input checked as the popup does: leading blanks removed, then the text must be all
/// digits; an empty text cancels a set enemy; below 1 `currentEnemy` means none is set.
EnemyChoice checkEnemyInput(std::string_view typed, int32_t currentEnemy, int32_t ownCommunity);

/// The longest community name, notice, declaration and group mail the server keeps, in
/// characters (UTF-8).
inline constexpr size_t kNameCharacters = 16, kTextCharacters = 150;
/// The characters of a UTF-8 text.
size_t characterCount(std::string_view text);
/// Why the server refuses a community name: empty for a good one. A name must not be blank,
/// longer than 16 characters, or hold a control character.
std::string nameProblem(std::string_view name);

} // namespace pq::community
