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

// True when the text holds a letter of Unicode's Cyrillic block.
bool HasCyrillicLetter(std::string_view text);

// True when a word of the name holds both Cyrillic and Latin letters.
bool MixesScripts(std::string_view name);

// True when the name is written in the Russian alphabet: at least one letter, every letter one
// of А–Я, а–я, Ё, ё, and nothing else but spaces, hyphens, dots and digits. A Ukrainian or
// Belarusian spelling with і, ї, є, ґ or ў, a Serbian one with ј, a Latin letter: false.
bool IsRussianSpelling(std::string_view name);

// True when the text holds a Cyrillic letter outside the Russian alphabet (і, є, ў, ј, ә, …).
bool HasOtherCyrillicLetter(std::string_view text);

}  // namespace ortivo
