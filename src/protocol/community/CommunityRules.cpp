/*
 * Answers guild questions as functions that keep no state between calls: rank codes, levels,
 * prices or typed text go in, and a yes or no, a number or a small result struct comes out. The
 * text checks build on one another: checkSearch and checkEnemyInput both convert through idValue,
 * which relies on allDigits, while nameProblem uses trimLeading and characterCount.
 */
#include "protocol/community/CommunityRules.h"

#include <charconv>
#include <cstdio>

namespace pq::community {

bool hasAuthority(Right right, int32_t own, int32_t target) {
    constexpr int32_t kElite = 3, kMember = 4, kVice = 1;
    if (own < 0 || own >= kMember || target < 0 || target > kMember) return false;
    // An elite outranks only members, and the tests here leave it no right over them: firing stops
    // at this line, demoting a member at the next, and promoting one fails the two-rank gap at the
    // end.
    if (right == Right::Fire && own == kElite) return false;
    if (right == Right::Demote && target == kMember) return false;
    if (right == Right::Promote && target == kVice) return false;
    if (own >= target) return false;
    // The target moves up one code, so a gap of 1 would make it the actor's equal: a vice
    // president (1) may promote an elite (3) to 2, but not an elder (2) to 1.
    return right != Right::Promote || target - own >= 2;
}

bool mayRecruit(int32_t position) {
    return position >= 0 && position <= 3;
}

bool mayManage(int32_t position) {
    return position == 0 || position == 1;
}

UpgradeCost upgradeCost(int32_t level) {
    const int32_t next = level + 1;
    return {next * 5000, next * 200, next * 50000};
}

int32_t memberPlaces(int32_t level) {
    if (level < 1) level = 1;
    if (level > kMaxLevel) level = kMaxLevel;
    return 10 + 5 * (level - 1);
}

int32_t freePlaces(int32_t maxMembers, int32_t memberCount) {
    return maxMembers > memberCount ? maxMembers - memberCount : 0;
}

int32_t skillPrice(int32_t tier, PayWay way) {
    if (tier < 1 || tier > kMaxLevel) return 0;
    switch (way) {
    case PayWay::Gold: return tier * 2000;
    case PayWay::Diamonds: return tier * 20;
    case PayWay::Contribution: return tier * 100;
    case PayWay::None: return 0;
    }
    return 0;
}

std::string skillTimeText(int32_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[24];
    std::snprintf(text, sizeof text, "%d:%0.2d", seconds / 60, seconds % 60);
    return text;
}

std::string trimLeading(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t' ||
                                   text[start] == '\n' || text[start] == '\r'))
        ++start;
    return std::string(text.substr(start));
}

bool allDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::optional<int32_t> idValue(std::string_view digits) {
    if (digits.empty() || !allDigits(digits)) return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Digits alone do not guarantee a fit: "2147483648" passes allDigits, but from_chars reports
    // it out of range.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

Search checkSearch(std::string_view typed) {
    if (typed.empty()) return {SearchCheck::Empty, 0};
    const std::optional<int32_t> id = idValue(typed);
    if (!id) return {SearchCheck::NotDigits, 0};
    return {SearchCheck::Id, *id};
}

EnemyChoice checkEnemyInput(std::string_view typed, int32_t currentEnemy, int32_t ownCommunity) {
    const std::string text = trimLeading(typed);
    if (!allDigits(text)) return {EnemyAction::NotDigits, 0};
    // allDigits accepts an empty text, so blank input gets this far and needs its own answer
    // before idValue, which would refuse it.
    if (text.empty())
        return currentEnemy < 1 ? EnemyChoice{EnemyAction::AskForId, 0}
                                : EnemyChoice{EnemyAction::Request, -1};
    const std::optional<int32_t> id = idValue(text);
    if (!id) return {EnemyAction::NotDigits, 0};
    // Tested before the own-community case, so that an id matching both closes. With currentEnemy
    // at 0, typing "0" closes too.
    if (*id == currentEnemy) return {EnemyAction::Close, *id};
    if (*id == ownCommunity) return {EnemyAction::OwnId, *id};
    return {EnemyAction::Request, *id};
}

size_t characterCount(std::string_view text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string nameProblem(std::string_view name) {
    if (trimLeading(name).empty()) return "Give your guild a name.";
    if (characterCount(name) > kNameCharacters) return "That name is too long.";
    // The bytes must be unsigned: where char is signed, bytes from 0x80 up would be negative, fall
    // below 0x20 and get non-ASCII names refused.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F) return "That name holds a character it may not.";
    return {};
}

} // namespace pq::community
