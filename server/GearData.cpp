/*
 * Turns the gear section of the equipment JSON into a GearData and answers lookups on it by item
 * id, attribute id and language. Loading is one pass in which a missing key or an item id that
 * GameData does not know ends in an exception, so a caller gets a complete table or none. The
 * lookups never throw for an unknown id: they give a null pointer, 0 or an empty string, which
 * callers test for.
 */
#include "server/GearData.h"

#include "server/GameData.h"

#include <stdexcept>

namespace pq::server {

namespace {

using nlohmann::json;

int32_t itemIdOf(const std::string& key, const GameData& data) {
    // JSON object keys are strings, so the id is parsed here; std::stoi itself throws on a key
    // that does not begin with a number.
    const int32_t id = std::stoi(key);
    if (data.item(id) == nullptr) {
        throw std::runtime_error("equipment.json's gear names item " + key +
                                 " that items.json lacks");
    }
    return id;
}

std::map<std::string, std::string> textsOf(const json& j) {
    std::map<std::string, std::string> texts;
    for (const auto& [language, text] : j.items()) {
        texts[language] = text.get<std::string>();
    }
    return texts;
}

std::string inLanguage(const std::map<std::string, std::string>& texts,
                       const std::string& language) {
    auto it = texts.find(language);
    if (it != texts.end()) return it->second;
    // The fallback is the first language in key order, not in file order: with texts for "fr" and
    // "en", a request for "de" gets "en".
    return texts.empty() ? std::string() : texts.begin()->second;
}

} // namespace

// The pointer leads into the map, so it holds only as long as this GearData and its entry do.
const MergeStone* GearData::stone(int32_t itemId) const {
    auto it = stones.find(itemId);
    return it == stones.end() ? nullptr : &it->second;
}

int32_t GearData::gemValue(int32_t itemId) const {
    auto it = gemValues.find(itemId);
    return it == gemValues.end() ? 0 : it->second;
}

const GearAttribute* GearData::attribute(int32_t id) const {
    for (const GearAttribute& attribute : attributes)
        if (attribute.id == id) return &attribute;
    return nullptr;
}

std::string GearData::attributeText(int32_t id, const std::string& language) const {
    const GearAttribute* found = attribute(id);
    return found == nullptr ? std::string() : inLanguage(found->text, language);
}

GearData gearDataOf(const json& file, const GameData& data) {
    GearData gear;
    gear.mergePrice = file.at("mergePrice").get<int32_t>();
    gear.inlayPricePerGrade = file.at("inlayPricePerGrade").get<int32_t>();
    gear.punchPrice = file.at("punchPrice").get<int32_t>();
    const json& removal = file.at("freeRemoval");
    gear.removalTakenOut = removal.at("takenOut").get<int32_t>();
    gear.removalKept = removal.at("kept").get<int32_t>();
    for (const auto& [key, stone] : file.at("stones").items()) {
        const int32_t into = stone.at("into").get<int32_t>();
        // The result is checked apart from the key, since itemIdOf only vouches for the stone
        // being merged.
        if (data.item(into) == nullptr)
            throw std::runtime_error("equipment.json gear: stone " + key +
                                     " merges into a missing item");
        gear.stones[itemIdOf(key, data)] = MergeStone{stone.at("rate").get<int32_t>(), into};
    }
    for (const auto& [key, value] : file.at("gems").items())
        gear.gemValues[itemIdOf(key, data)] = value.get<int32_t>();
    for (const json& row : file.at("stars")) {
        gear.stars.column1.push_back(0);
        gear.stars.successRates.push_back(row.at("rate").get<int32_t>());
        gear.stars.costs.push_back(row.at("cost").get<int32_t>());
        gear.stars.hpRates.push_back(row.at("hp").get<int32_t>());
        gear.stars.defenceRates.push_back(row.at("defence").get<int32_t>());
        gear.stars.attackRates.push_back(row.at("attack").get<int32_t>());
        gear.stars.requiredLevels.push_back(row.at("level").get<int32_t>());
    }
    // Each row adds one value to all seven columns, so the length of one column stands for the
    // others.
    if (gear.stars.costs.size() != 3)
        throw std::runtime_error("equipment.json gear: three star rows");
    gear.starRemark = textsOf(file.at("starRemark"));
    for (const json& row : file.at("attributes")) {
        GearAttribute attribute;
        attribute.id = row.at("id").get<int32_t>();
        attribute.grade = row.at("grade").get<int32_t>();
        attribute.text = textsOf(row.at("text"));
        if (attribute.id <= 0 || attribute.grade < 1)
            throw std::runtime_error("equipment.json gear: an attribute needs an id and a grade");
        gear.attributes.push_back(std::move(attribute));
    }
    // An equipment entry has two attribute slots, 0 and 1.
    if (gear.attributes.size() < 2)
        throw std::runtime_error("equipment.json gear: two attributes at least");
    return gear;
}

} // namespace pq::server
