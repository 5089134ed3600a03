/*
 * Constructs the desktop's parts from an asset folder, a save folder and a window size, and
 * bundles them into the `Platform` that the engine works with.
 */
#pragma once

#include "desktop/DesktopDevice.h"
#include "desktop/DesktopHost.h"
#include "desktop/FolderLock.h"
#include "desktop/MixerAudio.h"
#include "desktop/SdlDisplay.h"
#include "desktop/SqliteStore.h"
#include "engine/platform/Platform.h"

namespace desktop {

/// The real parts behind the engine's interfaces, put together.
struct Desktop {
    Desktop(const std::filesystem::path& assetFolder, const std::filesystem::path& saveFolder,
            engine::Size windowSize)
        : lock(saveFolder), files(assetFolder), window("Budge Up", windowSize),
          display(window, files), audio(files), store(saveFolder / "save.db"),
          host(saveFolder / "ranking.txt",
               {Window::openInBrowser, std::bind_front(&Window::showDialog, &window)}) {
        window.setIcon(files.read("icon.png").value_or(""));
    }

    engine::Platform platform() { return {display, audio, store, files, host, device}; }

    // Members are constructed in this order and destroyed in reverse. With the lock first, a
    // second copy fails before it opens a window or the save, and the lock outlasts the store. The
    // files and the window must precede the parts that are built from them.
    FolderLock lock;
    AssetFiles files;
    Window window;
    SdlDisplay display;
    MixerAudio audio;
    SqliteStore store;
    DesktopHost host;
    DesktopDevice device;
};

} // namespace desktop
