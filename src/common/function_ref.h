#pragma once

// A non-owning reference to a callable.

#include <memory>
#include <type_traits>
#include <utility>

namespace sl {

template <typename Signature>
class FunctionRef;

// A callable passed down by reference: two pointers, with nothing allocated
// and nothing copied, for a callee that calls it only while the caller keeps
// it alive. Cheaper to make and to call than a std::function, which matters
// where it is made once per expression. A named FunctionRef must refer to a
// named callable: made from a temporary lambda, it dangles at once.
template <typename Result, typename... Args>
class FunctionRef<Result(Args...)> {
 public:
  template <typename Callable>
  requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef> &&
           std::is_invocable_r_v<Result, Callable&, Args...>)
      // Implicit: it stands in for the callable wherever one is passed.
      FunctionRef(Callable&& callable)
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
        call_([](void* object, Args... args) -> Result {
          return (*static_cast<std::remove_reference_t<Callable>*>(object))(
              std::forward<Args>(args)...);
        }) {}

  Result operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

 private:
  void* object_;
  Result (*call_)(void*, Args...);
};

}  // namespace sl
