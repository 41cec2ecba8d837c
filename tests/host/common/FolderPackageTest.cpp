/*
 * Checks that a FolderPackage reads files below its folder and refuses a folder or a path that
 * leads out.
 */
#include "host/common/FolderPackage.h"

#include "host/common/Files.h"
#include "host/common/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(FolderPackage, ReadsNothingOutsideItsFolder) {
    const host::TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() / "package/assets");
    replaceFile(folder.path() / "package/assets/inside", "in");
    // This file does exist, so the refusals below cannot come from a missing file.
    replaceFile(folder.path() / "outside", "out");
    const FolderPackage package(folder.path() / "package");

    EXPECT_EQ(package.read("./assets/inside"), "in");
    EXPECT_FALSE(package.read("assets"));
    EXPECT_FALSE(package.read("assets/../../outside"));
    // Joining paths with the / operator of std::filesystem lets an absolute path replace the
    // folder altogether.
    EXPECT_FALSE(package.read((folder.path() / "outside").string()));
}

} // namespace
} // namespace host
