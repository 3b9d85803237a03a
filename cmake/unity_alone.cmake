# Unity builds (QUENDRITH_UNITY) compile a target's sources a batch at a time, one translation unit
# a batch, so a file-local name (a helper, a constant or a view in an anonymous namespace) is seen
# by the sources after it in its batch. Each source below defines such a name that another source
# of its library or program defines too (or holds a member of a file-local type, which GCC takes
# only in the main file): it is compiled on its own. The lists hold for any batch size: with them,
# each target's sources compile as one batch (-DCMAKE_UNITY_BUILD_BATCH_SIZE=0 finds a new clash
# in one build; CI's unity build fails on one).
if(NOT QUENDRITH_UNITY)
  return()
endif()

if(QUENDRITH_FUZZ)
  return()
endif()

# The sample world's generator: its pictures, sounds and zones share short local names (Tile,
# Fill, kGold) in two sources of three; it is compiled a source at a time.
set_target_properties(make_sample_world PROPERTIES UNITY_BUILD OFF)
