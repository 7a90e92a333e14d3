# Run by "cmake --install": writes the desktop entry with the program's path
# under the prefix of this installation (which --prefix may change after the
# build was configured). Expects ZENRECH_DESKTOP_TEMPLATE, ZENRECH_BINDIR and
# ZENRECH_DATADIR (both relative to the prefix) from the install rules.
set(_program "${CMAKE_INSTALL_PREFIX}/${ZENRECH_BINDIR}/orvik-zenrech-350")
# Quoted as the desktop entry's Exec key wants a path with blanks or
# reserved characters: in double quotes, with ", `, $ and \ escaped; then
# every \ once more for the key's string value.
if(_program MATCHES "[ \t\"'`$\\\\<>~|&;*?#()]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" _program "${_program}")
  set(_program "\"${_program}\"")
  string(REPLACE "\\" "\\\\" _program "${_program}")
endif()
set(ZENRECH_EXEC "${_program}")
set(_entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${ZENRECH_DATADIR}/applications/orvik-zenrech-350.desktop")
message(STATUS "Installing: ${_entry}")
configure_file("${ZENRECH_DESKTOP_TEMPLATE}" "${_entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_entry}")
