#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// The key-value store. Values live in memory, each with its type; a platform adds `flush`.
class Store {
public:
    using Value = std::variant<int, bool>;

    virtual ~Store() = default;

    /// `fallback` if the key was never written, or holds the other type.
    template <class T>
    T get(const std::string& key, T fallback) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void set(const std::string& key, Value value) { values[key] = unflushed[key] = value; }

    /// Makes every value set so far survive the process, however it ends.
    virtual void flush() = 0;

protected:
    using Values = std::map<std::string, Value, std::less<>>;

    Values values;
    Values unflushed;
};

} // namespace engine
