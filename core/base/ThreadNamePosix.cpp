#include "base/ThreadName.h"

#include <pthread.h>

namespace quelvo::base {

void NameThread(std::thread& thread, const char* name) {
    ::pthread_setname_np(thread.native_handle(), name);
}

} // namespace quelvo::base
