# SPDX-License-Identifier: MIT
# Run by CPack after it made the packages. CPack (3.25 to 3.31 at least)
# gives the ar members of both packages the modes the builder's umask left
# on them, and the debug package more faults: its md5sums carry the build
# folder's path in front of each file, so dpkg cannot check them and the
# package differs from one build folder to the next; its symbols files are
# executable, its folders as the umask made them, and it has no
# documentation folder. Both are packed again by dpkg-deb: owned by root, in
# name order, members and files dated by SOURCE_DATE_EPOCH. The debug
# package is first made as Debian's own are: md5sums with the installed
# paths, files 0644 and folders 0755, and /usr/share/doc/NAME-dbgsym a link
# to the program's folder, which holds the copyright and changelog.
find_program(DUNREL_AR ar REQUIRED)
find_program(DUNREL_TAR tar REQUIRED)
find_program(DUNREL_DPKG_DEB dpkg-deb REQUIRED)

set(folder OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(epoch $ENV{SOURCE_DATE_EPOCH})
if(NOT epoch)
  string(TIMESTAMP epoch "%s")
endif()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.d?deb$")
    continue()
  endif()
  set(work ${CPACK_TOPLEVEL_DIRECTORY}/repack)
  set(root ${work}/root)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${root}/DEBIAN)
  file(CHMOD ${root} ${root}/DEBIAN PERMISSIONS ${folder})
  execute_process(COMMAND ${DUNREL_AR} x ${package} WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
  # -p: the modes as packed, not as the umask would cut them.
  execute_process(COMMAND ${DUNREL_TAR} -xpzf ${work}/control.tar.gz WORKING_DIRECTORY ${root}/DEBIAN
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${DUNREL_TAR} -xpzf ${work}/data.tar.gz WORKING_DIRECTORY ${root}
                  COMMAND_ERROR_IS_FATAL ANY)

  if(package MATCHES "\\.ddeb$")
    get_filename_component(name ${package} NAME)
    string(REGEX REPLACE "-dbgsym_.*" "" program ${name})
    file(READ ${root}/DEBIAN/md5sums sums)
    string(REGEX REPLACE "  /[^\n]*-dbgsym/" "  " sums "${sums}")
    file(WRITE ${root}/DEBIAN/md5sums "${sums}")
    file(MAKE_DIRECTORY ${root}/usr/share/doc)
    file(CHMOD_RECURSE ${root} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
         DIRECTORY_PERMISSIONS ${folder})
    file(CREATE_LINK ${program} ${root}/usr/share/doc/${program}-dbgsym SYMBOLIC)
  endif()

  execute_process(COMMAND find ${root} -exec touch -h -d @${epoch} {} + COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${package})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
                          ${DUNREL_DPKG_DEB} --root-owner-group -Zgzip -z9 --build ${root} ${package}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${work})
endforeach()
