#include "app/AccessibilityBus.h"

#include <sys/stat.h>

#include <xcb/xcb.h>

#include <QAccessible>
#include <QByteArray>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace app {

namespace {

// Sets an environment variable until the object goes away, then puts back what was there.
class TemporaryVariable {
  public:
    TemporaryVariable(const char* name, const QByteArray& value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = QByteArray(old);
        qputenv(name, value);
    }
    ~TemporaryVariable() { previous_ ? qputenv(name_, *previous_) : qunsetenv(name_); }
    TemporaryVariable(const TemporaryVariable&) = delete;
    TemporaryVariable& operator=(const TemporaryVariable&) = delete;

  private:
    const char* name_;
    std::optional<QByteArray> previous_;
};

// Replies of xcb are malloc'ed and the caller's to free.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XcbReply<Reply> Owned(Reply* reply) {
    return XcbReply<Reply>(reply, &std::free);
}

// The accessibility bus's address as the X display announces it on the root window of its
// first screen; empty on other platforms or when nothing is announced.
QByteArray AccessibilityBusOfTheDisplay() {
    // Other platforms may offer the interface too (offscreen does), without a connection.
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return {};
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return {};
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen == nullptr) return {};

    constexpr const char* PropertyName = "AT_SPI_BUS";
    const auto atom = Owned(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(PropertyName)),
                        PropertyName),
        nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE) return {};

    // A bus address is short; 64 KiB (in 32-bit units) is far beyond any.
    const auto property = Owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_STRING, 0, 16384),
        nullptr));
    if (!property || property->format != 8) return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(property.get())),
                      xcb_get_property_value_length(property.get()));
}

}  // namespace

bool SessionBusIsThere(const char* sessionBusAddress, const char* runtimeDir) {
    if (sessionBusAddress != nullptr && sessionBusAddress[0] != '\0') return true;
    if (runtimeDir == nullptr || runtimeDir[0] != '/') return false;
    struct stat info {};
    return stat((std::string(runtimeDir) + "/bus").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

void ReachAccessibilityWithoutStartingABus() {
    if (SessionBusIsThere(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR")))
        return;
    // An address of an unknown kind: libdbus reports it as unusable instead of starting a bus.
    const TemporaryVariable noSessionBus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    std::optional<TemporaryVariable> accessibilityBus;
    if (qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS")) {
        const QByteArray address = AccessibilityBusOfTheDisplay();
        if (!address.isEmpty()) accessibilityBus.emplace("AT_SPI_BUS_ADDRESS", address);
    }
    // Makes the platform create its accessibility bridge now, which reads both variables.
    QAccessible::isActive();
}

}  // namespace app
