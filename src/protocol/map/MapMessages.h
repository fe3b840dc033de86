#pragma once
/// Messages of the map list.
#include "protocol/Message.h"

/// MapGetMapList 15/1, sent by client.
struct MapGetMapList : Message<MapGetMapList, Family::Map, 1> {};

/// MapGetMapListOk 15/2, sent by server.
struct MapGetMapListOk : Message<MapGetMapListOk, Family::Map, 2> {
    int32_t count = 0;
    std::vector<int32_t> mapIds;
    std::vector<std::string> mapNames;
    std::vector<int32_t> value4;
    std::vector<int32_t> minPlayerNumModes;
    std::vector<std::string> mapImages;
    std::vector<std::string> mapImages2;
    std::vector<std::string> mapDescs;
    void fields(auto& io) {
        io(count, mapIds, mapNames, value4, minPlayerNumModes, mapImages, mapImages2, mapDescs);
    }
};
