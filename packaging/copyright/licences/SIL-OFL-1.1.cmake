# The text of the SIL Open Font License 1.1 as Debian ships it with the Liberation fonts.
set(licence_text_from /usr/share/doc/fonts-liberation2/copyright)
