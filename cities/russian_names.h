// Russian names of places and countries and their Russian alphabetical order, from ICU's locale
// data.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ortivo {

class RussianNames {
 public:
  RussianNames();
  ~RussianNames();
  RussianNames(const RussianNames&) = delete;
  RussianNames& operator=(const RussianNames&) = delete;

  // False when ICU could not open its Russian data; the names below need it.
  bool ok() const;

  // The zone's example city ("Europe/Moscow": "Москва"); where ICU has no name for the zone
  // (one newer than its data), the city of the zone's name with spaces ("Ciudad Juarez").
  std::string cityName(std::string_view zone) const;
  // The name in Latin letters without marks, as a reader of English searches for it: the Russian
  // name transliterated (BGN/PCGN: «Мурманск» gives "Murmansk"), and for a zone's principal
  // place also its English name ("Europe/Moscow": "Moscow"), the two joined by a space where they
  // differ.
  std::string latinName(std::string_view name, std::string_view principalZone = {}) const;
  // The country of an ISO 3166 code ("DE": "Германия"); the code itself where ICU has no name.
  std::string countryName(std::string_view code) const;
  // Russian alphabetical order of two UTF-8 texts (ICU's collation for Russian): negative when a
  // comes first, 0 when they sort alike, positive when b comes first. A text without Cyrillic
  // letters sorts as its Cyrillic transliteration ("Coyhaique" as «Цоyхаиqуе», among the names
  // in Ц).
  int compare(std::string_view a, std::string_view b) const;

 private:
  struct Icu;  // ICU's objects, kept out of this header
  std::unique_ptr<Icu> icu_;
};

}  // namespace ortivo
