# cmake -DFILE=<binary> -P Sha256.cmake: writes the binary's SHA-256 to <binary>.sha256, the
# reference the running module compares itself with.
file(SHA256 "${FILE}" sum)
get_filename_component(name "${FILE}" NAME)
file(WRITE "${FILE}.sha256" "${sum}  ${name}\n")
