# Where `cmake --install` puts the program, and the Debian package that CPack builds from the same rules.
#
# The program folder is <prefix>/lib/zor-soft: the executable, libDevemu.so beside it (which the device simulator
# loads by name from there first), the short printout's font and the two set-up scripts. <prefix>/bin/ZOR-SOFT is a
# link to the executable; the program finds its folder through the link, so the files beside it are found as in the
# build tree. The texts, help topics, icons and pictures are compiled into the executable.

include(GNUInstallDirs)

set(ZORSOFT_PROGRAM_DIR lib/zor-soft)
set(ZORSOFT_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zor-soft)

install(TARGETS ZOR-SOFT RUNTIME DESTINATION ${ZORSOFT_PROGRAM_DIR})
install(TARGETS Devemu LIBRARY DESTINATION ${ZORSOFT_PROGRAM_DIR} NAMELINK_SKIP)
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/pascii2.txt DESTINATION ${ZORSOFT_PROGRAM_DIR})
install(PROGRAMS tools/install-runtime tools/check-usb-cable DESTINATION ${ZORSOFT_PROGRAM_DIR})

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install)
file(CREATE_LINK ../${ZORSOFT_PROGRAM_DIR}/ZOR-SOFT ${CMAKE_BINARY_DIR}/install/ZOR-SOFT SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install/ZOR-SOFT DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES resources/zor-soft.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/icons/zorsoft.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME zor-soft.svg)

# The manual page and the package's change log are installed compressed, as Debian keeps them.
set(manual ${CMAKE_BINARY_DIR}/install/ZOR-SOFT.1.gz)
set(changelog ${CMAKE_BINARY_DIR}/install/changelog.gz)
string(TIMESTAMP release_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${CMAKE_BINARY_DIR}/install/changelog
     "zor-soft (${PROJECT_VERSION}) stable; urgency=medium\n\n  * Release ${PROJECT_VERSION}.\n\n"
     " -- ZOR-SOFT <support@zor-soft.example>  ${release_date}\n")
add_custom_command(OUTPUT ${manual} COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/resources/zor-soft.1 > ${manual}
                   DEPENDS ${PROJECT_SOURCE_DIR}/resources/zor-soft.1 VERBATIM)
add_custom_command(OUTPUT ${changelog} COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/install/changelog > ${changelog}
                   DEPENDS ${CMAKE_BINARY_DIR}/install/changelog VERBATIM)
add_custom_target(compressed_documents ALL DEPENDS ${manual} ${changelog})
install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

file(GLOB examples CONFIGURE_DEPENDS examples/*)
install(FILES ${examples} DESTINATION ${ZORSOFT_DOC_DIR}/examples)
install(FILES README.md resources/copyright ${changelog} DESTINATION ${ZORSOFT_DOC_DIR})

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME zor-soft)
set(CPACK_PACKAGE_VENDOR "ZOR-SOFT")
set(CPACK_PACKAGE_CONTACT "ZOR-SOFT <support@zor-soft.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming software of the small programmable relay")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "ZOR-SOFT draws the ladder program of a small programmable relay, sets its\n"
    "timers, counters, compare counters, analog functions, time switches and text\n"
    "messages, checks and simulates it, prints it and sends it to the relay over\n"
    "Modbus RTU, through a serial port or the USB programming cable. It also\n"
    "updates the relay's firmware and runs the relay's own firmware on the PC in a\n"
    "device simulator.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Loaded at run time rather than linked: the window system's plug-in and the fonts the ladder and panel are drawn in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, fonts-liberation")
# The libraries linked are found by dpkg-shlibdeps where it is installed, with the versions they need.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4),"
           " libqt6printsupport6 (>= 6.4), libqt6serialport6 (>= 6.4), libqt6svg6 (>= 6.4), libstdc++6 (>= 12)")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_GENERATOR DEB)
include(CPack)
