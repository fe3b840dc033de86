#pragma once
/// One action of a battle body or a battle layer, queued and played one after the other. The
/// codes belong to the queue's owner (the fighters' and the layers' event enums). A payload is
/// a typed value that the event owns, so whatever it holds is destroyed properly with it.
#include <memory>
#include <utility>

class WBEvent {
public:
    /// Channel 0 is played one at a time; channel 1 is handled as soon as the owner looks.
    enum Channel { Main = 0, Second = 1 };

    WBEvent() = default;
    WBEvent(int type, int channel) : type(type), channel(channel) {}
    virtual ~WBEvent() = default;

    template <typename T>
    static std::unique_ptr<WBEvent> make(int type, T payload, int channel = Main) {
        auto event = std::make_unique<WBEvent>(type, channel);
        event->setData(std::move(payload));
        return event;
    }

    void End() { isEnded = true; }
    bool isEnd() const { return isEnded; }

    template <typename T>
    void setData(T payload) {
        data = std::make_unique<Payload<T>>(std::move(payload));
    }
    /// The payload when it is a T, else null (a producer and a consumer that disagree on an
    /// event's payload find out here instead of reading the wrong bytes).
    template <typename T>
    T* dataAs() const {
        auto* held = dynamic_cast<Payload<T>*>(data.get());
        return held ? &held->value : nullptr;
    }
    bool hasData() const { return data != nullptr; }

    int type = -1;
    int channel = Main;
    bool isEnded = false;

private:
    struct AnyPayload {
        virtual ~AnyPayload() = default;
    };
    template <typename T>
    struct Payload : AnyPayload {
        explicit Payload(T v) : value(std::move(v)) {}
        T value;
    };
    std::unique_ptr<AnyPayload> data;
};
