// Family 73: the SMS purchase code list that the log-in starts with, the version check behind
// the login screen's retry, and the error texts.
#include "protocol/error/ErrorMessages.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"

namespace pq::server {
namespace {
/// The server's protocol version, which the client takes and ignores.
constexpr int32_t kProtocolVersion = 180;
} // namespace

void registerErrorHandlers(HandlerRegistry& registry) {
    // The client looks up the purchase questions of its speaker and other offers by code in
    // this list, so the codes it asks for must carry their remarks.
    registry.on<PurchaseGetSmsCodeList>([](Session& session, PurchaseGetSmsCodeList&) {
        PurchaseGetSmsCodeListOk list;
        for (const SmsCode& code : session.data().smsCodes) {
            list.smsIds.push_back(code.id);
            list.prices.push_back(code.price);
            list.column3.push_back(code.code);
            list.itemIds.push_back(code.itemId);
            list.itemNames.push_back(code.itemName);
            list.itemIcons.push_back(code.itemIcon);
            list.column7.push_back(0);
            list.column8.push_back(0);
            list.remarks1.push_back(code.remark1.in(session.textLanguage()));
            list.remarks2.push_back(code.remark2.in(session.textLanguage()));
        }
        session.reply(list);
    });

    registry.on<ErrorChekckVersion>([](Session& session, ErrorChekckVersion&) {
        ErrorChekckVersionOk reply;
        reply.version = kProtocolVersion;
        session.reply(reply);
    });

    registry.on<ErrorGetErrorList>([](Session& session, ErrorGetErrorList&) {
        ErrorGetErrorListOk reply;
        session.reply(reply);
    });
}

} // namespace pq::server
