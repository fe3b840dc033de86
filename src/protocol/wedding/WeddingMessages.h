#pragma once
/// Family 84: marriage. The marital state, love letters (proposals and wedding invitations) and
/// their answers, the marriage mails, diamond gifts between spouses and ending an engagement or a
/// marriage. The pushes to the partner end in ToCouple.
#include "protocol/Message.h"

/// Asks for the marital state.
struct WeddingGetMaritalStatus : Message<WeddingGetMaritalStatus, Family::Wedding, 1> {};

/// The marital state with the partner, the wedding style (0 to 4), the diamond prices of removal
/// and marriage and the counts of the four wedding items. The client never sends it, and its
/// writer carries only the fields through `weddingItems4`.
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
    void receiveFields(auto& io) {
        sendFields(io);
        io(marryUnder15, canGiveDiamond);
    }
    void sendFields(auto& io) {
        io(marryMark, coupleId, coupleName, weddingStyle, removeDiamonds, marryDiamonds, detail,
           weddingItems1, weddingItems2, weddingItems3, weddingItems4);
    }
};

/// The marriage mails.
struct WeddingGetMarryMailList : Message<WeddingGetMarryMailList, Family::Wedding, 3> {
    std::vector<int32_t> mailIds;
    std::vector<std::string> names;
    std::vector<std::string> texts;
    std::string detail;
    void fields(auto& io) { io(mailIds, names, texts, detail); }
};

/// Sends a love letter, using an item.
struct WeddingSendLoveLetter : Message<WeddingSendLoveLetter, Family::Wedding, 4> {
    int32_t coupleId = 0;
    std::string text;
    int32_t useItemId = 0;
    void fields(auto& io) { io(coupleId, text, useItemId); }
};

/// The letter is sent.
struct WeddingSendLoveLetterOK : Message<WeddingSendLoveLetterOK, Family::Wedding, 5> {};

/// A letter to the player: `itemKind` 1 to 4 names the wedding of an invitation, 228 to 231 a
/// letter style; the answer sends `senderId` and `letterId` back.
struct WeddingSendLoveLetterToCouple : Message<WeddingSendLoveLetterToCouple, Family::Wedding, 6> {
    int32_t senderId = 0;
    std::string text;
    int32_t itemKind = 0;
    int32_t letterId = 0;
    void fields(auto& io) { io(senderId, text, itemKind, letterId); }
};

/// Asks for a letter.
struct WeddingGetLoveLetterInfo : Message<WeddingGetLoveLetterInfo, Family::Wedding, 7> {
    int32_t letterId = 0;
    void fields(auto& io) { io(letterId); }
};

/// Accepts (true) or refuses a letter.
struct WeddingChangeMarryStatus : Message<WeddingChangeMarryStatus, Family::Wedding, 8> {
    int32_t senderId = 0;
    int32_t letterId = 0;
    bool willing = false;
    void fields(auto& io) { io(senderId, letterId, willing); }
};

/// The partner's answer to a proposal (`isWedding` 0) or a wedding.
struct WeddingChangeMarryStatusToCouple
    : Message<WeddingChangeMarryStatusToCouple, Family::Wedding, 9> {
    bool success = false;
    std::string name;
    int32_t isWedding = 0;
    void fields(auto& io) { io(success, name, isWedding); }
};

/// Ends the engagement or the marriage.
struct WeddingRemoveEngagement : Message<WeddingRemoveEngagement, Family::Wedding, 10> {};

/// The partner ended a marriage (`isDivorce` non-zero) or an engagement. Its constructor stores
/// 84/9; a received head replaces it with 84/11.
struct WeddingRemoveEngagementToCouple
    : Message<WeddingRemoveEngagementToCouple, Family::Wedding, 9> {
    std::string name;
    int32_t isDivorce = 0;
    void fields(auto& io) { io(name, isDivorce); }
};

/// Gives diamonds to the spouse.
struct WeddingGiveDiamond : Message<WeddingGiveDiamond, Family::Wedding, 12> {
    int32_t coupleId = 0;
    int32_t diamondCount = 0;
    void fields(auto& io) { io(coupleId, diamondCount); }
};

/// Diamonds were given; `receiverId` tells the receiver from the giver. Its constructor stores
/// 84/14; a received head replaces it with 84/13.
struct WeddingGiveDiamondOK : Message<WeddingGiveDiamondOK, Family::Wedding, 14> {
    int32_t diamondCount = 0;
    std::string name;
    int32_t receiverId = 0;
    void fields(auto& io) { io(diamondCount, name, receiverId); }
};

/// The result of the player's own answer to a proposal or a wedding.
struct WeddingChangeMarryStatusOK : Message<WeddingChangeMarryStatusOK, Family::Wedding, 14> {
    bool success = false;
    std::string name;
    int32_t isWedding = 0;
    void fields(auto& io) { io(success, name, isWedding); }
};

/// The engagement or the marriage is ended.
struct WeddingRemoveEngagementOK : Message<WeddingRemoveEngagementOK, Family::Wedding, 15> {};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Wedding> {
    using type = pq::MessageList<
        WeddingGetMaritalStatus, WeddingGetMaritalStatusOK, WeddingGetMarryMailList,
        WeddingSendLoveLetter, WeddingSendLoveLetterOK, WeddingSendLoveLetterToCouple,
        WeddingGetLoveLetterInfo, WeddingChangeMarryStatus, WeddingChangeMarryStatusToCouple,
        WeddingRemoveEngagement, pq::At<WeddingRemoveEngagementToCouple, 11>, WeddingGiveDiamond,
        pq::At<WeddingGiveDiamondOK, 13>, WeddingChangeMarryStatusOK, WeddingRemoveEngagementOK>;
};
