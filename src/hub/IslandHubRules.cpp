/*
 * Turns the island's state into plain values that a screen can draw: picture names, building
 * places, menu entries and positions. rightMenuCall and modeSwaps belong together, the first
 * choosing a mode number and the second reading it. State between calls lives only in EggPacer and
 * in the rebuild flag that rightMenuCall's caller holds.
 */
#include "hub/IslandHubRules.h"

#include "base/Format.h"
#include "protocol/system/SystemMessages.h"

namespace pq::island {

namespace {

constexpr float kLabelRaise = 10;
constexpr float kLeftMenuTop = 130;
/// The lottery entry and its gap push the menu down by this much.
constexpr float kLotteryDrop = 66;

} // namespace

std::string festivalSuffix(int festivalState) {
    switch (festivalState) {
    case 1: return "_new";
    case 2: return "_ice";
    default: return "";
    }
}

std::string backgroundPrefix(int festivalState, std::string_view language) {
    // Checked before the language, so the autumn picture is used for "ja" too; festivalSuffix has
    // no suffix for this state.
    if (festivalState == kAutumnFestival) return "gameResources/ui/island/island_autumn";
    const std::string suffix = festivalSuffix(festivalState);
    // The Japanese island has no festival looks of its own; those show the common island's.
    if (language == "ja" && suffix.empty()) return "gameResources/ui/island/island_ja";
    return "gameResources/ui/island/island" + suffix;
}

std::string buildingAnimation(int number, bool open, std::string_view suffix) {
    std::string name = "build" + std::to_string(number);
    // The suffix counts only for an open building: number 3 with "_ice" gives "build3_ice" when
    // open and "build3_no" when closed.
    name += open ? std::string(suffix) : std::string("_no");
    return name;
}

const std::vector<BuildingPlace>& buildings() {
    using S = SystemGetIslandStateOk;
    // Built at the first call and shared by all later ones. The first column is the animation
    // number, not the tag: number 9 is Pets, whose tag is 3. Only Strengthen stands elsewhere when
    // closed, at 400 instead of 440.
    static const std::vector<BuildingPlace> kBuildings = {
        {1, CommunityHall, &S::communityOpenLevel, 774, 214, 214, true, kLabelRaise, 0},
        {2, Wedding, nullptr, 380, 460, 460, true, kLabelRaise, 0},
        {9, Pets, &S::petOpenLevel, 500, 550, 550, true, -20, 0},
        {3, Bossmap, &S::bossmapOpenLevel, 730, 462, 462, true, kLabelRaise, 0},
        {4, Qualifying, &S::qualifyingOpenLevel, 598, 336, 336, true, kLabelRaise, 0},
        {5, Shop, nullptr, 530, 194, 194, true, kLabelRaise, 0},
        {6, Strengthen, &S::strengthenOpenLevel, 230, 440, 400, true, kLabelRaise, -20},
        {7, Hall, nullptr, 386, 298, 298, true, kLabelRaise, 0},
        {8, Square, nullptr, 120, 180, 180, false, kLabelRaise, 0},
    };
    return kBuildings;
}

std::string levelNotice(std::string_view text, int level, std::string_view language) {
    // Only these two languages treat the text as a format, so theirs needs a place for the number;
    // in the others a placeholder would be shown as written.
    if (language == "ja" || language == "pt") return Format(text, level);
    return std::to_string(level) + std::string(text);
}

bool cjkLayout(std::string_view language) {
    return language == "zh-Hans" || language == "zh-Hant" || language == "ja";
}

EggShape eggShape(int r1, int r2, int r3, int r4) {
    // The tests run in order, so B is reached only when A fails. If all remainders by 4 are
    // equally likely, A has 7/16, B 63/256 and C 81/256.
    if (r1 % 4 == 0 || r2 % 4 == 2) return EggShape::A;
    if (r3 % 4 == 1 || r4 % 4 == 3) return EggShape::B;
    return EggShape::C;
}

bool EggPacer::step(float dt) {
    // The pause is counted down here and the counter reset for the next row. With a dt of 0.25 the
    // timer goes from 0.4 to 0.15 to -0.1, so two frames pass without an egg and the third starts
    // one.
    if (timer_ > 0) {
        timer_ -= dt;
        counter_ = 0;
        return false;
    }
    // True on the sixth egg, when the counter is 5; that egg still starts, and the pause begins
    // with the next frame.
    if (counter_ > 4) timer_ = kPause;
    ++counter_;
    return true;
}

std::vector<RightEntry> rightEntries(const SystemGetIslandStateOk& s, int level, bool reborn) {
    std::vector<RightEntry> out;
    auto add = [&](bool shown, int tag, const char* image) {
        if (shown) out.push_back(RightEntry{tag, image});
    };
    // A closed gate keeps the entry in the menu: at level 5, not reborn, with gate 10, the star
    // draw becomes "icon_treasure_not" with open false.
    auto gated = [&](bool shown, int tag, const char* image, int gate) {
        if (!shown) return;
        const bool open = gateMet(level, reborn, gate);
        out.push_back(RightEntry{tag, std::string(image) + (open ? "" : "_not"), open, gate});
    };
    // The world boss and the challenge come only to those who reached them.
    auto reached = [&](int gate) { return gate != -1 && (level >= gate || reborn); };
    add(s.showRechargeReward, FirstRecharge, "icon_recharge_reward");
    add(true, SignIn, "icon_iconaward");
    gated(s.showTreasure, StarDraw, "icon_treasure", s.drawOpenLevel);
    // Here -1 hides the entry altogether. It needs its own test, because gateMet would count -1 as
    // met for any ordinary level.
    gated(s.exchangeOpenLevel != -1, Exchange, "icon_exchange", s.exchangeOpenLevel);
    add(s.showRecover, Recover, "icon_recover");
    add(s.showGrowUp, GrowUp, "icon_grow_up");
    add(s.showVip, Vip, "icon_vip");
    add(s.showRebirth, Rebirth, "icon_reincarnation");
    add(s.showWeibo, Weibo, "icon_weibo");
    add(s.showInvite, InviteCode, "icon_invite");
    add(true, Titles, "icon_achievement");
    add(s.showRedemption, GiftCode, "icon_redemption");
    // These two are added last, so when both are present they are the final two entries, which
    // modeSwaps counts on in its default case.
    add(reached(s.worldBossOpenLevel), WorldBoss, "icon_world_boss");
    add(reached(s.kingOpenLevel), Challenge, "icon_king");
    return out;
}

bool leftMenuHasLottery(const SystemGetIslandStateOk& state) {
    return state.showLottery;
}

float leftMenuY(float windowHeight, bool withLottery) {
    // A window 640 high gives 510 without the lottery and 444 with it.
    return windowHeight - kLeftMenuTop - (withLottery ? kLotteryDrop : 0);
}

std::optional<int> rightMenuCall(int worldBossOpen, int challengeOpen, int mode, bool& rebuild) {
    auto whileNot = [&](int wanted) -> std::optional<int> {
        // Set even when the mode already fits, so that the next time both flags are 0 the switch
        // to mode 2 is asked for again.
        rebuild = true;
        if (mode == wanted) return std::nullopt;
        return wanted;
    };
    if (worldBossOpen == 0 && challengeOpen == 0) {
        // Mode 2 is asked for once, whatever the current mode; later calls with both flags at 0
        // return nothing until another flag state sets rebuild.
        if (!rebuild) return std::nullopt;
        rebuild = false;
        return 2;
    }
    if (worldBossOpen == 0 && challengeOpen == 1) return whileNot(4);
    if (worldBossOpen == 1 && challengeOpen == 0) return whileNot(3);
    if (worldBossOpen == 1 && challengeOpen == 1) return whileNot(1);
    // Reached while a flag is still -1; rebuild keeps its value.
    return std::nullopt;
}

ModeSwaps modeSwaps(int mode, int childCount) {
    // Guards small menus: with one child the default case asks for -1 and 0, and only the 0 is
    // kept.
    auto index = [&](int i) { return i >= 0 && i < childCount ? i : -1; };
    ModeSwaps s;
    switch (mode) {
    case 1: s = {true, true, index(2), index(3)}; break;
    // Only the world boss is lit: with 12 children it is exchanged with child 2, and the challenge
    // with the last, 11. Mode 4 mirrors this with child 3 for the challenge.
    case 3: s = {true, false, index(2), index(childCount - 1)}; break;
    case 4: s = {false, true, index(childCount - 1), index(3)}; break;
    // Mode 2 lands here: with 12 children the entries are paired with 10 and 11, the end of the
    // menu.
    default: s = {false, false, index(childCount - 2), index(childCount - 1)}; break;
    }
    return s;
}

} // namespace pq::island
