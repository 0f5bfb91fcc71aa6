# tzdata (Debian tzdata): the places, their coordinates and time zones.
set(data_copyright "The Internet Assigned Numbers Authority (IANA)")
set(data_license public-domain)
set(data_source "the principal places, their coordinates and zones: zone1970.tab and the zone files
  of tzdata (Debian tzdata, https://www.iana.org/time-zones)")
