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
/// sub. A class that stores no pair of its own names its family with `kFamily`.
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
};
template <typename T, uint8_t Sub>
struct EntryOf<At<T, Sub>> {
    using type = T;
    static constexpr uint8_t sub = Sub;
    static constexpr bool setsSub = false;
};
template <typename T, uint8_t Sub>
struct EntryOf<AsSub<T, Sub>> {
    using type = T;
    static constexpr uint8_t sub = Sub;
    static constexpr bool setsSub = true;
};

template <typename T>
constexpr Family familyOf() {
    if constexpr (requires { T::kFamily; })
        return T::kFamily;
    else
        return static_cast<Family>(T::kMain);
}

namespace detail {
template <typename T, typename... E>
constexpr auto subsOf(MessageList<E...>) {
    constexpr size_t count = (size_t{0} + ... + std::is_same_v<typename EntryOf<E>::type, T>);
    std::array<uint8_t, count> subs{};
    size_t at = 0;
    ((std::is_same_v<typename EntryOf<E>::type, T> ? (subs[at++] = EntryOf<E>::sub, 0) : 0), ...);
    return subs;
}
} // namespace detail

/// The main under which the factory builds T.
template <typename T>
inline constexpr uint8_t mainOf = static_cast<uint8_t>(familyOf<T>());

/// The subs under which the factory builds T, in list order.
template <typename T>
inline constexpr auto subsOf = detail::subsOf<T>(typename FamilyMessages<familyOf<T>()>::type{});

} // namespace pq
