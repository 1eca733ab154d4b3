/*
 * Checks that saved files survive failed writes, that set-aside copies are kept, and that a folder
 * cannot be locked twice.
 */
#include "base/files.h"

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace korvalen {
namespace {

TEST(Files, AFailedWriteIsReportedAndKeepsTheOldContent) {
    const TemporaryFolder folder;
    const Path file = folder / "saves/key";
    EXPECT_FALSE(ReadFile(file));
    WriteFileAtomically(file, "old", FileAccess::OwnerOnly);
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms{0600});

    // A folder with this name blocks the write before it can replace the old file.
    CreateFolder(folder / "saves/key.new");
    EXPECT_THROW(WriteFileAtomically(file, "new"), FileError);
    EXPECT_EQ(ReadFile(file), "old");
}

TEST(Files, SettingAsideNeverOverwritesAnEarlierCopy) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder / "save", "first");
    const Path first = SetAside(folder / "save");
    WriteFileAtomically(folder / "save", "second");
    // SetAside returns where the copy went, and the two copies of the same file need different
    // paths.
    EXPECT_EQ(ReadFile(SetAside(folder / "save")), "second");
    EXPECT_EQ(ReadFile(first), "first");
}

TEST(Files, AFolderHasOneLockAtATime) {
    const TemporaryFolder folder;
    {
        const FolderLock lock(folder.Root());
        EXPECT_THROW(FolderLock{folder.Root()}, FileError);
    }
    EXPECT_NO_THROW(FolderLock{folder.Root()});
}

}  // namespace
}  // namespace korvalen
