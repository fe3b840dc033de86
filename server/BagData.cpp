/*
 * Turns the parsed bag.json into gift contents and sell prices, checking every item id against the
 * catalogue on the way.
 */
#include "server/BagData.h"

#include "server/GameData.h"

#include <stdexcept>

namespace pq::server {

using nlohmann::json;

namespace {
int32_t knownItem(const json& value, const GameData& data) {
    const int32_t id = value.get<int32_t>();
    if (data.item(id) == nullptr) throw std::runtime_error("bag.json names an unknown item");
    return id;
}
} // namespace

BagData bagDataOf(const json& file, const GameData& data) {
    BagData bag;
    if (!file.is_object()) throw std::runtime_error("bag.json must be an object");
    // At least 1, so a page always has room for an item.
    bag.pageSize = std::max(1, file.value("pageSize", 6));
    // Held in a local because items() only refers to its object, which has to outlive the loop.
    const json gifts = file.value("gifts", json::object());
    for (const auto& [id, contents] : gifts.items()) {
        // JSON keys are texts, so the id is parsed first; stoi throws on one that does not start
        // with a number.
        std::vector<BagGift>& gift = bag.gifts[knownItem(json(std::stoi(id)), data)];
        for (const json& row : contents) {
            BagGift part;
            if (row.contains("item")) part.itemId = knownItem(row.at("item"), data);
            part.value = row.value("value", "");
            part.count = std::max(1, row.value("count", 1));
            gift.push_back(part);
        }
    }
    const json prices = file.value("sellPrices", json::object());
    for (const auto& [id, gold] : prices.items())
        bag.sellPrices[knownItem(json(std::stoi(id)), data)] = std::max(0, gold.get<int32_t>());
    return bag;
}

} // namespace pq::server
