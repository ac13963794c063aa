// The staged output's slow paths: handing on what it holds.

#include "output/staged_output.h"

namespace sl {

char* StagedOutput::flush(char* begin, char* at, const Write& write) {
  if (at != begin) write({begin, static_cast<std::size_t>(at - begin)});
  return begin;
}

char* StagedOutput::flushAndAppend(char* begin, char* at, const char* end, const Write& write,
                                   std::string_view data) {
  at = flush(begin, at, write);
  // Whatever does not fit in the buffer goes out whole, as it is.
  if (data.size() >= static_cast<std::size_t>(end - begin)) {
    write(data);
    return at;
  }
  std::memcpy(at, data.data(), data.size());
  return at + data.size();
}

}  // namespace sl
