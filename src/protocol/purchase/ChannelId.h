#pragma once
/// The client's channel id as the requests that carry it get it when they are built. The id comes
/// from the core's utilities, above this layer, so they install their lookup here; without one
/// the channel id is 0.
namespace pq {

using ChannelIdSource = int (*)();

/// Installs the lookup (null removes it).
void setChannelIdSource(ChannelIdSource source);
/// The channel id now: the installed lookup's answer, or 0.
int channelId();

} // namespace pq
