#pragma once
/// Messages of the world-boss hall.
#include "protocol/Message.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"

/// WorldBossHallGetOpenState 97/1, sent by client.
struct WorldBossHallGetOpenState : Message<WorldBossHallGetOpenState, Family::WorldBossHall, 1> {};

/// WorldBossHallSendOpenState 97/2, sent by server.
struct WorldBossHallSendOpenState : Message<WorldBossHallSendOpenState, Family::WorldBossHall, 2> {
    bool open = false;
    void fields(auto& io) { io(open); }
};

/// WorldBossHallGetRoomState 97/3, sent by client.
struct WorldBossHallGetRoomState : Message<WorldBossHallGetRoomState, Family::WorldBossHall, 3> {
    int32_t hallId = 0;
    void fields(auto& io) { io(hallId); }
};

/// WorldBossHallGetRoomStateOk 97/4, sent by server.
struct WorldBossHallGetRoomStateOk
    : Message<WorldBossHallGetRoomStateOk, Family::WorldBossHall, 4> {
    int32_t hallId = 0;
    std::vector<int32_t> hallIds;
    int32_t bossHpMax = 0;
    int32_t bossHp = 0;
    std::vector<std::string> bossResources;
    std::vector<std::string> rankPlayerName;
    std::vector<int32_t> rankHurt;
    int32_t myHurt = 0;
    int32_t coolDown = 0;
    std::vector<std::string> value10;
    std::string explainText;
    int32_t clearCdPrice = 0;
    void fields(auto& io) {
        io(hallId, hallIds, bossHpMax, bossHp, bossResources, rankPlayerName, rankHurt, myHurt,
           coolDown, value10, explainText, clearCdPrice);
    }
};

/// WorldBossHallStart 97/5, sent by client.
struct WorldBossHallStart : Message<WorldBossHallStart, Family::WorldBossHall, 5> {
    int32_t hallId = 0;
    void fields(auto& io) { io(hallId); }
};

/// WorldBossHallStartOk 97/6, sent by server.
struct WorldBossHallStartOk
    : Message<WorldBossHallStartOk, Family::WorldBossHall, 6, BossmapRoomMakePairOk> {};

/// WorldBossHallStartFail 97/7, sent by server.
struct WorldBossHallStartFail : Message<WorldBossHallStartFail, Family::WorldBossHall, 7> {};

/// WorldBossHallGetHallState 97/8, sent by client.
struct WorldBossHallGetHallState : Message<WorldBossHallGetHallState, Family::WorldBossHall, 8> {
    int32_t hallId = 0;
    void fields(auto& io) { io(hallId); }
};

/// WorldBossHallGetHallStateOk 97/9, sent by server.
struct WorldBossHallGetHallStateOk
    : Message<WorldBossHallGetHallStateOk, Family::WorldBossHall, 9> {
    std::vector<std::string> playerNames;
    std::vector<int32_t> hurts;
    void fields(auto& io) { io(playerNames, hurts); }
};

/// WorldBossHallAccelerate 97/10, sent by client.
struct WorldBossHallAccelerate : Message<WorldBossHallAccelerate, Family::WorldBossHall, 10> {
    int32_t hallId = 0;
    void fields(auto& io) { io(hallId); }
};

/// WorldBossHallSendSettlementInfo 97/11, sent by server.
struct WorldBossHallSendSettlementInfo
    : Message<WorldBossHallSendSettlementInfo, Family::WorldBossHall, 11> {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t hurtPercent = 0;
    bool lastKill = false;
    bool won = false;
    void fields(auto& io) { io(value1, value2, hurtPercent, lastKill, won); }
};
