#include "cities/city_rows.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <system_error>

#include "cities/cyrillic_spelling.h"
#include "cities/russian_names.h"
#include "input/observer_reading.h"

namespace ortivo {

namespace {

constexpr double EarthRadiusKm = 6371.0;  // the mean radius
constexpr double SamePlaceKm = 25.0;      // a city this near a zone's principal place is that place
constexpr double RadiansPerDegree = 3.14159265358979323846 / 180.0;
constexpr int MinutesPerHour = 60;
constexpr int MaxZoneSteps = 24;  // hours a zone may be moved towards the longitude
constexpr double MaxLatitude = 90,
                 MaxLongitude = 180;  // degrees

// A date and twilight altitude the window takes, for testing the place's fields alone.
constexpr char TestDay[] = "1", TestMonth[] = "1", TestYear[] = "2025", TestAltitude[] = "-6";

std::optional<int> ZoneStandardOffset(const std::filesystem::path& zoneinfo,
                                      const std::string& zone) {
  const std::optional<std::string> file = ReadWholeFile(zoneinfo / zone);
  if (!file) return std::nullopt;
  const std::optional<std::string_view> footer = TzifFooter(*file);
  return footer ? StandardOffsetMinutes(*footer) : std::nullopt;
}

double SignedLatitude(const FieldAngle& latitude) {
  const double degrees = latitude.degrees + latitude.minutes / double(MinutesPerHour);
  return latitude.letter == 'S' ? -degrees : degrees;
}

// The great-circle distance (the spherical law of cosines; the sine form for short arcs).
double DistanceKm(double latitude1, double longitude1, double latitude2, double longitude2) {
  const double phi1 = latitude1 * RadiansPerDegree, phi2 = latitude2 * RadiansPerDegree;
  const double dPhi = phi2 - phi1, dLambda = (longitude2 - longitude1) * RadiansPerDegree;
  const double a = std::sin(dPhi / 2) * std::sin(dPhi / 2) +
                   std::cos(phi1) * std::cos(phi2) * std::sin(dLambda / 2) * std::sin(dLambda / 2);
  return 2 * EarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

FieldTexts FieldsOf(const FieldCoordinates& place, int zone) {
  FieldTexts texts;
  const auto set = [&texts](Field field, std::string text) { texts[IndexOf(field)] = text; };
  set(Field::Day, TestDay);
  set(Field::Month, TestMonth);
  set(Field::Year, TestYear);
  set(Field::LatitudeDegrees, std::to_string(place.latitude.degrees));
  set(Field::LatitudeMinutes, std::to_string(place.latitude.minutes));
  set(Field::LatitudeName, std::string(1, place.latitude.letter));
  set(Field::LongitudeDegrees, std::to_string(place.longitude.degrees));
  set(Field::LongitudeMinutes, std::to_string(place.longitude.minutes));
  set(Field::LongitudeName, std::string(1, place.longitude.letter));
  set(Field::Zone, std::to_string(zone));
  set(Field::CivilAltitude, TestAltitude);
  return texts;
}

// The entry as the window takes it: the zone moved an hour at a time towards the longitude's own
// until the window's validation passes, each hour into the time to add. No value where no zone
// passes.
std::optional<ZoneFieldEntry> AcceptedEntry(ZoneFieldEntry entry, const FieldCoordinates& place) {
  const int towardsLongitude =
      SignedDegrees(place.longitude) / 15.0 > entry.zone ? 1 : -1;  // 15 degrees an hour
  for (int step = 0; step <= MaxZoneSteps; ++step) {
    const ObserverReading reading = ReadObserverInput(FieldsOf(place, entry.zone));
    if (reading.input) return entry;
    if (reading.error != InputError::ZoneTooFarEast &&
        reading.error != InputError::TimeCorrections) {
      return std::nullopt;
    }
    entry.zone += towardsLongitude;
    entry.addMinutes -= towardsLongitude * MinutesPerHour;
  }
  return std::nullopt;
}

double DistanceKm(const CityRow& a, const CityRow& b) {
  return DistanceKm(SignedLatitude(a.coordinates.latitude), SignedDegrees(a.coordinates.longitude),
                    SignedLatitude(b.coordinates.latitude), SignedDegrees(b.coordinates.longitude));
}

// Two places of one country under one name are one place where they lie together (the set lists
// some towns twice), the first kept; elsewhere they are told apart by their regions.
void NameTwins(std::vector<CityRow>& rows) {
  std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> byName;
  for (std::size_t i = 0; i < rows.size(); ++i)
    byName[{rows[i].country, rows[i].city}].push_back(i);
  std::vector<bool> dropped(rows.size(), false);
  for (auto& [name, twins] : byName) {
    for (std::size_t a = 0; a < twins.size(); ++a) {
      for (std::size_t b = a + 1; b < twins.size(); ++b) {
        if (!dropped[twins[a]] && DistanceKm(rows[twins[a]], rows[twins[b]]) < SamePlaceKm) {
          dropped[twins[b]] = true;
        }
      }
    }
    std::erase_if(twins, [&dropped](std::size_t i) { return dropped[i]; });
    if (twins.size() < 2) continue;
    for (const std::size_t i : twins) {
      CityRow& row = rows[i];
      row.namedByRegion = !row.region.empty() && row.region != row.city;
    }
  }
  std::size_t next = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (dropped[i]) continue;
    if (next != i) rows[next] = std::move(rows[i]);
    ++next;
  }
  rows.resize(next);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  // A folder opens as a stream too, and its first read throws.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) return std::nullopt;
  return bytes;
}

CityRows ReadCityRows(std::string_view zoneTable, const std::filesystem::path& zoneinfo,
                      const RussianNames& names, const std::vector<NamedPlace>& cities) {
  CityRows result;
  const ZoneTable table = ParseZoneTable(zoneTable);
  if (table.badLine != 0) {
    result.error = "line " + std::to_string(table.badLine) + " of the zone table is unreadable";
    return result;
  }
  std::map<std::string, int> offsets;  // by zone
  const auto offsetOf = [&](const std::string& zone) -> std::optional<int> {
    if (const auto found = offsets.find(zone); found != offsets.end()) return found->second;
    const std::optional<int> offset = ZoneStandardOffset(zoneinfo, zone);
    if (offset) offsets.emplace(zone, *offset);
    return offset;
  };

  // The principal places first.
  for (const ZoneLine& line : table.lines) {
    const std::optional<int> offset = offsetOf(line.zone);
    if (!offset) {
      result.error = "no standard offset for " + line.zone + " in " + zoneinfo.string();
      return result;
    }
    result.rows.push_back(
        CityRow{line.country, names.cityName(line.zone), line.zone, line.coordinates, *offset, {}});
  }
  const std::size_t principalPlaces = result.rows.size();

  // Each city with the principal place of its country it stands at, if any.
  struct Candidate {
    const NamedPlace* place;
    std::optional<std::size_t> at;  // the principal place within SamePlaceKm, the nearest
    double km = 0;
  };
  std::vector<Candidate> candidates;
  for (const NamedPlace& place : cities) {
    if (std::fabs(place.latitude) > MaxLatitude || std::fabs(place.longitude) > MaxLongitude) {
      ++result.withImpossiblePosition;
      continue;
    }
    Candidate candidate{&place, std::nullopt, SamePlaceKm};
    // Only a city of the principal place's own country can be that place: Johor Bahru, across
    // the strait from Singapore, is not Singapore.
    for (std::size_t i = 0; i < principalPlaces; ++i) {
      const ZoneLine& line = table.lines[i];
      if (line.country != place.country) continue;
      const double km =
          DistanceKm(SignedLatitude(line.coordinates.latitude),
                     SignedDegrees(line.coordinates.longitude), place.latitude, place.longitude);
      if (km < candidate.km) {
        candidate.at = i;
        candidate.km = km;
      }
    }
    candidates.push_back(candidate);
  }
  // The city nearest a principal place is that place: one row, with the city's name and
  // position and the zone's time, tzdata's word for that very place (newer than the set's: it has
  // Ciudad Juárez on Ojinaga's time, which the city left in 2022).
  std::vector<const Candidate*> nearest(principalPlaces, nullptr);
  for (const Candidate& candidate : candidates) {
    if (!candidate.at) continue;
    const Candidate*& held = nearest[*candidate.at];
    if (held == nullptr || candidate.km < held->km) held = &candidate;
  }
  for (const Candidate& candidate : candidates) {
    const NamedPlace& place = *candidate.place;
    const FieldCoordinates position = RoundedCoordinates(place.latitude, place.longitude);
    if (candidate.at && nearest[*candidate.at] == &candidate) {
      result.rows[*candidate.at].city = place.name;
      result.rows[*candidate.at].coordinates = position;
      result.rows[*candidate.at].english = place.english;
      continue;
    }
    const std::optional<int> offset = offsetOf(place.zone);
    if (!offset) {
      ++result.withoutZone;
      continue;
    }
    result.rows.push_back(CityRow{names.countryName(place.country),
                                  place.name,
                                  place.zone,
                                  position,
                                  *offset,
                                  {},
                                  place.region,
                                  false,
                                  place.english,
                                  {}});
  }

  for (std::size_t i = 0; i < principalPlaces; ++i) {
    result.rows[i].country = names.countryName(result.rows[i].country);
  }
  for (std::size_t i = 0; i < result.rows.size(); ++i) {
    CityRow& row = result.rows[i];
    for (std::string* name : {&row.country, &row.city, &row.region}) {
      const std::string spelt = WithCyrillicTwins(*name);
      if (spelt != *name) ++result.respelt;
      *name = spelt;
    }
    row.latin = names.latinName(row.city, i < principalPlaces ? row.zone : std::string());
    // The set's own name where the transliteration is another word: "Piraeus" beside "Piray".
    if (!row.english.empty() && row.latin.find(row.english) == std::string::npos) {
      row.latin += " " + row.english;
    }
  }
  NameTwins(result.rows);
  for (CityRow& row : result.rows) {
    const std::optional<ZoneFieldEntry> entry = AcceptedEntry(
        ZoneFieldEntryFor(row.offsetMinutes, SignedDegrees(row.coordinates.longitude)),
        row.coordinates);
    if (!entry) {
      result.error = "the window takes no zone for " + row.city + " (" + row.zone + ")";
      return result;
    }
    row.entry = *entry;
  }
  std::sort(result.rows.begin(), result.rows.end(), [&names](const CityRow& a, const CityRow& b) {
    if (const int order = names.compare(a.country, b.country); order != 0) return order < 0;
    if (const int order = names.compare(a.city, b.city); order != 0) return order < 0;
    if (a.zone != b.zone) return a.zone < b.zone;
    return SignedDegrees(a.coordinates.longitude) < SignedDegrees(b.coordinates.longitude);
  });
  return result;
}

}  // namespace ortivo
