#pragma once

// When the X server goes away or refuses a request, Xlib ends the program on the spot, and SDL lets it.
// The handlers that it calls first must not return, so they throw, and SDL is of no use from then on.
namespace zovar {

struct x_server_lost {};

/// From now on, any call of SDL may throw `x_server_lost`.
void watch_x_server();

} // namespace zovar
