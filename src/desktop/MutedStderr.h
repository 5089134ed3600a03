#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace desktop {

/// Discards stderr while it lives. The libraries under SDL chatter there when a device or a file
/// fails them, and would bury our one line about it.
class MutedStderr {
public:
    MutedStderr() : original(dup(STDERR_FILENO)) {
        const int nowhere = original < 0 ? -1 : open("/dev/null", O_WRONLY);
        if (nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr() {
        if (original >= 0) {
            dup2(original, STDERR_FILENO);
            close(original);
        }
    }

private:
    int original;
};

} // namespace desktop
