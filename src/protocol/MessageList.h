#pragma once
/// The list of the message classes of one family, from which the factory is built and by which
/// a screen finds the pairs of a reply type. A family header ends with its list:
///
///     template <>
///     struct pq::FamilyMessages<Family::Room> {
///         using type = pq::MessageList<RoomGetRoomList, RoomGetRoomListOk, ...>;
///     };
///
/// A plain entry is built under the pair its class declares. Two kinds of entry name another
/// sub of the family: `At<T, sub>` builds T under that sub and leaves it the pair its
/// constructor stores (a received head replaces it), `AsSub<T, sub>` builds T and gives it that
/// sub. A screen that subscribes to such a second pair names the entry, which the family header
/// declares under a name of its own. A class that stores no pair of its own names its family
/// with `kFamily`. `Unlisted<T>` names a class that the factory does not build at all: a screen
/// that still needs such a reply subscribes to `Unlisted<T>` and decodes it itself.
#include "protocol/Family.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace pq {

template <typename T, uint8_t Sub>
struct At {};
template <typename T, uint8_t Sub>
struct AsSub {};

template <typename T>
struct Unlisted {};

template <typename... Entries>
struct MessageList {};

/// Every family header specialises it; a family without one is a build error.
template <Family F>
struct FamilyMessages;

/// What one entry builds: the class, the sub and whether the sub is given to the new object.
template <typename E>
struct EntryOf {
    using type = E;
    static constexpr uint8_t sub = E::kSub;
    static constexpr bool setsSub = false;
    static constexpr bool second = false;
};
template <typename T, uint8_t Sub>
struct EntryOf<At<T, Sub>> {
    using type = T;
    static constexpr uint8_t sub = Sub;
    static constexpr bool setsSub = false;
    static constexpr bool second = true;
};
template <typename T, uint8_t Sub>
struct EntryOf<AsSub<T, Sub>> {
    using type = T;
    static constexpr uint8_t sub = Sub;
    static constexpr bool setsSub = true;
    static constexpr bool second = true;
};
template <typename T>
struct EntryOf<Unlisted<T>> {
    using type = T;
    static constexpr uint8_t sub = T::kSub;
    static constexpr bool setsSub = false;
    static constexpr bool second = true;
};

template <typename E>
inline constexpr bool kUnlisted = false;
template <typename T>
inline constexpr bool kUnlisted<Unlisted<T>> = true;

template <typename T>
constexpr Family familyOf() {
    return T::kFamily;
}

namespace detail {
/// The sub of a class: its own when the list names it plainly, else that of its one entry.
template <typename T, typename... E>
constexpr uint8_t subOf(MessageList<E...>) {
    constexpr bool plain = (std::is_same_v<E, T> || ...);
    constexpr size_t entries = (size_t{0} + ... + std::is_same_v<typename EntryOf<E>::type, T>);
    static_assert(plain || entries == 1,
                  "the family's list builds this class under no pair, or under several: name "
                  "the entry");
    if constexpr (plain) {
        return T::kSub;
    } else {
        uint8_t sub = 0;
        ((std::is_same_v<typename EntryOf<E>::type, T> ? (sub = EntryOf<E>::sub, 0) : 0), ...);
        return sub;
    }
}
} // namespace detail

/// The pair a subscription to `E` takes: for a class, the pair the factory builds it under (its
/// own when listed plainly); for an entry such as `At<T, sub>`, that entry's pair.
template <typename E>
struct ReplyPair {
    using type = typename EntryOf<E>::type;
    static constexpr uint8_t main = static_cast<uint8_t>(familyOf<type>());
    static constexpr uint8_t sub = [] {
        if constexpr (EntryOf<E>::second)
            return EntryOf<E>::sub;
        else
            return detail::subOf<E>(typename FamilyMessages<familyOf<E>()>::type{});
    }();
};

} // namespace pq
