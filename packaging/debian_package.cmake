# The Debian package of what `cmake --install` installs, built by `cpack` in the build folder (or
# `make package`). Installed under /usr whatever CMAKE_INSTALL_PREFIX is. The dependencies are the
# libraries the program links (Qt, xkbcommon, ERFA, the C and C++ runtimes), the Qt platform plugins
# it needs to show a window and the fonts its layout is measured in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ortivo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "example.org")
set(CPACK_PACKAGE_CONTACT "${ORTIVO_CONTACT_EMAIL}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ortivo developers <${ORTIVO_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sunrise, sunset and twilight times for navigators")
# The extended description: lines within 80 columns, as Debian's policy asks.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A desktop calculator of the Sun's daily events with a Russian interface:\n"
    "rising and setting, the length of the day, the upper transit, civil,\n"
    "nautical and astronomical twilight, the declination and azimuth at rising,\n"
    "and a table of every day to the end of the year.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${ORTIVO_CLUB_HOST}/")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6svg6 (>= 6.4), libxkbcommon0, liberfa1, qt6-qpa-plugins, fonts-liberation2, qt6-translations-l10n")
include(CPack)
