#pragma once
// A plain node for what only crosses the screen for a moment (flying dots, sparkles): the text
// check judges its children only against each other.
#include "engine/Node.h"
#include "ui/TextLayoutCheck.h"

namespace pq {

class PassingNode : public eng::Node, public PassingEffect {
public:
    static eng::Ptr<PassingNode> create() {
        return eng::Ptr<PassingNode>::adopt(new PassingNode());
    }
};

} // namespace pq
