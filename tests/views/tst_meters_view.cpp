// The inside of a meters window: the background size for the view's size, the
// range each kind of series starts with, its widening, and the newest sample of
// the series shown read from the run data store.

#include "core/TestStore.h"

#include "core/GlobalConstants.h"
#include "images/VelmoImages.h"
#include "views/AnalogMeter.h"
#include "views/BarMeter.h"
#include "views/ColorMeter.h"
#include "views/DigitalMeter.h"
#include "views/MetersView.h"

#include <QTest>

namespace {

// A view as a meters window holds it, drawn once so that it has its size.
struct View {
    explicit View(QSize size = QSize(400, 400))
    {
        view.resize(size);
        QImage image(size, QImage::Format_ARGB32);
        view.render(&image);
    }
    double Min() const { return view.analogMeter()->minimum(); }
    double Max() const { return view.analogMeter()->maximum(); }
    // The dial's range, which the bar and the colour patch follow.
    bool RangeIs(double min, double max) const
    {
        return Min() == min && Max() == max && view.barMeter()->minimum() == min && view.barMeter()->maximum() == max
            && view.colorMeter()->minimum() == min && view.colorMeter()->maximum() == max;
    }

    CMetersView view;
};

} // namespace

class MetersViewTest : public QObject
{
    Q_OBJECT

private:
    TestStore m_Store;

    // A series of the store of this kind, with these samples.
    CDataBranch* Series(int kind, const QVector<double>& values = {})
    {
        CDataBranch* series = m_Store.store.GetDataBranch(
            m_Store.store.CreateDataBranch(kind >= 0 && kind < SensorSlotCount ? kind : -1, 0.1, 0, 0, -1));
        series->SetKind(kind);
        for (int i = 0; i < values.size(); ++i)
            series->AddSample(i, values[i]);
        return series;
    }

private slots:
    void initTestCase()
    {
        InitVelmoImages();
        // Slot 5's first measurement ranges from -2.5 to 99.9.
        CSensorParametersInfo five = *m_Store.catalogue.Slot(5);
        five.m_NumMeasurements = 1;
        five.m_Measurements[0].m_Min = -2.5;
        five.m_Measurements[0].m_Max = 99.9;
        m_Store.catalogue.ReplaceSlot(5, five);
        CSensorParametersInfo six = *m_Store.catalogue.Slot(6);
        six.m_NumMeasurements = 1;
        six.m_Measurements[0].m_Min = 0.2;
        six.m_Measurements[0].m_Max = 0.9;
        m_Store.catalogue.ReplaceSlot(6, six);
    }

    void theBackgroundIsTheLargestThatFitsTheView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("background");
        QTest::newRow("300 x 300: small") << QSize(300, 300) << int(CMetersView::Small);
        QTest::newRow("400 x 400: medium") << QSize(400, 400) << int(CMetersView::Medium);
        QTest::newRow("500 x 700: medium") << QSize(500, 700) << int(CMetersView::Medium);
        QTest::newRow("700 x 500: medium") << QSize(700, 500) << int(CMetersView::Medium);
        QTest::newRow("650 x 650: large") << QSize(650, 650) << int(CMetersView::Large);
        QTest::newRow("600 x 599: medium") << QSize(600, 599) << int(CMetersView::Medium);
    }
    void theBackgroundIsTheLargestThatFitsTheView()
    {
        QFETCH(QSize, size);
        QFETCH(int, background);
        const int sides[] = {200, 400, 600};
        const int radii[] = {60, 120, 180};
        for (int type : {CMetersView::Analog, CMetersView::Bar, CMetersView::Color}) {
            View v(size);
            v.view.setMeterType(CMetersView::MeterType(type));
            v.view.onWindowResized();
            QCOMPARE(int(v.view.backgroundSize(CMetersView::MeterType(type))), background);
        }
        View v(size);
        QCOMPARE(v.view.analogMeter()->backgroundImage()->width(), sides[background]);
        QCOMPARE(v.view.analogMeter()->radius(), double(radii[background]));
    }

    // The pictures are decoded once for all views: every view shows the very
    // same picture (shared, not decoded again), and it is the picture file's.
    void everyViewShowsTheSameBackgroundPictures()
    {
        const char* const kinds[] = {"analog", "bar", "color"};
        const char* const sizes[] = {"small", "medium", "large"};
        View first;
        View second;
        for (int type : {CMetersView::Analog, CMetersView::Bar, CMetersView::Color}) {
            for (int size : {CMetersView::Small, CMetersView::Medium, CMetersView::Large}) {
                const auto picture = [&](View& v) {
                    v.view.setBackGroundImageSize(CMetersView::MeterType(type), CMetersView::BackgroundSize(size));
                    return type == CMetersView::Analog ? v.view.analogMeter()->backgroundImage()
                        : type == CMetersView::Bar     ? v.view.barMeter()->backgroundImage()
                                                       : v.view.colorMeter()->backgroundImage();
                };
                const QImage* shown = picture(first);
                const QImage* again = picture(second);
                QVERIFY(shown && again && shown != again);
                QCOMPARE(again->cacheKey(), shown->cacheKey());
                const QImage file(QStringLiteral(":/images/meters/%1/meter_%2_bg_%1.png")
                                      .arg(QLatin1String(sizes[size]), QLatin1String(kinds[type])));
                QVERIFY(!file.isNull());
                QCOMPARE(*shown, file);
            }
        }
    }

    void aSeriesStartsWithItsRange()
    {
        View v;
        // The catalogue's range, each bound truncated toward zero.
        CDataBranch* measured = Series(5);
        measured->SetColor(Qt::darkGreen);
        v.view.setCurrentBranch(measured, m_Store.catalogue);
        QVERIFY(v.RangeIs(-2.0, 99.0));
        QCOMPARE(v.view.currentKey(), measured->Key());
        QCOMPARE(v.view.digitalMeter()->minimum(), -2.0);
        QCOMPARE(v.view.digitalMeter()->maximum(), 99.0);
        QCOMPARE(v.view.digitalMeter()->textColor(), QColor(Qt::darkGreen));

        // A computed series has no catalogue slot: 0 to 10, and it is followed.
        CDataBranch* function = Series(SpecialSensorFunction);
        v.view.setCurrentBranch(function, m_Store.catalogue);
        QVERIFY(v.RangeIs(0.0, 10.0));
        QCOMPARE(v.view.currentKey(), function->Key());

        // A timer series, or none: the dial and the bar 0 to 10, and the series
        // shown stays.
        v.view.setCurrentBranch(measured, m_Store.catalogue);
        v.view.setCurrentBranch(Series(SpecialSensorTimer), m_Store.catalogue);
        QCOMPARE(v.view.currentKey(), measured->Key());
        QCOMPARE(v.Max(), 10.0);
        QCOMPARE(v.view.barMeter()->maximum(), 10.0);
        QCOMPARE(v.view.colorMeter()->maximum(), 99.0);
        v.view.setCurrentBranch(nullptr, m_Store.catalogue);
        QCOMPARE(v.view.currentKey(), measured->Key());

        // A video track: 0 to 100, and no series is followed.
        v.view.setCurrentBranch(Series(SpecialSensorVideoTrack), m_Store.catalogue);
        QVERIFY(v.RangeIs(0.0, 100.0));
        QCOMPARE(v.view.digitalMeter()->maximum(), 100.0);
        QCOMPARE(v.view.currentKey(), -1);
    }

    void aValueBeyondTheRangeWidensItByATenth()
    {
        View v;
        v.view.setCurrentBranch(Series(SpecialSensorFunction), m_Store.catalogue);
        QVERIFY(!v.view.AutoScaleIfNeeded(10.0));
        QVERIFY(v.view.AutoScaleIfNeeded(12.0));
        QVERIFY(v.RangeIs(0.0, 13.0));
        QVERIFY(v.view.AutoScaleIfNeeded(-1.0));
        QVERIFY(qFuzzyCompare(v.Min(), -2.3));
        QVERIFY(v.RangeIs(v.Min(), 13.0));
        // The read-out's range is not widened.
        QCOMPARE(v.view.digitalMeter()->maximum(), 10.0);
    }

    void aRangeWithoutWidthWidensToTheFirstValueBeyondIt()
    {
        // 0.2 to 0.9 truncates to 0 to 0.
        View v;
        v.view.setCurrentBranch(Series(6), m_Store.catalogue);
        QVERIFY(v.RangeIs(0.0, 0.0));
        v.view.ShowValue(0.0);
        QCOMPARE(v.view.analogMeter()->needleAngle(), 90.0);
        v.view.ShowValue(0.5);
        QVERIFY(v.RangeIs(0.0, 0.5));
        QCOMPARE(v.view.analogMeter()->needleAngle(), 180.0);
    }

    void theNewestSampleOfTheSeriesIsShown()
    {
        View v;
        CDataBranch* series = Series(SpecialSensorFunction, {1.0, 2.0, 5.0});
        v.view.setCurrentBranch(series, m_Store.catalogue);
        v.view.UpdateNewData(m_Store.store);
        QCOMPARE(v.view.analogMeter()->needleAngle(), 90.0);
        series->AddSample(3, 7.5);
        v.view.UpdateNewData(m_Store.store);
        QCOMPARE(v.view.analogMeter()->needleAngle(), 135.0);

        // Only the display shown takes it.
        v.view.setMeterType(CMetersView::Color);
        series->AddSample(4, 10.0);
        v.view.UpdateNewData(m_Store.store);
        QCOMPARE(v.view.colorMeter()->value(), 255);
        QCOMPARE(v.view.analogMeter()->needleAngle(), 135.0);
    }

    void nothingMovesWithoutASampleToShow()
    {
        View v;
        v.view.setCurrentBranch(Series(SpecialSensorFunction, {2.5}), m_Store.catalogue);
        v.view.UpdateNewData(m_Store.store);
        QCOMPARE(v.view.analogMeter()->needleAngle(), 45.0);

        // A series without samples, a sample that is no number, a series that
        // is gone: the needle stays.
        v.view.setCurrentBranch(Series(SpecialSensorFunction), m_Store.catalogue);
        v.view.UpdateNewData(m_Store.store);
        QCOMPARE(v.view.analogMeter()->needleAngle(), 45.0);
        CDataBranch* series = Series(SpecialSensorFunction, {qQNaN()});
        v.view.setCurrentBranch(series, m_Store.catalogue);
        v.view.UpdateNewData(m_Store.store);
        QCOMPARE(v.view.analogMeter()->needleAngle(), 45.0);
        series->AddSample(1, 5.0);
        m_Store.store.DeleteDataBranch(series->Key());
        v.view.UpdateNewData(m_Store.store);
        QCOMPARE(v.view.analogMeter()->needleAngle(), 45.0);

        // A video track is not followed.
        CDataBranch* track = Series(SpecialSensorVideoTrack, {50.0});
        v.view.setCurrentBranch(track, m_Store.catalogue);
        v.view.UpdateNewData(m_Store.store);
        QCOMPARE(v.view.analogMeter()->needleAngle(), 45.0);
    }

    void theBarsFillFollowsAResize()
    {
        View v(QSize(300, 300));
        v.view.setMeterType(CMetersView::Bar);
        v.view.onWindowResized();
        v.view.setCurrentBranch(Series(SpecialSensorFunction), m_Store.catalogue);
        v.view.ShowValue(5.0);
        QCOMPARE(v.view.barMeter()->filledHeight(), 75.0);
        v.view.resize(450, 450);
        QImage image(v.view.size(), QImage::Format_ARGB32);
        v.view.render(&image);
        QCOMPARE(v.view.barMeter()->barRect(), QRect(QPoint(225 - 36, 225 - 150), QPoint(225 + 38, 225 + 150)));
        QCOMPARE(v.view.barMeter()->filledHeight(), 150.0);
    }
};

QTEST_MAIN(MetersViewTest)
#include "tst_meters_view.moc"
