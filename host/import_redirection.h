// Redirects a function that this program and the plug-in import, for as long as an object lives:
//
//     const auto denied = REDIRECT_IMPORT(SetPrinterDataW, [&](auto previous, auto... arguments) {
//         return ++writes == 3 ? ERROR_ACCESS_DENIED : previous(arguments...);
//     });
//
// The replacement gets the way on to the previous function (an older redirection, or Windows), then the arguments.
// One object covers this program and every copy of the plug-in, loaded before or after. A module that does not import
// the function is left alone, and so are the system's own modules. Redirections may end in any order.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/win32.h"

#define REDIRECT_IMPORT(function, ...) ::host::detail::Import<#function, decltype(function)>::Redirect(__VA_ARGS__)

namespace host {

// Ends its redirection when it is destroyed or reset.
using Redirection = std::shared_ptr<void>;

// While one lives, the calls of this thread go straight to Windows.
class WithoutRedirections {
public:
    WithoutRedirections() { ++depth_; }
    WithoutRedirections(const WithoutRedirections&) = delete;
    ~WithoutRedirections() { --depth_; }

    static bool active() { return depth_ > 0; }

private:
    static inline thread_local int depth_ = 0;
};

// Lets the redirections of a function, of which one must have been made, reach one of the system's modules too.
void ExtendRedirections(std::string_view function, HMODULE module);

namespace detail {

// From now on the imports of this name lead to `entry`; `original` receives where they led.
void HookImport(const char* name, void* entry, void** original);

template <size_t Size>
struct ImportName {
    constexpr ImportName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
    char text[Size]{};
};

template <ImportName Name, class Function>
class Import;

template <ImportName Name, class Value, class... Arguments>
class Import<Name, Value(Arguments...)> {
    struct Link;

public:
    struct Previous {
        Value operator()(Arguments... arguments) const {
            if (link) return link->replacement(Previous{link->older}, arguments...);
            return reinterpret_cast<Value (*)(Arguments...)>(original_)(arguments...);
        }
        const Link* link;
    };
    using Replacement = std::function<Value(Previous, Arguments...)>;

    [[nodiscard]] static Redirection Redirect(Replacement replacement) {
        if (!std::exchange(hooked_, true)) HookImport(Name.text, reinterpret_cast<void*>(&Enter), &original_);
        return std::make_shared<Link>(std::move(replacement));
    }

private:
    struct Link {
        explicit Link(Replacement function) : replacement(std::move(function)), older(std::exchange(newest_, this)) {}
        Link(const Link&) = delete;
        ~Link() {
            Link** place = &newest_;
            while (*place != this)
                place = &(*place)->older;
            *place = older;
        }

        Replacement replacement;
        Link* older;
    };

    static Value Enter(Arguments... arguments) {
        return Previous{WithoutRedirections::active() ? nullptr : newest_}(arguments...);
    }

    static inline bool hooked_ = false;
    static inline void* original_ = nullptr;
    static inline Link* newest_ = nullptr;
};

}  // namespace detail
}  // namespace host
