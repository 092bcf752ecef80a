// The GL driver is loaded and unloaded with each offscreen context. Loaded once and kept, so
// that the leak checker can still see what the driver's own globals hold and names the driver
// for anything it really leaks (tests/leaks.supp lists those).

#include <dlfcn.h>

#include <initializer_list>

namespace {

struct KeepGlDriverLoaded {
    KeepGlDriverLoaded() {
        for (const char* library :
             {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "swrast_dri.so", "kms_swrast_dri.so"}) {
            dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        }
    }
} keepGlDriverLoaded;

}  // namespace
