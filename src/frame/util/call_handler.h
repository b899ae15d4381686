#pragma once

#include <concepts>
#include <functional>

namespace tessaly::inline frame::detail {

/// Calls a handler with as many of the leading arguments as it takes. A task that it returns runs
/// on detached.
template <class Handler, class First, class... Rest>
void CallHandler(const Handler& handler, First& first, Rest&... rest) {
  if constexpr (std::invocable<const Handler&, First&, Rest&...>) {
    static_cast<void>(handler(first, rest...));
  } else if constexpr (std::invocable<const Handler&, First&>) {
    static_cast<void>(handler(first));
  } else {
    static_cast<void>(handler());
  }
}

/// A member function tied to its object.
template <class Class, class Method>
auto BoundTo(Class& object, Method method) {
  return [&object, method]<class... Args>(Args&... args)
    requires std::invocable<Method, Class&, Args&...>
  { return std::invoke(method, object, args...); };
}

}  // namespace tessaly::inline frame::detail
