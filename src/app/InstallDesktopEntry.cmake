# Runs at install time, when the prefix is known: a launcher runs the entry's program without looking along PATH, so
# the entry names the installed program and icon by their full paths. Expects `entry`, `made`, `bindir`, `datadir`
# and `icon`, the icon's path within `datadir`.

function(installed_path out dir name)
    if(NOT IS_ABSOLUTE "${dir}")
        set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
    endif()
    set(${out} "${dir}/${name}" PARENT_SCOPE)
endfunction()

# A desktop entry's strings take \\ for a backslash, and Exec quotes its program, escaping " ` $ and \ within, and
# doubles %.
function(escape_string out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(quote_program out path)
    string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" path "${path}")
    string(REPLACE "%" "%%" path "${path}")
    escape_string(path "\"${path}\"")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

installed_path(program "${bindir}" playnest)
installed_path(icon_file "${datadir}" "${icon}")
quote_program(exec "${program}")
escape_string(icon "${icon_file}")

configure_file("${entry}" "${made}" @ONLY)
installed_path(applications "${datadir}" applications)
file(INSTALL "${made}" DESTINATION "${applications}")
