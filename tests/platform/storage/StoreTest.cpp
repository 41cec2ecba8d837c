/*
 * Checks that stores keep their own copies of values, write them to disk when flushed and lose no
 * data to damaged files or failed writes. Each test gets a temporary folder, installed as the
 * storage medium before a store is opened.
 */
#include "platform/storage/Store.h"

#include "host/common/Files.h"
#include "host/common/FolderStoreMedium.h"
#include "host/common/TemporaryFolder.h"
#include "support/HostedTest.h"

namespace platform {
namespace {

struct Stores : test::HostedTest {
    host::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "profile.json";

    Stores() { Singletons::install<StoreMedium>(std::make_shared<host::FolderStoreMedium>(folder.path())); }
};

TEST_F(Stores, KeepCopiesAndOutlastTheProcessOnceFlushed) {
    const Value stars = Value::list({1});
    Store& store = Store::open("profile");
    store.set("stars", stars);
    // Neither this push nor the one on the returned value may reach the store, so the reopened one
    // still reads "1".
    stars.push(2);
    store.get("stars").push(3);
    ASSERT_TRUE(store.flush());
    store.set("unflushed", true);

    const Store reopened("profile");
    EXPECT_EQ(reopened.get("stars").toText(), "1");
    EXPECT_FALSE(reopened.has("unflushed"));
}

TEST_F(Stores, EveryDamagedFileIsSetAsideAndNoneOverwritten) {
    // The second text is valid JSON but a list instead of a map, which counts as damage too. Each
    // file gets its own number.
    for (const char* damage : {"{\"coins\":", "[1]"}) {
        host::replaceFile(file, damage);
        EXPECT_TRUE(Store("profile").flush());
    }
    EXPECT_EQ(host::readFile(file.string() + ".damaged-1"), "{\"coins\":");
    EXPECT_EQ(host::readFile(file.string() + ".damaged-2"), "[1]");
    EXPECT_TRUE(host.system().traced("profile is unreadable"));
}

TEST_F(Stores, AFailedWriteIsLoggedAndKeepsTheOldFile) {
    host::replaceFile(file, R"({"coins":100})");
    // Writing to /dev/full fails for lack of space. The store writes to the ".tmp" name first, so
    // the failure hits that and leaves the old file whole.
    std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
    Store& store = Store::open("profile");
    store.set("coins", 75);

    EXPECT_FALSE(store.flush());
    EXPECT_EQ(host::readFile(file), R"({"coins":100})");
    EXPECT_TRUE(host.system().traced("could not be written"));
}

} // namespace
} // namespace platform
