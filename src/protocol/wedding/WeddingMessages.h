#pragma once
/// Messages of marriage.
#include "protocol/Message.h"

/// WeddingGetMaritalStatus 84/1, sent by client.
struct WeddingGetMaritalStatus : Message<WeddingGetMaritalStatus, Family::Wedding, 1> {};

/// WeddingGetMaritalStatusOK 84/2, sent by server.
struct WeddingGetMaritalStatusOK : Message<WeddingGetMaritalStatusOK, Family::Wedding, 2> {
    int32_t marryMark = 0;
    int32_t coupleId = 0;
    std::string coupleName;
    int32_t weddingStyle = 0;
    std::vector<int32_t> removeDiamonds;
    std::vector<int32_t> marryDiamonds;
    std::string detail;
    int32_t weddingItems1 = 0;
    int32_t weddingItems2 = 0;
    int32_t weddingItems3 = 0;
    int32_t weddingItems4 = 0;
    int32_t marryUnder15 = 0;
    int32_t canGiveDiamond = 0;
    void fields(auto& io) {
        io(marryMark, coupleId, coupleName, weddingStyle, removeDiamonds, marryDiamonds, detail,
           weddingItems1, weddingItems2, weddingItems3, weddingItems4, marryUnder15,
           canGiveDiamond);
    }
};

/// WeddingGetMarryMailList 84/3, sent by server.
struct WeddingGetMarryMailList : Message<WeddingGetMarryMailList, Family::Wedding, 3> {
    std::vector<int32_t> mailIds;
    std::vector<std::string> names;
    std::vector<std::string> texts;
    std::string detail;
    void fields(auto& io) { io(mailIds, names, texts, detail); }
};

/// WeddingSendLoveLetter 84/4, sent by client.
struct WeddingSendLoveLetter : Message<WeddingSendLoveLetter, Family::Wedding, 4> {
    int32_t coupleId = 0;
    std::string text;
    int32_t useItemId = 0;
    void fields(auto& io) { io(coupleId, text, useItemId); }
};

/// WeddingSendLoveLetterOK 84/5, sent by server.
struct WeddingSendLoveLetterOK : Message<WeddingSendLoveLetterOK, Family::Wedding, 5> {};

/// WeddingSendLoveLetterToCouple 84/6, sent by server.
struct WeddingSendLoveLetterToCouple : Message<WeddingSendLoveLetterToCouple, Family::Wedding, 6> {
    int32_t senderId = 0;
    std::string text;
    int32_t itemKind = 0;
    int32_t letterId = 0;
    void fields(auto& io) { io(senderId, text, itemKind, letterId); }
};

/// WeddingGetLoveLetterInfo 84/7, sent by client.
struct WeddingGetLoveLetterInfo : Message<WeddingGetLoveLetterInfo, Family::Wedding, 7> {
    int32_t letterId = 0;
    void fields(auto& io) { io(letterId); }
};

/// WeddingChangeMarryStatus 84/8, sent by client.
struct WeddingChangeMarryStatus : Message<WeddingChangeMarryStatus, Family::Wedding, 8> {
    int32_t senderId = 0;
    int32_t letterId = 0;
    bool willing = false;
    void fields(auto& io) { io(senderId, letterId, willing); }
};

/// WeddingChangeMarryStatusToCouple 84/9, sent by server.
struct WeddingChangeMarryStatusToCouple
    : Message<WeddingChangeMarryStatusToCouple, Family::Wedding, 9> {
    bool success = false;
    std::string name;
    int32_t isWedding = 0;
    void fields(auto& io) { io(success, name, isWedding); }
};

/// WeddingRemoveEngagement 84/10, sent by client.
struct WeddingRemoveEngagement : Message<WeddingRemoveEngagement, Family::Wedding, 10> {};

/// WeddingRemoveEngagementToCouple 84/11, sent by server.
struct WeddingRemoveEngagementToCouple
    : Message<WeddingRemoveEngagementToCouple, Family::Wedding, 11> {
    std::string name;
    int32_t isDivorce = 0;
    void fields(auto& io) { io(name, isDivorce); }
};

/// WeddingGiveDiamond 84/12, sent by client.
struct WeddingGiveDiamond : Message<WeddingGiveDiamond, Family::Wedding, 12> {
    int32_t coupleId = 0;
    int32_t diamondCount = 0;
    void fields(auto& io) { io(coupleId, diamondCount); }
};

/// WeddingGiveDiamondOK 84/13, sent by server.
struct WeddingGiveDiamondOK : Message<WeddingGiveDiamondOK, Family::Wedding, 13> {
    int32_t diamondCount = 0;
    std::string name;
    int32_t receiverId = 0;
    void fields(auto& io) { io(diamondCount, name, receiverId); }
};

/// WeddingChangeMarryStatusOK 84/14, sent by server.
struct WeddingChangeMarryStatusOK : Message<WeddingChangeMarryStatusOK, Family::Wedding, 14> {
    bool success = false;
    std::string name;
    int32_t isWedding = 0;
    void fields(auto& io) { io(success, name, isWedding); }
};

/// WeddingRemoveEngagementOK 84/15, sent by server.
struct WeddingRemoveEngagementOK : Message<WeddingRemoveEngagementOK, Family::Wedding, 15> {};
