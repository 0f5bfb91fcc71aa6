# The text of the Unicode licence as Debian ships it with GLib (a dependency of the build through
# libgeonames-dev), word for word the licence of ICU's CLDR data.
set(licence_text_from /usr/share/doc/libglib2.0-0/copyright)
