#pragma once
/// Family 96: the pet screens. The player's pets, timed training and paying to finish it, calling
/// pets, culture (re-rolling three growth values), inheritance, the pet that plays in battle, more
/// pet slots and the screens' introduction texts.
#include "protocol/Message.h"

/// Asks for the player's pets.
struct PetGetPetList : Message<PetGetPetList, Family::Pet, 1> {};

/// The player's pets: parallel columns, one row per pet, with the levels that open training and
/// culture and the number of open slots. The pet screens keep a copy.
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

/// Asks how long the running training has left.
struct PetGetTrainTimeLeft : Message<PetGetTrainTimeLeft, Family::Pet, 3> {};

/// Seconds left of the training and the price of finishing it at once.
struct PetGetTrainTimeLeftOk : Message<PetGetTrainTimeLeftOk, Family::Pet, 4> {
    int32_t timeLeft = 0;
    int32_t finishPrice = 0;
    void fields(auto& io) { io(timeLeft, finishPrice); }
};

/// Starts a training of a pet, paid in gold (0) or in diamonds (1) at the price table's rate.
struct SendTrainPetId : Message<SendTrainPetId, Family::Pet, 5> {
    int32_t petId = 0;
    int32_t accelerate = 0;
    void fields(auto& io) { io(petId, accelerate); }
};

/// Ends the running training: free once its time is up, else paid in diamonds at the
/// finish-now price.
struct PetCompletionTraining : Message<PetCompletionTraining, Family::Pet, 6> {};

/// Asks for the pets that can be called.
struct PetGetAllPetList : Message<PetGetAllPetList, Family::Pet, 7> {};

/// The callable pet kinds, one card each, with the player's pet count and capacity.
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

/// Calls (buys) a pet kind; `replaceWithGold` is 0 to pay gold, 1 to pay diamonds: diamonds pay a
/// diamond pet's price, or stand in for a gold price the player cannot meet.
struct PetSummon : Message<PetSummon, Family::Pet, 9> {
    int32_t petKind = 0;
    int32_t replaceWithGold = 0;
    void fields(auto& io) { io(petKind, replaceWithGold); }
};

/// The called pet's name.
struct PetSummonOk : Message<PetSummonOk, Family::Pet, 10> {
    std::string petName;
    void fields(auto& io) { io(petName); }
};

/// Re-rolls the three growth values of a pet, with diamonds (1) or gold (0).
struct PetRequestCulture : Message<PetRequestCulture, Family::Pet, 11> {
    int32_t petId = 0;
    int32_t payDiamonds = 0;
    void fields(auto& io) { io(petId, payDiamonds); }
};

/// The re-rolled growth values, to be saved or dropped.
struct PetReceiveCultureValue : Message<PetReceiveCultureValue, Family::Pet, 12> {
    int32_t hpGrowth = 0;
    int32_t attackGrowth = 0;
    int32_t defenseGrowth = 0;
    void fields(auto& io) { io(hpGrowth, attackGrowth, defenseGrowth); }
};

/// Saves the re-rolled growth values.
struct PetDetermineCulture : Message<PetDetermineCulture, Family::Pet, 13> {
    int32_t petId = 0;
    void fields(auto& io) { io(petId); }
};

/// Asks for the pets of the inheritance screen.
struct PetGetInteritanceList : Message<PetGetInteritanceList, Family::Pet, 14> {};

/// The pets of the inheritance screen, one row each, with their inheritance flags, gains and
/// bonuses and the diamond price of an inheritance.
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

/// Passes growth from the giving pet (first) to the receiving pet (second).
struct PetPetInheritance : Message<PetPetInheritance, Family::Pet, 16> {
    int32_t petId1 = 0;
    int32_t petId2 = 0;
    void fields(auto& io) { io(petId1, petId2); }
};

/// Chooses the pet that plays in battle.
struct PetPlayed : Message<PetPlayed, Family::Pet, 17> {
    int32_t petId = 0;
    void fields(auto& io) { io(petId); }
};

/// The pet that plays in battle is set.
struct PetPlayedOk : Message<PetPlayedOk, Family::Pet, 18> {};

/// The inheritance is done.
struct PetInheritageOk : Message<PetInheritageOk, Family::Pet, 19> {};

/// Asks about opening another pet slot.
struct PetRequestOpenBar : Message<PetRequestOpenBar, Family::Pet, 21> {};

/// The diamond price of opening the next pet slot.
struct PetReceiveOpenBarInfo : Message<PetReceiveOpenBarInfo, Family::Pet, 22> {
    int32_t value1 = 0;
    void fields(auto& io) { io(value1); }
};

/// Opens another pet slot.
struct PetBarOpen : Message<PetBarOpen, Family::Pet, 23> {};

/// The slot is open.
struct PetBarOpenOk : Message<PetBarOpenOk, Family::Pet, 24> {};

/// Asks for the introduction texts of the pet screens.
struct PetGetIntroduce : Message<PetGetIntroduce, Family::Pet, 25> {};

/// The introductions of the culture, training and inheritance screens.
struct PetGetIntroduceOk : Message<PetGetIntroduceOk, Family::Pet, 26> {
    std::string cultureIntroduction;
    std::string trainingIntroduction;
    std::string inheritanceIntroduction;
    void fields(auto& io) {
        io(cultureIntroduction, trainingIntroduction, inheritanceIntroduction);
    }
};

/// The guided culture roll of the pets' guide: free, answered like any roll (96/12).
struct PetRequestGuideCulture : Message<PetRequestGuideCulture, Family::Pet, 27> {
    int32_t petId = 0;
    int32_t payDiamonds = 0;
    void fields(auto& io) { io(petId, payDiamonds); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Pet> {
    using type =
        pq::MessageList<PetGetPetList, PetGetPetListOk, PetGetTrainTimeLeft, PetGetTrainTimeLeftOk,
                        SendTrainPetId, PetCompletionTraining, PetGetAllPetList, PetGetAllPetListOk,
                        PetSummon, PetSummonOk, PetRequestCulture, PetReceiveCultureValue,
                        PetDetermineCulture, PetGetInteritanceList, PetGetInteritanceListOk,
                        PetPetInheritance, PetPlayed, PetPlayedOk, PetInheritageOk,
                        PetRequestOpenBar, PetReceiveOpenBarInfo, PetBarOpen, PetBarOpenOk,
                        PetGetIntroduce, PetGetIntroduceOk, PetRequestGuideCulture>;
};
