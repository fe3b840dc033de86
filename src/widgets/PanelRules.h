#pragma once
/// The rules behind the own player's panels as plain functions: the eight equipment slots of
/// the information panel read from the worn-equipment reply, the stone and quality pictures,
/// the attribute texts, the title list and its choices, and the ranking pages.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PlayerGetBodyEquipmentOk;
struct TitleGetTitleListOk;
struct PlayerGetTopRecordOk;

namespace pq::player {

// ---- Equipment slots --------------------------------------------------------------------

/// Avatar part -> resource name.
using PartMap = std::map<std::string, std::string, std::less<>>;

inline constexpr int kSlotCount = 8;
inline constexpr int kWeaponSlot = 3, kWingSlot = 4;
inline constexpr const char* kEmptyPicture = "null";

/// One equipment slot: its picture (relative to the resource root, "null" when empty), the
/// strengthen level, the quality (0 white .. 3 purple), the three hole values and the stones.
struct SlotRecord {
    std::string picture = kEmptyPicture;
    int32_t strengthen = 0;
    int32_t quality = 0;
    std::array<int32_t, 3> holes{};
    std::array<int32_t, 3> stones{};
    bool empty() const { return picture == kEmptyPicture; }
};

/// The part map of the avatar: part name -> resource name, from the rows' animation texts
/// ("part=resource"); a missing "wing" or "ring" is "null".
PartMap partMap(const std::vector<std::string>& animeTexts);

/// The eight slots of a worn-equipment reply: row i fills slot i; a missing row, an empty row
/// (item id -1) or a picture that would leave the resource folder gives the empty record. The
/// weapon and wing slots take their picture from the part map.
std::array<SlotRecord, kSlotCount> slotRecords(const PlayerGetBodyEquipmentOk& reply,
                                               const PartMap& parts);

/// The placeholder of an empty slot and its scale on screen; empty for the slots without one.
struct Placeholder {
    std::string picture;
    float scale = 1;
};
Placeholder slotPlaceholder(int slot);

/// The slot's offset from the avatar frame (x from its position, y from its lower edge).
struct SlotOffset {
    int x, y;
};
SlotOffset slotOffset(int slot);

/// The picture of a stone in hole 1, 2 or 3 for its stone value; empty for a value above 5 or
/// another hole.
std::string stonePicture(int hole, int32_t stone);
/// Whether the stone shows the glow under it (values 4 and 5).
bool stoneGlows(int32_t stone);
/// The colour picture of a quality; empty for 0 and for any quality outside 1..3.
std::string qualityPicture(int32_t quality);
/// The second piece of a quality: a picture for 1 and 2, empty otherwise (3 has an animation).
std::string qualityPiece(int32_t quality);
/// The strengthen text drawn with the digit atlas: ":" and the level; empty for level 0.
std::string strengthenText(int32_t level);

/// The format of a downloaded picture by its signature: bytes 1..3 "PNG" (at least 4 bytes),
/// or a JPEG start and end mark (at least 5 bytes); none otherwise.
enum class PictureKind { None, Png, Jpeg };
PictureKind pictureKind(const std::vector<uint8_t>& bytes);

// ---- Attribute texts --------------------------------------------------------------------

/// The title as the attribute part shows it: cut to 16, then only what follows the first "]";
/// `noTitle` when that leaves nothing.
std::string titleForDisplay(const std::string& title, const std::string& noTitle);
/// Hundredths of a percent as "12.34%".
std::string percentText(int32_t hundredths);

// ---- Titles -----------------------------------------------------------------------------

inline constexpr int32_t kTitleNotEarned = 1, kTitleEarned = 2, kTitleWorn = 3,
                         kTitlePlaceholder = 4;

struct TitleRow {
    int32_t id = 0;
    std::string name, description;
    int32_t state = 0;
    int32_t custom = 0;
    int32_t daysLeft = 0;
    bool choosable() const { return state == kTitleEarned || state == kTitleWorn; }
};

/// Whether any row is a custom title.
bool IsHasCustomTitle(const std::vector<TitleRow>& rows);
/// The listed rows of a title reply: rows up to the shortest column; a placeholder custom row
/// first when there is no custom title; custom earned, custom not earned, plain earned, plain
/// not earned, each in reply order; rows of another state or custom flag are left out.
std::vector<TitleRow> titleRows(const TitleGetTitleListOk& reply, const std::string& customName,
                                const std::string& customDescription);

/// What a press on a title row asks for.
struct TitlePress {
    bool notEarned = false;
    /// The row whose box is cleared (the previous choice), or -1.
    int untick = -1;
    /// The row whose box is ticked, or -1.
    int tick = -1;
    /// The request to send (title id, custom flag), if any.
    std::optional<std::pair<int32_t, int32_t>> request;
};

/// The choice of the title popup: one row chosen or none. Rows are matched by index.
class TitleChoice {
public:
    /// Starts from the listed rows: the worn one is the choice.
    void reset(const std::vector<TitleRow>& rows);
    TitlePress press(int row);
    int current() const { return current_; }
    bool chosen() const { return chosen_; }

private:
    std::vector<TitleRow> rows_;
    int current_ = -1;
    bool chosen_ = false;
};

// ---- Rankings ---------------------------------------------------------------------------

inline constexpr int kPeriodTotal = 0, kPeriodMonth = 1, kPeriodWeek = 2;
inline constexpr int kCategoryLevel = 0, kCategoryVictories = 1, kCategoryGold = 2,
                     kCategoryTickets = 3, kCategoryPower = 4;

/// The ranking code of a period and category; none for power by month or week.
std::optional<int32_t> rankingCode(int period, int category);

/// The period and category of the rankings popup and what a press changes.
struct RankingChoice {
    int period = kPeriodMonth;
    int category = kCategoryPower;
    /// A period tab; false when it is already current. Month and week turn power into level.
    bool choosePeriod(int next);
    /// A category button; false when it is already current or has no code in this period.
    bool chooseCategory(int next);
    bool powerShown() const { return period == kPeriodTotal; }
};

struct RankRow {
    std::string rank, name;
    int32_t value = 0;
    int32_t playerId = 0;
    bool own = false;
};
/// The rows of a ranking reply up to the shortest column; row 0 is the own row when it holds
/// the own id, and shows a rank above 100 as "100+".
std::vector<RankRow> rankRows(const PlayerGetTopRecordOk& reply, int32_t ownId);

} // namespace pq::player
