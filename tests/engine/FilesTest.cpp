/*
 * Checks file lookup across search paths and what a failed write leaves behind, on real files in a
 * scratch folder.
 */
#include "engine/files/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/LogCapture.h"
#include "support/Paths.h"

namespace quorrix {
namespace {

TEST(Files, TheFirstSearchPathThatHasTheFileWins) {
    const std::string root = test::scratchFolder();
    // Each file holds its own path, so the text read back tells which folder won.
    for (const char* name : {"/download/a", "/art/a", "/art/b", "/c"}) ASSERT_TRUE(Files::write(root + name, name));
    Files files;
    files.setContentFolder(root);
    files.setSearchPaths({root + "/download", "art"});

    EXPECT_EQ(files.read("a"), "/download/a");
    EXPECT_EQ(files.read("b"), "/art/b");
    EXPECT_EQ(files.read("c"), "/c");
    for (const char* name : {"d", "art", ""}) EXPECT_FALSE(files.read(name)) << name;
}

TEST(Files, AFailedWriteIsReportedAndLeavesTheOldFile) {
    const std::string path = test::scratchFolder() + "/kept";
    ASSERT_TRUE(Files::write(path, "old"));
    // Writing to /dev/full fails for lack of space. The link sits where write puts the new text
    // before it replaces the old file.
    std::filesystem::create_symlink("/dev/full", path + ".new");

    const test::LogCapture log;
    EXPECT_FALSE(Files::write(path, "new"));
    EXPECT_TRUE(log.contains(path));
    EXPECT_EQ(Files::instance().read(path), "old");
}

}  // namespace
}  // namespace quorrix
