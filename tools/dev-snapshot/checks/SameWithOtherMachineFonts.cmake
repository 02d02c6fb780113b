# Draws a few scenes twice: with the machine's fonts as they are, and with fontconfig told to
# prefer a serif for every sans family (and with only DejaVu's folder to choose from). The
# application draws with its own typeface, so the pictures must be byte for byte the same.
# Inputs: SNAPSHOT (the dev-snapshot binary), WORK (a scratch folder), SCENES (comma-separated).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/plain" "${WORK}/serif" "${WORK}/fontconfig-cache")
file(WRITE "${WORK}/fonts.conf" "<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>${WORK}/fontconfig-cache</cachedir>
  <alias binding=\"strong\"><family>sans-serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <match><edit name=\"family\" mode=\"prepend\" binding=\"strong\"><string>DejaVu Serif</string></edit></match>
</fontconfig>
")
string(REPLACE "," ";" scene_list "${SCENES}")
foreach(scene IN LISTS scene_list)
  execute_process(COMMAND "${SNAPSHOT}" --out "${WORK}/plain/${scene}.png" "${scene}"
                  RESULT_VARIABLE plain_result)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "FONTCONFIG_FILE=${WORK}/fonts.conf"
                          "${SNAPSHOT}" --out "${WORK}/serif/${scene}.png" "${scene}"
                  RESULT_VARIABLE serif_result)
  if(NOT plain_result EQUAL 0 OR NOT serif_result EQUAL 0)
    message(FATAL_ERROR "${scene}: dev-snapshot failed (${plain_result}, ${serif_result})")
  endif()
  file(SHA256 "${WORK}/plain/${scene}.png" plain_hash)
  file(SHA256 "${WORK}/serif/${scene}.png" serif_hash)
  if(NOT plain_hash STREQUAL serif_hash)
    message(FATAL_ERROR "${scene}: the picture changes with the machine's fonts "
                        "(${WORK}/plain/${scene}.png against ${WORK}/serif/${scene}.png)")
  endif()
endforeach()
