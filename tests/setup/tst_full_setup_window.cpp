// The full set-up window's own controls: its state after it is built, the
// sampling, rate and duration choices it makes for the controller, the run's
// length it shows, the X-axis choices it offers, the manual X fields, closing
// it, and its mirrored parts under a right-to-left language. Against the simulated
// wireless logger where a logger is involved.

#include "PrivateConfig.h"
#include "SetupWindowsFixture.h"
#include "setup/FullSetupMeasurementsColumn.h"
#include "setup/FullSetupSensorNameColumn.h"
#include "setup/MinimalSetupWindow.h"
#include "windowbase/MultiLanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

constexpr int Temperature = 72; // three measurements
constexpr int Voltage = 88;
constexpr int GeigerCounter = 149; // its first measurement has no unit

QStringList Items(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QStringList Headers(QTableWidget* table)
{
    QStringList headers;
    for (int column = 0; column < table->columnCount(); ++column)
        headers << table->horizontalHeaderItem(column)->text();
    return headers;
}

// The controller's lists, the full window's choosers, the set-up model.
struct Choices {
    explicit Choices(CFullSetupWindow& window)
        : sampling(Find<QComboBox>(&window, "SamplingTypeCombo"))
        , rates(Find<QComboBox>(&window, "RateComboBox"))
        , durations(Find<QComboBox>(&window, "DurationComboBox"))
        , xAxis(Find<QComboBox>(&window, "XAxisTypeCombo"))
    { }
    QComboBox* sampling;
    QComboBox* rates;
    QComboBox* durations;
    QComboBox* xAxis;
};

// The interface language chosen as the language menu stores it, and the
// program laid out as it starts in that language; English again afterwards.
class Language
{
public:
    explicit Language(int index)
        : m_language(m_prompts, nullptr)
    {
        m_language.SelectLanguage(index);
        QGuiApplication::setLayoutDirection(MultiLanguage::isRTL() ? Qt::RightToLeft : Qt::LeftToRight);
    }
    ~Language()
    {
        m_language.SelectLanguage(MultiLanguage::EnglishIndex);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

private:
    CScriptedPrompts m_prompts;
    MultiLanguage m_language;
};

} // namespace

class TestFullSetupWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); } // the language choice is stored
    void aNewWindowWaitsForItsFirstRatesWithTheStoredManualFields()
    {
        // A window of its own on a controller, built after the model has a manual X title.
        QuickHarness h;
        SetupController set(h);
        TestArea area(h.hub);
        CScriptedPrompts prompts;
        {
            CSetupInfo::Locker lock(&h.setup);
            h.setup.SetManualXTitle(QStringLiteral("Volume"));
            h.setup.SetManualXUnit(QStringLiteral("mL"));
        }
        CFullSetupWindow window(set.controller, area, prompts);
        window.initWindow();

        QCOMPARE(window.windowTitle(), QStringLiteral("Full Setup"));
        auto* table = Find<QTableWidget>(&window, "SensorsTable");
        QCOMPARE(Headers(table),
            (QStringList {"Port", "Name", "Range", "Icon", "Measurements", "Color", "Plot", "Scale",
                "Current Reading", "Trigger", "Calibrate"}));
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(!table->verticalHeader()->isVisible());
        QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);

        Choices c(window);
        for (QComboBox* combo : {c.rates, c.durations}) {
            QVERIFY(!combo->isEnabled());
            QCOMPARE(Items(combo), QStringList {QString()});
        }
        QCOMPARE(Items(c.sampling), (QStringList {"Manual", "Auto"}));
        QCOMPARE(Items(Find<QComboBox>(&window, "DetectionModeCombo")), (QStringList {" Auto Detection", "Manual"}));
        QCOMPARE(Find<QPushButton>(&window, "MinimalSetupButton")->text(), QStringLiteral("<< Minimal Setup"));

        auto* title = Find<QLineEdit>(&window, "xaxisTitleLineEdit");
        auto* unit = Find<QLineEdit>(&window, "xAxisUnitLineEdit");
        QCOMPARE(title->text(), QStringLiteral("Volume"));
        QCOMPARE(unit->text(), QStringLiteral("mL"));
        for (const char* name : {"xaxisTitleLineEdit", "xAxisUnitLineEdit", "xAxisTitleLabel", "xAxisUnitLabel"})
            QVERIFY2(!Find<QWidget>(&window, name)->isEnabled(), name);
        QCOMPARE(window.getCurrentRate(), -1); // the controller offers no rate yet
    }

    void theFirstChoiceTakesTheLoggersRateAndLaterOnesTheSetups()
    {
        WirelessWindows f;
        f.sim.SetStoredRate(0, 10, 500); // ten samples a second, 500 samples
        // Set before the logger is found: the controller's own first status
        // poll may come at once, and it is the first choice.
        {
            CSetupInfo::Locker lock(&f.setup);
            f.setup.SetRateCode(4);
            f.setup.SetNumberOfSamples(1000);
        }
        QVERIFY(f.Connect({{6, Temperature}, {7, Voltage}}));
        QVERIFY(f.Poll());
        // The first rows are built, and with them the first rate and duration choice.
        const CCurrentLoggerStatus reported = f.setup.GetLoggerStatus();
        QVERIFY(reported.m_RateCode != 0);
        QCOMPARE(f.setup.RateCode(), reported.m_RateCode);
        QCOMPARE(f.setup.NumberOfSamples(), 500);
        Choices c(f.set.full());
        QCOMPARE(c.sampling->currentIndex(), 1);
        QVERIFY(c.rates->isEnabled());
        QCOMPARE(f.set.full().getCurrentRate(), reported.m_RateCode);

        // Later choices keep what the set-up holds.
        {
            CSetupInfo::Locker lock(&f.setup);
            f.setup.SetRateCode(4);
            f.setup.SetNumberOfSamples(1000);
        }
        f.set.full().initRateAndDuration();
        QCOMPARE(f.setup.RateCode(), 4);
        QCOMPARE(c.rates->currentText(), QStringLiteral("Every minute"));
        QCOMPARE(f.setup.NumberOfSamples(), 1000);
        QCOMPARE(c.durations->currentText(), QStringLiteral("1000"));
    }

    void rateAndDurationChoicesFollowTheSetup_data()
    {
        QTest::addColumn<int>("rate"); // in the model before the choice
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("sampling"); // the sampling type chosen
        QTest::addColumn<int>("storedRate");
        QTest::addColumn<QString>("rateText");
        QTest::addColumn<int>("storedSamples");
        QTest::addColumn<QString>("durationText");
        QTest::newRow("manual sampling") << 0 << 100 << 0 << 0 << "" << 100 << "100";
        QTest::newRow("the top rate") << 15 << 20 << 1 << 15 << "50000 samples per second" << 20 << "20";
        QTest::newRow("a rate not offered") << 99 << 50 << 1 << 1 << "Every hour" << 50 << "50";
        QTest::newRow("no number of samples") << 6 << -1 << 1 << 6 << "Every second" << 200 << "200";
    }
    void rateAndDurationChoicesFollowTheSetup()
    {
        QFETCH(int, rate);
        QFETCH(int, samples);
        QFETCH(int, sampling);
        QFETCH(int, storedRate);
        QFETCH(QString, rateText);
        QFETCH(int, storedSamples);
        QFETCH(QString, durationText);
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Temperature}, {7, Voltage}}));
        QVERIFY(f.Poll());
        {
            CSetupInfo::Locker lock(&f.setup);
            f.setup.SetRateCode(rate);
            f.setup.SetNumberOfSamples(samples);
        }
        Choices c(f.set.full());
        f.set.full().initRateAndDuration();
        QCOMPARE(c.sampling->currentIndex(), sampling);
        QCOMPARE(f.setup.RateCode(), storedRate);
        QCOMPARE(c.rates->isEnabled(), sampling == 1);
        if (sampling == 1)
            QCOMPARE(c.rates->currentText(), rateText);
        QCOMPARE(f.setup.NumberOfSamples(), storedSamples);
        QCOMPARE(c.durations->currentText(), durationText);
        // Manual sampling starts the X axis at the sample number, automatic at time.
        QCOMPARE(c.xAxis->itemText(0), sampling == 1 ? QStringLiteral("Time") : QStringLiteral("Sample"));
    }

    void noRateOnOfferLeavesBothChoosersEmpty()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Voltage}}));
        QVERIFY(f.Poll());
        // A measurement that allows no rate at all empties the list.
        f.setup.GetSelectedSensor(0)->GetMeasurement(0)->active = true;
        CSensorParametersInfo voltage = *f.logic->SensorInfo().Slot(Voltage);
        voltage.m_Measurements[0].m_MaxRateCode = 0;
        f.logic->SensorInfo().ReplaceSlot(Voltage, voltage);
        f.controller().createRateList(70.0);
        QVERIFY(f.controller().RatesListEmpty());
        const int rateBefore = f.setup.RateCode();
        Choices c(f.set.full());
        f.set.full().initRateAndDuration();
        QCOMPARE(c.rates->count(), 0);
        QCOMPARE(c.durations->count(), 0);
        QVERIFY(c.rates->isEnabled());
        QCOMPARE(f.set.full().getCurrentRate(), -1);
        QCOMPARE(f.setup.RateCode(), rateBefore);
    }

    void theXAxisOffersEveryRecordedMeasurement()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Temperature}, {7, GeigerCounter}}));
        QVERIFY(f.Poll());
        Choices c(f.set.full());
        QList<XAxisInfo>& listed = f.controller().xAxisList();

        // Only the first measurement of each: two measurements, two choices besides time.
        f.controller().measurementChanged({true, false, false}, 0);
        f.controller().measurementChanged({true, false, false}, 1);
        QCOMPARE(Items(c.xAxis).mid(1), (QStringList {"Temperature (°C)", "Total Counts ()"}));
        QCOMPARE(listed.size(), 3);
        QCOMPARE(listed[2].sensorListIndex, 1);
        QCOMPARE(listed[2].measurementIndex, 0);
        QVERIFY(!listed[2].isTime);

        // One more, the third of the temperature sensor, comes in list order.
        f.controller().measurementChanged({true, false, true}, 0);
        QCOMPARE(Items(c.xAxis).mid(1), (QStringList {"Temperature (°C)", "Temperature (°K)", "Total Counts ()"}));

        // Choosing one puts it into the set-up; a rebuild goes back to time.
        c.xAxis->setCurrentIndex(2);
        emit c.xAxis->activated(2);
        QCOMPARE(f.setup.XAxis().measurementIndex, 2);
        f.set.full().updateXAxisCombo();
        QCOMPARE(c.xAxis->currentIndex(), 0);
        QVERIFY(f.setup.XAxis().isTime);

        // A single recorded measurement cannot be drawn against itself.
        f.controller().measurementChanged({false}, 1);
        f.controller().measurementChanged({true, false, false}, 0);
        QCOMPARE(c.xAxis->count(), 1);
        QCOMPARE(listed.size(), 2);
    }

    void theManualXTitleAndUnitAreStoredAsTheUserTypesThem()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Voltage}}));
        QVERIFY(f.Poll());
        CFullSetupWindow& w = f.set.full();
        auto* check = Find<QCheckBox>(&w, "manualValuesCheckbox");
        auto* title = Find<QLineEdit>(&w, "xaxisTitleLineEdit");
        auto* unit = Find<QLineEdit>(&w, "xAxisUnitLineEdit");

        // Manual sampling offers the manual values; ticking them opens the fields.
        Find<QComboBox>(&w, "SamplingTypeCombo")->setCurrentIndex(0);
        emit Find<QComboBox>(&w, "SamplingTypeCombo")->activated(0);
        QVERIFY(check->isEnabled());
        QVERIFY(!title->isEnabled());
        check->click();
        QVERIFY(f.setup.ManualX());
        QVERIFY(title->isEnabled());
        QVERIFY(unit->isEnabled());

        QTest::keyClicks(title, QStringLiteral("Volume"));
        QCOMPARE(f.setup.ManualXTitle(), QStringLiteral("Volume"));
        QTest::keyClicks(unit, QStringLiteral("mL"));
        QCOMPARE(f.setup.ManualXUnit(), QStringLiteral("mL"));
        QTest::keyClick(unit, Qt::Key_Backspace);
        QCOMPARE(f.setup.ManualXUnit(), QStringLiteral("m"));

        // Text set by the program is no edit of the user's.
        title->setText(QStringLiteral("Mass"));
        unit->setText(QStringLiteral("g"));
        QCOMPARE(f.setup.ManualXTitle(), QStringLiteral("Volume"));
        QCOMPARE(f.setup.ManualXUnit(), QStringLiteral("m"));

        // Automatic sampling greys the manual values but keeps their choice.
        w.updateManualX(false);
        QVERIFY(!check->isEnabled());
        QVERIFY(check->isChecked());
        QVERIFY(!title->isEnabled());
        QVERIFY(f.setup.ManualX());
    }

    void closingTheWindowHidesItAndStopsTheLiveReadings()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Voltage}}));
        f.controller().displaySetupWindow(CSetupWindow::FullWindow);
        CFullSetupWindow& w = f.set.full();
        QTRY_VERIFY(w.isVisible());
        QVERIFY(f.controller().setupShown());
        QVERIFY(w.close());
        QVERIFY(!w.isVisible());
        QVERIFY(!f.controller().setupShown());
        QVERIFY(f.set.windows->FullHidden());
        // Hidden, not gone: the controller shows it again.
        f.controller().setSetupShown(true);
        f.controller().show();
        QVERIFY(w.isVisible());
    }

    // The length of the run under the choosers follows each choice made in
    // the window, there and in the minimal window.
    void aRateOrDurationChosenShowsTheRunsLengthInBothWindows()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Voltage}}));
        QVERIFY(f.Poll());
        Choices c(f.set.full());
        auto choose = [](QComboBox* combo, const QString& text) {
            const int index = combo->findText(text);
            QVERIFY2(index >= 0, qPrintable(text));
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        };
        auto* full = Find<QLabel>(&f.set.full(), "DurationLabel");
        QLabel* minimal = f.set.windows->MinimalSetupWindow()->durationLabel();
        choose(c.sampling, QStringLiteral("Auto"));
        choose(c.rates, QStringLiteral("Every second"));
        choose(c.durations, QStringLiteral("100"));
        QCOMPARE(full->text(), QStringLiteral("1 minutes 40 seconds"));
        QCOMPARE(minimal->text(), full->text());
        choose(c.rates, QStringLiteral("Every minute"));
        QCOMPARE(full->text(), QStringLiteral("1 hours 40 minutes"));
        QCOMPARE(minimal->text(), full->text());
        choose(c.durations, QStringLiteral("1000"));
        QCOMPARE(full->text(), QStringLiteral("16 hours 40 minutes"));
        QCOMPARE(minimal->text(), full->text());
    }

    void theBorderNeverShowsAResizeCursor()
    {
        WirelessWindows f;
        f.controller().displaySetupWindow(CSetupWindow::FullWindow);
        CFullSetupWindow& w = f.set.full();
        for (Qt::CursorShape shape : {Qt::SizeVerCursor, Qt::SizeHorCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor}) {
            w.setCursor(shape);
            QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(2, w.height() / 2));
            QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
            QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(2, w.height() / 2));
        }
    }

    void theMinimalSetupButtonGoesBackToTheMinimalWindow()
    {
        WirelessWindows f;
        f.controller().displaySetupWindow(CSetupWindow::FullWindow);
        CFullSetupWindow& full = f.set.full();
        auto* button = Find<QPushButton>(&full, "MinimalSetupButton");
        QVERIFY(button->isVisibleTo(&full));
        // The press, not the click, switches.
        QTest::mousePress(button, Qt::LeftButton);
        QCOMPARE(f.controller().windowType(), CSetupWindow::MinimalWindow);
        QVERIFY(!full.isVisible());
        QVERIFY(f.set.windows->MinimalWindow()->isVisible());
        QTest::mouseRelease(button, Qt::LeftButton);
    }

    // The measurement cells keep the width their check boxes and "Set >"
    // buttons need however the window comes to be shown: on its own, or after
    // the minimal window, whose statuses rebuild the rows while it is hidden.
    void everySetButtonAndNameIsWholeHoweverTheWindowIsReached_data()
    {
        QTest::addColumn<bool>("minimalFirst");
        QTest::newRow("shown on its own") << false;
        QTest::newRow("after the minimal window") << true;
    }
    void everySetButtonAndNameIsWholeHoweverTheWindowIsReached()
    {
        QFETCH(bool, minimalFirst);
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Temperature}, {7, Voltage}}));
        // The rows are built from the first status, under the window shown first.
        f.controller().displaySetupWindow(minimalFirst ? CSetupWindow::MinimalWindow : CSetupWindow::FullWindow);
        QVERIFY(f.Poll());
        f.controller().displaySetupWindow(CSetupWindow::FullWindow);
        CFullSetupWindow& w = f.set.full();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(f.Poll()); // a status that changes nothing rebuilds nothing

        const QList<FullSetupMeasurementsColumn*> cells = w.findChildren<FullSetupMeasurementsColumn*>();
        QCOMPARE(cells.size(), 2);
        for (FullSetupMeasurementsColumn* cell : cells) {
            auto* table = cell->findChild<QTableWidget*>();
            QVERIFY(cell->measurementCount() > 0);
            for (int i = 0; i < cell->measurementCount(); ++i) {
                QPushButton* button = cell->setButton(i);
                QTRY_VERIFY(button->isVisible());
                const QRect shown(button->mapTo(table->viewport(), QPoint()), button->size());
                QVERIFY2(table->viewport()->rect().contains(shown),
                    qPrintable(QStringLiteral("channel %1, measurement %2: the button at %3,%4 %5 wide in a cell "
                                              "%6 wide")
                                   .arg(cell->channel())
                                   .arg(i)
                                   .arg(shown.x())
                                   .arg(shown.y())
                                   .arg(shown.width())
                                   .arg(table->viewport()->width())));
                const QRect box(cell->checkBox(i)->mapTo(table->viewport(), QPoint()), cell->checkBox(i)->size());
                QVERIFY(!box.intersects(shown));
            }
        }
        // The names get their whole words too: none is broken with a hyphen.
        const QList<FullSetupSensorNameColumn*> names = w.findChildren<FullSetupSensorNameColumn*>();
        QVERIFY(!names.isEmpty());
        for (FullSetupSensorNameColumn* name : names)
            QVERIFY2(!name->nameLabel()->text().contains(QLatin1Char('\n')), qPrintable(name->nameLabel()->text()));
    }

    void theTableAndTheChoosersAreMirroredUnderARightToLeftLanguage_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void theTableAndTheChoosersAreMirroredUnderARightToLeftLanguage()
    {
        QFETCH(bool, rightToLeft);
        Language language(rightToLeft ? MultiLanguage::HebrewIndex : MultiLanguage::EnglishIndex);
        WirelessWindows f;
        f.controller().displaySetupWindow(CSetupWindow::FullWindow);
        CFullSetupWindow& w = f.set.full();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        auto* table = Find<QTableWidget>(&w, "SensorsTable");
        QCOMPARE(table->isRightToLeft(), rightToLeft);
        QCOMPARE(Find<QWidget>(&w, "RateGroupBox")->isRightToLeft(), rightToLeft);
        QCOMPARE(Find<QWidget>(&w, "groupBox")->isRightToLeft(), rightToLeft);
        // The way back to the minimal window stays as it is.
        QVERIFY(!Find<QPushButton>(&w, "MinimalSetupButton")->isRightToLeft());

        // Seen on the screen: the port column at the table's right end, the
        // choosers' names (the title "Sensors" too) right of their choosers.
        QHeaderView* header = table->horizontalHeader();
        const int port = header->sectionViewportPosition(0);
        QCOMPARE(port > header->viewport()->width() / 2, rightToLeft);
        const auto centre = [&w](const char* name) {
            auto* child = Find<QWidget>(&w, name);
            return child->mapTo(&w, child->rect().center()).x();
        };
        QCOMPARE(centre("samplingLabel") > centre("SamplingTypeCombo"), rightToLeft);
        QCOMPARE(centre("XAxisLabel") > centre("XAxisTypeCombo"), rightToLeft);
        QCOMPARE(centre("DetectionModeLabel") > centre("DetectionModeCombo"), rightToLeft);
    }
};

QTEST_MAIN(TestFullSetupWindow)
#include "tst_full_setup_window.moc"
