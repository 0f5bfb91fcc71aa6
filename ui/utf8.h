// The program's texts are UTF-8 string views; Qt takes them as QString.
#pragma once

#include <string_view>

#include <QString>

namespace ortivo {

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace ortivo
