#pragma once
// Events with scoped connections.
//
// An Event is a list of handlers. Handlers may connect, disconnect and destroy their owners while the
// event is being raised: a handler removed during a raise is not called afterwards, one added during a
// raise is first called by the next raise. A ScopedConnection ends its subscription when it is
// destroyed, and may outlive the event harmlessly.
//
//     struct HealthBar {
//         ScopedConnection Subscription;
//         void Follow(Battler& battler) {
//             Subscription = battler.DamageTaken.Connect([this](auto& sender, auto& args) { Redraw(); });
//         }
//     };

#include <sigc++/connection.h>
#include <sigc++/signal.h>

#include <utility>
#include <vector>

namespace Brindlemoor {

class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(sigc::connection connection) : Connection(std::move(connection)) {}
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept : Connection(std::exchange(other.Connection, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            Connection = std::exchange(other.Connection, {});
        }
        return *this;
    }
    ~ScopedConnection() { Disconnect(); }

    void Disconnect() { Connection.disconnect(); }
    [[nodiscard]] bool IsConnected() const { return Connection.connected(); }

private:
    sigc::connection Connection;
};

// A bag of subscriptions that all end together: on Clear() or with the owner.
class Connections {
public:
    void Add(ScopedConnection connection) { List.push_back(std::move(connection)); }
    Connections& operator+=(ScopedConnection connection) {
        Add(std::move(connection));
        return *this;
    }
    void Clear() { List.clear(); }
    [[nodiscard]] bool Empty() const { return List.empty(); }

private:
    std::vector<ScopedConnection> List;
};

template <class... Args> class Event {
public:
    using Signature = void(Args...);

    template <class Handler> [[nodiscard]] ScopedConnection Connect(Handler&& handler) {
        return ScopedConnection(Signal.connect(std::forward<Handler>(handler)));
    }

    // Raises the event; does nothing when no handler is listening.
    void Raise(Args... args) {
        if (!Signal.empty()) {
            Signal.emit(args...);
        }
    }
    void operator()(Args... args) { Raise(args...); }

    [[nodiscard]] bool HasHandlers() const { return !Signal.empty(); }
    [[nodiscard]] std::size_t HandlerCount() const { return Signal.size(); }
    void DisconnectAll() { Signal.clear(); }

private:
    sigc::signal<Signature> Signal;
};

// The shape of most game events: the sender and an argument record, as in DamageTaken(battler, args).
template <class Sender, class EventArgs> using GameEvent = Event<Sender&, const EventArgs&>;

} // namespace Brindlemoor
