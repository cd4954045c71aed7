// Compiled only so that the build has a target to make the shared precompiled
// headers with (see VEL_PCH in the root CMakeLists.txt).
