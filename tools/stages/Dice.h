#pragma once

#include <random>
#include <vector>

namespace budge {

/// Seeded random choices. The standard distributions differ from one library to the next, so they
/// are avoided: a seed has to give the same stage everywhere.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}

    /// From 0 to `count` - 1.
    int below(int count) { return static_cast<int>(engine() % static_cast<unsigned>(count)); }

    template <class T>
    const T& pick(const std::vector<T>& choices) {
        return choices[engine() % choices.size()];
    }

private:
    std::mt19937 engine;
};

} // namespace budge
