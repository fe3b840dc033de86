#pragma once
// What a stand-in battlefield or layer was asked to send, kept in order instead of sent, and
// read back by message type; and the other way, a message as the connection hands it in.
#include "net/AbstractData.h"

#include <memory>
#include <utility>
#include <vector>

namespace battletest {

struct RequestLog {
    /// The requests of one message type, in the order sent.
    template <typename T>
    std::vector<T*> sent() const {
        std::vector<T*> out;
        for (const auto& r : requests)
            if (auto* m = dynamic_cast<T*>(r.get())) out.push_back(m);
        return out;
    }

    std::vector<std::unique_ptr<AbstractData>> requests;
};

template <typename T>
std::unique_ptr<AbstractData> message(T value) {
    return std::make_unique<T>(std::move(value));
}

} // namespace battletest
