// Checks every test program makes of its own set-up as its application starts
// (linked into each test program by velmo_test_target):
// - Under a font set-up (VELMO_TEST_FONT_FAMILY, with the FONTCONFIG_FILE of
//   tests/fonts), the application's font and "Helvetica" must resolve to the
//   set-up's family, as Qt resolves them: fontconfig may name the family first
//   for a name and Qt still draw with another, and a drawing test would then
//   pass under a family it never drew with.
// - A QSignalSpy must only ever record on the GUI thread: it appends to its
//   list unguarded, so a signal emitted on a worker thread races with the
//   test's reads (tests/HubSpy.h records such signals under a lock).

#include <QCoreApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QThread>

#include <atomic>

// Qt's hook for watching signal and slot calls, which Qt Test's own signal
// dumper uses; its header is private, the symbol exported.
struct QSignalSpyCallbackSet {
    typedef void (*BeginCallback)(QObject* caller, int signalOrMethodIndex, void** argv);
    typedef void (*EndCallback)(QObject* caller, int signalOrMethodIndex);
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};
void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet* callbackSet);

// In the ThreadSanitizer build only (TsanQtLocks.cpp): a thread has ended; a
// signal's emission begins.
extern "C" void VelmoTsanThreadFinished(void* thread) __attribute__((weak));
extern "C" void VelmoTsanSignalBegins(void* sender) __attribute__((weak));

namespace {

std::atomic<QThread*> guiThread {nullptr};

void BeforeSlot(QObject* receiver, int, void**)
{
    if (QThread::currentThread() == guiThread.load(std::memory_order_relaxed))
        return;
    if (const auto* spy = dynamic_cast<const QSignalSpy*>(receiver))
        qFatal("A QSignalSpy records %s on a thread other than the GUI thread, unguarded beside the test's "
               "reads: record it with HubSpy (tests/HubSpy.h)",
            spy->signal().constData());
}

// Qt emits QThread::finished once run() has returned, before the thread's
// waiters are let go. The hook numbers a class's signals apart from its other
// methods.
int FinishedSignal()
{
    const QMetaObject& thread = QThread::staticMetaObject;
    const int method = thread.indexOfSignal("finished()");
    int signal = 0;
    for (int i = 0; i < method; ++i)
        signal += thread.method(i).methodType() == QMetaMethod::Signal;
    return signal;
}

void BeforeSignal(QObject* sender, int index, void**)
{
    static const int finished = FinishedSignal();
    VelmoTsanSignalBegins(sender);
    if (index == finished && qobject_cast<QThread*>(sender))
        VelmoTsanThreadFinished(sender);
}

QSignalSpyCallbackSet spyGuard {nullptr, BeforeSlot, nullptr, nullptr};

// The family QFontInfo reports, without the foundry Qt adds where several
// foundries make a family ("Nimbus Sans [urw]").
QString FamilyOf(const QFont& font)
{
    QString family = QFontInfo(font).family();
    const int foundry = family.indexOf(QLatin1String(" ["));
    return foundry < 0 ? family : family.left(foundry);
}

void CheckFontSetup()
{
    const QString expected = qEnvironmentVariable("VELMO_TEST_FONT_FAMILY");
    if (expected.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QString application = FamilyOf(QGuiApplication::font());
    const QString helvetica = FamilyOf(QFont(QStringLiteral("Helvetica")));
    if (application != expected || helvetica != expected)
        qFatal("The font set-up %s is not what Qt draws with: the application's font is %s and \"Helvetica\" "
               "is %s (FONTCONFIG_FILE=%s)",
            qPrintable(expected), qPrintable(application), qPrintable(helvetica),
            qPrintable(qEnvironmentVariable("FONTCONFIG_FILE")));
}

void CheckTestProgram()
{
    guiThread = QThread::currentThread();
    if (VelmoTsanThreadFinished && VelmoTsanSignalBegins)
        spyGuard.signal_begin_callback = BeforeSignal;
    qt_register_signal_spy_callbacks(&spyGuard);
    CheckFontSetup();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(CheckTestProgram)
