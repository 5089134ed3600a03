/*
 * Answers lookups of static methods by class, name and signature with lambdas that open a link,
 * store a total or show it. The total lives in one small text file, which `postScore` replaces and
 * `showRanking` reads back. A failed write is reported, not thrown.
 */
#include "desktop/DesktopHost.h"

#include "desktop/Report.h"

#include <fstream>

namespace desktop {

namespace fs = std::filesystem;

// The methods returned hold `this`, so they must not be called once the host is gone. An unknown
// class, name or signature gives an empty Method.
engine::Host::Method DesktopHost::findStaticMethod(std::string_view className,
                                                   std::string_view name,
                                                   std::string_view signature) {
    if (className != "HostActivity")
        return {};
    if ((name == "openUrl" || name == "openCreditUrl") && signature == takesText)
        return [this](const std::string& link) { openLink(link); };
    if (name == "postScore" && signature == takesText)
        return [this](const std::string& total) { postScore(total); };
    if (name == "showRanking" && signature == takesNothing)
        return [this](const std::string&) { showRanking(); };
    return {};
}

void DesktopHost::openLink(const std::string& link) const {
    if (link.starts_with("https://") || link.starts_with("http://"))
        services.openInBrowser(link);
    else
        report("not a web address: " + link);
}

void DesktopHost::postScore(const std::string& total) const {
    // Written beside the old one and renamed, so that a kill leaves one total or the other.
    const fs::path draft = rankingFile.string() + ".tmp";
    // A folder that cannot be made needs no check of its own, as opening the draft then fails. The
    // rename sets `failure` afresh.
    std::error_code failure;
    fs::create_directories(rankingFile.parent_path(), failure);
    // std::endl flushes within the expression, so a full disk shows in the stream's state before
    // `written` is taken. The temporary stream closes at the semicolon, ahead of the rename.
    const bool written = static_cast<bool>(std::ofstream(draft) << total << std::endl);
    if (written)
        fs::rename(draft, rankingFile, failure);
    if (!written || failure)
        report("cannot write " + rankingFile.string());
}

void DesktopHost::showRanking() const {
    int total = 0;
    // A missing file and one that does not start with a number both fail the extraction and lead
    // to the second text.
    services.showDialog("Ranking", std::ifstream(rankingFile) >> total
                                       ? "Your total for stages 1 to 50: " + std::to_string(total) +
                                             " moves.\nA stage without a record counts as 99."
                                       : "No total yet. Clear a stage to set one!");
}

} // namespace desktop
