#pragma once
/// Messages of the room screen's map list.
#include "protocol/Message.h"

/// Asks for the map list.
struct MapGetMapList : Message<MapGetMapList, Family::Map, 1> {};

/// The maps, one column element per map (`count` maps): id, name, the players per team from
/// which it opens, the base names of its two pictures and its description.
struct MapGetMapListOk : Message<MapGetMapListOk, Family::Map, 2> {
    int32_t count = 0;
    std::vector<int32_t> mapIds;
    std::vector<std::string> mapNames;
    std::vector<int32_t> value4;
    std::vector<int32_t> minPlayerNumModes;
    std::vector<std::string> mapImages;
    std::vector<std::string> mapImages2;
    std::vector<std::string> mapDescs;
    void receiveFields(auto& io) {
        io(count, mapIds, mapNames, value4, minPlayerNumModes, mapImages, mapImages2, mapDescs);
    }
    void sendFields(auto&) {}
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Map> {
    using type = pq::MessageList<MapGetMapList, MapGetMapListOk>;
};
