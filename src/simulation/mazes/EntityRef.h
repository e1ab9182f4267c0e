#pragma once
// A handle to a maze entity that does not keep it alive and reads as none once the entity is gone.
// Every entity carries a life token; the handle watches the token, whoever owns the entity.

#include <memory>

namespace Brindlemoor::Simulation {

template <class T> class EntityRef {
public:
    EntityRef() = default;
    EntityRef(std::nullptr_t) {}
    // T must derive from MazeEntity; the token is read through it.
    EntityRef(T* entity) { Reset(entity); }

    EntityRef& operator=(T* entity) {
        Reset(entity);
        return *this;
    }
    EntityRef& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }

    void Reset() {
        Token.reset();
        Raw = nullptr;
    }
    void Reset(T* entity) {
        if (entity == nullptr) {
            Reset();
            return;
        }
        Token = entity->LifeToken();
        Raw = entity;
    }

    // The entity, or null when there is none or it has been destroyed.
    [[nodiscard]] T* Get() const { return Token.expired() ? nullptr : Raw; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Compares the entities, a destroyed one counting as none.
    friend bool operator==(const EntityRef& a, const EntityRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const EntityRef& a, const T* b) { return a.Get() == b; }

private:
    std::weak_ptr<const void> Token;
    T* Raw = nullptr;
};

} // namespace Brindlemoor::Simulation
