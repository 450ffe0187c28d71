#include <cfloat>

// Several rules depend on single-precision results; an excess-precision build would change them.
static_assert(FLT_EVAL_METHOD == 0, "floats must be evaluated in their own precision");
