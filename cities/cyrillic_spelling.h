// Russian names spelt in Cyrillic letters only: a data set's name may carry a Latin letter that
// looks like a Cyrillic one («Грeнобль» with a Latin e), which a search for «Гренобль» misses.
#pragma once

#include <string>
#include <string_view>

namespace ortivo {

// The name with each Latin letter that has a Cyrillic twin (a, c, e, o, p, x, y and the capitals
// A, B, C, E, H, K, M, O, P, T, X) written as that twin, in every word that has a Cyrillic letter;
// other words and letters unchanged. Texts are UTF-8.
std::string WithCyrillicTwins(std::string_view name);

// True when a word of the name holds both Cyrillic and Latin letters.
bool MixesScripts(std::string_view name);

}  // namespace ortivo
