#pragma once

#include "engine/Scene.h"

#include <string_view>

namespace budge {

/// The credits. A tap on a link opens it; a tap anywhere else returns to the title.
class CreditScene : public engine::Node {
public:
    static engine::ScenePtr scene() { return engine::makeScene<CreditScene>(); }
    static std::string LocalizedString(std::string_view key, std::string_view fallback);

    CreditScene();

private:
    void addText(const std::string& text, int size, float y);
    void addLink(const char* link, float y, void (*onPress)());

    static void pressCreditBackBtn();
    static void pressCreditUrlBtn1();
    static void pressCreditUrlBtn2();
    static void pressCreditUrlBtn3();
    static void pressCreditUrlBtn4();
};

} // namespace budge
