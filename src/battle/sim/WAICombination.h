#pragma once
/// The item combinations that a fighter played by this client's AI goes through: the item ids
/// of its two loadout rows and, for each row, combinations of up to four ids (ended by 255).
/// Three built-in tables hold the choices; a fighter takes one by its AI index.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class CAICombination {
public:
    /// Marks an empty slot and the end of a shorter combination.
    static constexpr uint8_t kEnd = 255;
    using Combo = std::array<uint8_t, 4>;

    std::vector<uint8_t> rowItems1;
    std::vector<uint8_t> rowItems2;
    std::vector<std::unique_ptr<Combo>> combos1;
    std::vector<std::unique_ptr<Combo>> combos2;
};

/// The same record, able to fill itself from the built-in tables.
class WAICombination : public CAICombination {
public:
    /// Fills the record from table (index mod 3); a negative remainder takes table 0.
    void initAiCombination(int index);
};

namespace aicombo {

/// Markers of the stored layout: each combination list starts with its marker, its count and
/// two zero bytes.
inline constexpr uint8_t kList1 = 254, kList2 = 253;

/// The table an AI index selects: remainder 1 table 1, remainder 2 table 2, anything else
/// (0 or negative) table 0.
int tableFor(int index);
/// The stored bytes of table 0, 1 or 2.
std::span<const uint8_t> table(int which);
/// Reads a stored table into a record: row 1 replaces `rowItems1`, row 2 is appended to
/// `rowItems2`, both combination lists are replaced. A table whose counts run past its end
/// gives the combinations that fit.
void fill(CAICombination& record, std::span<const uint8_t> bytes);

} // namespace aicombo
