/*
 * Drives an InputState by hand to check what counts as a press or a tap within one frame, with
 * BeginFrame as the border between frames.
 */
#include <gtest/gtest.h>

#include "engine/input/input_state.h"

namespace korvalen {
namespace {

TEST(InputTest, AKeyIsPressedInOneFrameOnlyHoweverShortOrLongTheStroke) {
    InputState input;
    input.PressKey(Key::B);
    input.ReleaseKey(Key::B);
    input.PressKey(Key::N);
    EXPECT_TRUE(input.WasPressed(Key::B));
    EXPECT_FALSE(input.IsHeld(Key::B));

    input.BeginFrame();
    // N is still down from the frame before, so this repeated press starts no new stroke.
    input.PressKey(Key::N);
    EXPECT_FALSE(input.WasPressed(Key::B));
    EXPECT_FALSE(input.WasPressed(Key::N));
    EXPECT_TRUE(input.IsHeld(Key::N));

    input.ReleaseAll();
    EXPECT_FALSE(input.IsHeld(Key::N));
}

TEST(InputTest, OnlyTheFirstFingerDownIsATap) {
    InputState input;
    input.PressPointer(1, Vec2(0));
    EXPECT_TRUE(input.WasTapped());
    input.BeginFrame();
    input.PressPointer(2, Vec2(0));
    EXPECT_FALSE(input.WasTapped());
}

}  // namespace
}  // namespace korvalen
