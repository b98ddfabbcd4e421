// A property of a row that may depend on the state of its page.
#pragma once

#include <concepts>
#include <functional>

namespace zt {

// Either a plain value, or a function that is asked again after every input.
template <class T>
class Live {
public:
    Live() : Live(T{}) {}

    template <class Value>
        requires(!std::invocable<Value> && std::constructible_from<T, Value>)
    Live(Value value) : get_([fixed = T(std::move(value))] { return fixed; }) {}

    template <std::invocable Function>
    Live(Function function) : get_([function] { return T(function()); }) {}

    T operator()() const { return get_(); }

private:
    std::function<T()> get_;
};

}  // namespace zt
