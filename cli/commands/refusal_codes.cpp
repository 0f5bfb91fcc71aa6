#include "cli/commands/refusal_codes.h"

namespace ortivo {

std::string_view RefusalCode(InputError error) {
  switch (error) {
    case InputError::IncompleteDate:
      return "incompleteDate";
    case InputError::NoLatitude:
      return "noLatitude";
    case InputError::NoLongitude:
      return "noLongitude";
    case InputError::NoZone:
      return "noZone";
    case InputError::NoLatitudeName:
      return "noLatitudeName";
    case InputError::NoLongitudeName:
      return "noLongitudeName";
    case InputError::NotANumber:
      return "notANumber";
    case InputError::TimeCorrections:
      return "timeCorrections";
    case InputError::ZoneTooFarEast:
      return "zoneTooFarEast";
    case InputError::BadTwilightAltitude:
      return "badTwilightAltitude";
    case InputError::FebruaryOver29:
      return "februaryOver29";
    case InputError::AprilOver30:
      return "aprilOver30";
    case InputError::JuneOver30:
      return "juneOver30";
    case InputError::SeptemberOver30:
      return "septemberOver30";
    case InputError::NovemberOver30:
      return "novemberOver30";
    case InputError::BadLatitude:
      return "badLatitude";
    case InputError::BadLongitude:
      return "badLongitude";
    case InputError::DateOutOfRange:
      return "dateOutOfRange";
    case InputError::NotLeapYear:
      return "notLeapYear";
  }
  return "refused";
}

}  // namespace ortivo
