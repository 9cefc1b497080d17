// The sharing service's address: a setting with no host built in, read into the
// endpoint the client calls.

#include "PrivateConfig.h"
#include "sharing/SharingService.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTest>

class TestSharingServiceAddress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }
    void addressBecomesTheEndpoint_data();
    void addressBecomesTheEndpoint();
    void addressIsReadFromTheSettingsFile();
};

void TestSharingServiceAddress::addressBecomesTheEndpoint_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QUrl>("url"); // invalid: sharing is off

    QTest::newRow("empty") << "" << QUrl();
    QTest::newRow("blank") << "  " << QUrl();
    QTest::newRow("host") << "kelvora.example.org" << QUrl("http://kelvora.example.org:8080");
    QTest::newRow("host with blanks") << " 10.0.0.5 " << QUrl("http://10.0.0.5:8080");
    QTest::newRow("host and port") << "10.0.0.5:9000" << QUrl("http://10.0.0.5:9000");
    QTest::newRow("http URL") << "http://kelvora.example.org" << QUrl("http://kelvora.example.org:8080");
    QTest::newRow("http URL with port and path") << "http://h:81/rpc" << QUrl("http://h:81/rpc");
    // Port 8080 is added for http only: QUrl equality tells an absent port from an explicit one,
    // so an added port would fail here.
    QTest::newRow("https URL") << "https://kelvora.example.org" << QUrl("https://kelvora.example.org");
    QTest::newRow("https URL with port") << "https://h:8443" << QUrl("https://h:8443");
    QTest::newRow("file") << "file:///etc/passwd" << QUrl();
    QTest::newRow("ftp") << "ftp://h/" << QUrl();
    QTest::newRow("no host") << "http://" << QUrl();
    QTest::newRow("not a URL") << "http://h:port" << QUrl();
}

void TestSharingServiceAddress::addressBecomesTheEndpoint()
{
    QFETCH(QString, address);
    QFETCH(QUrl, url);
    const QUrl endpoint = SharingServiceUrl(address);
    // Validity is compared first, so a row that expects no endpoint accepts any invalid QUrl,
    // whatever else it holds.
    QCOMPARE(endpoint.isValid(), url.isValid());
    if (url.isValid())
        QCOMPARE(endpoint, url);
}

void TestSharingServiceAddress::addressIsReadFromTheSettingsFile()
{
    QCOMPARE(SharingServiceAddress(), QString());
    QVERIFY(!SharingServiceUrl(SharingServiceAddress()).isValid());

    const QString path = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + "/PV4Settings.ini";
    {
        // The inner scope destroys the QSettings, which writes its pending values to disk before
        // the address is read again.
        QSettings file(path, QSettings::IniFormat);
        file.setValue("LastPort", "/dev/ttyACM0");
        file.setValue("Kelvora/ServiceAddress", "kelvora.example.org");
    }
    // The earlier call returned an empty address, so this one also shows that the first answer is
    // not kept.
    QCOMPARE(SharingServiceAddress(), QStringLiteral("kelvora.example.org"));
    QCOMPARE(SharingServiceUrl(SharingServiceAddress()), QUrl("http://kelvora.example.org:8080"));
}

QTEST_MAIN(TestSharingServiceAddress)
#include "tst_sharing_service_address.moc"
