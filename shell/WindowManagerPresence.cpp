#include "shell/WindowManagerPresence.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// A reply of the X server, freed with the C library's free as xcb asks.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // Only when it exists: a name no client has made is on no window either.
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, quint16(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property of that type, at most `most`; none
// when the window or the property is not there.
QVector<quint32> Values(
    xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type, quint32 most)
{
    if (property == XCB_ATOM_NONE)
        return {};
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, most), nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    return QVector<quint32>(values, values + count);
}

// The display's connection, and its screen's root window (none where the
// display cannot be reached).
xcb_connection_t* Connect(const QByteArray& display, xcb_window_t* root)
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    *root = XCB_WINDOW_NONE;
    if (!connection || xcb_connection_has_error(connection))
        return connection;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem > 0)
        *root = screens.data->root;
    return connection;
}

bool Maximises(xcb_connection_t* c, xcb_window_t root)
{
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

bool X11WindowManagerMaximises(const QByteArray& display)
{
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_connection_t* connection = Connect(display, &root);
    const bool maximises = root == XCB_WINDOW_NONE || Maximises(connection, root);
    if (connection)
        xcb_disconnect(connection);
    return maximises;
}

// Whether the window has the property, of any type.
bool Has(xcb_connection_t* connection, xcb_window_t window, const char* property)
{
    const xcb_atom_t atom = Atom(connection, property);
    if (atom == XCB_ATOM_NONE)
        return false;
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr));
    return reply && reply->type != XCB_ATOM_NONE;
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

void CLateWindowManager::Disconnect::operator()(xcb_connection_t* connection) const
{
    xcb_disconnect(connection);
}

CLateWindowManager::CLateWindowManager(QWidget& window)
    : QObject(&window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    xcb_window_t root = XCB_WINDOW_NONE;
    m_Connection.reset(Connect(qgetenv("DISPLAY"), &root));
    if (root == XCB_WINDOW_NONE) {
        m_Connection.reset();
        return;
    }
    m_Root = root;
    m_Window = quint32(window.winId());
    // Event masks are each client's own: Qt's connection keeps its own.
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_Connection.get(), m_Root, XCB_CW_EVENT_MASK, &mask);
    xcb_change_window_attributes(m_Connection.get(), m_Window, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_Connection.get());
    m_Notifier = new QSocketNotifier(xcb_get_file_descriptor(m_Connection.get()), QSocketNotifier::Read, this);
    connect(m_Notifier, &QSocketNotifier::activated, this, &CLateWindowManager::Read);
    // One may have started since the program asked.
    AskWhereTaken();
}

CLateWindowManager::~CLateWindowManager() = default;

void CLateWindowManager::Read()
{
    xcb_connection_t* c = m_Connection.get();
    // What a window manager changes as it starts and as it takes and
    // maximises the window (anything else the window's own program writes).
    static const char* const watched[]
        = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "WM_STATE", "_NET_FRAME_EXTENTS", "_NET_WM_STATE"};
    QVector<xcb_atom_t> atoms;
    for (const char* name : watched)
        atoms << Atom(c, name);
    for (;;) {
        bool notice = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                notice = notice || atoms.contains(changed->atom);
            }
            std::free(event);
        }
        if (xcb_connection_has_error(c)) {
            Stop();
            return;
        }
        // The questions' replies may bring notices along: those are read too.
        if (!notice || !AskWhereTaken())
            return;
    }
}

bool CLateWindowManager::AskWhereTaken()
{
    xcb_connection_t* c = m_Connection.get();
    const xcb_atom_t vertical = Atom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_atom_t horizontal = Atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
    const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
    const QVector<quint32> states = Values(c, m_Window, state, XCB_ATOM_ATOM, 64);
    if (states.contains(vertical) && states.contains(horizontal)) {
        Stop();
        return false;
    }
    // A window manager names itself on the root window, then marks each
    // window it takes (ICCCM's WM_STATE, the frame's extents). Asked before
    // it has quite taken the window, it may not act: it is asked again at
    // its next notice until the window is maximised, a few times at most, so
    // that one that answers a request it refuses with a notice is not asked
    // for ever.
    if (!Maximises(c, m_Root) || !(Has(c, m_Window, "WM_STATE") || Has(c, m_Window, "_NET_FRAME_EXTENTS")))
        return true;
    if (m_Asked == MostAsks) {
        Stop();
        return false;
    }
    ++m_Asked;
    xcb_client_message_event_t ask {};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = m_Window;
    ask.type = state;
    ask.data.data32[0] = 1; // add
    ask.data.data32[1] = vertical;
    ask.data.data32[2] = horizontal;
    ask.data.data32[3] = 1; // from an application
    xcb_send_event(c, 0, m_Root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&ask));
    xcb_flush(c);
    return true;
}

void CLateWindowManager::Stop()
{
    delete m_Notifier;
    m_Notifier = nullptr;
    m_Connection.reset();
}
