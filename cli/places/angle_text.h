// An angle as a GPS, a chart or a person writes it, turned into the texts of the window's three
// fields (whole degrees, whole minutes, the letter).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ortivo {

struct AngleTexts {
  std::string degrees;
  std::string minutes;  // empty when the angle gave none (the validation writes "00")
  std::string letter;   // upper case as given, or from the sign
  // Minutes or seconds of 60 or more, which the minutes field's warning refuses as it refuses
  // whole minutes of 60.
  bool partOf60OrMore = false;
};

// Takes "55:45N", "55 45 N", "55N", "55:45.5N", "55:45:30N", "55.7558N", "55°45′N", "55°45'N",
// "55°45′30″N", and signed decimal degrees "-33.92" or "−33.92" (the Unicode minus) with the sign
// standing for the letter: '-' gives negative, '+' or none gives positive; a decimal comma as a
// point ("59,9333"), the Russian letters С, Ю, В, З (either case) as N, S, E, W, and blanks around
// the whole. Degrees and minutes
// without a letter ("55:45") give an empty letter, as an empty field. Whole degrees and
// minutes keep their text as typed; every other form is rounded half to even to the nearest whole
// minute, the fields holding whole minutes. None when the text is no such form (a letter and a
// sign, a fraction before the last number, more than three numbers). The letter is not checked
// here: the field's filter does that.
std::optional<AngleTexts> ReadAngleText(std::string_view text, char positive, char negative);

// The value of digits with an optional decimal point ("45.5"), read in the C locale's form whatever
// the process's locale (strtod would take the locale's comma); 0 when the text is none.
double PlainNumber(std::string_view text);

// The text without the blanks around it: spaces, tabs and a carriage return (of a CR LF line).
std::string_view WithoutBlanks(std::string_view text);

// The Unicode minus sign (U+2212) turned into a hyphen-minus, the rest unchanged.
std::string WithAsciiMinus(std::string_view text);

}  // namespace ortivo
