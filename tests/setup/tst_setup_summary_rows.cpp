// The minimal set-up window's summary cells on their own: a sensor row's name
// placed and elided with the whole name as tool tip, its calibrated mark, the
// connector numbers of the wireless logger (the port decides, not the row's
// place in the list) and of the low-rate model, a measurement line's name with
// unit prefix and unit, its marks and close circle, the press areas, and the
// same widgets mirrored under a right-to-left language, where the invisible
// direction controls around a unit neither make the name taller nor move its
// letters.
//
// Font-dependent: names are placed and elided by their width.

#include "Pictures.h"
#include "ScriptedPrompts.h"
#include "SetupWindowsFixture.h"

#include "core/Utilities.h"
#include "sensors/CalibrationType.h"
#include "sensors/SensorsCalibration.h"
#include "setup/MinimalSetupColumns.h"
#include "setup/SetupSummaryRow.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/ReadingOrder.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// A name's row: 15 pixels, or the line of the label's font where that is taller.
int NameHeight(const QWidget* label)
{
    return qMax(15, label->fontMetrics().height());
}

constexpr int Temperature = 72; // °C, °F, °K; no prefix
constexpr int Pressure = 71; // kPa, mbar, atm
constexpr int Light150k = 74; // klx
constexpr int Voltage = 88;
constexpr int SurfaceTemperature = 101; // "Surface Temperature (°C)"
constexpr int IonAmplifier = 130;

// Shown off screen, as a cell of the table shows it: it gets its resizes at once.
void Shown(QWidget* widget, int width)
{
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    widget->resize(width, 40);
    widget->show();
}

// A set-up model with sensors placed by hand, and the catalogue they come from.
struct Listed {
    QuickHarness h;

    const CSensorInfo& catalogue() { return h.logic->SensorInfo(); }
    CSensorsCalibration& calibration() { return h.logic->SensorsCalibration(); }

    int Add(int slot, int port, QList<bool> active = {true})
    {
        CSetupInfo::Locker lock(&h.setup);
        CSesnorProperties* sensor = SelectedSensor(catalogue(), slot);
        sensor->SetPort(port);
        sensor->SetChannel(h.setup.SelectedSensorList().size());
        for (int k = 0; k < sensor->GetNumMeasurements(); ++k)
            sensor->GetMeasurement(k)->active = active.value(k, false);
        h.setup.SetSelectedSensors(h.setup.SelectedSensorList() + QList<CSesnorProperties*> {sensor});
        return sensor->Channel();
    }

    // A row filled as the minimal window fills it, at a width.
    std::unique_ptr<CSetupSummaryRow> Row(int index, int width = 300, bool shared = false)
    {
        auto row = std::make_unique<CSetupSummaryRow>();
        row->SetSources(h.setup, catalogue(), calibration());
        row->SetSensorIndexes(index, 0);
        if (shared) {
            row->SetSharedPort(true);
            row->UpdatePortLabel();
        }
        Shown(row.get(), width);
        return row;
    }
    std::unique_ptr<CSetupSummaryMeasurement> Line(int index, int measurement, int width = 300, bool trigger = false,
        bool zero = false)
    {
        auto line = std::make_unique<CSetupSummaryMeasurement>();
        line->SetTriggerMark(trigger);
        line->SetZeroMark(zero);
        line->SetSources(h.setup, catalogue());
        line->SetSensorIndexes(index, measurement);
        Shown(line.get(), width);
        return line;
    }
};

QLabel* Label(QWidget* widget, const char* name)
{
    return Find<QLabel>(widget, name);
}

// A press at a point of a widget, as the user makes it.
void Press(QWidget* widget, QPoint at)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// The language of a test, English again afterwards.
class Language
{
public:
    explicit Language(int index)
        : m_language(m_prompts, nullptr)
    {
        m_language.SelectLanguage(index);
    }
    ~Language() { m_language.SelectLanguage(MultiLanguage::EnglishIndex); }

private:
    CScriptedPrompts m_prompts;
    MultiLanguage m_language;
};

} // namespace

class TestSetupSummaryRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void theNameFillsTheMiddleAndEndsInAnEllipsisWhenItDoesNotFit()
    {
        Listed l;
        const int index = l.Add(Temperature, 6);
        auto row = l.Row(index, 300);
        QLabel* name = Label(row.get(), "sensorNameLabel");
        QCOMPARE(name->geometry(), QRect(70, 12, 160, NameHeight(name)));
        QCOMPARE(name->text(), QStringLiteral("Temperature"));
        QCOMPARE(name->toolTip(), QStringLiteral("Temperature"));
        QCOMPARE(name->alignment(), Qt::AlignLeft | Qt::AlignVCenter);

        // Narrower: the end gives way to an ellipsis, the tool tip keeps it whole.
        row->resize(190, 40);
        QCOMPARE(name->width(), 50);
        QVERIFY2(name->text().endsWith(QChar(0x2026)), qPrintable(name->text()));
        QVERIFY(QStringLiteral("Temperature").startsWith(name->text().chopped(1)));
        QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= 50);
        QCOMPARE(name->toolTip(), QStringLiteral("Temperature"));
        QCOMPARE(row->FullText(), QStringLiteral("Temperature"));
        // Wide again: whole again.
        row->resize(400, 40);
        QCOMPARE(name->text(), QStringLiteral("Temperature"));

        auto line = l.Line(index, 1, 300);
        QLabel* text = Label(line.get(), "measurementLabel");
        QCOMPARE(text->geometry(), QRect(80, 12, 190, NameHeight(text)));
        line->resize(140, 40);
        QVERIFY(text->text().endsWith(QChar(0x2026)));
        QCOMPARE(text->toolTip(), QStringLiteral("Temperature (°F)"));
    }

    void anIonAmplifierIsNamedByItsIon()
    {
        Listed l;
        const int index = l.Add(IonAmplifier, 6);
        l.h.setup.SetIseSubSensor(index, 0);
        QCOMPARE(l.Row(index)->FullText(), l.catalogue().getISEName(0));
        QCOMPARE(l.Row(index)->FullText(), QStringLiteral("ISE Amplifier"));
        l.h.setup.SetIseSubSensor(index, 5001);
        QCOMPARE(l.Row(index)->FullText(), l.catalogue().getISEName(5001));
        QVERIFY(l.Row(index)->FullText() != QStringLiteral("ISE Amplifier"));
        QCOMPARE(l.Line(index, 0)->FullText().left(l.catalogue().getISEName(5001).size()),
            l.catalogue().getISEName(5001));
    }

    void theCalibratedMarkFollowsTheSlotsCalibrationAndTheRowNeverShowsAZero()
    {
        Listed l;
        const int index = l.Add(Temperature, 6);
        auto plain = l.Row(index);
        QVERIFY(Label(plain.get(), "calibratedIconLabel")->isHidden());
        l.calibration().SetType(Temperature, CalibrationOffset);
        auto calibrated = l.Row(index);
        QLabel* mark = Label(calibrated.get(), "calibratedIconLabel");
        QVERIFY(!mark->isHidden());
        QCOMPARE(mark->toolTip(), QStringLiteral("Calibrated"));
        QCOMPARE(mark->pos(), QPoint(230, 10));
        {
            CSetupInfo::Locker lock(&l.h.setup);
            l.h.setup.SelectedSensorList()[index]->GetMeasurement(0)->zeroSet = true;
        }
        QVERIFY(Label(l.Row(index).get(), "zeroIconLabel")->isHidden());
        l.calibration().SetType(Temperature, CalibrationNone);
    }

    void portNumbersComeFromThePortNotTheRowsPlace_data()
    {
        QTest::addColumn<bool>("lowRate");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QString>("number"); // empty: none shown
        QTest::newRow("port 6 alone") << false << 6 << false << "1";
        QTest::newRow("port 6 with its partner") << false << 6 << true << "1-1";
        QTest::newRow("port 7 with its partner") << false << 7 << true << "1-2";
        QTest::newRow("port 9 alone") << false << 9 << false << "2";
        QTest::newRow("port 12 alone") << false << 12 << false << "4";
        QTest::newRow("an inner port") << false << 2 << false << "";
        QTest::newRow("an inner port, shared") << false << 5 << true << "";
        QTest::newRow("low-rate port 6") << true << 6 << false << "";
        QTest::newRow("low-rate port 7") << true << 7 << true << "";
        QTest::newRow("low-rate port 8") << true << 8 << false << "2";
        QTest::newRow("low-rate port 9 shared") << true << 9 << true << "2-2";
        QTest::newRow("chosen by hand") << false << -1 << false << "";
    }
    void portNumbersComeFromThePortNotTheRowsPlace()
    {
        QFETCH(bool, lowRate);
        QFETCH(int, port);
        QFETCH(bool, shared);
        QFETCH(QString, number);
        Listed l;
        l.h.setup.SetLowRateModel(lowRate);
        // The sensor stands first in the list: its place says nothing of its port.
        const int index = l.Add(Voltage, port);
        QCOMPARE(index, 0);
        for (int width : {300, 220}) {
            auto row = l.Row(index, width, shared);
            QLabel* badge = Label(row.get(), "portNumberLabel");
            QLabel* socket = Label(row.get(), "portLabel");
            if (number.isEmpty()) {
                QVERIFY(badge->isHidden());
                QCOMPARE(badge->toolTip(), QStringLiteral("Sensor Port"));
                QCOMPARE(socket->pos(), QPoint(width - 38, 8));
            } else {
                QVERIFY(!badge->isHidden());
                QCOMPARE(badge->text(), number);
                QCOMPARE(badge->toolTip(), QStringLiteral("Port Number"));
                QCOMPARE(badge->geometry(), QRect(width - 38, 28, 38, 12));
                QCOMPARE(badge->alignment(), Qt::AlignCenter);
                QCOMPARE(socket->pos(), QPoint(width - 38, 4));
            }
        }
    }

    void aSensorFurtherDownTheListOnAnInnerPortShowsNoNumber()
    {
        // Seven sensors before it: the list position is past the threshold, the port is not.
        Listed l;
        for (int port = 6; port < 13; ++port)
            l.Add(Voltage, port);
        const int inner = l.Add(Voltage, 3);
        QCOMPARE(inner, 7);
        QVERIFY(Label(l.Row(inner).get(), "portNumberLabel")->isHidden());
        // And the first sensor, in place 0, on a numbered port shows its number.
        QVERIFY(!Label(l.Row(0).get(), "portNumberLabel")->isHidden());
    }

    void aMeasurementLineNamesItsUnitWithItsPrefix_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("measurement");
        QTest::addColumn<QString>("text");
        QTest::newRow("milli") << Pressure << 1 << QStringLiteral("Pressure (%1bar)").arg(GetUnitPrefix(UnitPrefixMilli));
        QTest::newRow("kilo") << Light150k << 0 << QStringLiteral("Light-150K (%1lx)").arg(GetUnitPrefix(UnitPrefixKilo));
        QTest::newRow("none") << Temperature << 2 << QStringLiteral("Temperature (°K)");
    }
    void aMeasurementLineNamesItsUnitWithItsPrefix()
    {
        QFETCH(int, slot);
        QFETCH(int, measurement);
        QFETCH(QString, text);
        QCOMPARE(GetUnitPrefix(UnitPrefixMilli), QStringLiteral("m"));
        Listed l;
        const int index = l.Add(slot, 6);
        auto line = l.Line(index, measurement);
        QCOMPARE(line->FullText(), text);
        QCOMPARE(Label(line.get(), "measurementLabel")->toolTip(), text);
        QCOMPARE(Label(line.get(), "measurementLabel")->text(), text);
    }

    void aMeasurementWithoutUnitIsItsBareName()
    {
        Listed l;
        const int index = l.Add(149, 6); // the GM counter's first measurement has no unit
        const QString name = l.catalogue().Slot(149)->m_Measurements[0].m_Name;
        QVERIFY(l.catalogue().Slot(149)->m_Measurements[0].m_Unit.isEmpty());
        QCOMPARE(l.Line(index, 0)->FullText(), name);
    }

    void theMarksAndTheCloseCircleOfALine()
    {
        Listed l;
        const int index = l.Add(Temperature, 6, {true, true});
        {
            CSetupInfo::Locker lock(&l.h.setup);
            l.h.setup.SelectedSensorList()[index]->GetMeasurement(1)->color = QColor(200, 30, 40);
        }
        auto plain = l.Line(index, 0);
        QVERIFY(Label(plain.get(), "triggerIconLabel")->isHidden());
        QVERIFY(Label(plain.get(), "zeroIconLabel")->isHidden());

        auto marked = l.Line(index, 1, 300, true, true);
        QLabel* trigger = Label(marked.get(), "triggerIconLabel");
        QLabel* zero = Label(marked.get(), "zeroIconLabel");
        QVERIFY(!trigger->isHidden());
        QVERIFY(!zero->isHidden());
        QCOMPARE(trigger->toolTip(), QStringLiteral("Trigger Sensor"));
        QCOMPARE(zero->toolTip(), QStringLiteral("Zero Set"));
        QCOMPARE(trigger->pos(), QPoint(240, 5));
        QCOMPARE(zero->pos(), QPoint(210, 5));
        QCOMPARE(marked->CircleColor(), QColor(200, 30, 40));

        // The circle in the line's colour at the right end, a white cross over it.
        QImage image(marked->size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        marked->render(&image);
        QCOMPARE(marked->CircleSquare(), QRect(QPoint(270, 10), QPoint(290, 30)));
        QCOMPARE(QColor(image.pixel(272, 20)), QColor(200, 30, 40)); // inside, left of the cross
        QCOMPARE(QColor(image.pixel(280, 20)), QColor(Qt::white)); // the cross's middle
        QCOMPARE(QColor(image.pixel(280, 8)), marked->palette().window().color()); // above it
        SavePicture(image, QStringLiteral("summary-line.png"));
    }

    // A line that shows the trigger mark, the zero mark or both ends a long
    // name before the first of them, cut off with an ellipsis, in either
    // direction; without marks the name reaches the close circle. The text is
    // measured as the label draws it, in the desktop's font.
    void noMarkLiesOverTheName_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("trigger");
        QTest::addColumn<bool>("zero");
        for (bool rightToLeft : {false, true}) {
            const char* direction = rightToLeft ? "right to left" : "left to right";
            QTest::addRow("trigger and zero, %s", direction) << rightToLeft << true << true;
            QTest::addRow("trigger, %s", direction) << rightToLeft << true << false;
            QTest::addRow("zero, %s", direction) << rightToLeft << false << true;
            QTest::addRow("no mark, %s", direction) << rightToLeft << false << false;
        }
    }
    void noMarkLiesOverTheName()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(bool, trigger);
        QFETCH(bool, zero);
        Language language(rightToLeft ? MultiLanguage::HebrewIndex : MultiLanguage::EnglishIndex);
        Listed l;
        const int index = l.Add(SurfaceTemperature, 6);
        // As wide as the minimal window's column gives a line, too narrow
        // for the whole name beside a mark.
        auto line = l.Line(index, 0, 300, trigger, zero);
        QLabel* name = Label(line.get(), "measurementLabel");
        const QString shown = name->text();
        const int advance = name->fontMetrics().horizontalAdvance(shown);
        QVERIFY2(advance <= name->width(), qPrintable(shown));
        // Drawn from the label's left edge, or its right one mirrored.
        const QRect text = rightToLeft ? QRect(name->geometry().right() + 1 - advance, name->y(), advance, name->height())
                                       : QRect(name->pos(), QSize(advance, name->height()));
        QList<QRect> marks;
        for (const char* mark : {"triggerIconLabel", "zeroIconLabel"})
            if (!Label(line.get(), mark)->isHidden())
                marks << Label(line.get(), mark)->geometry();
        QCOMPARE(marks.size(), int(trigger) + int(zero));
        for (const QRect& other : marks)
            QVERIFY2(!text.intersects(other),
                qPrintable(QStringLiteral("\"%1\" drawn at %2..%3 meets %4..%5")
                               .arg(shown)
                               .arg(text.left())
                               .arg(text.right())
                               .arg(other.left())
                               .arg(other.right())));
        // (A right-to-left language keeps the unit's invisible direction controls.)
        if (trigger || zero)
            QVERIFY2(VisibleText(shown).endsWith(QChar(0x2026)), qPrintable(shown));
        SavePicture(*line,
            QStringLiteral("summary-line-marks-%1%2-%3.png")
                .arg(trigger ? "t" : "")
                .arg(zero ? "z" : "")
                .arg(rightToLeft ? "rtl" : "ltr"));
        // The room up to the first mark, or the circle, taken: the name is
        // not cut sooner than it must be.
        const int room = rightToLeft ? name->x() - (zero ? 90 : trigger ? 60 : 30)
                                     : (zero ? 210 : trigger ? 240 : 270) - (name->geometry().right() + 1);
        QCOMPARE(room, 0);
    }

    void pressesCloseAndOpenOnlyInsideTheirAreas_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void pressesCloseAndOpenOnlyInsideTheirAreas()
    {
        QFETCH(bool, rightToLeft);
        Language language(rightToLeft ? MultiLanguage::HebrewIndex : MultiLanguage::EnglishIndex);
        QCOMPARE(MultiLanguage::isRTL(), rightToLeft);
        Listed l;
        const int index = l.Add(Temperature, 6, {true, true});
        const int w = 300;
        auto row = l.Row(index, w);
        auto line = l.Line(index, 1, w);
        QSignalSpy opened(row.get(), &CSetupSummaryRow::propertiesButtonClicked);
        QSignalSpy closed(line.get(), &CSetupSummaryMeasurement::closeMeasurementClicked);

        // The port icon: x from w - 38 to w - 14 (7 to 31 mirrored), y from 5 to 35.
        const int portLeft = rightToLeft ? 7 : w - 38;
        const int portRight = rightToLeft ? 31 : w - 14;
        for (QPoint outside : {QPoint(portLeft - 1, 20), QPoint(portRight + 1, 20), QPoint(portLeft, 4),
                 QPoint(portLeft, 36), QPoint(w / 2, 20)})
            Press(row.get(), outside);
        QCOMPARE(opened.count(), 0);
        for (QPoint inside : {QPoint(portLeft, 5), QPoint(portRight, 35), QPoint((portLeft + portRight) / 2, 20)})
            Press(row.get(), inside);
        QCOMPARE(opened.count(), 3);

        // The close circle's middle strip only: its edge does not close.
        const int x1 = rightToLeft ? 10 : w - 30;
        QCOMPARE(line->CircleSquare().left(), x1);
        for (QPoint outside : {QPoint(x1 + 2, 20), QPoint(x1 + 18, 20), QPoint(x1 + 7, 20), QPoint(x1 + 13, 20),
                 QPoint(x1 + 10, 12), QPoint(x1 + 10, 28)})
            Press(line.get(), outside);
        QCOMPARE(closed.count(), 0);
        for (QPoint inside : {QPoint(x1 + 8, 13), QPoint(x1 + 12, 27), QPoint(x1 + 10, 20)})
            Press(line.get(), inside);
        QCOMPARE(closed.count(), 3);
        QCOMPARE(closed.first(), (QList<QVariant> {index, 1}));
    }

    void rightToLeftMirrorsTheRowAndTheLine()
    {
        Language hebrew(MultiLanguage::HebrewIndex);
        Listed l;
        l.calibration().SetType(Voltage, CalibrationOffset);
        const int index = l.Add(Voltage, 7, {true});
        const int w = 300;
        auto row = l.Row(index, w, true);
        QCOMPARE(Label(row.get(), "sensorIconLabel")->pos(), QPoint(w - 42, 7));
        QCOMPARE(Find<QCheckBox>(row.get(), "sesnorCheckBox")->pos(), QPoint(w - 62, 12));
        QCOMPARE(Label(row.get(), "sensorNameLabel")->geometry(),
            QRect(70, 12, w - 140, NameHeight(Label(row.get(), "sensorNameLabel"))));
        QCOMPARE(Label(row.get(), "calibratedIconLabel")->pos(), QPoint(40, 10));
        QCOMPARE(Label(row.get(), "portNumberLabel")->geometry(), QRect(0, 28, 38, 12));
        QCOMPARE(Label(row.get(), "portNumberLabel")->text(), QStringLiteral("1-2"));
        QCOMPARE(Label(row.get(), "portLabel")->pos(), QPoint(7, 4));

        {
            CSetupInfo::Locker lock(&l.h.setup);
            l.h.setup.SelectedSensorList()[index]->GetMeasurement(0)->color = QColor(0, 120, 200);
        }
        auto line = l.Line(index, 0, w, true, true);
        // Mirrored: the name keeps clear of the close circle and the marks at the left.
        QLabel* name = Label(line.get(), "measurementLabel");
        QCOMPARE(name->geometry(), QRect(90, 12, w - 170, NameHeight(name)));
        QCOMPARE(Label(line.get(), "triggerIconLabel")->pos(), QPoint(30, 5));
        QCOMPARE(Label(line.get(), "zeroIconLabel")->pos(), QPoint(60, 5));
        QCOMPARE(line->CircleSquare(), QRect(QPoint(10, 10), QPoint(30, 30)));

        QImage image(line->size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        line->render(&image);
        SavePicture(image, QStringLiteral("summary-line-rtl.png"));
        QCOMPARE(QColor(image.pixel(20, 12)), QColor(0, 120, 200)); // the circle, at the left
        QCOMPARE(QColor(image.pixel(w - 20, 20)), line->palette().window().color()); // nothing at the right end
        SavePicture(*row, QStringLiteral("summary-row-rtl.png"));
        l.calibration().SetType(Voltage, CalibrationNone);
    }

    // The direction controls that keep a unit in order under a right-to-left
    // language show nothing, but where a font with glyphs for them is
    // installed (Noto Sans Mono) Qt lays them out in its taller line. The name
    // takes the height of its letters and shows them where they would be
    // without the controls, none cut, also when the end of the unit is elided.
    void aNameWithDirectionControlsShowsItsLettersAsWithout_data()
    {
        QTest::addColumn<int>("shortBy"); // pixels of the name's room short of its whole width
        QTest::newRow("whole") << -2;
        QTest::newRow("its end elided") << 2;
        QTest::newRow("elided to the name") << 30;
    }
    void aNameWithDirectionControlsShowsItsLettersAsWithout()
    {
        QFETCH(int, shortBy);
        Language hebrew(MultiLanguage::HebrewIndex);
        Listed l;
        const int index = l.Add(Voltage, 7, {true});
        auto line = l.Line(index, 0);
        QLabel* name = Label(line.get(), "measurementLabel");
        QVERIFY(line->FullText() != VisibleText(line->FullText()));
        const int whole = name->fontMetrics().horizontalAdvance(VisibleText(line->FullText()));
        line->resize(whole - shortBy + 110, 40);
        QCOMPARE(name->height(), NameHeight(name));
        QCOMPARE(name->text() == line->FullText(), shortBy < 0);

        // The same label showing the letters alone.
        QLabel letters(VisibleText(name->text()));
        letters.setFont(name->font());
        letters.setAlignment(name->alignment());
        letters.setAttribute(Qt::WA_DontShowOnScreen);
        letters.resize(name->size());
        letters.show();
        // The rows the letters ink: kerning across a control may move a
        // letter sideways, never up or down.
        const auto inkRows = [](QWidget* label) {
            QImage image(label->size(), QImage::Format_ARGB32);
            const QRgb paper = label->palette().window().color().rgb();
            image.fill(paper);
            label->render(&image);
            QStringList rows;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) != paper) {
                        rows << QString::number(y);
                        break;
                    }
                }
            }
            return rows.join(QLatin1Char(' '));
        };
        QCOMPARE(inkRows(name), inkRows(&letters));
    }

    void theUnusedCellsPaintTheirPortBadgeAndColour()
    {
        MinimalSetupPortColumn port(3);
        port.resize(60, 40);
        QCOMPARE(port.BadgeSquare(), QRect(QPoint(29 - 16, 0), QPoint(29 + 16, 32)));
        port.setAttribute(Qt::WA_DontShowOnScreen);
        port.show();
        QImage image(port.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        port.render(&image);
        QVERIFY(QColor(image.pixel(29, 3)) != QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(55, 36)), QColor(port.palette().window().color()));

        MinimalSetupColorColumn colour;
        colour.setColor(QColor(10, 20, 30));
        QLabel* swatch = Find<QLabel>(&colour, "ColorLabel");
        QCOMPARE(swatch->styleSheet(), QStringLiteral("QLabel {background-color: #0a141e;}"));
        QCOMPARE(swatch->alignment(), Qt::AlignCenter);
    }
};

QTEST_MAIN(TestSetupSummaryRows)
#include "tst_setup_summary_rows.moc"
