# The Debian package (CPack, DEB generator): scripts/package.sh builds it, tests/package checks it.
#
# Destinations are fixed relative paths, not GNUInstallDirs: the programs find each other by them
# (suite-host loads ../lib/balanca/libbalanca.so, balanca-db reads ../share/balanca/database,
# pgcluster.sh runs ../../bin/balanca-db from the share folder), and a multiarch libdir would
# break the first.

# The module is loaded by path, never linked: a private folder, not the linker's.
# Not executable, as Debian wants of shared libraries.
install(TARGETS balanca LIBRARY DESTINATION lib/balanca
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# The checksum the module compares itself with, of the binary as installed (stripped).
install(CODE "set(FILE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/balanca/$<TARGET_FILE_NAME:balanca>\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/Sha256.cmake\")")
# The database tool carries the package's version.
configure_file(tools/balanca-db/balanca-db ${PROJECT_BINARY_DIR}/packaging/balanca-db @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/balanca-db packaging/balanca-demo DESTINATION bin)
install(DIRECTORY database/ DESTINATION share/balanca/database
  FILES_MATCHING PATTERN "*.sql" PATTERN "README*")
install(PROGRAMS scripts/pgcluster.sh DESTINATION share/balanca/scripts)
install(FILES README.md DESTINATION share/doc/balanca)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME balanca)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "balanca maintainers <balanca@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Weighbridge module of the ERP suite, its host and a scale indicator simulator")
# CPack puts the summary first and indents these lines below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "libbalanca.so (the truck-scale screens, loaded by the host),
suite-host, indicator-sim, the suite database scripts with the balanca-db tool, and
balanca-demo, which runs the module against a private demo database and the simulated indicator.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders 755 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The machine's own architecture (amd64 on the project's machines), as dpkg names it.
find_program(BALANCA_DPKG dpkg)
set(balanca_deb_arch amd64)
if(BALANCA_DPKG)
  execute_process(COMMAND ${BALANCA_DPKG} --print-architecture OUTPUT_VARIABLE balanca_deb_arch
    OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${balanca_deb_arch})
set(CPACK_DEBIAN_FILE_NAME ${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_${balanca_deb_arch}.deb)

# The linked libraries come from dpkg-shlibdeps; these are loaded at run time, unseen by it:
# psql for balanca-db and pgcluster.sh, the PostgreSQL driver of Qt SQL, the platform plugins the
# screens open on, and Qt's own texts (standard buttons such as "Não") in Portuguese and Spanish.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "postgresql-client, libqt6sql6-psql, qt6-qpa-plugins, qt6-translations-l10n")
# The demo runs a local server, opens the screen under xvfb-run without a display (which needs
# xauth), and the reports are laid out in Arial metrics.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "postgresql, xvfb, xauth, fonts-liberation2")
# The demo's release e-mails land in a local mail sink when it is there.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3-aiosmtpd")

include(CPack)
