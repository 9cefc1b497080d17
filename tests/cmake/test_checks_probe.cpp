// A program with the checks every test program makes as it starts
// (tests/TestProgramChecks.cpp), for the tests that they refuse what they
// should: "spy-on-worker" records a signal emitted on a worker thread with a
// QSignalSpy, "spy-on-gui" the same signal emitted on the GUI thread, and
// anything else only starts the application (under the font set-up given).

#include <QApplication>
#include <QSignalSpy>

#include <thread>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QByteArray what = argc > 1 ? argv[1] : "";
    QObject sender;
    QSignalSpy spy(&sender, &QObject::objectNameChanged);
    if (what == "spy-on-worker") {
        std::thread worker([&sender] { sender.setObjectName(QStringLiteral("worker")); });
        worker.join();
    } else if (what == "spy-on-gui") {
        sender.setObjectName(QStringLiteral("gui"));
    }
    return spy.count() == (what.startsWith("spy-") ? 1 : 0) ? 0 : 1;
}
