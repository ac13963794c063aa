#pragma once

#include <string>

namespace sl {

// The one kind of error the translator knows: it ends the program. `message`
// is the exact text reported after "Fail: ", carried unchanged from where the
// error is raised to the single place that reports it.
struct FatalError {
  std::string message;
};

}  // namespace sl
