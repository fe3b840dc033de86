#pragma once
// The account and settings pages on the UI test bench: the kit's stand-in pictures plus the
// pages' own, their English texts, a data folder of the test's own for the small local files,
// and a reader of what the client sent to the loopback peer.
#include "../ui/UiFixture.h"
#include "core/CoreTestSupport.h"
#include "core/IFileManager.h"
#include "net/PacketAssembler.h"
#include "net/ProtocolReader.h"
#include "net/Scrambler.h"

#include <filesystem>
#include <string>
#include <vector>

namespace hubtest {

class HubTest : public uitest::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The messages of one class among what the client sent, as the server reads them.
    template <typename T>
    static std::vector<T> sent(const std::vector<uint8_t>& bytes) {
        return uitest::sent<T>(bytes);
    }
    static std::string plain(const std::vector<uint8_t>& scrambled) {
        auto bytes = pq::unscramble(scrambled, pq::scramblerKey());
        return std::string(bytes.begin(), bytes.end());
    }
    /// The texts of the queued notices, oldest first (the queue is emptied).
    static std::vector<std::string> takeNotices();

    coretest::CoreEnvironment env;
};

} // namespace hubtest
