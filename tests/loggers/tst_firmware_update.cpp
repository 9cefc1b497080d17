// A firmware update of the wireless logger: the checks before anything is
// written, the user's confirmation, the transfer to the boot loader packet by
// packet (its replies injected as the boot loader sends them), and the report
// of success or failure.

#include "HubSpy.h"
#include "LogicManagerFixture.h"

#include <QTest>

namespace {

// Firmware 1.9, boot loader 1.0, hardware 2.1 (information bytes 1..6).
QByteArray HelloInfo()
{
    return QByteArray::fromHex("010901000201");
}

QByteArray LoggerFrame(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// The i * 7 part alone repeats every 256 bytes, which would make all full 1024-byte packets
// identical. The i / 256 part shifts each block by one, so byte 0 is 0 and byte 1024 is 4, and
// swapped packets show.
QByteArray Image(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 256) & 0xFF);
    return bytes;
}

// Returns an empty path on failure. An empty image is no failure: zero bytes written equals its
// size. The file name is fixed, so a second call for the same folder replaces the first image.
QString WriteImage(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.path() + QStringLiteral("/logger.img");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Keeps the order of ReceivedFrames(), so position n is the n-th frame with that op. Callers that
// use first() must already know that such a frame arrived.
QVector<QByteArray> Frames(const CSondrelSimulator& sim, unsigned char op)
{
    QVector<QByteArray> frames;
    for (const SimFrameRecord& frame : sim.ReceivedFrames())
        if (frame.op == op)
            frames.append(frame.bytes);
    return frames;
}

// Argument 1 of the message signal is the text and argument 0 the title. The text has to match in
// full, so a changed wording in the program makes the checks for absence pass unnoticed.
bool Said(const HubSpy& messages, const QString& text)
{
    for (const QList<QVariant>& message : messages.Rows())
        if (message.at(1).toString() == text)
            return true;
    return false;
}

} // namespace

class TestFirmwareUpdate : public QObject
{
    Q_OBJECT

private:
    // A connected logger on USB, an image of the logger's model and a user who agrees.
    bool Prepare(LogicManagerFixture& f, const QByteArray& image, QVector<CLoggerVersions>* shown = nullptr)
    {
        // Has to be set before Detect(), since the versions shown for confirmation come from this
        // information.
        f.sim.SetHelloInfo(HelloInfo());
        if (!f.OpenLogger({f.Sensor(1, 88)}) || !f.Detect())
            return false;
        const QString path = WriteImage(f.dir, image);
        if (path.isEmpty())
            return false;
        // The 2 and 1 match hardware 2.1 from HelloInfo(). An image for any other hardware is
        // refused before the user is asked.
        f.host.firmwareImage = CFirmwareImage {path, 2, 1, 1, 10};
        // Holds the caller's pointer, so that vector has to outlive the update. Without one the
        // user still agrees, but nothing is recorded.
        f.host.confirmFirmware = [shown](const CFirmwareImage&, const CLoggerVersions& versions) {
            if (shown)
                shown->append(versions);
            return true;
        };
        return true;
    }

    // Starts the update and plays the boot loader up to its leave request.
    bool Transfer(LogicManagerFixture& f, int packets)
    {
        // Works in lockstep: each boot loader reply is injected only after the request it answers
        // has reached the simulator. The packet count must fit the image, its size divided by 1024
        // and rounded up, or a wait runs out and the result is false.
        f.hub.SignalUserFirmwareUpdate();
        if (!WaitUntil([&] { return f.sim.CountFrames(Sondrel::OpEnterBootloader) == 1; }))
            return false;
        f.sim.InjectBytes(LoggerFrame("3db701f0"));
        if (!WaitUntil([&] { return f.sim.CountFrames(Sondrel::OpBootloaderInfo) == 1; }))
            return false;
        f.sim.InjectBytes(LoggerFrame("3db701f2"));
        for (int n = 1; n <= packets; ++n) {
            // The count covers all data frames so far, so packet n is awaited as a total of n. The
            // next one is due only after the acknowledgement below.
            if (!WaitUntil([&] { return f.sim.CountFrames(Sondrel::OpBootloaderData) == n; }))
                return false;
            f.sim.InjectBytes(LoggerFrame("3db703f30000"));
        }
        // Stops with the leave request unanswered, so that each test can inject acceptance or
        // rejection itself.
        return WaitUntil([&] { return f.sim.CountFrames(Sondrel::OpLeaveBootloader) == 1; });
    }

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void aConfirmedUpdateSendsTheImageAndTheRestartedLoggerCompletesIt()
    {
        LogicManagerFixture f;
        // 3000 is 2 * 1024 + 952, which gives two full packets and a short last one.
        const QByteArray image = Image(3000);
        QVector<CLoggerVersions> shown;
        QVERIFY(Prepare(f, image, &shown));
        // The spies are made after Prepare(), so signals from the first detection are not counted,
        // and before the transfer, so none of its signals are missed.
        HubSpy progress(&f.hub, &CPradovalSignals::LoggerBootLoaderProgUpdate);
        HubSpy entered(&f.hub, &CPradovalSignals::LoggerEnteredBootLoaderMode);
        HubSpy finished(&f.hub, &CPradovalSignals::LoggerBootLoaderFinshed);
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);

        QVERIFY(Transfer(f, 3));
        // The user saw the logger's versions before anything was written.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().firmwareMajor, 1);
        QCOMPARE(shown.first().firmwareMinor, 9);
        QCOMPARE(shown.first().hardwareMajor, 2);
        QCOMPARE(shown.first().hardwareMinor, 1);
        QCOMPARE(entered.count(), 1);
        QVERIFY(f.manager()->IsFirmwareBusy());
        // The timeout is started on the GUI thread, through its event queue.
        QVERIFY(WaitUntil([&] { return f.logic->DeviceDetectionManager()->FirmwareTimeoutActive(); }));

        // The size, then three packets numbered 0, 1, 2 that make up the image.
        QCOMPARE(Frames(f.sim, Sondrel::OpBootloaderInfo).first(), QByteArray::fromHex("bc9e07f2000000000bb8"));
        // Joining the payloads in order and comparing them with the image finds gaps, overlaps and
        // wrong offsets that a check of the headers alone would miss.
        QByteArray sent;
        const QVector<QByteArray> packets = Frames(f.sim, Sondrel::OpBootloaderData);
        QCOMPARE(packets.size(), 3);
        for (int n = 0; n < 3; ++n) {
            const QByteArray& p = packets[n];
            QCOMPARE(p.left(4), QByteArray::fromHex("bc9e00f3"));
            // Packet number and byte count are two bytes each, high byte first. The last packet
            // counts 952, and only that many bytes from offset 8 on belong to the image.
            QCOMPARE((quint8(p[4]) << 8) | quint8(p[5]), n);
            const int count = (quint8(p[6]) << 8) | quint8(p[7]);
            QCOMPARE(count, n < 2 ? 1024 : 3000 - 2048);
            sent += p.mid(8, count);
        }
        QCOMPARE(sent, image);
        // The checksum runs over the whole image, not over single packets, and starts from 0. It
        // follows the op in the leave request, high byte first.
        const quint16 crc = CalcBootloaderCRC(0, image.constData(), image.size());
        QCOMPARE(Frames(f.sim, Sondrel::OpLeaveBootloader).first(),
            QByteArray::fromHex("bc9e03f4") + QByteArray(1, char(crc >> 8)) + QByteArray(1, char(crc & 0xFF)));
        // The exact sequence is compared, so an extra, missing or reordered tick fails. Progress
        // stands at 50 when the boot loader is asked to leave; the last tick reads 100 after the
        // restarted logger has answered.
        QVector<int> percents;
        for (const QList<QVariant>& tick : progress.Rows())
            percents.append(tick.at(0).toInt());
        QCOMPARE(percents, (QVector<int> {4, 26, 30, 50}));

        // The last byte is the boot loader's verdict: 01 is reported as 1, and the 00 in the
        // rejection test as 0.
        f.sim.InjectBytes(LoggerFrame("3db702f401"));
        QVERIFY(WaitUntil([&] { return !finished.isEmpty(); }));
        QCOMPARE(finished.first().first().toInt(), 1);
        // This state has to survive the closing of the port, because the next detection uses it to
        // recognise the restarted logger. It is cleared once success has been reported.
        QVERIFY(f.manager()->FirmwareUpdateFinished());
        // The port closed: the logic layer closes the logger too.
        QVERIFY(WaitUntil([&] { return !f.manager()->IsConnected(); }));

        // The restarted logger answers: only now is the update reported done.
        QVERIFY(!Said(messages, QStringLiteral("Update successful.")));
        QVERIFY(f.Detect());
        QVERIFY(WaitUntil([&] { return Said(messages, QStringLiteral("Update successful.")); }));
        QCOMPARE(progress.last().at(0).toInt(), 100);
        QVERIFY(!f.manager()->FirmwareUpdateFinished());
        QVERIFY(!f.logic->DeviceDetectionManager()->FirmwareTimeoutActive());
    }

    void anImageTheBootLoaderRejectsIsReportedAsFailed()
    {
        LogicManagerFixture f;
        // Exactly one full packet: an image size that is a multiple of 1024 must not lead to an
        // empty packet after it.
        QVERIFY(Prepare(f, Image(1024)));
        HubSpy finished(&f.hub, &CPradovalSignals::LoggerBootLoaderFinshed);
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);
        QVERIFY(Transfer(f, 1)); // one packet: its acknowledgement asks to leave

        f.sim.InjectBytes(LoggerFrame("3db702f400"));
        QVERIFY(WaitUntil([&] { return !finished.isEmpty(); }));
        QCOMPARE(finished.first().first().toInt(), 0);
        QVERIFY(Said(messages, QStringLiteral("The logger did not accept the new firmware. The update failed.")));
        // With this state left set, the detection further down would report a success.
        QVERIFY(!f.manager()->FirmwareUpdateFinished());
        QVERIFY(!f.manager()->IsFirmwareBusy());
        QVERIFY(WaitUntil([&] { return !f.logic->DeviceDetectionManager()->FirmwareTimeoutActive(); }));

        QVERIFY(WaitUntil([&] { return !f.manager()->IsConnected(); }));
        QVERIFY(f.Detect());
        // A message that must not come cannot be waited for, so this gives a late one 100 ms to
        // arrive.
        QTest::qWait(100);
        QVERIFY(!Said(messages, QStringLiteral("Update successful.")));
    }

    void nothingIsWrittenUnlessEveryCheckPasses_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("result");
        QTest::newRow("no logger") << "no logger" << int(FirmwareUpdateResult::NoLogger);
        QTest::newRow("Bluetooth link") << "bluetooth" << int(FirmwareUpdateResult::NotUsb);
        QTest::newRow("no image") << "no image" << int(FirmwareUpdateResult::NoImage);
        // A missing file and a file without bytes are refused with the same result.
        QTest::newRow("empty image") << "empty image" << int(FirmwareUpdateResult::NoImage);
        QTest::newRow("other model") << "other model" << int(FirmwareUpdateResult::ModelMismatch);
        QTest::newRow("user declines") << "declined" << int(FirmwareUpdateResult::Declined);
        QTest::newRow("run under way") << "running" << int(FirmwareUpdateResult::LoggerBusy);
    }
    void nothingIsWrittenUnlessEveryCheckPasses()
    {
        QFETCH(QString, situation);
        QFETCH(int, result);
        const bool bluetooth = situation == QLatin1String("bluetooth");
        LogicManagerFixture f(bluetooth ? QStringLiteral("Sondrel-link0") : QStringLiteral("velmo-logger0"),
            bluetooth ? QStringLiteral("0000:0000") : QStringLiteral("0483:5740"));
        f.sim.SetHelloInfo(HelloInfo());
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        // The simulated port is open in every row; the program has a connected logger only after
        // Detect().
        if (situation != QLatin1String("no logger"))
            QVERIFY(f.Detect());
        CFirmwareImage image {WriteImage(f.dir, Image(2000)), 2, 1, 1, 10};
        if (situation == QLatin1String("no image"))
            image.path = f.dir.path() + QStringLiteral("/missing.img");
        if (situation == QLatin1String("empty image"))
            image.path = WriteImage(f.dir, QByteArray());
        // The logger reports hardware 2.1, so an image for 2.0 is one for another model.
        if (situation == QLatin1String("other model"))
            image.hardwareMinor = 0;
        if (situation == QLatin1String("running")) {
            QVERIFY(f.PollStatus());
            // 100000 samples keep the run from ending by itself before the update is requested.
            f.SelectReportedSensors(10, 100000);
            HubSpy started(&f.hub, &CPradovalSignals::LoggerStartedRun);
            f.hub.SignalUserStartedRun();
            QVERIFY(WaitUntil([&] { return !started.isEmpty(); }));
        }
        // Counts the questions to the user. Only the declined row may reach one: every other
        // refusal has to come before it, although the answer there would be yes.
        int asked = 0;
        f.host.confirmFirmware = [&](const CFirmwareImage&, const CLoggerVersions&) {
            ++asked;
            return situation != QLatin1String("declined");
        };

        QCOMPARE(int(f.logic->RequestFirmwareUpdate(image)), result);
        QCOMPARE(asked, situation == QLatin1String("declined") ? 1 : 0);
        if (situation == QLatin1String("running"))
            f.logic->SendStopCmd(f.logic->ActiveLogger(), true);
        // A status round trip after the request gives a wrongly sent boot loader frame time to
        // arrive before the count below. Without a detected logger there is nobody to poll.
        if (situation != QLatin1String("no logger"))
            QVERIFY(f.PollStatus());
        QCOMPARE(f.sim.CountFrames(Sondrel::OpEnterBootloader), 0);
        QVERIFY(!f.manager()->IsFirmwareBusy());
    }

    void aRefusedUpdateTellsTheUserWhy()
    {
        LogicManagerFixture f;
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);
        // The logger is missing here and so is the image file. The message names the logger, so
        // that check has to come first.
        f.host.firmwareImage = CFirmwareImage {QStringLiteral("/nonexistent.img"), 2, 1, 1, 10};
        f.hub.SignalUserFirmwareUpdate();
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().at(0).toString(), QStringLiteral("Firmware update"));
        QCOMPARE(messages.first().at(1).toString(),
            QStringLiteral("Connect the logger by USB before updating its firmware."));
    }

    void aBootLoaderNobodyAskedForGetsNoImage()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        QVERIFY(f.Detect());
        HubSpy entered(&f.hub, &CPradovalSignals::LoggerEnteredBootLoaderMode);
        // The same reply that starts the transfer in Transfer(), but with no update requested. The
        // mode is still announced, yet neither the image size nor the timeout may follow.
        f.sim.InjectBytes(LoggerFrame("3db701f0"));
        QVERIFY(WaitUntil([&] { return !entered.isEmpty(); }));
        // The answered poll shows that the link has moved on, so a count of 0 is not merely an
        // early look.
        QVERIFY(f.PollStatus());
        QCOMPARE(f.sim.CountFrames(Sondrel::OpBootloaderInfo), 0);
        QVERIFY(!f.logic->DeviceDetectionManager()->FirmwareTimeoutActive());
    }
};

QTEST_MAIN(TestFirmwareUpdate)
#include "tst_firmware_update.moc"
