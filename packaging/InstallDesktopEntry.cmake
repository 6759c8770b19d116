# Writes the menu entry when the game is installed, once the prefix is known, so that the entry names the program by
# its full path: a menu whose session began before that folder was on PATH still starts it.
# The install rule sets PELLORA_DESKTOP_TEMPLATE, PELLORA_DESKTOP_STAGED, PELLORA_APP_ID, PELLORA_INSTALL_BINDIR and
# PELLORA_APPLICATIONS_DIR.
set(program "${CMAKE_INSTALL_PREFIX}/${PELLORA_INSTALL_BINDIR}/pellora")
cmake_path(NORMAL_PATH program)

# Exec is a command line: a path with a blank or a quote in it is quoted, and a backslash is doubled inside the
# quotes and again as the entry writes any value. TryExec is a plain value.
set(PELLORA_TRY_EXEC "${program}")
set(PELLORA_EXEC "${program}")
if(program MATCHES "[^A-Za-z0-9_./+-]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${program}")
  set(PELLORA_EXEC "\"${quoted}\"")
endif()
string(REPLACE "%" "%%" PELLORA_EXEC "${PELLORA_EXEC}")
string(REPLACE "\\" "\\\\" PELLORA_EXEC "${PELLORA_EXEC}")
string(REPLACE "\\" "\\\\" PELLORA_TRY_EXEC "${PELLORA_TRY_EXEC}")

configure_file("${PELLORA_DESKTOP_TEMPLATE}" "${PELLORA_DESKTOP_STAGED}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${PELLORA_APPLICATIONS_DIR}" TYPE FILE
     FILES "${PELLORA_DESKTOP_STAGED}")
