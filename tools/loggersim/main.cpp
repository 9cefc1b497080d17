// velmo-loggersim: a simulated wireless/USB logger on a pseudo-terminal, for
// trying the program without hardware. Prints the port to open, then every
// request the host sends; reads commands from standard input.

#include "loggers/sondrel/SondrelCatalogue.h"
#include "loggers/sondrel/SondrelCatalogueFill.h"
#include "tools/loggersim/CordaxSimMain.h"
#include "tools/loggersim/SimProgram.h"
#include "tools/loggersim/SondrelSimulator.h"

#ifdef VELMO_LOGGERSIM_WITH_CATALOGUE
#include <QGuiApplication>
#endif

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace LoggerSim;

// Goes from options to settings to the open port, then sits in the event loop until the program
// ends. The code after each Fail uses the value just checked, so it relies on Fail not returning.
int main(int argc, char* argv[])
{
#ifdef VELMO_LOGGERSIM_WITH_CATALOGUE
    // The catalogue's icons are pixmaps; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object must come after the platform variable is set, because Qt picks its
    // platform plugin in this constructor. A platform the user has chosen in the environment is
    // kept.
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QCoreApplication::setApplicationName(QStringLiteral("velmo-loggersim"));
    // Looked for in the raw arguments, before the parser below exists: parser.process() ends the
    // program at an option it does not know, so options of the other family would not get past it.
    if (SensorLinkFamilyRequested(app.arguments()))
        return RunSensorLinkSimulator(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A simulated wireless/USB logger on a pseudo-terminal.\n"
                       "Commands on standard input: end (the logger ends its experiment), button, release,\n"
                       "shutdown, disconnect, quit."));
    parser.addHelpOption();
    const CommonOptions common(
        QStringLiteral("/tmp/sondrel0"), QStringLiteral("Spoil the header of data packet n of every run."));
    const QCommandLineOption sensor({QStringLiteral("s"), QStringLiteral("sensor")},
        QStringLiteral("A sensor on a logger port, by catalogue slot, with an optional range (repeatable)."),
        QStringLiteral("port:slot[:range]"));
    const QCommandLineOption serial(
        QStringLiteral("serial"), QStringLiteral("Serial number."), QStringLiteral("n"), QStringLiteral("1001"));
    const QCommandLineOption battery(
        QStringLiteral("battery"), QStringLiteral("Battery level."), QStringLiteral("n"), QStringLiteral("90"));
    const QCommandLineOption lowRate(QStringLiteral("low-rate"), QStringLiteral("Be the low-rate model."));
    const QCommandLineOption stored(QStringLiteral("stored-run"),
        QStringLiteral("Hold a recorded run of this many samples of every sensor, for download."),
        QStringLiteral("samples"));
    const QCommandLineOption cut(QStringLiteral("cut-packet"),
        QStringLiteral("Give up data packet n of every run and download after its first k bytes, as a logger does "
                       "with a frame it cannot finish writing; the next frame follows."),
        QStringLiteral("n:k"));
    const QCommandLineOption downloadDelay(QStringLiteral("download-delay"),
        QStringLiteral("Answer each download request ms after it arrives, as a logger slow to gather its stored run "
                       "does."),
        QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption family(QStringLiteral("family"),
        QStringLiteral("Logger family: wireless, or sensorlink for the USB sensor-link family."),
        QStringLiteral("name"), QStringLiteral("wireless"));
    // An option declared above but left out of this list is refused on the command line, and the
    // parser has no value for it.
    parser.addOptions({family, common.link, sensor, serial, battery, lowRate, common.bootLoader, common.fast, stored,
        downloadDelay, common.noAck, common.silent, common.garbage, common.drop, common.corrupt, cut, common.cutShort,
        common.cutEvery, common.cutToSync, common.stall, common.disconnect, common.silentAfter, common.quiet,
        common.readings, common.seed});
    parser.process(app);
    if (parser.value(family) != QLatin1String("wireless"))
        Fail(QStringLiteral("unknown family \"%1\": wireless or sensorlink").arg(parser.value(family)));

    CSondrelSimulator sim;
    // Scratch for the numeric options below. Each ParseNumber may write over it, so a value has to
    // be handed to the simulator before the next option is parsed.
    int number = 0;

    CSondrelCatalogue catalogue;
    FillFromSensorCatalogue([&catalogue](const auto& sensors) { FillSondrelCatalogue(catalogue, sensors); });
    QVector<SimSensor> sensors;
    for (const QString& text : parser.values(sensor)) {
        RequireSensorCatalogue();
        const QStringList parts = text.split(QLatin1Char(':'));
        int port = 0, slot = 0, range = -1;
        // The count of parts is tested first, so parts[0] and parts[1] exist when they are read.
        // "1:12:2" gives port 1, slot 12, range 2; "1:12" leaves range at -1, which keeps the
        // range bits of the catalogue's sensor id.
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
    // The length is given because the bytes contain zeros: built from the bare literal, the array
    // would end after its first byte.
    if (parser.isSet(lowRate))
        sim.SetHelloInfo(QByteArray("\x01\x00\x01\x00\x02\x00", 6));
    if (parser.isSet(stored)) {
        if (!ParseNumber(parser.value(stored), number) || number < 0)
            Fail(QStringLiteral("bad number of stored samples"));
        // The stored run is made from the sensors parsed above, so this has to follow the --sensor
        // loop.
        sim.AddStoredRun(SimStoredRunOf(sensors, number));
    }
    if (parser.isSet(cut)) {
        const QStringList parts = parser.value(cut).split(QLatin1Char(':'));
        int bytes = 0;
        // Packets count from 1 because CutPacket takes 0 as no fault, while 0 bytes is allowed.
        // "3:10" stops packet 3 after its first 10 bytes.
        if (parts.size() != 2 || !ParseNumber(parts[0], number) || !ParseNumber(parts[1], bytes) || number < 1
            || bytes < 0)
            Fail(QStringLiteral("bad cut packet \"%1\": expected n:k, n from 1").arg(parser.value(cut)));
        sim.CutPacket(number, bytes);
    }
    if (!ParseNumber(parser.value(downloadDelay), number) || number < 0)
        Fail(QStringLiteral("bad download delay"));
    sim.SetDownloadDelay(number);
    ApplyCommonOptions(parser, common, sim);
    ApplyReadings(ReadingsOf(parser, common), sim, SimCountingWireless);

    // Opened after all the settings are made, so the first request of a host already meets the
    // logger as configured.
    OpenOrFail(sim, parser.value(common.link));
    for (const SimSensor& s : sensors)
        std::printf("port %d: slot %d, id 0x%04X\n", s.port, s.slot, s.sensorId);
    // Output to a pipe is buffered in blocks, so without the flush a script waiting for these
    // lines could wait as long as the event loop runs.
    std::fflush(stdout);

    // The commands hold sim by reference. The console is declared after sim and so is destroyed
    // before it. Each command passes on whether the report went out, which is false until the host
    // has made its first request.
    const CConsole console(sim,
        {{QStringLiteral("end"), [&sim] { return sim.SendExperimentEnded(); }},
            {QStringLiteral("button"), [&sim] { return sim.SendButton(true); }},
            {QStringLiteral("release"), [&sim] { return sim.SendButton(false); }},
            {QStringLiteral("shutdown"), [&sim] { return sim.SendShutdown(); }}});
    const int result = app.exec();
    sim.Close();
    return result;
}
