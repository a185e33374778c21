# Run by cpack on its staging tree before the package is made: Debian keeps a game's binary in
# /usr/games, so it moves there from /usr/bin and the launcher follows it. The pictures, found
# from the binary's folder as ../share/olmara/Image, are as near to /usr/games as to /usr/bin.
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/olmara" "${root}/games/olmara")
file(GLOB others "${root}/bin/*")
if(NOT others)
  file(REMOVE_RECURSE "${root}/bin")
endif()
file(GLOB entries "${root}/share/applications/*.desktop")
foreach(entry ${entries})
  file(READ "${entry}" text)
  string(REPLACE "Exec=\"${CPACK_PACKAGING_INSTALL_PREFIX}/bin/olmara\""
                 "Exec=\"${CPACK_PACKAGING_INSTALL_PREFIX}/games/olmara\"" text "${text}")
  file(WRITE "${entry}" "${text}")
endforeach()
