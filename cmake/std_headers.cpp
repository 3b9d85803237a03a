// The one source of the target that precompiles the standard headers (cmake/Quendrith.cmake):
// empty, as its object is never linked.
