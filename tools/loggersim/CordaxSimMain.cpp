// velmo-loggersim --family sensorlink: a simulated USB sensor-link logger on a
// pseudo-terminal. Prints the port to open, then every request the host sends;
// reads commands from standard input.

#include "tools/loggersim/CordaxSimMain.h"

#include "loggers/cordax/CordaxCatalogue.h"
#include "tools/loggersim/CordaxSimulator.h"

#ifdef VELMO_LOGGERSIM_WITH_CATALOGUE
#include "loggers/cordax/CordaxCatalogueFill.h"
#include "sensors/SensorInfo.h"
#endif

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

std::atomic<bool> g_quit {false};

void OnSignal(int)
{
    g_quit = true;
}

bool ParseNumber(const QString& text, int& value)
{
    bool ok = false;
    value
        = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16) : text.toInt(&ok, 10);
    return ok;
}

[[noreturn]] void Fail(const QString& text)
{
    std::fprintf(stderr, "velmo-loggersim: %s\n", qPrintable(text));
    std::exit(2);
}

} // namespace

bool SensorLinkFamilyRequested(const QStringList& arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--family=sensorlink"))
            return true;
        if (a == QLatin1String("--family") && i + 1 < arguments.size())
            return arguments[i + 1] == QLatin1String("sensorlink");
    }
    return false;
}

int RunSensorLinkSimulator(QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A simulated USB sensor-link logger on a pseudo-terminal.\n"
                                                    "Commands on standard input: disconnect, quit."));
    parser.addHelpOption();
    const QCommandLineOption family(QStringLiteral("family"), QStringLiteral("Logger family: sensorlink."),
        QStringLiteral("name"), QStringLiteral("sensorlink"));
    const QCommandLineOption link({QStringLiteral("l"), QStringLiteral("link")},
        QStringLiteral("Name of the link to the terminal; empty for none."), QStringLiteral("path"),
        QStringLiteral("/tmp/cordax0"));
    const QCommandLineOption sensor({QStringLiteral("s"), QStringLiteral("sensor")},
        QStringLiteral("A sensor on a logger port 0..7, by catalogue slot (repeatable)."), QStringLiteral("port:slot"));
    const QCommandLineOption references(QStringLiteral("references"),
        QStringLiteral("The handshake's upper and lower reference readings."), QStringLiteral("c:d"),
        QStringLiteral("4095:2047"));
    const QCommandLineOption zero(QStringLiteral("zero"), QStringLiteral("Raw zero reading of every port."),
        QStringLiteral("n"), QStringLiteral("2048"));
    const QCommandLineOption bootLoader(QStringLiteral("boot-loader"), QStringLiteral("Answer from the boot loader."));
    const QCommandLineOption fast(QStringLiteral("fast"), QStringLiteral("Send data packets as fast as possible."));
    const QCommandLineOption noAck(QStringLiteral("no-ack"),
        QStringLiteral("Never answer requests with this operation code (repeatable)."), QStringLiteral("op"));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Read requests, answer nothing."));
    const QCommandLineOption garbage(QStringLiteral("garbage"),
        QStringLiteral("Bytes (hexadecimal) sent before every reply."), QStringLiteral("hex"));
    const QCommandLineOption drop(
        QStringLiteral("drop-packet"), QStringLiteral("Leave out data packet n of every run."), QStringLiteral("n"));
    const QCommandLineOption corrupt(
        QStringLiteral("corrupt-packet"), QStringLiteral("Cut data packet n of every run short."), QStringLiteral("n"));
    const QCommandLineOption disconnect(QStringLiteral("disconnect-after"),
        QStringLiteral("Vanish after data packet n of a run."), QStringLiteral("n"));
    const QCommandLineOption quiet(
        {QStringLiteral("q"), QStringLiteral("quiet")}, QStringLiteral("Do not print the requests."));
    parser.addOptions({family, link, sensor, references, zero, bootLoader, fast, noAck, silent, garbage, drop, corrupt,
        disconnect, quiet});
    parser.process(app);

    CCordaxSimulator sim;
    int number = 0;

    CCordaxCatalogue catalogue;
#ifdef VELMO_LOGGERSIM_WITH_CATALOGUE
    {
        auto sensors = std::make_unique<CSensorInfo>();
        sensors->LoadSensorInfo();
        FillCordaxCatalogue(catalogue, *sensors);
    }
#endif
    QVector<SimCordaxSensor> sensors;
    for (const QString& text : parser.values(sensor)) {
#ifndef VELMO_LOGGERSIM_WITH_CATALOGUE
        Fail(QStringLiteral("this build has no sensor catalogue, so sensors cannot be chosen by slot"));
#endif
        const QStringList parts = text.split(QLatin1Char(':'));
        int port = 0, slot = 0;
        if (parts.size() != 2 || !ParseNumber(parts[0], port) || !ParseNumber(parts[1], slot) || port < 0 || port > 7
            || slot < 1 || !CCordaxCatalogue::IsValidSlot(slot)
            || catalogue.Slot(slot).idHigh <= catalogue.Slot(slot).idLow)
            Fail(QStringLiteral("bad sensor \"%1\": expected port:slot, port 0..7, a sensor-link slot").arg(text));
        sensors.append(SimCordaxSensorFromCatalogue(catalogue, port, slot));
    }
    sim.SetSensors(sensors);

    const QStringList refs = parser.value(references).split(QLatin1Char(':'));
    int upper = 0, lower = 0;
    if (refs.size() != 2 || !ParseNumber(refs[0], upper) || !ParseNumber(refs[1], lower))
        Fail(QStringLiteral("bad reference readings"));
    sim.SetReferenceReadings(upper, lower);
    if (!ParseNumber(parser.value(zero), number))
        Fail(QStringLiteral("bad zero reading"));
    sim.SetRawZero(number);
    sim.SetBootLoaderMode(parser.isSet(bootLoader));
    sim.SetFastStreaming(parser.isSet(fast));
    for (const QString& text : parser.values(noAck)) {
        if (!ParseNumber(text, number) || number < 0 || number > 255)
            Fail(QStringLiteral("bad operation code \"%1\"").arg(text));
        sim.SetNoAck(static_cast<unsigned char>(number));
    }
    sim.SetSilent(parser.isSet(silent));
    if (parser.isSet(garbage)) {
        const QByteArray bytes = QByteArray::fromHex(parser.value(garbage).toLatin1());
        if (bytes.isEmpty())
            Fail(QStringLiteral("bad garbage bytes"));
        sim.SetGarbageBeforeReplies(bytes);
    }
    if (parser.isSet(drop) && ParseNumber(parser.value(drop), number))
        sim.DropPacket(number);
    if (parser.isSet(corrupt) && ParseNumber(parser.value(corrupt), number))
        sim.CorruptPacket(number);
    if (parser.isSet(disconnect) && ParseNumber(parser.value(disconnect), number))
        sim.DisconnectAfterPackets(number);

    if (!parser.isSet(quiet)) {
        sim.SetFrameObserver([](const SimFrameRecord& frame) {
            std::printf("%9.3f s  op %02X  %s\n", frame.elapsedMs / 1000.0, frame.op,
                frame.bytes.toHex(' ').toUpper().constData());
            std::fflush(stdout);
        });
    }

    if (!sim.Open(parser.value(link)))
        Fail(sim.LastError());
    if (sim.LinkPath().isEmpty())
        std::printf("%s\n", qPrintable(sim.SlavePath()));
    else
        std::printf("%s -> %s\n", qPrintable(sim.LinkPath()), qPrintable(sim.SlavePath()));
    for (const SimCordaxSensor& s : sensors)
        std::printf("port %d: slot %d, id %d, kind 0x%04X\n", s.port, s.slot, s.id, s.dataKind);
    std::fflush(stdout);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&sim] {
        if (g_quit || !sim.IsOpen())
            QCoreApplication::quit();
    });
    watch.start(100);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&sim, &input] {
        char line[256] = {};
        const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (n <= 0) {
            input.setEnabled(false); // standard input closed: keep running until a signal
            return;
        }
        const QString command = QString::fromLocal8Bit(line, int(n)).trimmed();
        if (command == QLatin1String("disconnect"))
            sim.Disconnect();
        else if (command == QLatin1String("quit"))
            g_quit = true;
        else if (!command.isEmpty())
            std::fprintf(stderr, "unknown command \"%s\"\n", qPrintable(command));
    });

    const int result = app.exec();
    sim.Close();
    return result;
}
