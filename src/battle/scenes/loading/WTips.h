#pragma once
/// The tips that the loading screens show, one picked at random each time: a few built-in
/// texts, replaced by the server's own list once the player has reached the level at which the
/// server starts giving its tips. Made once by the battle state record and kept.
#include "engine/Node.h"

#include <string>
#include <vector>

class ProtocolReader;

class WTips : public eng::Node {
public:
    /// Builds the list; asks the server for its tips when the role's level allows.
    static eng::Ptr<WTips> node();
    ~WTips() override;

    /// One tip, chosen with the process's random generator; empty when there is none.
    std::string getRandTip() const;
    const std::vector<std::string>& tips() const { return m_tips; }

    /// The server's tip list (70/48) replaces the whole list of the `WTips` in `user`.
    static void OnNetWork(ProtocolReader* reader, void* user);

    std::string describe() const override { return "WTips"; }

protected:
    WTips() = default;

private:
    void build();

    std::vector<std::string> m_tips;
    bool registered_ = false;
};
