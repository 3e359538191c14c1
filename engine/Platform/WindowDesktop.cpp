#include "engine/Platform/Window.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <cstring>
#include <string>
#include <string_view>

#ifdef __linux__
#include <dlfcn.h>
#include <link.h>
#endif

// The parts of the window that only a desktop has: the EGL probe of headless runs and the GL driver
// modules kept loaded for the leak checks of sanitizer builds.
namespace Engine
{

namespace
{

#ifdef __linux__
// The GL driver modules are unloaded at shutdown while their allocations are still referenced from their
// own globals, which the leak checker of sanitizer builds then reports as leaks of unknown modules. Keeping
// them loaded until the process exits (RTLD_NODELETE on modules already loaded) leaves them reachable.
int KeepDriverModuleLoaded(dl_phdr_info* info, std::size_t /*size*/, void* /*data*/)
{
    const char* name = info->dlpi_name;
    if (name == nullptr || *name == '\0')
    {
        return 0;
    }
    const std::string_view path(name);
    // The vendor-neutral GL front ends (libEGL, libGLESv2, libGLdispatch) are loaded by SDL at run time and
    // hold allocations too, as does the shader compiler of the software driver.
    if (path.find("/dri/") != std::string_view::npos || path.find("libEGL") != std::string_view::npos ||
        path.find("libGL") != std::string_view::npos || path.find("glapi") != std::string_view::npos ||
        path.find("gallium") != std::string_view::npos || path.find("LLVM") != std::string_view::npos)
    {
        dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return 0;
}
#endif

} // namespace

// The EGL loader opens the software driver once to probe it and closes it again before the context exists,
// too early for KeepDriverModulesLoaded. Under the address sanitizer only, the software driver is opened and
// pinned before the video system starts, so the probe finds it resident and its memory stays reachable.
void Window::PinSoftwareDriverForLeakChecks()
{
#if defined(__linux__) && defined(__SANITIZE_ADDRESS__)
    static bool pinned = false;
    if (pinned)
    {
        return;
    }
    pinned = true;
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib/aarch64-linux-gnu/dri",
                               "/usr/lib64/dri", "/usr/lib/dri"})
    {
        const std::string driver = std::string(folder) + "/swrast_dri.so";
        if (dlopen(driver.c_str(), RTLD_NOW | RTLD_NODELETE) != nullptr)
        {
            return;
        }
    }
#endif
}

void Window::KeepDriverModulesLoaded()
{
#ifdef __linux__
    dl_iterate_phdr(KeepDriverModuleLoaded, nullptr);
#endif
}

bool Window::CanOpenHeadlessDisplay()
{
    PinSoftwareDriverForLeakChecks();
    EGLDisplay display = EGL_NO_DISPLAY;
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (extensions != nullptr && std::strstr(extensions, "EGL_MESA_platform_surfaceless") != nullptr)
    {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay != nullptr)
        {
            display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        }
    }
    if (display == EGL_NO_DISPLAY)
    {
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    }
    if (display == EGL_NO_DISPLAY)
    {
        return false;
    }
    EGLint major = 0;
    EGLint minor = 0;
    if (eglInitialize(display, &major, &minor) != EGL_TRUE)
    {
        return false;
    }
    eglTerminate(display);
    return true;
}

} // namespace Engine
