#pragma once

#include "app/HostCall.h"

namespace budge {

/// The bridge to the host's advertising banner, where it has one.
class NativeCodeAstJni {
public:
    static void initAstJni() { callHost(adClass, "initAstJni"); }
    static void showAstJni() { callHost(adClass, "showAstJni"); }
    static void hideAstJni() { callHost(adClass, "hideAstJni"); }

private:
    static constexpr std::string_view adClass = "NativeCodeAst";
};

namespace AstExt {

/// The banner as the screens see it.
class NativeCodeAst {
public:
    static void initAst() { NativeCodeAstJni::initAstJni(); }
    static void showAst() { NativeCodeAstJni::showAstJni(); }
    static void hideAst() { NativeCodeAstJni::hideAstJni(); }
};

} // namespace AstExt
} // namespace budge
