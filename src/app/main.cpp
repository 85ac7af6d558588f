/*
 * Turns the command line into an exit code: 0 after printing help, 2 for bad options, otherwise
 * whatever the app's run returns.
 */
#include <cstdio>

#include "app/App.h"

int main(int argc, char** argv) {
    std::string error, help;
    auto options = ks::ParseAppOptions(argc, argv, error, help);
    if (!options) {
        if (!help.empty()) {
            std::fputs(help.c_str(), stdout);
            return 0;
        }
        std::fprintf(stderr, "korvane: %s", error.c_str());
        return 2;
    }
    ks::App app(std::move(*options));
    return app.Run();
}
