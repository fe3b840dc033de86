/*
 * Keeps three borrowed pointers behind plain getters and setters. Nothing here owns or frees what
 * they point to, so whoever lends a value must reset its slot to null before destroying it.
 */
#include "core/GameStateLinks.h"

#include "core/BuildSettings.h"

namespace pq {

namespace {
const PurchaseGetSmsCodeListOk* smsList = nullptr;
const std::string* channelSource = nullptr;
const NetSocketConnection* gameConnection = nullptr;
} // namespace

const PurchaseGetSmsCodeListOk* keptSmsCodeList() {
    return smsList;
}
void setKeptSmsCodeList(const PurchaseGetSmsCodeListOk* list) {
    smsList = list;
}

std::string channelText() {
    // The lent string is read on each call, so later changes to it show.
    return channelSource && !channelSource->empty() ? *channelSource : buildSettings().channel;
}
void setChannelTextSource(const std::string* text) {
    channelSource = text;
}

const NetSocketConnection* lentGameConnection() {
    return gameConnection;
}
void setLentGameConnection(const NetSocketConnection* connection) {
    gameConnection = connection;
}

} // namespace pq
