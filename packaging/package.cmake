# The Debian package: `cpack -G DEB` in a build tree makes olmara_VERSION_ARCH.deb of what
# `cmake --install` puts under /usr, with the documents Debian asks of every package.
set(OLMARA_MAINTAINER "The Olmara developers <olmara@example.org>")

# Debian's changelog: one entry for this version, dated in its own format.
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" olmara_date "${OLMARA_RELEASE_DATE}")
set(olmara_year ${CMAKE_MATCH_1})
math(EXPR olmara_month "${CMAKE_MATCH_2}")
math(EXPR olmara_day "${CMAKE_MATCH_3}")
# Sakamoto's rule for the day of the week, 0 for a Sunday.
set(olmara_shift 0 3 2 5 0 3 5 1 4 6 2 4)
math(EXPR olmara_i "${olmara_month} - 1")
list(GET olmara_shift ${olmara_i} olmara_s)
set(olmara_y ${olmara_year})
if(olmara_month LESS 3)
  math(EXPR olmara_y "${olmara_y} - 1")
endif()
math(EXPR olmara_wday
  "(${olmara_y} + ${olmara_y} / 4 - ${olmara_y} / 100 + ${olmara_y} / 400 + ${olmara_s} + ${olmara_day}) % 7")
set(olmara_days Sun Mon Tue Wed Thu Fri Sat)
list(GET olmara_days ${olmara_wday} olmara_wname)
set(olmara_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET olmara_months ${olmara_i} olmara_mname)
set(OLMARA_CHANGELOG_DATE "${olmara_wname}, ${olmara_day} ${olmara_mname} ${olmara_year} 00:00:00 +0000")
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in packaging/changelog @ONLY)
find_program(OLMARA_GZIP gzip REQUIRED)
add_custom_command(OUTPUT packaging/changelog.gz
  COMMAND ${OLMARA_GZIP} -9 -n -c changelog > changelog.gz
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/packaging
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(olmara_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
# The README too: the status bar sends the player there.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
              ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME olmara)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Olmara developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based colony game in Russian")
set(CPACK_PACKAGE_DESCRIPTION
"Olmara is a single-player game about a settlement on a map of twelve by
twelve cells. Build houses, granaries, fields, hunting lodges, sawmills
and quarries, put idle adults to work and pass the years one turn at a
time: the colony gathers, eats, may go hungry, ages, dies and is born.
The census shows every colonist who ever lived. All its texts are in
Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${OLMARA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries from dpkg-shlibdeps, added to Qt's translations, which no binary links but
# without which Qt's own buttons and dialogs speak English; the fonts the window is laid out for
# as a recommendation.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/games.cmake)
include(CPack)
