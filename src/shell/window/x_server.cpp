#include "shell/window/x_server.h"

#include <X11/Xlib.h>

namespace zovar {

// Xlib holds these handlers for the whole process, so SDL's own connection is covered.
void watch_x_server()
{
    XSetIOErrorHandler([](Display*) -> int { throw x_server_lost{}; });
    XSetErrorHandler([](Display*, XErrorEvent*) -> int { throw x_server_lost{}; });
}

} // namespace zovar
