#pragma once
// The shape of the game's managers: one object a process, made on first use from any thread.
//
//     class QuestManager : public Singleton<QuestManager> { ... };
//     QuestManager::Instance().Initialize();
//
// A function-local static is made exactly once even when two threads ask at the same moment, and a
// failure in the constructor lets the next caller try again.

namespace Brindlemoor {

template <class T> class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace Brindlemoor
