#pragma once
/// Messages of the player's titles: the list with each title's state, choosing the title shown,
/// and a text about a title gained.
#include "protocol/Message.h"

/// Asks for the title list.
struct TitleGetTitleList : Message<TitleGetTitleList, Family::Title, 1> {};

/// The titles, one column element per title: id, name, description, state (3 in use, 2 owned,
/// 1 not owned), two further ints, kind and days left.
struct TitleGetTitleListOk : Message<TitleGetTitleListOk, Family::Title, 2> {
    static constexpr int32_t kStateNotOwned = 1;
    static constexpr int32_t kStateOwned = 2;
    static constexpr int32_t kStateInUse = 3;
    std::vector<int32_t> titleIds;
    std::vector<std::string> titleNames;
    std::vector<std::string> titleDescs;
    std::vector<int32_t> states;
    std::vector<int32_t> value5;
    std::vector<int32_t> value6;
    std::vector<int32_t> titleKinds;
    std::vector<int32_t> daysLeft;
    void fields(auto& io) {
        io(titleIds, titleNames, titleDescs, states, value5, value6, titleKinds, daysLeft);
    }
};

/// A text about a title gained; no screen subscribes to it.
struct TitlePlayerGetTitle : Message<TitlePlayerGetTitle, Family::Title, 3> {
    std::string text;
    void fields(auto& io) { io(text); }
};

/// Chooses the title shown: its id and kind; id 0 shows none.
struct TitleSetTitle : Message<TitleSetTitle, Family::Title, 4> {
    int32_t titleId = 0;
    int32_t titleKind = 0;
    void fields(auto& io) { io(titleId, titleKind); }
};

/// The title text now shown.
struct TitleSetTitleOk : Message<TitleSetTitleOk, Family::Title, 5> {
    std::string title;
    void fields(auto& io) { io(title); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Title> {
    using type = pq::MessageList<TitleGetTitleList, TitleGetTitleListOk, TitlePlayerGetTitle,
                                 TitleSetTitle, TitleSetTitleOk>;
};
