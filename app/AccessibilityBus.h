#pragma once

namespace app {

// Qt's accessibility bridge looks for the accessibility bus by asking the session bus. Where
// the environment names no session bus and none listens in the runtime folder, that question
// makes libdbus start a session bus daemon ("dbus-launch --autolaunch") that lives on after
// the program, as long as the display. The accessibility bus also announces its address on
// the X display (the AT_SPI_BUS property of the root window). So in that case the bridge is
// given that address directly, and the session bus lookup is turned off for this process;
// libdbus keeps the address it read for the rest of the run. The environment is restored
// afterwards, so programs this one starts (the web browser) find it as it was.
// Call once, after the application object exists and before the first widget.
void ReachAccessibilityWithoutStartingABus();

// Whether the environment leads libdbus to a session bus without starting one: a bus address
// in $DBUS_SESSION_BUS_ADDRESS, or a socket "bus" in the runtime folder `runtimeDir`
// ($XDG_RUNTIME_DIR, may be null).
bool SessionBusIsThere(const char* sessionBusAddress, const char* runtimeDir);

}  // namespace app
