# The game server's own Debian package, pellora-server, made by the same cpack run as the game's. It installs
# the program, its manual page, its systemd units, the nginx site (not enabled), the database's set-up script and a
# sample configuration, and starts nothing until the operator has written /etc/pellora-server/server.conf.

set(serverFolder ${CMAKE_CURRENT_LIST_DIR})
pellora_install_program(pellora-server ${CMAKE_INSTALL_SBINDIR} COMPONENT server EXCLUDE_FROM_ALL)
configure_file(${serverFolder}/pellora-server.8.in pellora-server.8 @ONLY)
add_custom_command(OUTPUT pellora-server.8.gz COMMAND gzip -9n --stdout pellora-server.8 > pellora-server.8.gz
                   DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/pellora-server.8)
# The package's papers follow the game's: a Debian revision calls for a changelog.Debian, and the project's
# copyright file goes with it where there is one.
if(CPACK_DEBIAN_PACKAGE_RELEASE)
  set(serverPackageVersion ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
  set(serverChangelog changelog.Debian.gz)
else()
  set(serverPackageVersion ${PROJECT_VERSION})
  set(serverChangelog changelog.gz)
endif()
install(FILES ${serverFolder}/lintian-overrides DESTINATION share/lintian/overrides RENAME pellora-server
        COMPONENT server EXCLUDE_FROM_ALL)
if(EXISTS ${serverFolder}/../copyright)
  install(FILES ${serverFolder}/../copyright DESTINATION share/doc/pellora-server COMPONENT server EXCLUDE_FROM_ALL)
endif()
configure_file(${serverFolder}/changelog.in pellora-server.changelog @ONLY)
add_custom_command(OUTPUT pellora-server.changelog.gz
                   COMMAND gzip -9n --stdout pellora-server.changelog > pellora-server.changelog.gz
                   DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/pellora-server.changelog)
add_custom_target(pellora-server-docs ALL DEPENDS pellora-server.8.gz pellora-server.changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pellora-server.8.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man8
        COMPONENT server EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pellora-server.changelog.gz DESTINATION share/doc/pellora-server
        RENAME ${serverChangelog} COMPONENT server EXCLUDE_FROM_ALL)
install(FILES ${serverFolder}/server.conf DESTINATION share/doc/pellora-server/examples COMPONENT server
        EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/assets/cloud/setup.sql DESTINATION share/pellora-server COMPONENT server
        EXCLUDE_FROM_ALL)
install(FILES ${serverFolder}/pellora-server.service ${serverFolder}/pellora-server@.service
        DESTINATION lib/systemd/system COMPONENT server EXCLUDE_FROM_ALL)
install(FILES ${serverFolder}/pellora-server.nginx DESTINATION /etc/nginx/sites-available RENAME pellora-server
        COMPONENT server EXCLUDE_FROM_ALL)

# The game's files belong to no component, and keep their package's name.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified server)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME pellora)
set(CPACK_DEBIAN_SERVER_PACKAGE_NAME pellora-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "")
set(CPACK_DEBIAN_SERVER_PACKAGE_RECOMMENDS nginx)
set(CPACK_DEBIAN_SERVER_PACKAGE_SUGGESTS postgresql)
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA ${serverFolder}/conffiles)
string(CONCAT CPACK_DEBIAN_SERVER_DESCRIPTION
       "server for the shared leaderboards of Pellora\n"
       "The one program that holds the shared database's login: it offers the\n"
       "game's players exactly the operations that the game needs, as JSON over\n"
       "HTTP, behind nginx, with its own limits on every request.")
# A package made of components takes no description of the project's: each one's begins with its summary.
set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")
unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
