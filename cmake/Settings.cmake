# Keys, salts, hosts and addresses. Override one with -DQUORRIX_<NAME>=...; the code reads it as settings::k<Name>.

set(settings_text "")
function(quorrix_setting name constant default description)
    set(QUORRIX_${name} "${default}" CACHE STRING "${description}")
    string(APPEND settings_text "inline constexpr char ${constant}[] = R\"~(${QUORRIX_${name}})~\";\n")
    set(settings_text "${settings_text}" PARENT_SCOPE)
endfunction()

quorrix_setting(VERSION_NAME kVersionName "${PROJECT_VERSION}" "Version shown to the player")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY CONTENT
     "#pragma once\n\nnamespace quorrix::settings {\n@settings_text@}\n")
