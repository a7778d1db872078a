# Keys, salts, hosts and addresses. Override one with -DQUORRIX_<NAME>=...; the code reads it as settings::k<Name>.

set(settings_text "")
function(quorrix_setting name constant default description)
    set(QUORRIX_${name} "${default}" CACHE STRING "${description}")
    string(APPEND settings_text "inline constexpr char ${constant}[] = R\"~(${QUORRIX_${name}})~\";\n")
    set(settings_text "${settings_text}" PARENT_SCOPE)
endfunction()

quorrix_setting(VERSION_NAME kVersionName "${PROJECT_VERSION}" "Version shown to the player")
quorrix_setting(CODER_MASK kCoderMask "5d" "Mask of texts in JSON scenes and of the stored nickname: two hex digits")
quorrix_setting(CODER_KEY kCoderKey "2c28322f2f3425677d293431382e7d3b3c31317d2a35382f387d293538247d3b3429"
                "Built-in key of the string coder: 34 bytes in the masked form")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY CONTENT
     "#pragma once\n\nnamespace quorrix::settings {\n@settings_text@}\n")
