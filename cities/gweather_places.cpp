#include "cities/gweather_places.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

namespace ortivo {

namespace {

// What the elements around a city say: a country's code and the nearest time-zone hint.
struct Level {
  QString tag;
  std::string country;
  std::string zoneHint;
  bool hintOfCountry = false;
};

std::optional<std::pair<double, double>> ParseCoordinates(const QString& text) {
  const QStringList parts = text.simplified().split(u' ');
  if (parts.size() != 2) return std::nullopt;
  bool latitudeRead = false, longitudeRead = false;
  const double latitude = parts[0].toDouble(&latitudeRead);
  const double longitude = parts[1].toDouble(&longitudeRead);
  if (!latitudeRead || !longitudeRead) return std::nullopt;
  return std::pair{latitude, longitude};
}

}  // namespace

std::optional<std::vector<NamedPlace>> ReadGweatherCities(std::string_view xml) {
  QXmlStreamReader reader(QByteArray(xml.data(), qsizetype(xml.size())));
  std::vector<Level> levels;
  std::vector<NamedPlace> places;
  std::optional<NamedPlace> city;
  bool cityHasCoordinates = false;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      const QString tag = reader.name().toString();
      if (tag == u"country" || tag == u"state" || tag == u"region") {
        Level level{tag, {}, {}, false};
        if (!levels.empty())
          level = Level{tag, levels.back().country, levels.back().zoneHint,
                        levels.back().hintOfCountry};
        levels.push_back(level);
      } else if (tag == u"city") {
        if (levels.empty()) return std::nullopt;
        city = NamedPlace{levels.back().country,      "", "", 0, 0, levels.back().zoneHint,
                          levels.back().hintOfCountry};
        cityHasCoordinates = false;
      } else if ((tag == u"iso-code") && !levels.empty() && !city) {
        levels.back().country = reader.readElementText().toStdString();
      } else if (tag == u"tz-hint") {
        const std::string hint = reader.readElementText().trimmed().toStdString();
        if (city) {
          city->zoneHint = hint;
          city->hintOfCountry = false;
        } else if (!levels.empty()) {
          levels.back().zoneHint = hint;
          levels.back().hintOfCountry = levels.back().tag == u"country";
        }
      } else if (city && (tag == u"_name" || tag == u"name") && city->name.empty()) {
        city->context =
            reader.attributes().value(QStringLiteral("msgctxt")).toString().toStdString();
        city->name = reader.readElementText().trimmed().toStdString();
      } else if (city && tag == u"coordinates") {
        const auto position = ParseCoordinates(reader.readElementText());
        if (!position) return std::nullopt;
        city->latitude = position->first;
        city->longitude = position->second;
        cityHasCoordinates = true;
      }
    } else if (reader.isEndElement()) {
      const QString tag = reader.name().toString();
      if (tag == u"city" && city) {
        if (city->name.empty() || city->country.empty() || !cityHasCoordinates) return std::nullopt;
        places.push_back(*city);
        city.reset();
      } else if (tag == u"country" || tag == u"state" || tag == u"region") {
        levels.pop_back();
      }
    }
  }
  if (reader.hasError() || places.empty()) return std::nullopt;
  return places;
}

}  // namespace ortivo
