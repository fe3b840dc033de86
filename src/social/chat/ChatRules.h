#pragma once
/// The chat's rules as small pure functions: what a channel code means (its tab, its queue
/// outside the panel, whether it costs a speaker, how much may be typed), who a private line
/// goes to, the colours that speaker lines cycle through, and what a system banner switches.
#include "engine/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pq::chat {

/// The channel codes of sent and received lines.
enum Channel : int32_t {
    kWorld = 0,
    kCurrentScene = 1,
    kCommunity = 2,
    /// Never sent by the client; listed under "all" only and never shown outside the panel.
    kUnused = 3,
    kPrivate = 4,
    kSystem = 5,
    kColour = 6,
};

/// The panel's tabs, which are also the indexes of its three message lists.
enum Tab : int { kAllTab = 0, kPrivateTab = 1, kCommunityTab = 2, kTabCount = 3 };

/// Special sender ids of received lines.
enum Sender : int32_t {
    kAnnouncement = -1,
    kColourSystem = -2,
    kSetFirstSwitch = -3,
    kClearFirstSwitch = -4,
    kSetSecondSwitch = -5,
    kClearSecondSwitch = -6,
};

/// The list a line of that channel goes to besides "all".
int tabOfChannel(int32_t channel);
/// The channel a tab sends on: all -> current scene, private -> private, community -> community.
int32_t channelOfTab(int tab);

/// How a line waits while the panel is closed.
enum class Queue { None, Banner, Line };
Queue queueOfChannel(int32_t channel);

/// Whether sending on the channel needs a speaker item that the player lacks.
bool lacksSpeaker(int32_t channel, int speakers, int colourSpeakers);

/// How many characters the message input takes on a channel chosen in the pop-up; nothing for
/// a channel the pop-up does not offer. Latin-script languages get the longer limits.
std::optional<int> inputLimit(int32_t channel, std::string_view language);
/// The limit after private talk was started from another screen ("ja" keeps the short one).
int privateTalkLimit(std::string_view language);

/// Whom a private line goes to, read from the name box: an id when the text is all digits and
/// a valid positive id, otherwise a name with the id -1. Nothing (the player is asked to pick a
/// receiver) for an empty text, an id of 0 or digits beyond the id range.
struct PrivateTarget {
    std::string name;
    int32_t id = -1;
};
std::optional<PrivateTarget> privateTarget(const std::string& nameBox);

/// The seven colours of speaker lines, in the order they cycle.
inline constexpr eng::Color3B kSpeakerColours[7] = {
    {238, 112, 0}, {238, 196, 0}, {84, 238, 0},  {0, 238, 224},
    {238, 0, 67},  {146, 0, 238}, {0, 118, 238},
};
/// The colour of a phase that grows every frame: the integer part, wrapped after the seventh.
eng::Color3B speakerColour(float phase);
/// A random colour of the table (from the process's random source).
eng::Color3B randomSpeakerColour();

/// Whether a wedding announcement sets off the fireworks: it must come from the system and
/// name somebody other than the player and the player's spouse.
bool wantsFireworks(int32_t senderId, const std::string& named, const std::string& spouse,
                    const std::string& ownName);

/// The event switches a system banner changes; the other switch keeps its value.
struct EventSwitches {
    int first = 0;
    int second = 0;
};
EventSwitches applySwitchSender(int32_t senderId, EventSwitches switches);

/// The experience the player's own world or colour line earned, 0 when it shows nothing.
int earnedExperience(int32_t channel, int32_t senderId, int32_t ownId, int worldExp, int colourExp);

} // namespace pq::chat
