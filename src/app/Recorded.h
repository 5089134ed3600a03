#pragma once

namespace budge {

/// Keeps a class-wide pointer on the screen that was built last, and never leaves it dangling.
template <class Screen>
class Recorded {
public:
    Recorded(Screen*& classWide, Screen& screen) : instance(classWide), self(&screen) {
        instance = self;
    }
    Recorded(const Recorded&) = delete;
    Recorded& operator=(const Recorded&) = delete;
    ~Recorded() {
        if (instance == self)
            instance = nullptr;
    }

private:
    Screen*& instance;
    Screen* self;
};

} // namespace budge
