// velmo-loggersim: a simulated wireless/USB logger on a pseudo-terminal, for
// trying the program without hardware. Prints the port to open, then every
// request the host sends; reads commands from standard input.

#include "loggers/sondrel/SondrelCatalogue.h"
#include "tools/loggersim/SondrelSimulator.h"

#ifdef VELMO_LOGGERSIM_WITH_CATALOGUE
#include "loggers/sondrel/SondrelCatalogueFill.h"
#include "sensors/SensorInfo.h"
#include <QGuiApplication>
#endif

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>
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

void Fail(const QString& text)
{
    std::fprintf(stderr, "velmo-loggersim: %s\n", qPrintable(text));
    std::exit(2);
}

QString Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef VELMO_LOGGERSIM_WITH_CATALOGUE
    // The catalogue's icons are pixmaps; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QCoreApplication::setApplicationName(QStringLiteral("velmo-loggersim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A simulated wireless/USB logger on a pseudo-terminal.\n"
                       "Commands on standard input: end (the logger ends its experiment), button, release,\n"
                       "shutdown, disconnect, quit."));
    parser.addHelpOption();
    const QCommandLineOption link({QStringLiteral("l"), QStringLiteral("link")},
        QStringLiteral("Name of the link to the terminal; empty for none."), QStringLiteral("path"),
        QStringLiteral("/tmp/sondrel0"));
    const QCommandLineOption sensor({QStringLiteral("s"), QStringLiteral("sensor")},
        QStringLiteral("A sensor on a logger port, by catalogue slot, with an optional range (repeatable)."),
        QStringLiteral("port:slot[:range]"));
    const QCommandLineOption serial(
        QStringLiteral("serial"), QStringLiteral("Serial number."), QStringLiteral("n"), QStringLiteral("1001"));
    const QCommandLineOption battery(
        QStringLiteral("battery"), QStringLiteral("Battery level."), QStringLiteral("n"), QStringLiteral("90"));
    const QCommandLineOption lowRate(QStringLiteral("low-rate"), QStringLiteral("Be the low-rate model."));
    const QCommandLineOption bootLoader(QStringLiteral("boot-loader"), QStringLiteral("Answer from the boot loader."));
    const QCommandLineOption fast(QStringLiteral("fast"), QStringLiteral("Send data packets as fast as possible."));
    const QCommandLineOption stored(QStringLiteral("stored-run"),
        QStringLiteral("Hold a recorded run of this many samples of every sensor, for download."),
        QStringLiteral("samples"));
    const QCommandLineOption noAck(QStringLiteral("no-ack"),
        QStringLiteral("Never answer requests with this operation code (repeatable)."), QStringLiteral("op"));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Read requests, answer nothing."));
    const QCommandLineOption garbage(QStringLiteral("garbage"),
        QStringLiteral("Bytes (hexadecimal) sent before every reply."), QStringLiteral("hex"));
    const QCommandLineOption drop(
        QStringLiteral("drop-packet"), QStringLiteral("Leave out data packet n of every run."), QStringLiteral("n"));
    const QCommandLineOption corrupt(QStringLiteral("corrupt-packet"),
        QStringLiteral("Spoil the header of data packet n of every run."), QStringLiteral("n"));
    const QCommandLineOption disconnect(QStringLiteral("disconnect-after"),
        QStringLiteral("Vanish after data packet n of a run."), QStringLiteral("n"));
    const QCommandLineOption quiet(
        {QStringLiteral("q"), QStringLiteral("quiet")}, QStringLiteral("Do not print the requests."));
    parser.addOptions({link, sensor, serial, battery, lowRate, bootLoader, fast, stored, noAck, silent, garbage, drop,
        corrupt, disconnect, quiet});
    parser.process(app);

    CSondrelSimulator sim;
    int number = 0;

    CSondrelCatalogue catalogue;
#ifdef VELMO_LOGGERSIM_WITH_CATALOGUE
    {
        auto sensors = std::make_unique<CSensorInfo>();
        sensors->LoadSensorInfo();
        FillSondrelCatalogue(catalogue, *sensors);
    }
#endif
    QVector<SimSensor> sensors;
    for (const QString& text : parser.values(sensor)) {
#ifndef VELMO_LOGGERSIM_WITH_CATALOGUE
        Fail(QStringLiteral("this build has no sensor catalogue, so sensors cannot be chosen by slot"));
#endif
        const QStringList parts = text.split(QLatin1Char(':'));
        int port = 0, slot = 0, range = -1;
        if (parts.size() < 2 || parts.size() > 3 || !ParseNumber(parts[0], port) || !ParseNumber(parts[1], slot)
            || (parts.size() == 3 && !ParseNumber(parts[2], range)) || port < 0 || port > 255
            || !CSondrelCatalogue::IsValidSlot(slot))
            Fail(QStringLiteral("bad sensor \"%1\": expected port:slot[:range], slot 0..179").arg(text));
        sensors.append(SimSensorFromCatalogue(catalogue, port, slot, range));
    }
    sim.SetSensors(sensors);

    if (!ParseNumber(parser.value(serial), number))
        Fail(QStringLiteral("bad serial number"));
    sim.SetSerialNumber(number);
    if (!ParseNumber(parser.value(battery), number))
        Fail(QStringLiteral("bad battery level"));
    sim.SetBattery(number);
    if (parser.isSet(lowRate))
        sim.SetHelloInfo(QByteArray("\x01\x00\x01\x00\x02\x00", 6));
    sim.SetBootLoaderMode(parser.isSet(bootLoader));
    sim.SetFastStreaming(parser.isSet(fast));
    if (parser.isSet(stored)) {
        if (!ParseNumber(parser.value(stored), number) || number < 0)
            Fail(QStringLiteral("bad number of stored samples"));
        sim.AddStoredRun(SimStoredRunOf(sensors, number));
    }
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
            std::printf("%9.3f s  op %02X  %s\n", frame.elapsedMs / 1000.0, frame.op, qPrintable(Hex(frame.bytes)));
            std::fflush(stdout);
        });
    }

    if (!sim.Open(parser.value(link)))
        Fail(sim.LastError());
    if (sim.LinkPath().isEmpty())
        std::printf("%s\n", qPrintable(sim.SlavePath()));
    else
        std::printf("%s -> %s\n", qPrintable(sim.LinkPath()), qPrintable(sim.SlavePath()));
    for (const SimSensor& s : sensors)
        std::printf("port %d: slot %d, id 0x%04X\n", s.port, s.slot, s.sensorId);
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
        bool sent = true;
        if (command == QLatin1String("end"))
            sent = sim.SendExperimentEnded();
        else if (command == QLatin1String("button"))
            sent = sim.SendButton(true);
        else if (command == QLatin1String("release"))
            sent = sim.SendButton(false);
        else if (command == QLatin1String("shutdown"))
            sent = sim.SendShutdown();
        else if (command == QLatin1String("disconnect"))
            sim.Disconnect();
        else if (command == QLatin1String("quit"))
            g_quit = true;
        else if (!command.isEmpty())
            std::fprintf(stderr, "unknown command \"%s\"\n", qPrintable(command));
        if (!sent)
            std::fprintf(stderr, "nothing sent: the host has not spoken yet\n");
    });

    const int result = app.exec();
    sim.Close();
    return result;
}
