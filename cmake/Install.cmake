# pellora_install_program(TARGET DESTINATION [COMPONENT NAME] [EXCLUDE_FROM_ALL]): installs a program. A stripped
# install (`cmake --install --strip`, and every package) also drops the compilers' and the linker's notes, which
# Debian's packages leave out.
function(pellora_install_program target destination)
  install(TARGETS ${target} RUNTIME DESTINATION ${destination} ${ARGN})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/$<TARGET_FILE_NAME:${target}>\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()" ${ARGN})
endfunction()
