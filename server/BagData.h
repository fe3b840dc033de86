#pragma once
/// What the local server knows of owned items beyond the catalogue: what each gift bag holds,
/// the gold an item sells back for, and the page size of the bag. Read from bag.json.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pq::server {

class GameData;

struct BagGift {
    /// A catalogue item, or 0 for an actor value.
    int32_t itemId = 0;
    /// An actor value ("gold", "ticket", ...) when `itemId` is 0.
    std::string value;
    int32_t count = 1;
};

struct BagData {
    int32_t pageSize = 6;
    std::map<int32_t, std::vector<BagGift>> gifts;
    /// Gold paid per item sold; an item without a price cannot be sold.
    std::map<int32_t, int32_t> sellPrices;
};

/// Throws on a malformed file or an item the catalogue lacks.
BagData bagDataOf(const nlohmann::json& file, const GameData& data);

} // namespace pq::server
