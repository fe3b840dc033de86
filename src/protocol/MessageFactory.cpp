/*
 * Turns each family's message list into a constant table at compile time, so a lookup is two array
 * reads and a call. The main id picks the table and the sub id the maker; null at either step
 * gives null. Both arrays have 256 slots, so no uint8_t index is out of range.
 */
#include "protocol/MessageFactory.h"

#include "protocol/AllMessages.h"

#include <array>

namespace {

using Maker = std::unique_ptr<AbstractData> (*)();
/// One family's makers, indexed by sub; null where no class is built.
using FamilyTable = std::array<Maker, 256>;

template <typename E>
std::unique_ptr<AbstractData> make() {
    auto message = std::make_unique<typename pq::EntryOf<E>::type>();
    // Only an AsSub entry takes this branch. An At entry such as pq::At<AccountLoginFail, 32>
    // fills slot 32, yet its new object keeps the sub 3 of its class.
    if constexpr (pq::EntryOf<E>::setsSub) message->sub = pq::EntryOf<E>::sub;
    return message;
}

template <typename... E>
constexpr FamilyTable tableOf(pq::MessageList<E...>) {
    FamilyTable table{};
    auto put = [&table](uint8_t sub, Maker maker) {
        // Not a constant expression: two entries of one family claim the same sub.
        if (table[sub]) throw "two classes claim one pair";
        table[sub] = maker;
    };
    (put(pq::EntryOf<E>::sub, &make<E>), ...);
    return table;
}

template <Family F>
constexpr FamilyTable kTable = tableOf(typename pq::FamilyMessages<F>::type{});

template <Family... F>
constexpr std::array<const FamilyTable*, 256> familiesOf(FamilyList<F...>) {
    std::array<const FamilyTable*, 256> families{};
    ((families[static_cast<uint8_t>(F)] = &kTable<F>), ...);
    return families;
}

constexpr std::array<const FamilyTable*, 256> kFamilies = familiesOf(AllFamilies{});

} // namespace

std::unique_ptr<AbstractData> MessageFactory::CreateProtocol(uint8_t main, uint8_t sub) {
    const FamilyTable* family = kFamilies[main];
    if (!family) return nullptr;
    const Maker maker = (*family)[sub];
    return maker ? maker() : nullptr;
}

std::unique_ptr<AbstractData> MessageFactory::invite(uint8_t sub) {
    return CreateProtocol(static_cast<uint8_t>(Family::Invite), sub);
}
