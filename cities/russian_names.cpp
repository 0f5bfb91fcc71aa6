#include "cities/russian_names.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <unicode/timezone.h>
#include <unicode/translit.h>
#include <unicode/tznames.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace ortivo {

namespace {

constexpr char Russian[] = "ru";
constexpr char LatinToCyrillic[] = "Latin-Cyrillic";
constexpr char CyrillicToLatin[] = "Russian-Latin/BGN; Any-Latin; Latin-ASCII";
constexpr char English[] = "en";

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

icu::UnicodeString Unicode(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
}

}  // namespace

struct RussianNames::Icu {
  std::unique_ptr<icu::TimeZoneNames> zoneNames;
  std::unique_ptr<icu::Collator> collator;
  std::unique_ptr<icu::Transliterator> toCyrillic;
  std::unique_ptr<icu::Transliterator> toLatin;
  std::unique_ptr<icu::TimeZoneNames> englishZoneNames;

  // A name in Latin letters sorts as its Cyrillic transliteration, among the Russian names.
  icu::UnicodeString sortForm(std::string_view text) const {
    icu::UnicodeString form = Unicode(text);
    if (toCyrillic && !HasCyrillic(form)) toCyrillic->transliterate(form);
    return form;
  }
  static bool HasCyrillic(const icu::UnicodeString& text) {
    for (int32_t i = 0; i < text.length(); ++i) {
      if (ublock_getCode(text.char32At(i)) == UBLOCK_CYRILLIC) return true;
    }
    return false;
  }
};

RussianNames::RussianNames() : icu_(std::make_unique<Icu>()) {
  UErrorCode status = U_ZERO_ERROR;
  icu_->zoneNames.reset(icu::TimeZoneNames::createInstance(icu::Locale(Russian), status));
  if (U_FAILURE(status)) icu_->zoneNames.reset();
  status = U_ZERO_ERROR;
  icu_->collator.reset(icu::Collator::createInstance(icu::Locale(Russian), status));
  if (U_FAILURE(status)) icu_->collator.reset();
  status = U_ZERO_ERROR;
  icu_->toCyrillic.reset(
      icu::Transliterator::createInstance(LatinToCyrillic, UTRANS_FORWARD, status));
  if (U_FAILURE(status)) icu_->toCyrillic.reset();
  status = U_ZERO_ERROR;
  icu_->toLatin.reset(icu::Transliterator::createInstance(CyrillicToLatin, UTRANS_FORWARD, status));
  if (U_FAILURE(status)) icu_->toLatin.reset();
  status = U_ZERO_ERROR;
  icu_->englishZoneNames.reset(icu::TimeZoneNames::createInstance(icu::Locale(English), status));
  if (U_FAILURE(status)) icu_->englishZoneNames.reset();
}

RussianNames::~RussianNames() = default;

bool RussianNames::ok() const {
  return icu_->zoneNames && icu_->collator && icu_->toCyrillic && icu_->toLatin &&
         icu_->englishZoneNames;
}

std::string RussianNames::cityName(std::string_view zone) const {
  // ICU keys its names by the canonical ids of its own data, which keep older spellings
  // (Asia/Calcutta for tzdata's Asia/Kolkata).
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString canonical;
  UBool known = false;
  icu::TimeZone::getCanonicalID(Unicode(zone), canonical, known, status);
  icu::UnicodeString name;
  if (U_SUCCESS(status) && known) icu_->zoneNames->getExemplarLocationName(canonical, name);
  if (!name.isEmpty()) return Utf8(name);
  std::string city(zone.substr(zone.rfind('/') + 1));
  std::replace(city.begin(), city.end(), '_', ' ');
  return city;
}

std::string RussianNames::latinName(std::string_view name, std::string_view principalZone) const {
  icu::UnicodeString latin = Unicode(name);
  icu_->toLatin->transliterate(latin);
  std::string text = Utf8(latin);
  if (principalZone.empty()) return text;
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString canonical;
  UBool known = false;
  icu::TimeZone::getCanonicalID(Unicode(principalZone), canonical, known, status);
  icu::UnicodeString english;
  if (U_SUCCESS(status) && known) {
    icu_->englishZoneNames->getExemplarLocationName(canonical, english);
  }
  icu_->toLatin->transliterate(english);
  const std::string englishText = Utf8(english);
  return englishText.empty() || englishText == text ? text : text + " " + englishText;
}

std::string RussianNames::countryName(std::string_view code) const {
  const std::string region(code);
  icu::UnicodeString name;
  icu::Locale("", region.c_str()).getDisplayCountry(icu::Locale(Russian), name);
  return name.isEmpty() ? region : Utf8(name);
}

int RussianNames::compare(std::string_view a, std::string_view b) const {
  UErrorCode status = U_ZERO_ERROR;
  return icu_->collator->compare(icu_->sortForm(a), icu_->sortForm(b), status);
}

}  // namespace ortivo
