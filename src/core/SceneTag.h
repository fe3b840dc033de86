#pragma once
/// The scene tags: which screen a scene shows. Code tests the running scene's tag (in a room,
/// on the island, in a battle), and the director goes back to the topmost scene with a tag.
/// Several screens share a number, and some call sites make their scenes with `Untagged`.
namespace pq::SceneTag {

enum : int {
    /// The engine's default: battle, loading and settlement scenes, the reward scene.
    None = -1,
    /// Made with tag 0 by their callers; never searched for.
    Untagged = 0,
    /// The room hall and the boss-map level selection.
    Hall = 100,
    SelectBossmap = 100,
    Room = 101,
    Login = 102,
    CreateActor = 103,
    Splash = 104,
    /// Set by the battle scenes on themselves when they enter (their director entry stays -1).
    Battle = 105,
    Island = 106,
    Shop = 108,
    ViewPlayer = 109,
    Exchange = 110,
    CommunityHall = 117,
    CommunityRoom = 118,
    PresidentFunction = 119,
    CommunityMemberList = 120,
    Teach = 122,
    BossmapRoom = 130,
    SelectStrengthen = 131,
    CommunitySkill = 132,
    Vip = 149,
    Qualifying = 150,
    Lottery = 164,
    DailyRewards = 165,
    DailyRewardsAlt = 166,
    Growup = 170,
    /// The world-boss hall and its settlement scene.
    WorldBossHall = 171,
    Download = 178,
    Recovery = 182,
    PetCenter = 184,
    SelectPet = 187,
    CallPet = 188,
    PetInheritance = 189,
    PetCenterAlt = 190,
    Challenge = 191,
    SiphonSelect = 194,
};

/// Whether a running scene's tag means the player sits in a room (player-versus-player or
/// boss-map).
constexpr bool isRoom(int tag) {
    return tag == Room || tag == BossmapRoom;
}

} // namespace pq::SceneTag

/// The tags of popups on the running scene, which other screens test to find them.
namespace pq::PopupTag {

enum : int {
    /// The account log-in and registration popups.
    AccountLogin = 107,
    Shop = 108,
    /// The own information panel and the bag popup.
    SelfInfo = 109,
    Tasks = 111,
    Chat = 135,
    Mail = 137,
    Friends = 139,
    Recharge = 172,
    Settings = 173,
};

} // namespace pq::PopupTag
