#pragma once

// The error of a text that has no translation (sltranslate/translate.h).

#include <exception>
#include <memory>
#include <string>

// What a shared build of the library exports: its API alone, everything
// else in it being hidden. It changes nothing in a static library.
#if defined(__GNUC__)
#define SLTRANSLATE_API __attribute__((visibility("default")))
#else
#define SLTRANSLATE_API
#endif

namespace sltranslate {

// A text that has no translation. The console program ends on it, hence the
// name. message() is exactly what the program prints after "Fail: ", e.g.
// "Invalid Small Lisp Expression !b)" or "Invalid Expression: athenb"; it
// may hold any byte of the text, NUL included (what() stops at a NUL).
class SLTRANSLATE_API FatalError : public std::exception {
 public:
  explicit FatalError(std::string message)
      : message_(std::make_shared<const std::string>(std::move(message))) {}
  ~FatalError() override;
  const std::string& message() const noexcept { return *message_; }
  const char* what() const noexcept override { return message_->c_str(); }

 private:
  // Shared, so that copying the error, as throwing does, cannot fail.
  std::shared_ptr<const std::string> message_;
};

}  // namespace sltranslate
