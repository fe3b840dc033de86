#pragma once
/// Messages of pets.
#include "protocol/Message.h"

/// PetGetPetList 96/1, sent by client.
struct PetGetPetList : Message<PetGetPetList, Family::Pet, 1> {};

/// PetGetPetListOk 96/2, sent by server.
struct PetGetPetListOk : Message<PetGetPetListOk, Family::Pet, 2> {
    std::vector<int32_t> petIds;
    std::vector<std::string> names;
    std::vector<std::string> icons;
    std::vector<std::string> pictures;
    std::vector<int32_t> levels;
    std::vector<int32_t> advanced;
    std::vector<int32_t> hpMax;
    std::vector<int32_t> attackMax;
    std::vector<int32_t> defenseMax;
    std::vector<int32_t> hp;
    std::vector<int32_t> attack;
    std::vector<int32_t> defense;
    std::vector<std::string> skillIcons;
    std::vector<int32_t> levelExp;
    std::vector<int32_t> exp;
    std::vector<int32_t> expMax;
    std::vector<int32_t> training;
    std::vector<int32_t> trainMinutes;
    std::vector<int32_t> trainExpGain;
    std::vector<int32_t> trainCosts;
    std::vector<int32_t> cultureCostGold;
    std::vector<int32_t> cultureCostDiamonds;
    std::vector<int32_t> hpGrowth;
    std::vector<int32_t> attackGrowth;
    std::vector<int32_t> defenseGrowth;
    std::vector<int32_t> hpGrowthMax;
    std::vector<int32_t> attackGrowthMax;
    std::vector<int32_t> defenseGrowthMax;
    std::vector<int32_t> inBattle;
    int32_t trainOpenLevel = 0;
    int32_t cultureOpenLevel = 0;
    std::vector<std::string> skillDescriptions;
    std::vector<std::string> skillLabels;
    int32_t openSlots = 4;
    std::vector<int32_t> trainLevelGain;
    void fields(auto& io) {
        io(petIds, names, icons, pictures, levels, advanced, hpMax, attackMax, defenseMax, hp,
           attack, defense, skillIcons, levelExp, exp, expMax, training, trainMinutes, trainExpGain,
           trainCosts, cultureCostGold, cultureCostDiamonds, hpGrowth, attackGrowth, defenseGrowth,
           hpGrowthMax, attackGrowthMax, defenseGrowthMax, inBattle, trainOpenLevel,
           cultureOpenLevel, skillDescriptions, skillLabels, openSlots, trainLevelGain);
    }
};

/// PetGetTrainTimeLeft 96/3, sent by client.
struct PetGetTrainTimeLeft : Message<PetGetTrainTimeLeft, Family::Pet, 3> {};

/// PetGetTrainTimeLeftOk 96/4, sent by server.
struct PetGetTrainTimeLeftOk : Message<PetGetTrainTimeLeftOk, Family::Pet, 4> {
    int32_t timeLeft = 0;
    int32_t finishPrice = 0;
    void fields(auto& io) { io(timeLeft, finishPrice); }
};

/// SendTrainPetId 96/5, sent by client.
struct SendTrainPetId : Message<SendTrainPetId, Family::Pet, 5> {
    int32_t petId = 0;
    int32_t accelerate = 0;
    void fields(auto& io) { io(petId, accelerate); }
};

/// PetCompletionTraining 96/6, sent by client.
struct PetCompletionTraining : Message<PetCompletionTraining, Family::Pet, 6> {};

/// PetGetAllPetList 96/7, sent by client.
struct PetGetAllPetList : Message<PetGetAllPetList, Family::Pet, 7> {};

/// PetGetAllPetListOk 96/8, sent by server.
struct PetGetAllPetListOk : Message<PetGetAllPetListOk, Family::Pet, 8> {
    std::vector<int32_t> petKinds;
    std::vector<std::string> names;
    std::vector<std::string> column3;
    std::vector<std::string> cardPictures;
    std::vector<int32_t> column5;
    std::vector<int32_t> advanced;
    std::vector<int32_t> hp;
    std::vector<int32_t> attack;
    std::vector<int32_t> defense;
    std::vector<std::string> pictures;
    std::vector<int32_t> requiredLevels;
    std::vector<int32_t> prices;
    int32_t petCapacity = 0;
    int32_t petCount = 0;
    std::vector<int32_t> alreadyCalled;
    std::vector<int32_t> currencies;
    std::vector<std::string> skillDescriptions;
    void fields(auto& io) {
        io(petKinds, names, column3, cardPictures, column5, advanced, hp, attack, defense, pictures,
           requiredLevels, prices, petCapacity, petCount, alreadyCalled, currencies,
           skillDescriptions);
    }
};

/// PetSummon 96/9, sent by client.
struct PetSummon : Message<PetSummon, Family::Pet, 9> {
    int32_t petKind = 0;
    int32_t replaceWithGold = 0;
    void fields(auto& io) { io(petKind, replaceWithGold); }
};

/// PetSummonOk 96/10, sent by server.
struct PetSummonOk : Message<PetSummonOk, Family::Pet, 10> {
    std::string petName;
    void fields(auto& io) { io(petName); }
};

/// PetRequestCulture 96/11, sent by client.
struct PetRequestCulture : Message<PetRequestCulture, Family::Pet, 11> {
    int32_t petId = 0;
    int32_t payDiamonds = 0;
    void fields(auto& io) { io(petId, payDiamonds); }
};

/// PetReceiveCultureValue 96/12, sent by server.
struct PetReceiveCultureValue : Message<PetReceiveCultureValue, Family::Pet, 12> {
    int32_t hpGrowth = 0;
    int32_t attackGrowth = 0;
    int32_t defenseGrowth = 0;
    void fields(auto& io) { io(hpGrowth, attackGrowth, defenseGrowth); }
};

/// PetDetermineCulture 96/13, sent by client.
struct PetDetermineCulture : Message<PetDetermineCulture, Family::Pet, 13> {
    int32_t petId = 0;
    void fields(auto& io) { io(petId); }
};

/// PetGetInteritanceList 96/14, sent by client.
struct PetGetInteritanceList : Message<PetGetInteritanceList, Family::Pet, 14> {};

/// PetGetInteritanceListOk 96/15, sent by server.
struct PetGetInteritanceListOk : Message<PetGetInteritanceListOk, Family::Pet, 15> {
    std::vector<int32_t> petIds;
    std::vector<std::string> names;
    std::vector<std::string> pictures;
    std::vector<int32_t> levels;
    std::vector<int32_t> hpMax;
    std::vector<int32_t> attackMax;
    std::vector<int32_t> defenseMax;
    std::vector<int32_t> hp;
    std::vector<int32_t> attack;
    std::vector<int32_t> defense;
    std::vector<int32_t> inheritanceGiven;
    std::vector<int32_t> inheritanceReceived;
    int32_t inheritPrice = 0;
    std::vector<int32_t> column14;
    std::vector<int32_t> hpGains;
    std::vector<int32_t> attackGains;
    std::vector<int32_t> defenseGains;
    std::vector<int32_t> hpBonuses;
    std::vector<int32_t> attackBonuses;
    std::vector<int32_t> defenseBonuses;
    void fields(auto& io) {
        io(petIds, names, pictures, levels, hpMax, attackMax, defenseMax, hp, attack, defense,
           inheritanceGiven, inheritanceReceived, inheritPrice, column14, hpGains, attackGains,
           defenseGains, hpBonuses, attackBonuses, defenseBonuses);
    }
};

/// PetPetInheritance 96/16, sent by client.
struct PetPetInheritance : Message<PetPetInheritance, Family::Pet, 16> {
    int32_t petId1 = 0;
    int32_t petId2 = 0;
    void fields(auto& io) { io(petId1, petId2); }
};

/// PetPlayed 96/17, sent by client.
struct PetPlayed : Message<PetPlayed, Family::Pet, 17> {
    int32_t petId = 0;
    void fields(auto& io) { io(petId); }
};

/// PetPlayedOk 96/18, sent by server.
struct PetPlayedOk : Message<PetPlayedOk, Family::Pet, 18> {};

/// PetInheritageOk 96/19, sent by server.
struct PetInheritageOk : Message<PetInheritageOk, Family::Pet, 19> {};

/// PetRequestOpenBar 96/21, sent by client.
struct PetRequestOpenBar : Message<PetRequestOpenBar, Family::Pet, 21> {};

/// PetReceiveOpenBarInfo 96/22, sent by server.
struct PetReceiveOpenBarInfo : Message<PetReceiveOpenBarInfo, Family::Pet, 22> {
    int32_t value1 = 0;
    void fields(auto& io) { io(value1); }
};

/// PetBarOpen 96/23, sent by client.
struct PetBarOpen : Message<PetBarOpen, Family::Pet, 23> {};

/// PetBarOpenOk 96/24, sent by server.
struct PetBarOpenOk : Message<PetBarOpenOk, Family::Pet, 24> {};

/// PetGetIntroduce 96/25, sent by client.
struct PetGetIntroduce : Message<PetGetIntroduce, Family::Pet, 25> {};

/// PetGetIntroduceOk 96/26, sent by server.
struct PetGetIntroduceOk : Message<PetGetIntroduceOk, Family::Pet, 26> {
    std::string cultureIntroduction;
    std::string trainingIntroduction;
    std::string inheritanceIntroduction;
    void fields(auto& io) {
        io(cultureIntroduction, trainingIntroduction, inheritanceIntroduction);
    }
};

/// PetRequestGuideCulture 96/27, sent by client.
struct PetRequestGuideCulture : Message<PetRequestGuideCulture, Family::Pet, 27> {
    int32_t petId = 0;
    int32_t payDiamonds = 0;
    void fields(auto& io) { io(petId, payDiamonds); }
};
