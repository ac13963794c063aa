#pragma once

// Memory that ends at a page no test may touch.

#include <cstddef>
#include <span>
#include <string_view>

namespace sl::testing {

// Memory whose last usable byte is the last before a page that can be
// neither read nor written, so that code that reads or writes past what a
// test put there faults in every build, not only under a sanitizer. Under
// AddressSanitizer the bytes in front of what was put there are poisoned
// too, so that a read before it is seen as well.
//
// One region serves many texts in turn, each taking the place of the one
// before, so that a test may try a million of them.
class GuardedRegion {
 public:
  GuardedRegion() = default;
  ~GuardedRegion() { release(); }
  GuardedRegion(const GuardedRegion&) = delete;
  GuardedRegion& operator=(const GuardedRegion&) = delete;

  // The last `size` bytes before the guard, to be filled.
  std::span<char> last(std::size_t size);
  // `text` followed by `after`, the last byte of either the last before the
  // guard; returns the text where it now stands.
  std::string_view place(std::string_view text, std::string_view after = {});
  // Makes the pages wholly in front of `at` inaccessible too, until the
  // next text is placed: for code that must not go back over what it has
  // read.
  void forbidBefore(const char* at);

 private:
  void release();

  char* begin_ = nullptr;  // the usable bytes, the guard page after them
  std::size_t usable_ = 0;
  std::size_t used_ = 0;  // how many of the last bytes are handed out
  std::size_t forbidden_ = 0;
};

}  // namespace sl::testing
