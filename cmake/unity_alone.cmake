# Unity builds (QUENDRITH_UNITY) compile a target's sources a batch at a time, one translation unit
# a batch, so a file-local name (a helper, a constant or a view in an anonymous namespace) is seen
# by the sources after it in its batch. So no two sources of one library or program define the same
# file-local name, and none holds a member of a file-local type (GCC takes that only in the main
# file): a name two sources need is named once in a header, and one they each need for their own
# is named for what it is. Any batch size then builds: -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 compiles
# each target as one batch and finds a new clash in one build (CI's unity build fails on one).
#
# Every library, program and tool keeps the rule, the sample world's generator too, so no target
# and no source is left out of the batches and this file sets nothing.
