#pragma once
/// The table of monster sets: which class a set name builds. The battle state record's monster
/// factory and every clone read it, so a new boss is one line here.
#include "battle/bosses/WBossGuai.h"

#include <string>
#include <string_view>

namespace guai {

/// Builds a monster of a set with the part map of the pairing reply.
using Builder = eng::Ptr<WBossGuai> (*)(const std::string& setName, const std::string& partMap);

struct Kind {
    std::string_view setName;
    Builder build;
    /// A pairing may name the set; the others are made only by the battle itself.
    bool fromPairing = true;
};

/// The builder of a set name, or null.
Builder builderFor(std::string_view setName);
/// A new monster of the set, or null for a set that has no monster.
eng::Ptr<WBossGuai> make(const std::string& setName, const std::string& partMap);
/// Fills the battle state record's monster factory with this table.
void registerFactory();

} // namespace guai
