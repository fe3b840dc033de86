/*
 * Answers the chat's questions from the arguments alone, apart from the random colour, which draws
 * on the shared random source. Unknown channel, tab and sender codes are accepted throughout and
 * fall to a default branch.
 */
#include "social/chat/ChatRules.h"

#include "base/Random.h"
#include "protocol/player/PlayerAddress.h"

namespace pq::chat {

int tabOfChannel(int32_t channel) {
    switch (channel) {
    case kCommunity: return kCommunityTab;
    case kPrivate: return kPrivateTab;
    default: return kAllTab;
    }
}

// Not the inverse of tabOfChannel: a world line is listed under the "all" tab, yet that tab sends
// to the current scene.
int32_t channelOfTab(int tab) {
    switch (tab) {
    case kPrivateTab: return kPrivate;
    case kCommunityTab: return kCommunity;
    default: return kCurrentScene;
    }
}

Queue queueOfChannel(int32_t channel) {
    switch (channel) {
    case kWorld:
    case kSystem:
    case kColour: return Queue::Banner;
    case kCurrentScene:
    case kCommunity:
    case kPrivate: return Queue::Line;
    default: return Queue::None;
    }
}

// Each channel looks at its own stock only: a world line with 0 speakers and 5 colour speakers is
// still refused. Other channels cost nothing.
bool lacksSpeaker(int32_t channel, int speakers, int colourSpeakers) {
    return (channel == kWorld && speakers <= 0) || (channel == kColour && colourSpeakers <= 0);
}

std::optional<int> inputLimit(int32_t channel, std::string_view language) {
    // "ja" counts among the longer limits here, unlike in privateTalkLimit.
    const bool latin = language == "en" || language == "ja" || language == "pt";
    switch (channel) {
    case kWorld:
    case kColour: return latin ? 40 : 20;
    case kCurrentScene:
    case kCommunity:
    case kPrivate: return latin ? 80 : 40;
    default: return std::nullopt;
    }
}

int privateTalkLimit(std::string_view language) {
    return language == "en" || language == "pt" ? 80 : 40;
}

std::optional<PrivateTarget> privateTarget(const std::string& nameBox) {
    const PlayerAddress address = readPlayerAddress(nameBox);
    switch (address.kind) {
    case PlayerAddress::Kind::Name: return PrivateTarget{address.name, -1};
    case PlayerAddress::Kind::Id:
        // An id of 0 gives no target instead of being tried as a name.
        if (address.id > 0) return PrivateTarget{std::string(), address.id};
        return std::nullopt;
    case PlayerAddress::Kind::Empty:
    case PlayerAddress::Kind::BadId: return std::nullopt;
    }
    return std::nullopt;
}

eng::Color3B speakerColour(float phase) {
    // The fraction is dropped before wrapping, so 6.9 gives index 6 and 7.2 gives index 0. A
    // negative phase takes the first colour, as its remainder could be negative and index outside
    // the table.
    const int index = phase < 0 ? 0 : static_cast<int>(phase) % 7;
    return kSpeakerColours[index];
}

eng::Color3B randomSpeakerColour() {
    return kSpeakerColours[pq::random().lrand48() % 7];
}

// Spouse and player are told apart by name, not by id, and the match must be exact.
bool wantsFireworks(int32_t senderId, const std::string& named, const std::string& spouse,
                    const std::string& ownName) {
    return senderId == kAnnouncement && named != spouse && named != ownName;
}

// Works on its own copy: {0, 1} with kSetFirstSwitch returns {1, 1}, and the caller has to store
// the result. Any other sender gets the switches back unchanged.
EventSwitches applySwitchSender(int32_t senderId, EventSwitches switches) {
    switch (senderId) {
    case kSetFirstSwitch: switches.first = 1; break;
    case kClearFirstSwitch: switches.first = 0; break;
    case kSetSecondSwitch: switches.second = 1; break;
    case kClearSecondSwitch: switches.second = 0; break;
    default: break;
    }
    return switches;
}

int earnedExperience(int32_t channel, int32_t senderId, int32_t ownId, int worldExp,
                     int colourExp) {
    // Lines from other players earn nothing, whatever the channel.
    if (senderId != ownId) return 0;
    if (channel == kWorld) return worldExp;
    if (channel == kColour) return colourExp;
    return 0;
}

} // namespace pq::chat
