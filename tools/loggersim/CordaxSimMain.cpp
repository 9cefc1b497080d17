// velmo-loggersim --family sensorlink: a simulated USB sensor-link logger on a
// pseudo-terminal. Prints the port to open, then every request the host sends;
// reads commands from standard input.

#include "tools/loggersim/CordaxSimMain.h"

#include "loggers/cordax/CordaxCatalogue.h"
#include "loggers/cordax/CordaxCatalogueFill.h"
#include "tools/loggersim/CordaxSimulator.h"
#include "tools/loggersim/SimProgram.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace LoggerSim;

// Decides the family from the raw arguments, before an option parser exists. The first separate
// "--family x" settles the answer by its value; a trailing "--family" without a value counts as
// not asked.
bool SensorLinkFamilyRequested(const QStringList& arguments)
{
    // Index 0 is the program's own name, so the scan starts at 1.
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
    // The value is not read here, but the option has to be declared, or process() would end the
    // program over an unknown option.
    const QCommandLineOption family(QStringLiteral("family"), QStringLiteral("Logger family: sensorlink."),
        QStringLiteral("name"), QStringLiteral("sensorlink"));
    const CommonOptions common(QStringLiteral("/tmp/cordax0"), QStringLiteral("Cut data packet n of every run short."));
    const QCommandLineOption sensor({QStringLiteral("s"), QStringLiteral("sensor")},
        QStringLiteral("A sensor on a logger port 0..7, by catalogue slot (repeatable)."), QStringLiteral("port:slot"));
    const QCommandLineOption references(QStringLiteral("references"),
        QStringLiteral("The handshake's upper and lower reference readings."), QStringLiteral("c:d"),
        QStringLiteral("4095:2047"));
    const QCommandLineOption zero(QStringLiteral("zero"), QStringLiteral("Raw zero reading of every port."),
        QStringLiteral("n"), QStringLiteral("2048"));
    const QCommandLineOption runAckDelay(QStringLiteral("run-ack-delay"),
        QStringLiteral("Take each run request ms after it arrives, as a slow logger does."), QStringLiteral("ms"),
        QStringLiteral("0"));
    parser.addOptions({family, common.link, sensor, references, zero, runAckDelay, common.bootLoader, common.fast,
        common.noAck, common.silent, common.garbage, common.drop, common.corrupt, common.cutShort, common.cutEvery,
        common.cutToSync, common.stall, common.disconnect, common.silentAfter, common.quiet, common.readings,
        common.seed});
    // process() ends the program itself on --help or an unknown option, so it comes before the
    // link is opened.
    parser.process(app);

    CCordaxSimulator sim;
    int number = 0;

    CCordaxCatalogue catalogue;
    FillFromSensorCatalogue([&catalogue](const auto& sensors) { FillCordaxCatalogue(catalogue, sensors); });
    QVector<SimCordaxSensor> sensors;
    for (const QString& text : parser.values(sensor)) {
        // Called inside the loop, so a run without --sensor does not ask for the catalogue.
        RequireSensorCatalogue();
        const QStringList parts = text.split(QLatin1Char(':'));
        int port = 0, slot = 0;
        // The order of the tests matters: both numbers are parsed before their ranges are checked,
        // and the slot is known to be valid before it indexes the catalogue. A slot with an empty
        // id window is refused because the simulated id is taken from the middle of that window.
        // "8:5" fails on its port, "3" on its missing slot.
        if (parts.size() != 2 || !ParseNumber(parts[0], port) || !ParseNumber(parts[1], slot) || port < 0 || port > 7
            || slot < 1 || !CCordaxCatalogue::IsValidSlot(slot)
            || catalogue.Slot(slot).idHigh <= catalogue.Slot(slot).idLow)
            Fail(QStringLiteral("bad sensor \"%1\": expected port:slot, port 0..7, a sensor-link slot").arg(text));
        // A port may be given twice; the logger then reports the sensor named first for it.
        sensors.append(SimCordaxSensorFromCatalogue(catalogue, port, slot));
    }
    sim.SetSensors(sensors);

    // The default "4095:2047" gives upper 4095 and lower 2047.
    const QStringList refs = parser.value(references).split(QLatin1Char(':'));
    int upper = 0, lower = 0;
    if (refs.size() != 2 || !ParseNumber(refs[0], upper) || !ParseNumber(refs[1], lower))
        Fail(QStringLiteral("bad reference readings"));
    sim.SetReferenceReadings(upper, lower);
    if (!ParseNumber(parser.value(zero), number))
        Fail(QStringLiteral("bad zero reading"));
    sim.SetRawZero(number);
    if (!ParseNumber(parser.value(runAckDelay), number) || number < 0)
        Fail(QStringLiteral("bad run acknowledgement delay"));
    sim.SetRunAckDelay(number);
    ApplyCommonOptions(parser, common, sim);
    ApplyReadings(ReadingsOf(parser, common), sim, SimCountingSensorLink);

    // The settings are in place before the link opens, so the host's first request already meets
    // them.
    OpenOrFail(sim, parser.value(common.link));
    for (const SimCordaxSensor& s : sensors)
        std::printf("port %d: slot %d, id %d, kind 0x%04X\n", s.port, s.slot, s.id, s.dataKind);
    // Output into a pipe is buffered in blocks; without the flush a reader could miss these lines
    // while the event loop runs.
    std::fflush(stdout);

    // Declared after the simulator it refers to, so it is destroyed first.
    const CConsole console(sim);
    const int result = app.exec();
    sim.Close();
    return result;
}
