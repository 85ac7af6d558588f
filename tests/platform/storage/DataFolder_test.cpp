/*
 * Checks where the game's data folder is placed by default and how it is created. The first test
 * sets environment variables through ScopedEnv, which restores them, so cases do not affect each
 * other or later tests. The second works in a temporary folder and covers both success and the
 * error text.
 */
#include "platform/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "StorageTestSupport.h"

namespace ks {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied at once, because setenv and unsetenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
    const char* name_;
    // Empty means the variable was not set, which differs from set to "" and is restored by
    // unsetting it.
    std::optional<std::string> old_;
};

TEST(DataFolder, DefaultFollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An unset, empty or relative XDG_DATA_HOME falls back to .local/share under HOME.
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/korvane-soldier"},
        {nullptr, "/home/p", "/home/p/.local/share/korvane-soldier"},
        {"", "/home/p", "/home/p/.local/share/korvane-soldier"},
        {"relative/dir", "/home/p", "/home/p/.local/share/korvane-soldier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DefaultDataFolder(), c.expected);
    }
}

TEST(DataFolder, EnsureFolderMakesNestedFoldersAndExplainsFailures) {
    test::TempFolder root;
    const std::string nested = root.File("a/b/c");
    std::string error;
    EXPECT_TRUE(EnsureFolder(nested, &error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    // An existing folder counts as success, and the error pointer may be null.
    EXPECT_TRUE(EnsureFolder(nested, nullptr));

    test::WriteBytes(root.File("file"), "x");
    for (const std::string& bad : {root.File("file"), root.File("file/below"), std::string()}) {
        SCOPED_TRACE(bad);
        // Otherwise the previous path's message could satisfy the check below.
        error.clear();
        EXPECT_FALSE(EnsureFolder(bad, &error));
        EXPECT_NE(error.find("'" + bad + "'"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace ks
