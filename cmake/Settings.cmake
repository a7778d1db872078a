# Keys, salts, hosts and addresses. Override one with -DQUORRIX_<NAME>=...; the code reads it as settings::k<Name>.

set(settings_text "")
function(quorrix_setting name constant default description)
    set(QUORRIX_${name} "${default}" CACHE STRING "${description}")
    string(APPEND settings_text "inline constexpr char ${constant}[] = R\"~(${QUORRIX_${name}})~\";\n")
    set(settings_text "${settings_text}" PARENT_SCOPE)
endfunction()

quorrix_setting(VERSION_NAME kVersionName "${PROJECT_VERSION}" "Version shown to the player")
quorrix_setting(SUPPORT_NUMBER kSupportNumber "5550100042" "The contact that the support dialog shows and copies")
quorrix_setting(CODER_MASK kCoderMask "5d" "Mask of texts in JSON scenes and of the stored nickname: two hex digits")
quorrix_setting(CODER_KEY kCoderKey "2c28322f2f3425677d293431382e7d3b3c31317d2a35382f387d293538247d3b3429"
                "Built-in key of the string coder: 34 bytes in the masked form")
quorrix_setting(TEXTURE_KEY kTextureKey "6c1f83d2a94e07b5f3286dc1507ab94e"
                "The key of protected textures: four parts of 8 hexadecimal digits")

# The .invalid hosts stand in for services that this build does not have.
quorrix_setting(LEVEL_MAIL_RECIPIENT kLevelMailRecipient "levels@quorrix.invalid" "Where the level editor mails its file")
quorrix_setting(CLOUD_URL kCloudUrl "https://cloud.quorrix.invalid/" "Base address of the cloud save, ending in /")
quorrix_setting(CLOUD_URL_CHINA kCloudUrlChina "https://cloud-cn.quorrix.invalid/" "The same for mainland China")
quorrix_setting(CLOUD_APP_ID kCloudAppId "Zentrifold" "Application id; signs requests until a document has a secret")
quorrix_setting(CLOUD_PASSWORD_SALT kCloudPasswordSalt "pqwmz#71hvgn" "Salt of a social account's cloud password")
quorrix_setting(FEED_HOST kFeedHost "feed.quorrix.invalid" "Host of the page that a published feed links to")
quorrix_setting(OFFER_WALL_HOST kOfferWallHost "offers.quorrix.invalid" "Host of the offer wall's reward page")
quorrix_setting(OFFER_WALL_TOKEN kOfferWallToken
                "3e29f94461b75fdde44306a79553d2b7a41873f16a05950bcc3ffe90d1b7c73ba52b500eec37b5d493defccef9929cfd"
                "The offer wall's token, 96 hexadecimal digits")

quorrix_setting(BYTE_CODER_MASK kByteCoderMask "90" "The byte, in decimal, that masks the stored form of a coder key")
quorrix_setting(BYTE_CODER_KEY kByteCoderKey "f5a4651e66272b85dafce3ca3b5302272c71a9f0ebd417e2e96f6b19692d44c64a30"
                "The byte coder's default key in its stored form, 68 hexadecimal digits")
quorrix_setting(QR_KEY kQrKey "ddfd4c7de5dd0231342f99763c4999be" "The QR payload's key, coded, 32 hexadecimal digits")
quorrix_setting(HASH_SALT kHashSalt "u7#Lq2vXe9-tBm4Kz!d" "Salt of the digest for the Java side, 19 characters")
quorrix_setting(COMMON_SALT kCommonSalt "Rw5_hN8c+Ty3gJ6" "Salt appended for the Java side, 15 characters")
quorrix_setting(GUARD_MULTIPLIER kGuardMultiplier "524309" "Multiplier of guarded numbers, below 2^20")
quorrix_setting(GUARD_MASK kGuardMask "730595" "Mask of guarded numbers, below 2^20")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY CONTENT
     "#pragma once\n\nnamespace quorrix::settings {\n@settings_text@}\n")
