// Each logger family finds every sensor of the catalogue it can report, through
// the tables the program fills from the catalogue: the wireless family by the
// sensor's id, an adapter's sensor by its id in a download and in the write-id
// request, the sensor-link family by a reading inside the sensor's
// identification window. A slot the families' tables do not reach shows as an
// empty port.

#include "loggers/cordax/CordaxCatalogueFill.h"
#include "loggers/cordax/CordaxFrames.h"
#include "loggers/sondrel/SondrelCatalogueFill.h"
#include "loggers/sondrel/SondrelFrames.h"
#include "loggers/sondrel/SondrelReplies.h"
#include "sensors/SensorCatalogueData.h"
#include "sensors/SensorInfo.h"

#include <QTest>

#include <memory>

namespace {

const CSensorInfo& Catalogue()
{
    static const std::unique_ptr<CSensorInfo> catalogue = [] {
        auto loaded = std::make_unique<CSensorInfo>();
        loaded->LoadSensorInfo();
        return loaded;
    }();
    return *catalogue;
}

const unsigned char* Bytes(const QByteArray& b)
{
    return reinterpret_cast<const unsigned char*>(b.constData());
}

void AddSlotRows(int first, int end)
{
    QTest::addColumn<int>("slot");
    for (int slot = first; slot < end; ++slot)
        QTest::addRow("slot %d %s", slot, qPrintable(Catalogue().Slot(slot)->m_Name)) << slot;
}

} // namespace

class TestEveryCatalogueSlotFound : public QObject
{
    Q_OBJECT

    CSondrelCatalogue m_wireless;
    CCordaxCatalogue m_link;

private slots:
    void initTestCase()
    {
        FillSondrelCatalogue(m_wireless, Catalogue());
        FillCordaxCatalogue(m_link, Catalogue());
    }

    void aWirelessSensorIsFoundByItsId_data() { AddSlotRows(SensorCatalogue::LinkBlockSize, SensorSlotCount); }
    void aWirelessSensorIsFoundByItsId()
    {
        QFETCH(int, slot);
        const int id = Catalogue().Slot(slot)->m_SensorId;
        // Several slots may carry one id; the logger's report goes to one of them.
        const int found = m_wireless.ConvertFwSensoreIdToSensorInfoPostion(id);
        QVERIFY2(found >= SensorCatalogue::LinkBlockSize, qPrintable(QStringLiteral("found %1").arg(found)));
        QCOMPARE(int(Catalogue().Slot(found)->m_SensorId), id);
    }

    // The sensor-link sensors a wireless logger carries on an adapter.
    void anAdapterSensorIsFoundByItsId_data() { AddSlotRows(0, SensorCatalogue::LinkBlockSize - 1); }
    void anAdapterSensorIsFoundByItsId()
    {
        QFETCH(int, slot);
        const int id = Catalogue().Slot(slot)->m_SensorId;

        SondrelRequestSetup setup;
        setup.writeIdPort = 1;
        setup.writeIdSensor = short(slot);
        const QByteArray request = BuildWriteSensorIdRequest(setup);
        QCOMPARE((quint8(request[6]) << 8) | quint8(request[7]), id);

        QByteArray download = QByteArray::fromHex("00000000 00000064 00 00000A 00000064 01");
        download.append(char(id >> 8)).append(char(id & 0xFF)).append(QByteArray::fromHex("64 00"));
        SondrelDownloadReply reply;
        QVERIFY(ParseDownloadReply(Bytes(download), download.size(), m_wireless, reply));
        QCOMPARE(reply.entries.size(), 1);
        QCOMPARE(reply.entries[0].slot, slot);
    }

    void aSensorLinkSensorIsFoundByItsWindow_data() { AddSlotRows(1, SensorCatalogue::LinkBlockSize); }
    void aSensorLinkSensorIsFoundByItsWindow()
    {
        QFETCH(int, slot);
        const CSensorParametersInfo& sensor = *Catalogue().Slot(slot);
        for (const int reading : {int(sensor.m_IdWindowLow), sensor.m_IdWindowHigh - 1}) {
            // A status naming the sensor on port 0 and nothing on the others.
            QByteArray status(Cordax::StatusPayloadLength, '\0');
            status[1] = char(reading >> 8);
            status[2] = char(reading & 0xFF);
            for (int port = 1; port < Cordax::PortCount; ++port) {
                status[1 + 2 * port] = char(Cordax::NoSensorWord >> 8);
                status[2 + 2 * port] = char(Cordax::NoSensorWord & 0xFF);
            }
            CordaxStatus parsed;
            QVERIFY(ParseCordaxStatus(Bytes(status), status.size(), m_link, 1.0, 0.0, parsed));
            QCOMPARE(parsed.numberOfSensors, 1);
            // Two slots may share a window; the reading goes to one whose window holds it.
            const CSensorParametersInfo& found = *Catalogue().Slot(parsed.sensorSlot[0]);
            QVERIFY2(found.m_IdWindowLow <= reading && reading < found.m_IdWindowHigh,
                qPrintable(QStringLiteral("reading %1 went to slot %2").arg(reading).arg(parsed.sensorSlot[0])));
        }
    }
};

QTEST_MAIN(TestEveryCatalogueSlotFound)
#include "tst_every_catalogue_slot_found.moc"
