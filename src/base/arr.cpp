// Range failure of a record index in the checked build.
#include "base/arr.h"

#include <cstdio>
#include <cstdlib>

#ifdef BRENLOC_CHECKED
#include <sanitizer/common_interface_defs.h>
#endif

namespace brenloc {

void index_fault(const char* what, long idx, long lo, long hi) {
  std::fprintf(stderr, "Index %ld outside %ld..%ld in %s\n", idx, lo, hi, what);
#ifdef BRENLOC_CHECKED
  __sanitizer_print_stack_trace();
#endif
  std::abort();
}

}  // namespace brenloc
