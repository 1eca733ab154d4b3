/*
 * Sorts the systems of a match into one list for each signal interface. SignalTable inherits a
 * Listeners base for each, and Frame::Raise binds to the base it needs, so picking the list takes
 * no search. Entries point at systems that the SystemList owns, so that list must outlive the
 * table.
 */
#pragma once

#include "sim/frame/signals.h"
#include "sim/frame/system_base.h"

namespace korvalen::sim {

// The systems that implement one signal interface.
template <class Interface>
struct Listeners {
    struct Entry {
        Interface* system;
        // The position in the whole SystemList, which is also the system's bit in
        // Globals::Systems. If only systems 1 and 4 listen, the two entries hold 1 and 4, not 0
        // and 1.
        int runtimeIndex;
    };

    explicit Listeners(const SystemList& systems) {
        for (int index = 0; index < std::ssize(systems); ++index) {
            if (auto* system = dynamic_cast<Interface*>(systems[index].get())) entries.push_back({system, index});
        }
    }

    std::vector<Entry> entries;
};

template <class... Interfaces>
struct ListenersOfEach : Listeners<Interfaces>... {
    explicit ListenersOfEach(const SystemList& systems) : Listeners<Interfaces>(systems)... {}
};

// Raise compiles only for interfaces listed here, so a new signal must be added.
template <class... Kinds>
using SignalTableFor =
    ListenersOfEach<ISignalOnPlayerDataSet, ISignalGameplayFinished, ISignalOnEntityCreated, ISignalOnEntityDestroy,
                    ISignalOnCreated<Kinds>..., ISignalOnDestroy<Kinds>..., ISignalOnCollisionDynamic,
                    ISignalOnCollisionDynamicBallCar, ISignalOnCollisionDynamicCarCar, ISignalOnCollisionStatic,
                    ISignalOnCollisionStaticBall, ISignalOnCollisionStaticCar, ISignalOnTriggerDynamic,
                    ISignalOnTriggerDynamicBallCar, ISignalOnTriggerDynamicCarCar, ISignalOnTriggerStatic,
                    ISignalOnTriggerStaticBall, ISignalOnTriggerStaticCar, ISignalOnDynamicCollisionEnter,
                    ISignalOnDynamicCollisionStay, ISignalOnDynamicCollisionExit, ISignalOnStaticCollisionEnter,
                    ISignalOnStaticCollisionStay, ISignalOnStaticCollisionExit>;

// Who listens to which signal, worked out once for a match. It converts to the Listeners of any signal.
using SignalTable = SignalTableFor<Ball, Car, Gameplay, Ghost, Level>;

}  // namespace korvalen::sim
