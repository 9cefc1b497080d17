// The connection button's name and battery picture following the hub, and the
// connection centre listing the USB loggers the program recognises (the
// simulated logger on a pseudo-terminal) and asking for one.
//
// Font-dependent: the logger's name is fitted to the button.

#include "HubSpy.h"
#include "LoggerSession.h"
#include "ShellFixture.h"
#include "SimulatedLogger.h"

#include "shell/ConnectionButton.h"
#include "shell/ConnectionCenterDialog.h"

#include <QPainter>
#include <QTabBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>

namespace {

QImage Rendered(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

// The battery part of the button as it should look with this picture (none: the
// button's grey).
QImage ExpectedBattery(const CConnectionButton& button, const QString& picture)
{
    QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(Qt::lightGray));
    if (!picture.isEmpty()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QImage battery(picture);
        painter.drawImage(QRectF(button.BatteryRect()), battery, QRectF(battery.rect()));
    }
    return image.copy(button.BatteryRect());
}

// The button's text drawn whole: the ink of its last letter reaches the
// text's full width, and no row of the button cuts it off at the top or
// bottom. An ellipsis in place of the last letters ends short of it.
bool DrawnWhole(CConnectionButton& button, QString* why)
{
    const QImage drawn = Rendered(button);
    int right = -1;
    int top = drawn.height();
    int bottom = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < button.BatteryRect().left() - 1; ++x)
            if (qGray(drawn.pixel(x, y)) < 100) {
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    // Where the ink of the text ends: its advance, less the room the font's
    // last letter leaves after its ink (five pixels for Nimbus Sans' "1").
    const QFontMetrics metrics(button.font(), &button);
    const QString text = button.Text();
    const int bearing = text.isEmpty() ? 0 : qMax(0, metrics.rightBearing(text.back()));
    const int end = 3 + metrics.horizontalAdvance(text) - bearing;
    *why = QStringLiteral("\"%1\": ink from row %2 to %3 of %4, to x %5 for %6")
               .arg(button.Text())
               .arg(top)
               .arg(bottom)
               .arg(button.height())
               .arg(right)
               .arg(end);
    return right >= end - 4 && right <= end + 1 && top > 0 && bottom < button.height() - 1;
}

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class ConnectionButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void theBatteryLevelPicksItsBand_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("picture");
        QTest::newRow("-1: unplugged") << -1 << 0 << "";
        QTest::newRow("0") << 0 << 1 << "://images/Battery/battery_empty.png";
        QTest::newRow("88") << 88 << 1 << "://images/Battery/battery_empty.png";
        QTest::newRow("89") << 89 << 2 << "://images/Battery/battery_middle.png";
        QTest::newRow("97") << 97 << 2 << "://images/Battery/battery_middle.png";
        QTest::newRow("98") << 98 << 3 << "://images/Battery/battery_full.png";
        QTest::newRow("100") << 100 << 3 << "://images/Battery/battery_full.png";
    }
    void theBatteryLevelPicksItsBand()
    {
        QFETCH(int, level);
        QFETCH(int, icon);
        QFETCH(QString, picture);
        CPradovalSignals hub;
        CConnectionButton button(hub);
        button.init();
        // A short name keeps the text clear of the battery, on the narrowest button.
        hub.SignalLoggerNameUpdate(QStringLiteral("A"));
        QCOMPARE(button.size(), QSize(130, qMax(20, QFontMetrics(button.font()).height())));
        QCOMPARE(button.BatteryRect(), QRect(98, 2, 29, 12));
        // From another band first, so that every level is a change.
        hub.SignalBatteryLevelUpdate(level < 0 ? 50 : -1);
        hub.SignalBatteryLevelUpdate(level);
        QCOMPARE(button.BatteryIcon(), icon);
        QCOMPARE(CConnectionButton::getBatteyIconPath(icon), picture);
        if (!picture.isEmpty())
            QVERIFY(!QImage(picture).isNull());
        QCOMPARE(Rendered(button).copy(button.BatteryRect()), ExpectedBattery(button, picture));
    }

    void aLoggerNameShowsInFull_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fits");
        QTest::newRow("a short name") << "Sondrel 7" << true;
        QTest::newRow("a five-digit serial") << "Sondrel 12345" << true;
        QTest::newRow("the connection centre") << "Connection Center" << true;
        QTest::newRow("a name the user gave") << "Sondrel 12345 (Physics room 4)" << true;
        QTest::newRow("longer than any button") << QString(80, QLatin1Char('W')) << false;
    }
    void aLoggerNameShowsInFull()
    {
        QFETCH(QString, name);
        QFETCH(bool, fits);
        CPradovalSignals hub;
        CConnectionButton button(hub);
        button.init();
        hub.SignalBatteryLevelUpdate(95);
        hub.SignalLoggerNameUpdate(name);
        const QFontMetrics metrics(button.font());
        QVERIFY(button.width() >= CConnectionButton::Width);
        QVERIFY(button.width() <= CConnectionButton::MaxWidth);
        QCOMPARE(button.sizeHint(), button.size());
        QCOMPARE(button.BatteryRect(), QRect(button.width() - 32, 2, 29, 12));
        if (!fits) {
            // Cut short, with the whole name in the tool tip.
            QCOMPARE(button.width(), int(CConnectionButton::MaxWidth));
            QCOMPARE(button.toolTip(), name);
            return;
        }
        QVERIFY(metrics.horizontalAdvance(name) <= button.TextRoom());
        QVERIFY(button.toolTip().isEmpty());
        QString why;
        QVERIFY2(DrawnWhole(button, &why), qPrintable(why));
    }

    void inTheMainWindowTheButtonReadsWholeInTheTabsFont_data()
    {
        QTest::addColumn<QString>("name"); // empty: no logger connected
        QTest::newRow("no logger") << "";
        QTest::newRow("a wireless logger on USB") << "Sondrel (USB)";
        QTest::newRow("a serial number") << "Sondrel 1001";
        QTest::newRow("the port it was found on") << "/dev/ttyACM0";
    }
    void inTheMainWindowTheButtonReadsWholeInTheTabsFont()
    {
        QFETCH(QString, name);
        ShellFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
        CConnectionButton* button = f.window->ConnectionButton();
        const QTabBar* tabs = f.window->Tabs()->tabBar();
        QCOMPARE(button->font(), tabs->font());
        if (!name.isEmpty())
            f.hub().SignalLoggerNameUpdate(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(button->Text(), name.isEmpty() ? QStringLiteral("Connection Center") : name);
        // Room for every letter by the font's own measure, which is
        // fractional, left of the battery; placed whole inside the window.
        const qreal advance = QFontMetricsF(tabs->font(), button).horizontalAdvance(button->Text());
        QVERIFY2(
            advance <= button->TextRoom(), qPrintable(QStringLiteral("%1 in %2").arg(advance).arg(button->TextRoom())));
        QVERIFY(button->toolTip().isEmpty());
        QVERIFY(f.window->rect().contains(QRect(button->mapTo(f.window, QPoint()), button->size())));
        QString why;
        QVERIFY2(DrawnWhole(*button, &why), qPrintable(why));
    }

    void theThreePicturesTellTheBandsApart()
    {
        const QImage empty(CConnectionButton::getBatteyIconPath(1));
        const QImage middle(CConnectionButton::getBatteyIconPath(2));
        const QImage full(CConnectionButton::getBatteyIconPath(3));
        QVERIFY(!empty.isNull() && empty.size() == middle.size() && middle.size() == full.size());
        QVERIFY(empty != middle && middle != full && empty != full);
    }

    void aReportInTheSameBandPaintsNothingAndANameShows()
    {
        CPradovalSignals hub;
        QWidget window;
        auto* button = new CConnectionButton(hub, &window);
        button->init();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PaintCounter counter;
        button->installEventFilter(&counter);

        hub.SignalBatteryLevelUpdate(95);
        QCOMPARE(counter.paints, 1);
        hub.SignalBatteryLevelUpdate(90);
        QCOMPARE(counter.paints, 1);

        QCOMPARE(button->Text(), QStringLiteral("Connection Center"));
        hub.SignalLoggerNameUpdate(QStringLiteral("Sondrel 0042"));
        QCOMPARE(button->Text(), QStringLiteral("Sondrel 0042"));
        QCOMPARE(counter.paints, 2);
        hub.SignalLoggerNameUpdate(QString());
        QCOMPARE(button->Text(), QStringLiteral("Connection Center"));
        QCOMPARE(counter.paints, 3);
    }

    void theMainWindowShowsTheConnectedLoggerAndItsBattery()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless};
        logger.wireless.SetBattery(93);
        ShellFixture f;
        CConnectionButton* button = f.window->ConnectionButton();
        QCOMPARE(f.window->Tabs()->cornerWidget(Qt::TopRightCorner), static_cast<QWidget*>(button));
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f));
        QTRY_COMPARE(button->BatteryIcon(), 2);
        QVERIFY(button->Text() != QLatin1String("Connection Center"));
        QVERIFY(!button->Text().isEmpty());

        // The wireless stack names its logger by the port it opened, a poll
        // after the hello reply.
        CConnectionCenterDialog* centre = f.window->ConnectionCenter();
        QTRY_COMPARE_WITH_TIMEOUT(centre->ConnectedLogger(), f.wm().Logger().AvailableLoggers().value(0).portName, 5000);
        // Its click opens the connection centre, which lists the logger as connected.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(centre->isVisible());
        QTableWidget* table = centre->Table();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Sondrel (USB)"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Connected"));
        centre->showConnectionCenter(false);
    }

    void theCentreAsksForTheLoggerWhoseConnectCellIsClicked()
    {
        SimulatedLogger logger {SimulatedLogger::SensorLink};
        ShellFixture f;
        QVERIFY(Detected(f));
        CConnectionCenterDialog* centre = f.window->ConnectionCenter();
        QTableWidget* table = centre->Table();
        // The sensor-link stack names its logger by the row's friendly name.
        QCOMPARE(centre->ConnectedLogger(), QStringLiteral("TESKLink"));
        f.hub().SignalLoggerConnected(QString());
        centre->showConnectionCenter(true);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("TESKLink"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Connect"));
        QCOMPARE(table->item(0, 1)->foreground().color(), QColor(0, 100, 0));
        QCOMPARE(table->item(0, 1)->flags(), Qt::NoItemFlags);

        HubSpy asked(&f.hub(), &CPradovalSignals::ConnectLogger);
        HubSpy detections(&f.hub(), &CPradovalSignals::LoggerStartDetection);
        // A click on the name does nothing.
        QTest::mouseClick(
            table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(table->item(0, 0)).center());
        QVERIFY(asked.isEmpty());
        QVERIFY(centre->isVisible());
        QTest::mouseClick(
            table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(table->item(0, 1)).center());
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().toString(), QStringLiteral("TESKLink"));
        QVERIFY(!centre->isVisible());
        // The request looks for the logger again.
        QCOMPARE(detections.count(), 1);
        QVERIFY(Detected(f));
        QTRY_COMPARE(centre->ConnectedLogger(), QStringLiteral("TESKLink"));
    }

    void withNoRecognisedLoggerTheListIsEmpty()
    {
        qputenv("VELMO_SERIAL_PORTS", "/dev/null=1234:5678");
        ShellFixture f;
        QVERIFY(f.DetectionOver(30000));
        CConnectionCenterDialog* centre = f.window->ConnectionCenter();
        centre->showConnectionCenter(true);
        QCOMPARE(centre->Table()->rowCount(), 0);
        centre->showConnectionCenter(false);
        qunsetenv("VELMO_SERIAL_PORTS");
    }
};

QTEST_MAIN(ConnectionButtonTest)
#include "tst_connection_button.moc"
