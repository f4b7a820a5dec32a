# The shipped data is generated once, beside stampora. stampora-batch looks
# for it in its own folder, as in an installation where both share one
# program folder; in the build tree it finds it through these links.
# Expects DATA (the folder holding the data) and BESIDE (stampora-batch's).
if(DATA STREQUAL BESIDE)
  return()
endif()
foreach(entry Example pattern Texture Templates Watermark.png)
  file(CREATE_LINK "${DATA}/${entry}" "${BESIDE}/${entry}" SYMBOLIC)
endforeach()
