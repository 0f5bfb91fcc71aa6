#include "fuzz/fuzz_bytes.h"

namespace ortivo::fuzz {

namespace {

constexpr char TextSeparator = '\n';
constexpr char Escape = '\\';
constexpr int OneByteCount = 256;

}  // namespace

ByteReader::ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

std::uint8_t ByteReader::byte() { return next_ < size_ ? data_[next_++] : 0; }

int ByteReader::below(int count) {
  if (count <= 1) return 0;
  int value = byte();
  if (count > OneByteCount) value = value * OneByteCount + byte();
  return value % count;
}

std::string_view ByteReader::rest() const {
  return std::string_view(reinterpret_cast<const char*>(data_) + next_, size_ - next_);
}

FieldTexts SplitFieldTexts(std::string_view bytes) {
  FieldTexts texts;
  std::size_t field = 0;
  for (std::size_t i = 0; i < bytes.size() && field < texts.size(); ++i) {
    if (bytes[i] == TextSeparator) {
      ++field;
    } else if (bytes[i] == Escape && i + 1 < bytes.size()) {
      texts[field] += bytes[++i];
    } else {
      texts[field] += bytes[i];
    }
  }
  return texts;
}

}  // namespace ortivo::fuzz
