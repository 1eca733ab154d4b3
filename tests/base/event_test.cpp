/*
 * Checks that handlers live only as long as the Lifetime they were subscribed with, and that an
 * event survives being changed or destroyed while it is raised.
 */
#include "base/event.h"

#include <string>

#include <gtest/gtest.h>

namespace korvalen {
namespace {

TEST(Event, HandlersEndWithTheirOwner) {
    Event<char> event;
    std::string heard;
    Lifetime stays;
    Lifetime renewed;
    event.Subscribe(renewed, [&](char) { heard += '-'; });
    event.Subscribe(stays, [&](char letter) { heard += letter; });
    {
        const Lifetime gone;
        event.Subscribe(gone, [&](char) { heard += '+'; });
        event.Raise('a');
    }
    // Renewing drops the handlers tied to this lifetime although the object itself lives on.
    renewed.Renew();
    event.Raise('b');
    EXPECT_EQ(heard, "-a+b");
}

TEST(Event, AHandlerMayChangeOrDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    std::string heard;
    const Lifetime first;
    const Lifetime second;
    event->Subscribe(first, [&] {
        event->Unsubscribe(first);
        // Handlers added during a raise wait for the next one, so the event still exists after the
        // first.
        event->Subscribe(second, [&] { event.reset(); });
        event->Subscribe(second, [&] { heard += "after the end"; });
        heard += "once";
    });
    event->Subscribe(first, [&] { heard += "removed"; });

    event->Raise();
    ASSERT_TRUE(event);
    event->Raise();
    EXPECT_FALSE(event);
    EXPECT_EQ(heard, "once");
}

}  // namespace
}  // namespace korvalen
