#pragma once

// The binary record a translation is handed back to JavaScript in.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sl::web {

// What a binding returns: its result as one run of bytes, read by the
// JavaScript module (records.mjs) and by the native test tool alike. Numbers
// are 32-bit little-endian, byte strings their length and then their bytes;
// the WebAssembly module's memory is at most 4 GB, so every length fits.
struct Record {
  std::string bytes;
};

// Appends the fields of a record.
class RecordWriter {
 public:
  explicit RecordWriter(std::string& bytes) : bytes_(bytes) {}

  void number(std::size_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    const char le[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                        static_cast<char>(v >> 24)};
    bytes_.append(le, 4);
  }
  void text(std::string_view bytes) {
    number(bytes.size());
    bytes_.append(bytes);
  }
  // A byte string appended straight to the record as it comes, between
  // openText() and closeText(), rather than gathered elsewhere and copied.
  std::size_t openText() {
    number(0);
    return bytes_.size();
  }
  void append(std::string_view piece) { bytes_.append(piece); }
  void closeText(std::size_t opened) {
    const auto length = static_cast<std::uint32_t>(bytes_.size() - opened);
    for (std::size_t i = 0; i < 4; ++i) {
      bytes_[opened - 4 + i] = static_cast<char>(length >> (8 * i));
    }
  }

 private:
  std::string& bytes_;
};

}  // namespace sl::web
