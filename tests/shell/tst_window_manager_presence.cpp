// Whether a window manager will maximise the main window, as the program asks
// before the window first shows: on an X server of the test's own, with no
// window manager; with one that announces itself as the desktop's conventions
// say and lists the maximised states among what it supports; with one that
// lists no such states; where one that has ended left its announcement on the
// root window; on a display that cannot be reached; and on the offscreen
// platform the tests run on, which has none.

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QVector>

#include "shell/WindowManagerPresence.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// The test's own client of the X server, playing the window manager: it
// makes windows and writes the root window's properties as one does.
class PlayedWindowManager
{
public:
    explicit PlayedWindowManager(const QByteArray& display)
        : m_Connection(xcb_connect(display.constData(), nullptr))
    {
        if (xcb_connection_has_error(m_Connection.get()))
            return;
        m_Root = xcb_setup_roots_iterator(xcb_get_setup(m_Connection.get())).data->root;
    }
    bool Connected() const { return m_Root != XCB_WINDOW_NONE; }

    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_Connection.get(), xcb_intern_atom(m_Connection.get(), 0, quint16(qstrlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }
    xcb_window_t Root() const { return m_Root; }
    // A window of its own, never shown, as a window manager makes for its check.
    xcb_window_t NewWindow()
    {
        const xcb_window_t window = xcb_generate_id(m_Connection.get());
        xcb_create_window(m_Connection.get(), XCB_COPY_FROM_PARENT, window, m_Root, 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        return window;
    }
    void Destroy(xcb_window_t window) { xcb_destroy_window(m_Connection.get(), window); }
    void Set(xcb_window_t window, const char* property, xcb_atom_t type, const QVector<quint32>& values)
    {
        xcb_change_property(m_Connection.get(), XCB_PROP_MODE_REPLACE, window, Atom(property), type, 32,
            quint32(values.size()), values.constData());
    }
    void Remove(const char* property) { xcb_delete_property(m_Connection.get(), m_Root, Atom(property)); }
    // Every request so far carried out by the server, as the program's own
    // connection will find it.
    void Sync()
    {
        std::free(xcb_get_input_focus_reply(m_Connection.get(), xcb_get_input_focus(m_Connection.get()), nullptr));
    }

private:
    std::unique_ptr<xcb_connection_t, Disconnect> m_Connection;
    xcb_window_t m_Root = XCB_WINDOW_NONE;
};

} // namespace

class WindowManagerPresenceTest : public QObject
{
    Q_OBJECT

    QProcess m_Server;
    QByteArray m_Display;

private slots:
    // An X server without a window manager, on a display it picks free, kept
    // as it is when its last client leaves. It writes nothing: no lock file,
    // and clients reach it through the abstract socket alone.
    void initTestCase()
    {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        QVERIFY2(!server.isEmpty(), "no Xvfb: the scripts install it (package xvfb)");
        m_Server.setProgram(server);
        m_Server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
            QStringLiteral("tcp"), QStringLiteral("-nolisten"), QStringLiteral("unix"), QStringLiteral("-nolock"),
            QStringLiteral("-noreset"), QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24")});
        m_Server.setProcessChannelMode(QProcess::SeparateChannels);
        m_Server.start();
        QVERIFY(m_Server.waitForStarted());
        // It writes the display's number once it accepts clients.
        QTRY_VERIFY_WITH_TIMEOUT(m_Server.canReadLine() || m_Server.state() != QProcess::Running, 20000);
        const QByteArray number = m_Server.readLine().trimmed();
        QVERIFY2(!number.isEmpty(), m_Server.readAllStandardError().constData());
        m_Display = ':' + number;
    }
    void cleanupTestCase()
    {
        m_Server.terminate();
        m_Server.waitForFinished();
    }

    void anX11WindowManagerIsFoundByWhatItAnnounces_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<bool>("maximises");
        QTest::newRow("no window manager") << "none" << false;
        QTest::newRow("one that maximises") << "maximises" << true;
        QTest::newRow("one that supports no maximised state") << "no maximised state" << false;
        QTest::newRow("one that has ended, its announcement left") << "ended" << false;
    }
    void anX11WindowManagerIsFoundByWhatItAnnounces()
    {
        QFETCH(QString, desktop);
        QFETCH(bool, maximises);
        PlayedWindowManager wm(m_Display);
        QVERIFY(wm.Connected());
        // What the row before left on the root window goes.
        wm.Remove("_NET_SUPPORTING_WM_CHECK");
        wm.Remove("_NET_SUPPORTED");
        if (desktop != QLatin1String("none")) {
            const xcb_window_t check = wm.NewWindow();
            wm.Set(wm.Root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check});
            wm.Set(check, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check});
            QVector<quint32> supported {wm.Atom("_NET_SUPPORTED"), wm.Atom("_NET_WM_NAME"), wm.Atom("_NET_WM_STATE"),
                wm.Atom("_NET_WM_STATE_FULLSCREEN")};
            if (desktop != QLatin1String("no maximised state"))
                supported << wm.Atom("_NET_WM_STATE_MAXIMIZED_VERT") << wm.Atom("_NET_WM_STATE_MAXIMIZED_HORZ");
            wm.Set(wm.Root(), "_NET_SUPPORTED", XCB_ATOM_ATOM, supported);
            if (desktop == QLatin1String("ended"))
                wm.Destroy(check);
        }
        wm.Sync();
        QCOMPARE(WindowManagerMaximises(QStringLiteral("xcb"), m_Display), maximises);
    }

    // Where nothing can be asked, the window is left to the desktop as
    // before; the platform without a window manager has none.
    void theOtherPlatformsAndAnUnreachableDisplay()
    {
        QCOMPARE(WindowManagerMaximises(QStringLiteral("xcb"), QByteArrayLiteral(":no display")), true);
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QCOMPARE(WindowManagerMaximises(), false);
        QCOMPARE(WindowManagerMaximises(QStringLiteral("wayland"), QByteArray()), true);
    }
};

QTEST_MAIN(WindowManagerPresenceTest)
#include "tst_window_manager_presence.moc"
