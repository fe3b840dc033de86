// The handler registry: order, refusal of duplicates, rewinding between handlers, and the end
// of a message's dispatch when a handler changes the registry.
#include "net/AbstractData.h"
#include "net/ProtocolDispatchProcesser.h"
#include "net/ProtocolReader.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// Exercises ProtocolDispatchProcesser without a socket: dispatch() builds a reader from raw bytes
// and passes it to the registry, which calls record() with a Handler as the user pointer. Each
// call adds a "name:value" line to the shared Log, so the lines show who ran, in what order and
// with which int. A Handler can also change the registry from inside its call, for which
// Log::registry has to be set. The last tests feed texts that are not UTF-8 to the dispatcher and
// to ProtocolReader.
struct Log {
    std::vector<std::string> lines;
    ProtocolDispatchProcesser* registry = nullptr;
};

// The name tells the handlers apart in the log, since they all share record() and differ by user
// pointer alone. Swap also needs other to be set.
struct Handler {
    std::string name;
    Log* log;
    enum class Then { Nothing, Unregister, Swap } then = Then::Nothing;
    Handler* other = nullptr;
};

// Reads from the head each time, so a second handler gets the right int only if the registry has
// rewound the reader after the first.
void record(ProtocolReader* reader, void* user) {
    auto* h = static_cast<Handler*>(user);
    AbstractData head;
    reader->readProtocolHead(&head);
    h->log->lines.push_back(h->name + ":" + std::to_string(reader->readInt()));
    if (h->then == Handler::Then::Unregister) {
        h->log->registry->unregisterProtocolProcesser(&record, h, 10, 1);
    } else if (h->then == Handler::Then::Swap) {
        // One removal and one addition leave the count as it was: still a change.
        h->log->registry->unregisterProtocolProcesser(&record, h->other, 10, 1);
        h->log->registry->registerProtocolProcesser(&record, h->other, 10, 1);
        // The swap happens once, so the next message runs through an unchanged registry.
        h->then = Handler::Then::Nothing;
    }
}

ProtocolReader message(int main, int sub, int value) {
    return ProtocolReader(std::vector<uint8_t>{0, uint8_t(main), uint8_t(sub), 0, 0, 0, 13, 1, 4, 0,
                                               0, 0, uint8_t(value)});
}

// Nothing has read the head yet, so the pair is put on the reader by hand before the registry sees
// it.
void dispatch(ProtocolDispatchProcesser& registry, int main, int sub, int value) {
    ProtocolReader reader = message(main, sub, value);
    reader.main = static_cast<uint8_t>(main);
    reader.sub = static_cast<uint8_t>(sub);
    registry.ProcessProtocol(&reader);
}

} // namespace

TEST(Dispatch, EveryRegistrationOfThePairDecodesFromTheHeadInOrder) {
    ProtocolDispatchProcesser registry;
    Log log;
    Handler a{"A", &log}, b{"B", &log}, c{"C", &log};
    EXPECT_TRUE(registry.registerProtocolProcesser(&record, &a, 10, 1));
    EXPECT_TRUE(registry.registerProtocolProcesser(&record, &b, 10, 1));
    EXPECT_FALSE(registry.registerProtocolProcesser(&record, &a, 10, 1)) << "duplicate";
    EXPECT_TRUE(registry.registerProtocolProcesser(&record, &c, 10, 2));
    // A null user is accepted at registration, but record() dereferences its user, so the dispatch
    // below must leave this entry uncalled.
    EXPECT_TRUE(registry.registerProtocolProcesser(&record, nullptr, 10, 1));
    EXPECT_TRUE(registry.getIsRegisterProtocolProcesser(&record, &b, 10, 1));
    dispatch(registry, 10, 1, 7);
    dispatch(registry, 10, 2, 8);
    dispatch(registry, 11, 1, 9); // no registration: nothing happens
    EXPECT_EQ(log.lines, (std::vector<std::string>{"A:7", "B:7", "C:8"}));
    registry.clearProtocolProcesser();
    EXPECT_EQ(registry.registrationCount(), 0u);
}

TEST(Dispatch, AHandlerThatChangesTheRegistryEndsThatMessagesDispatch) {
    ProtocolDispatchProcesser registry;
    Log log;
    log.registry = &registry;
    Handler a{"A", &log, Handler::Then::Unregister}, b{"B", &log};
    registry.registerProtocolProcesser(&record, &a, 10, 1);
    registry.registerProtocolProcesser(&record, &b, 10, 1);
    dispatch(registry, 10, 1, 1);
    dispatch(registry, 10, 1, 2);
    // A removes itself during message 1, which ends that dispatch before B. Message 2 then finds B
    // alone.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"A:1", "B:2"}));

    log.lines.clear();
    Handler c{"C", &log, Handler::Then::Swap}, d{"D", &log};
    c.other = &d;
    // B is still registered from the first half and would add its own lines.
    registry.clearProtocolProcesser();
    registry.registerProtocolProcesser(&record, &c, 10, 1);
    registry.registerProtocolProcesser(&record, &d, 10, 1);
    dispatch(registry, 10, 1, 3);
    dispatch(registry, 10, 1, 4);
    // The swap of D cuts message 3 short after C even though two entries remain. D was added again
    // at the end, so message 4 runs C, then D.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"C:3", "C:4", "D:4"}));
}

namespace {

/// A message of (10, 1) with an int and then the given texts, as a string and a string array.
std::vector<uint8_t> withTexts(const std::string& single, const std::string& element) {
    // Three fields: tag 4 with the int 7, tag 6 with a string, and tag 134 with an array of two
    // strings. The length bytes stay 0.
    std::vector<uint8_t> m{0, 10, 1, 0, 0, 0, 0, 3, 4, 0, 0, 0, 7, 6};
    auto text = [&](const std::string& t) {
        m.push_back(uint8_t(t.size() >> 8));
        m.push_back(uint8_t(t.size()));
        m.insert(m.end(), t.begin(), t.end());
    };
    text(single);
    m.insert(m.end(), {134, 0, 2});
    text("fine");
    text(element);
    return m;
}

TEST(ProtocolDispatch, AMessageWithATextThatIsNotUtf8ReachesNoHandler) {
    ProtocolDispatchProcesser registry;
    Log log;
    Handler h{"h", &log};
    registry.registerProtocolProcesser(&record, &h, 10, 1);
    // The first element is a valid three-byte character. FF occurs nowhere in UTF-8, and ED A0 80
    // would encode a surrogate, which UTF-8 forbids. Both the single string and the array element
    // are covered.
    for (const auto& [single, element, reaches] : {std::tuple{"ok", "\xE4\xBD\xA0", true},
                                                   {"bad\xFF", "ok", false},
                                                   {"ok", "\xED\xA0\x80", false}}) {
        ProtocolReader reader(withTexts(single, element));
        reader.main = 10;
        reader.sub = 1;
        log.lines.clear();
        registry.ProcessProtocol(&reader);
        // record() reads just the int, so a missing line means the message was stopped before the
        // handler.
        EXPECT_EQ(log.lines.size(), reaches ? 1u : 0u) << single << " " << element;
    }
}

TEST(ProtocolReaderTexts, ABrokenTextReadsWithQuestionMarksAndMarksTheReader) {
    // A text under a tag that does not say so escapes the walk, but not the read.
    std::vector<uint8_t> m{0, 10, 1, 0, 0, 0, 0, 2, 4, 0, 3, 'a', 0xFF, 'b', 6, 0, 2, 'o', 'k'};
    ProtocolReader reader(m);
    // Tag 4 announces a four-byte int, so the walk takes 0, 3, 'a' and FF as a number and finds no
    // text to check.
    EXPECT_EQ(reader.findInvalidText(), std::string::npos);
    AbstractData head;
    reader.readProtocolHead(&head);
    EXPECT_EQ(reader.readString(), "a?b");
    EXPECT_TRUE(reader.readInvalidText());
    // The broken text still uses up its three bytes, so the next field is read from the right
    // place.
    EXPECT_EQ(reader.readString(), "ok");
}

} // namespace
