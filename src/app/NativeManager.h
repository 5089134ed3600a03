#pragma once

#include "app/HostCall.h"

namespace budge {

/// The bridge to the host's browser and ranking.
class NativeManager {
public:
    static void openUrl(const std::string& link) { callHost(activity, "openUrl", link); }
    static void openCreditUrl(const std::string& link) {
        callHost(activity, "openCreditUrl", link);
    }
    static void sendScore(const std::string& score) { callHost(activity, "postScore", score); }
    /// The ranking has no table of times.
    static void sendScoreTime(const std::string& /*score*/) {}
    static void showScore() { callHost(activity, "showRanking"); }

private:
    static constexpr std::string_view activity = "HostActivity";
};

} // namespace budge
