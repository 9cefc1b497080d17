#include "shell/WindowManagerPresence.h"

#include <QGuiApplication>
#include <QStringList>
#include <QVector>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// A reply of the X server, freed with the C library's free as xcb asks.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // Only when it exists: a name no client has made is on no window either.
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, quint16(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property of that type, at most `most`; none
// when the window or the property is not there.
QVector<quint32> Values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
    quint32 most)
{
    if (property == XCB_ATOM_NONE)
        return {};
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, most), nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    return QVector<quint32>(values, values + count);
}

bool X11WindowManagerMaximises(const QByteArray& display)
{
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(
        xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber));
    if (!connection || xcb_connection_has_error(connection.get()))
        return true;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem <= 0)
        return true;
    const xcb_window_t root = screens.data->root;
    xcb_connection_t* c = connection.get();

    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const QVector<quint32> named = Values(c, root, check, XCB_ATOM_WINDOW, 1);
    if (named.isEmpty() || Values(c, named.first(), check, XCB_ATOM_WINDOW, 1) != named)
        return false;
    // More atoms than any window manager lists.
    const QVector<quint32> supported = Values(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    const xcb_atom_t vertical = Atom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_atom_t horizontal = Atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
    return vertical != XCB_ATOM_NONE && horizontal != XCB_ATOM_NONE && supported.contains(vertical)
        && supported.contains(horizontal);
}

} // namespace

bool WindowManagerMaximises(const QString& platform, const QByteArray& display)
{
    if (platform == QLatin1String("xcb"))
        return X11WindowManagerMaximises(display);
    static const QStringList withoutWindowManager {QStringLiteral("offscreen"), QStringLiteral("minimal"),
        QStringLiteral("minimalegl"), QStringLiteral("vnc"), QStringLiteral("linuxfb"), QStringLiteral("eglfs")};
    return !withoutWindowManager.contains(platform);
}

bool WindowManagerMaximises()
{
    return WindowManagerMaximises(QGuiApplication::platformName(), qgetenv("DISPLAY"));
}
