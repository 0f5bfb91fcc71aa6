// The translations of a GNU gettext message catalog (a .mo file), as the desktop's programs read
// them: the Russian names of libgweather's places.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ortivo {

class MessageCatalog {
 public:
  // The catalog in a .mo file's bytes (either byte order); no value for bytes of another kind.
  static std::optional<MessageCatalog> Read(std::string_view bytes);

  // The translation of a message in its context (empty: none); none where the catalog has none.
  std::optional<std::string> translate(std::string_view message,
                                       std::string_view context = {}) const;

 private:
  std::unordered_map<std::string, std::string> translations_;  // key: context EOT message
};

}  // namespace ortivo
