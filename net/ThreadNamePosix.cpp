#include "net/ThreadName.h"

#include <pthread.h>

namespace quelvo::net {

void NameThread(std::thread& thread, const char* name) {
    ::pthread_setname_np(thread.native_handle(), name);
}

} // namespace quelvo::net
