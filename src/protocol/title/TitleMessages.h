#pragma once
/// Messages of titles.
#include "protocol/Message.h"

/// TitleGetTitleList 22/1, sent by client.
struct TitleGetTitleList : Message<TitleGetTitleList, Family::Title, 1> {};

/// TitleGetTitleListOk 22/2, sent by server.
struct TitleGetTitleListOk : Message<TitleGetTitleListOk, Family::Title, 2> {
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

/// TitlePlayerGetTitle 22/3, sent by server.
struct TitlePlayerGetTitle : Message<TitlePlayerGetTitle, Family::Title, 3> {
    std::string text;
    void fields(auto& io) { io(text); }
};

/// TitleSetTitle 22/4, sent by client.
struct TitleSetTitle : Message<TitleSetTitle, Family::Title, 4> {
    int32_t titleId = 0;
    int32_t titleKind = 0;
    void fields(auto& io) { io(titleId, titleKind); }
};

/// TitleSetTitleOk 22/5, sent by server.
struct TitleSetTitleOk : Message<TitleSetTitleOk, Family::Title, 5> {
    std::string title;
    void fields(auto& io) { io(title); }
};
