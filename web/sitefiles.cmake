# cmake -DSITE=DIR -P sitefiles.cmake: writes DIR/files.json, every file of
# the page under DIR (the help's pages included) and a digest of them all,
# for the service worker to keep at the first visit and again when the
# digest changes.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files files.json files.json.new)
list(SORT files)
set(list "\"./\"")
set(digests "")
foreach(f ${files})
  string(APPEND list ",\n   \"${f}\"")
  file(SHA256 ${SITE}/${f} digest)
  string(APPEND digests "${f} ${digest}\n")
endforeach()
string(SHA256 version "${digests}")
file(WRITE ${SITE}/files.json.new "{\"version\": \"${version}\",\n \"files\": [${list}]}\n")
file(COPY_FILE ${SITE}/files.json.new ${SITE}/files.json ONLY_IF_DIFFERENT)
file(REMOVE ${SITE}/files.json.new)
