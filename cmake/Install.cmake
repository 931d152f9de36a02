# Installing the analyzer as a desktop program (`cmake --install`) and
# packing the same tree as a Debian package (`cpack`).
include(GNUInstallDirs)

# The same modes whatever the installer's umask, as packages expect.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(ZENTAVO_MAINTAINER "Seed 8d7483f9 maintainers <maintainers@users.noreply.c-seed-8d7483f9.example>"
    CACHE STRING "Name <address> of the person or team the Debian package names as its maintainer")
# Software centres link there and load the screenshots of docs/screenshots/
# from its screenshots/ folder.
set(ZENTAVO_HOMEPAGE "https://c-seed-8d7483f9.example/zentavo"
    CACHE STRING "Address of the analyzer's web page, named in its AppStream metadata")
# Raised when the package changes but the program does not.
set(ZENTAVO_DEB_RELEASE 1)
set(ZENTAVO_DEB_VERSION ${PROJECT_VERSION}-${ZENTAVO_DEB_RELEASE})

# A half-built tree still configures; the install tests then name what is
# missing.
foreach(program zentavo zentavo-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  else()
    message(STATUS "${program} is not built here, so the install and the package leave it out")
  endif()
endforeach()

add_subdirectory(${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/data)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentavo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZENTAVO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "analyzer of the Calvoria 'Zentavo' 6-of-42 lottery")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A 640 x 480 desktop program that charts the past draws of the Calvoria\n"
    "'Zentavo' lottery: the frequency of every number over a period, the\n"
    "regression of one number over five periods, conjunction counts, an\n"
    "overdue rating, frequency charts and trend graphs from a draw chosen on a\n"
    "calendar, a two-year pattern, a skipping-habit table and random picks. The\n"
    "history of 1380 draws from 1983 to 1997 is built in; the draws you enter\n"
    "are kept in a journal and follow it.\n"
    "\n"
    "zentavo-cli renders the same screens to PNG files without a display and\n"
    "prints the figures of every analysis as JSON.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZENTAVO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZENTAVO_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg-shlibdeps names the shared libraries the programs load (SDL2, libpng,
# the C and C++ runtimes) and nothing that only the build used.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
