#pragma once

#include "engine/platform/Host.h"

#include <filesystem>

namespace desktop {

/// The host on a desktop: links go to the browser, and the "ranking" is the player's
/// own last total, kept in a file. There is no advertising class.
class DesktopHost final : public engine::Host {
public:
    /// What the host needs of the window system.
    struct Services {
        std::function<void(const std::string& link)> openInBrowser;
        std::function<void(const std::string& title, const std::string& text)> showDialog;
    };

    DesktopHost(std::filesystem::path totalFile, Services windowSystem)
        : rankingFile(std::move(totalFile)), services(std::move(windowSystem)) {}

    Method findStaticMethod(std::string_view className, std::string_view name,
                            std::string_view signature) override;

private:
    void openLink(const std::string& link) const;
    void postScore(const std::string& total) const;
    void showRanking() const;

    std::filesystem::path rankingFile;
    Services services;
};

} // namespace desktop
