#include "cities/message_catalog.h"

#include <cstdint>

namespace ortivo {

namespace {

constexpr std::uint32_t Magic = 0x950412de;
constexpr char ContextEnd = '\x04';  // gettext's separator of a context from its message
constexpr std::size_t CountAt = 8, OriginalsAt = 12, TranslationsAt = 16;
constexpr std::size_t EntrySize = 8;  // length, offset

class Words {
 public:
  Words(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}
  std::optional<std::uint32_t> at(std::size_t offset) const {
    if (offset + 4 > bytes_.size()) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<std::uint8_t>(bytes_[offset + (swapped_ ? i : 3 - i)]);
      value = (value << 8) | byte;
    }
    return value;
  }
  // The string of a table entry: its length and offset.
  std::optional<std::string_view> string(std::size_t entry) const {
    const std::optional<std::uint32_t> length = at(entry), offset = at(entry + 4);
    if (!length || !offset || std::size_t(*offset) + *length > bytes_.size()) return std::nullopt;
    return bytes_.substr(*offset, *length);
  }

 private:
  std::string_view bytes_;
  bool swapped_;  // big-endian words
};

}  // namespace

std::optional<MessageCatalog> MessageCatalog::Read(std::string_view bytes) {
  const std::optional<std::uint32_t> little = Words(bytes, false).at(0);
  if (!little) return std::nullopt;
  const Words words(bytes, *little != Magic);
  if (words.at(0) != Magic) return std::nullopt;
  const std::optional<std::uint32_t> count = words.at(CountAt);
  const std::optional<std::uint32_t> originals = words.at(OriginalsAt);
  const std::optional<std::uint32_t> translations = words.at(TranslationsAt);
  if (!count || !originals || !translations) return std::nullopt;
  MessageCatalog catalog;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const auto original = words.string(*originals + std::size_t(i) * EntrySize);
    const auto translation = words.string(*translations + std::size_t(i) * EntrySize);
    if (!original || !translation) return std::nullopt;
    // Plural forms follow the first after a zero byte: the place names have none.
    catalog.translations_.emplace(std::string(original->substr(0, original->find('\0'))),
                                  std::string(translation->substr(0, translation->find('\0'))));
  }
  return catalog;
}

std::optional<std::string> MessageCatalog::translate(std::string_view message,
                                                     std::string_view context) const {
  std::string key;
  if (!context.empty()) key = std::string(context) + ContextEnd;
  key += message;
  const auto found = translations_.find(key);
  if (found == translations_.end() || found->second.empty()) return std::nullopt;
  return found->second;
}

}  // namespace ortivo
