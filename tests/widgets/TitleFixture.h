#pragma once
// A title list reply from rows of (id, name, state, custom flag), every column as long as the
// rows and 30 days left on each.
#include "protocol/title/TitleMessages.h"

#include <string>
#include <tuple>
#include <vector>

namespace paneltest {

inline TitleGetTitleListOk titleList(std::vector<std::tuple<int, const char*, int, int>> rows) {
    TitleGetTitleListOk reply;
    for (auto& [id, name, state, custom] : rows) {
        reply.titleIds.push_back(id);
        reply.titleNames.push_back(name);
        reply.titleDescs.push_back(std::string("about ") + name);
        reply.states.push_back(state);
        reply.value5.push_back(0);
        reply.value6.push_back(0);
        reply.titleKinds.push_back(custom);
        reply.daysLeft.push_back(30);
    }
    return reply;
}

} // namespace paneltest
