#include "input/input_effects.h"

#include <type_traits>

namespace ortivo {

void ApplyObserverReading(const ObserverReading& reading, InputEffectsTarget& target) {
  for (const InputEffect& effect : reading.effects) {
    std::visit(
        [&target](const auto& e) {
          using E = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<E, FieldWrite>) {
            target.setFieldText(e.field, e.text);
          } else if constexpr (std::is_same_v<E, PictureVisibility>) {
            target.setPictureVisible(e.picture, e.visible);
          } else {
            target.setFirstLine("");
          }
        },
        effect);
  }
  if (reading.error) target.setFirstLine(std::string(InputErrorText(*reading.error)));
}

}  // namespace ortivo
