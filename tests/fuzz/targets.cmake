# The fuzz targets, one line each: fuzz_<name>.cpp holds the entry point,
# corpus/<name>/ its seed inputs, and the libraries it needs follow the name.
# Both builds read this list: the ordinary one replays every seed corpus, the
# clang one (libfuzzer/) makes the libFuzzer programs the suite runs.
krivel_fuzz_target(parse krivel_basic)
krivel_fuzz_target(beam krivel_beam)
krivel_fuzz_target(section krivel_section)
krivel_fuzz_target(sketch krivel_sketch)
krivel_fuzz_target(problemfile krivel_problemfile)
