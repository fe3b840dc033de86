/*
 * Gives each message family its main id as a compile-time constant and gathers the families into
 * one type list that templates can unpack. Message casts the enumerator to a byte and stores it as
 * the main id.
 */
#pragma once
/// The message families of the game protocol, one per main id.
#include <cstdint>

// The values travel in message heads, so renumbering one breaks the match with the peer; gaps are
// harmless. 255 must stay unused, since it marks a message whose head has not been read.
enum class Family : uint8_t {
    Account = 10,
    Bulletin = 11,
    Map = 15,
    Chat = 16,
    BossmapRoom = 18,
    Task = 20,
    Player = 21,
    Title = 22,
    Friend = 27,
    Community = 32,
    Mail = 38,
    Vip = 52,
    Room = 60,
    Trate = 61,
    Exchange = 62,
    Battle = 70,
    BossmapBattle = 71,
    ErrorLog = 72,
    Error = 73,
    Purchase = 74,
    Qualifying = 77,
    System = 80,
    Strengthen = 81,
    Exchangecode = 82,
    Lottery = 83,
    Wedding = 84,
    Reward = 87,
    GrowUp = 88,
    Invite = 89,
    Spree = 90,
    Square = 91,
    Rebirth = 92,
    Star = 93,
    Recycle = 94,
    Draw = 95,
    Pet = 96,
    WorldBossHall = 97,
    Challenge = 98,
};

// Empty on purpose: the families live in the template arguments, for partial specialisation or
// deduction to unpack. A new enumerator must also be added to AllFamilies by hand, as the compiler
// does not notice its absence.
template <Family... F>
struct FamilyList {};
/// Every family, for what is built over all of them (the factory).
using AllFamilies = FamilyList<
    Family::Account, Family::Bulletin, Family::Map, Family::Chat, Family::BossmapRoom, Family::Task,
    Family::Player, Family::Title, Family::Friend, Family::Community, Family::Mail, Family::Vip,
    Family::Room, Family::Trate, Family::Exchange, Family::Battle, Family::BossmapBattle,
    Family::ErrorLog, Family::Error, Family::Purchase, Family::Qualifying, Family::System,
    Family::Strengthen, Family::Exchangecode, Family::Lottery, Family::Wedding, Family::Reward,
    Family::GrowUp, Family::Invite, Family::Spree, Family::Square, Family::Rebirth, Family::Star,
    Family::Recycle, Family::Draw, Family::Pet, Family::WorldBossHall, Family::Challenge>;
