/*
 * Sets up the platform, launches the application and runs frames until the loop ends; a standard
 * exception on the way is reported and turned into a failing exit code.
 */
#include "app/Design.h"
#include "app/GameApplication.h"
#include "desktop/FrameLoop.h"
#include "desktop/Paths.h"
#include "desktop/Report.h"

#include <cstdlib>

int main() try {
    desktop::Desktop parts(desktop::assetFolder(), desktop::saveFolder(), budge::designSize);
    engine::Runtime runtime(parts.platform());
    const auto application = budge::nativeAppInit();
    if (!application->launch())
        return EXIT_FAILURE;

    desktop::FrameLoop loop(parts, runtime, *application);
    while (loop.runFrame()) {
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    desktop::report(error.what());
    return EXIT_FAILURE;
}
