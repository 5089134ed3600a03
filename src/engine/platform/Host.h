#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The application around the game, which owns the browser, the ranking and any advertising.
class Host {
public:
    /// A method without arguments ignores the text.
    using Method = std::function<void(const std::string& text)>;

    static constexpr std::string_view takesNothing = "()V";
    static constexpr std::string_view takesText = "(Ljava/lang/String;)V";

    virtual ~Host() = default;

    /// Empty if the host has no such method.
    virtual Method findStaticMethod(std::string_view className, std::string_view name,
                                    std::string_view signature) = 0;
};

} // namespace engine
