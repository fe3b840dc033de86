#pragma once
/// The island's rules, apart from its screen so that they read as rules: level gates, the
/// festival look of the buildings and the background, the level notice, the entries of the two
/// feature menus, how the right menu follows the world-boss and challenge flags, and the pacing
/// and paths of the decorations.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SystemGetIslandStateOk;

namespace pq::island {

/// The tags of the buildings; 9 belongs to no building (it would open the chat panel).
enum Building : int {
    CommunityHall = 1,
    Wedding = 2,
    Pets = 3,
    Bossmap = 4,
    Qualifying = 5,
    Shop = 6,
    Strengthen = 7,
    Hall = 8,
    ChatPanel = 9,
    Square = 10,
};

/// A level gate is met at the gate's level or above, or by any reborn player.
constexpr bool gateMet(int level, bool reborn, int gate) {
    return reborn || level >= gate;
}

/// The festival state used when no island state is kept.
inline constexpr int kNoFestivalState = 3;
inline constexpr int kAutumnFestival = 4;

/// "_new" for 1, "_ice" for 2, otherwise nothing.
std::string festivalSuffix(int festivalState);

/// The background picture stem (without the slice names): the autumn island for festival 4,
/// otherwise the island with the festival suffix; the Japanese island for "ja" without one.
std::string backgroundPrefix(int festivalState, std::string_view language);

/// The tile animation of building number 1 to 9: "build" N + suffix when open, "build" N +
/// "_no" when closed.
std::string buildingAnimation(int number, bool open, std::string_view suffix);

/// One building: its animation number, tag, gate (0: none), item position and name labels.
struct BuildingPlace {
    int number;
    Building tag;
    /// The island-state field of its gate, by what it holds; null when it has no gate.
    int SystemGetIslandStateOk::*gate;
    float x, y;
    /// Where the item stands when closed, when that differs.
    float closedY;
    bool hasLabels;
    /// How far the labels sit above the animation's base, and how far they are moved right.
    float labelRaise, labelShift;
};

/// The nine buildings, in the order their pictures load.
const std::vector<BuildingPlace>& buildings();

/// The level notice: the text as a format of the level for "ja" and "pt", otherwise the level
/// written in front of the text.
std::string levelNotice(std::string_view text, int level, std::string_view language);

/// Whether the hint bubbles take their Chinese and Japanese layout (narrower, wider text).
bool cjkLayout(std::string_view language);

/// The three shapes of an egg's flight.
enum class EggShape { A, B, C };
/// From four fresh random numbers.
EggShape eggShape(int r1, int r2, int r3, int r4);

/// Egg bursts come one a frame, six in a row, then pause.
class EggPacer {
public:
    static constexpr float kPause = 0.4f;
    /// Advances by one frame; true when an egg starts this frame.
    bool step(float dt);
    float timer() const { return timer_; }
    int counter() const { return counter_; }

private:
    float timer_ = 0;
    int counter_ = 0;
};

/// An entry of the right feature menu.
struct RightEntry {
    int tag;
    /// The picture name under the island folder, without ".png".
    std::string image;
    /// For the star draw and the exchange: whether the gate is met (otherwise the "_not"
    /// picture stands for all three states and a tap shows the level notice).
    bool open = true;
    /// The gate to name in the level notice.
    int gate = 0;
};

/// The tags of the right menu's entries.
enum RightTag : int {
    FirstRecharge = 15,
    SignIn = 16,
    WorldBoss = 17,
    Challenge = 18,
    StarDraw = 19,
    Exchange = 20,
    Recover = 21,
    GrowUp = 22,
    Vip = 23,
    Rebirth = 24,
    Weibo = 25,
    InviteCode = 27,
    Titles = 28,
    GiftCode = 29,
};

/// The entries the island state shows, in menu order, for a player of that level.
std::vector<RightEntry> rightEntries(const SystemGetIslandStateOk& state, int level, bool reborn);

/// Whether the left menu has the lottery entry, and where the menu stands.
bool leftMenuHasLottery(const SystemGetIslandStateOk& state);
float leftMenuY(float windowHeight, bool withLottery);

/// What the hub's frame step asks of the right menu, from the world-boss flag W and the
/// challenge flag C (-1 until a fresh island state came): the mode to switch to, or nothing.
/// The rebuild flag is cleared by the one call that W = C = 0 makes, and set by the others.
std::optional<int> rightMenuCall(int worldBossOpen, int challengeOpen, int mode, bool& rebuild);

/// How a mode lights and moves the world-boss and challenge entries: lit or not, and the child
/// index each is exchanged with (-1 when the menu has no such child).
struct ModeSwaps {
    bool worldBossLit = false, challengeLit = false;
    int worldBossWith = -1, challengeWith = -1;
};
ModeSwaps modeSwaps(int mode, int childCount);

} // namespace pq::island
