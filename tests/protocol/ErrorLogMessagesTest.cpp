/*
 * Decodes one error log request and encodes one record message, both against bytes written by
 * hand.
 */
#include "protocol/errorlog/ErrorLogMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(ErrorLogMessages, FetchRequestAndRecordBytes) {
    // Not in the factory: the error log decodes 72/3 itself.
    EXPECT_EQ(MessageFactory::CreateProtocol(72, 3), nullptr);
    ERRORLOG_GetLog fetch;
    ProtocolReader reader(Bytes{0, 72, 3, 0, 0, 0, 13, 1, 6, 0, 2, 'o', 'n'});
    fetch.protocolReaderToAbstractData(&reader);
    EXPECT_EQ(fetch.control, "on");

    ERRORLOG_SendLog record;
    record.fileName = "f";
    record.records = {"ab"};
    // A list of strings has one tag, 134, and a two-byte count. Its strings then follow untagged,
    // each behind its own two-byte length.
    const Bytes expected = {0, 72, 4, 0, 0, 0, 19, 2, 6, 0, 1, 'f', 134, 0, 1, 0, 2, 'a', 'b'};
    EXPECT_EQ(sent(record), expected);
}

} // namespace
