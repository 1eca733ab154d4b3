/*
 * Checks that settings written by one SavedSettings object are read back by the next one on the
 * same file, and that unreadable content is set aside.
 */
#include "engine/host/saved_settings.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace korvalen {
namespace {

TEST(SavedSettings, OutlastTheRunAndSurviveADamagedFile) {
    const TemporaryFolder folder;
    const Path file = folder / "settings.json";
    SavedSettings(file).SetInt("region", -4);
    SavedSettings(file).SetString("room", "12 sheep");
    EXPECT_EQ(SavedSettings(file).GetInt("region"), -4);
    EXPECT_EQ(SavedSettings(file).GetInt("room", 7), 7);

    const LogCapture quiet;
    // The JSON breaks off after a key. Reading it yields no keys, and the text is kept beside the
    // file under the added ending.
    WriteFileAtomically(file, "{\"room\":");
    EXPECT_FALSE(SavedSettings(file).HasKey("room"));
    EXPECT_EQ(ReadFile(folder / "settings.json.damaged"), "{\"room\":");
}

}  // namespace
}  // namespace korvalen
