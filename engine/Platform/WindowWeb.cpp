#include "engine/Platform/Window.h"

// The parts of the window that differ in the browser: the page's canvas is the only display, and no GL
// driver module is loaded or unloaded.
namespace Engine
{

void Window::PinSoftwareDriverForLeakChecks() {}

void Window::KeepDriverModulesLoaded() {}

// A page always draws into its canvas; there is no display to open without one.
bool Window::CanOpenHeadlessDisplay()
{
    return false;
}

} // namespace Engine
