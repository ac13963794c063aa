#include "output/staged_output.h"

namespace sl {

void StagedOutput::appendBeyondCapacity(std::string_view data) {
  finish();
  if (data.size() >= kCapacity) {
    write_(data);
    return;
  }
  std::memcpy(buffer_.data(), data.data(), data.size());
  used_ = data.size();
}

void StagedOutput::finish() {
  if (used_ == 0) return;
  write_({buffer_.data(), used_});
  used_ = 0;
}

}  // namespace sl
