#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/SdlWindow.h"

namespace ks {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        hadOld_ = std::getenv(name) != nullptr;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (hadOld_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};

// Without a display SDL falls back to a driver that draws into memory; a game window there would run
// for ever with nobody able to see or close it.
TEST(SdlWindow, WithoutADisplayOpeningFailsAndSaysWhy) {
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    ScopedEnv runtime("XDG_RUNTIME_DIR", "/nonexistent");  // no default Wayland socket either
    SdlWindow window;
    EXPECT_FALSE(window.Open());
    EXPECT_FALSE(window.isOpen());
    EXPECT_NE(window.lastError().find("no display"), std::string::npos) << window.lastError();
}

}  // namespace
}  // namespace ks
