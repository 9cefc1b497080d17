// The timing wizard: its pages and method codes, the gates it finds (the
// cursor's plot, else the first photogate plot, and a distinct second gate),
// its length field, the result box with Retry and Close, and how it ends.
#include "AnalysisFixture.h"
#include "AnalysisViews.h"
#include "analysis/TimingWizard.h"
#include "images/VelmoImages.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// One character is one sample: '#' gives 5.0 and anything else 0.0, so ".##." becomes 0, 5, 5, 0.
// At the fixture's 0.01 s a run of three '#' lasts 0.03 s.
QVector<double> Gate(const char* pattern)
{
    QVector<double> y;
    for (const char* c = pattern; *c; ++c)
        y.append(*c == '#' ? 5.0 : 0.0);
    return y;
}

// Open() must come before the helpers that press buttons or look up widgets, since they use the
// wizard pointer unchecked. It is called once per fixture, as a second call would overwrite the
// pointer to the first wizard.
class WizardFixture : public AnalysisFixture
{
public:
    // The wizard was handed references to the fixture's store, functions and prompts and a pointer
    // to its graph. Deleting it in the destructor's body ends it before those members are
    // destroyed.
    ~WizardFixture() { delete wizard; }
    // A photogate series (catalogue slot 111) of the pattern, at 0.01 s.
    int AddGate(const char* pattern, int slot = 111)
    {
        CDataBranch* series = AddSeries(Gate(pattern), 0.01);
        series->SetKind(slot);
        // The order of this list is the display order in which the wizard looks for gates. A
        // series made with AddSeries() alone is stored but not plotted.
        graph.plots.append(series->Key());
        return series->Key();
    }
    // The spy is attached last, so it records only what ends the wizard after it has been shown.
    TimingWizard& Open()
    {
        wizard = new TimingWizard(CTimingWizardParts {functions, store, prompts, &graph, QStringLiteral("Velmo")});
        wizard->init();
        wizard->show();
        finished.reset(new QSignalSpy(wizard, &QDialog::finished));
        return *wizard;
    }
    // An unknown name gives a null pointer, and the callers use the result at once, so the names
    // must match the form's exactly, odd spellings included.
    template <typename T> T* Find(const char* name) { return wizard->findChild<T*>(QLatin1String(name)); }
    void Measure(const char* button)
    {
        Find<QRadioButton>(button)->click();
    }
    // A click is used rather than setChecked() because clicked() is emitted even if the button is
    // already checked. Tests can therefore press the same method twice to make the wizard look at
    // the plots again.
    void Method(const char* button) { Find<QRadioButton>(button)->click(); }
    void Next() { wizard->button(QWizard::NextButton)->click(); }
    void Finish() { wizard->button(QWizard::FinishButton)->click(); }
    // The names come out in the fixed order of this list, which the expected lists must follow.
    // isHidden() is asked because the buttons of a page that is not on display are not visible,
    // even when they are offered.
    QStringList ShownMethods()
    {
        QStringList shown;
        for (const char* name : {"timeOneGateRadioButton", "velocityOneGateRadioButton",
                 "accelerationOneGateRadioButton", "timeBetweenGatesRadionButton", "velocityBetweenGatesRadionButton",
                 "accelerationBetweenGatesRadionButton", "timePendulumRadioButton", "velocityColissionRadioButton"})
            if (!Find<QRadioButton>(name)->isHidden())
                shown << QLatin1String(name);
        return shown;
    }

    TestGraph graph;
    TimingWizard* wizard = nullptr;
    std::unique_ptr<QSignalSpy> finished;
};

} // namespace

class TimingWizardTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots, so that the pictures under ":/images" are registered when
    // a wizard first needs them.
    void initTestCase() { InitVelmoImages(); }
    void pagesShowTheMethodsOfTheMeasurement_data();
    void eachMethodShowsItsPicture();
    void pagesShowTheMethodsOfTheMeasurement();
    void withoutAPhotogatePlotThereIsNoSuitablePlot();
    void gatesAreFoundInDisplayOrder();
    void twoGateMethodsNeedTwoDistinctGates();
    void aLengthIsNeededWhereTheMethodUsesOne();
    void retryKeepsTheWizardAndCloseEndsIt();
};

// The code is that of the first method in the row's list, which Next selects without a further
// click.
void TimingWizardTest::pagesShowTheMethodsOfTheMeasurement_data()
{
    QTest::addColumn<QString>("measurement");
    QTest::addColumn<int>("code"); // selected by Next
    QTest::addColumn<QStringList>("methods");
    QTest::addColumn<QString>("length"); // the length row's label; empty: hidden
    QTest::newRow("time") << "timeRadioButton" << 0
                          << QStringList {"timeOneGateRadioButton", "timeBetweenGatesRadionButton",
                                 "timePendulumRadioButton"}
                          << "";
    QTest::newRow("velocity") << "velocityRadioButton" << 1
                              << QStringList {"velocityOneGateRadioButton", "velocityBetweenGatesRadionButton",
                                     "velocityColissionRadioButton"}
                              << "Distance";
    QTest::newRow("acceleration") << "accelerationRadioButton" << 2
                                  << QStringList {"accelerationOneGateRadioButton",
                                         "accelerationBetweenGatesRadionButton"}
                                  << "Width";
}

void TimingWizardTest::pagesShowTheMethodsOfTheMeasurement()
{
    QFETCH(QString, measurement);
    QFETCH(int, code);
    QFETCH(QStringList, methods);
    QFETCH(QString, length);
    WizardFixture f;
    f.Open();
    QCOMPARE(f.wizard->windowTitle(), QStringLiteral("Timing Wizard: Step 1 of 2 - Measurement"));
    QVERIFY(f.Find<QRadioButton>("timeRadioButton")->isChecked());
    QCOMPARE(f.wizard->Measurement(), 0);
    f.Measure(qPrintable(measurement));
    // The methods and the length row are checked while step 1 is still on display: they follow the
    // choice of measurement, not the change of page.
    QCOMPARE(f.ShownMethods(), methods);
    QCOMPARE(!f.Find<QLineEdit>("lengthLineEdit")->isHidden(), !length.isEmpty());
    if (!length.isEmpty())
        QCOMPARE(f.Find<QLabel>("lengthTypeLabel")->text(), length);
    f.Next();
    // The titles are compared exactly, and this one has a space before the colon that the title of
    // step 1 does not have.
    QCOMPARE(f.wizard->windowTitle(), QStringLiteral("Timing Wizard : Step 2 of 2 - Method"));
    QCOMPARE(f.wizard->MethodCode(), code);
    QVERIFY(f.Find<QRadioButton>(qPrintable(methods.first()))->isChecked());
    f.wizard->button(QWizard::BackButton)->click();
    QCOMPARE(f.wizard->windowTitle(), QStringLiteral("Timing Wizard: Step 1 of 2 - Measurement"));
}

void TimingWizardTest::eachMethodShowsItsPicture()
{
    WizardFixture f;
    f.Open();
    const QImage stopwatch(QStringLiteral(":/images/TimingWizard/timming-wizard1.png"));
    // A picture that failed to load would be a null image and could equal another null one, so
    // loading is checked before comparing.
    QVERIFY(!stopwatch.isNull());
    const QImage main = f.Find<QLabel>("TimingWizardMainIconLabel")->pixmap(Qt::ReturnByValue).toImage();
    // QImage counts images of different formats as unequal even when their pixels look the same,
    // so the file's picture is first converted to the format of the one shown.
    QCOMPARE(main, stopwatch.convertToFormat(main.format()));
    const struct {
        const char* measurement;
        const char* method;
        int picture;
    } methods[] = {{"timeRadioButton", "timeOneGateRadioButton", 2}, {"timeRadioButton", "timeBetweenGatesRadionButton", 3},
        {"timeRadioButton", "timePendulumRadioButton", 4}, {"velocityRadioButton", "velocityColissionRadioButton", 7},
        {"accelerationRadioButton", "accelerationOneGateRadioButton", 8},
        {"accelerationRadioButton", "accelerationBetweenGatesRadionButton", 9}};
    // The wizard stays on step 1 throughout, as the radio buttons of both pages exist from the
    // start. The measurement is clicked before the method, since it decides which methods are
    // offered.
    for (const auto& m : methods) {
        f.Measure(m.measurement);
        f.Method(m.method);
        const QImage expected(QStringLiteral(":/images/TimingWizard/timming-wizard%1.png").arg(m.picture));
        QVERIFY(!expected.isNull());
        const QImage shown = f.Find<QLabel>("TimingTypeIconLable")->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY2(shown == expected.convertToFormat(shown.format()), m.method);
    }
}

void TimingWizardTest::withoutAPhotogatePlotThereIsNoSuitablePlot()
{
    WizardFixture f;
    f.AddSeries(Gate(".##."), 0.01); // not a photogate, not plotted
    f.Open();
    f.Finish(); // on page 1, before any method
    QCOMPARE(f.prompts.texts(), QStringList {QStringLiteral("No suitable plot !")});
    QCOMPARE(f.prompts.titles(), QStringList {QStringLiteral("Velmo")});
    // The first message did not end the wizard: it still goes on to step 2, where Finish gives the
    // same answer. Messages accumulate, so only the last one is compared.
    f.Next();
    f.Finish();
    QCOMPARE(f.prompts.texts().last(), QStringLiteral("No suitable plot !"));
}

void TimingWizardTest::gatesAreFoundInDisplayOrder()
{
    WizardFixture f;
    // The plot of slot 88 comes first in display order but is passed over, as it is no photogate.
    // Slot 2 is accepted as one: its plot becomes the second gate below.
    const int voltage = f.AddGate("....", 88);
    const int first = f.AddGate(".##....", 111);
    const int second = f.AddGate("....##.", 2);
    const int third = f.AddGate(".......", 111);
    Q_UNUSED(voltage);
    f.Open();
    f.Next();
    QCOMPARE(f.wizard->FirstGateKey(), first);
    // With three photogate plots the second gate is the third of them, not the one directly after
    // the first gate.
    QCOMPARE(f.wizard->SecondGateKey(), third);
    f.graph.plots.removeLast(); // the third plot is taken away
    f.Method("timeBetweenGatesRadionButton");
    QCOMPARE(f.wizard->SecondGateKey(), second);
    f.Finish();
    // The first gate goes high at sample 1 and the second at sample 4, so the time between them is
    // 3 * 0.01 s = 0.03 s.
    QCOMPARE(f.prompts.texts().last(), QStringLiteral("t = 0.03s"));

    // A cursor on any plot makes it the first gate, over the cursors' range.
    f.graph.cursorKey = voltage;
    f.graph.cursor1 = 1;
    f.graph.cursor2 = 2;
    f.Method("timeOneGateRadioButton");
    // The slot is not asked for here: the cursor's plot is taken although it was passed over in
    // the search above.
    QCOMPARE(f.wizard->FirstGateKey(), voltage);
    QCOMPARE(f.wizard->SecondGateKey(), second);
}

void TimingWizardTest::twoGateMethodsNeedTwoDistinctGates()
{
    WizardFixture f;
    const int only = f.AddGate(".##....");
    f.graph.cursorKey = only;
    f.Open();
    f.Next();
    f.Method("timeBetweenGatesRadionButton");
    // The cursor's plot is not its own second gate.
    QCOMPARE(f.wizard->FirstGateKey(), only);
    // -1 stands for no second gate. The two-gate method can still be chosen then, and the
    // complaint comes only at Finish.
    QCOMPARE(f.wizard->SecondGateKey(), -1);
    f.Finish();
    QCOMPARE(f.prompts.texts().last(),
        QStringLiteral("Please verify data displayed matches selected measurement and/or method"));

    // A second gate found for one method is forgotten when it is gone at the next.
    const int other = f.AddGate("....##.");
    // This method is already selected, but clicking it again makes the wizard find the plot added
    // since.
    f.Method("timeBetweenGatesRadionButton");
    QCOMPARE(f.wizard->SecondGateKey(), other);
    // Only the graph loses the plot. The series stays in the store, so the wizard must go by what
    // is displayed.
    f.graph.plots.removeLast();
    f.Method("timePendulumRadioButton");
    QCOMPARE(f.wizard->SecondGateKey(), -1);
}

void TimingWizardTest::aLengthIsNeededWhereTheMethodUsesOne()
{
    WizardFixture f;
    f.AddGate(".###..##.");
    f.Open();
    f.Measure("velocityRadioButton");
    f.Next();
    QLineEdit* length = f.Find<QLineEdit>("lengthLineEdit");
    length->clear();
    // With the field empty, Finish does nothing: no message appears and the wizard does not end.
    f.Finish();
    QVERIFY(f.prompts.messages.isEmpty());
    QVERIFY(f.finished->isEmpty());
    length->setText(QStringLiteral("3"));
    f.Finish();
    // The two pulses last 0.03 s and 0.02 s, and the 3 in the field counts as 0.03 m: 0.03 / 0.03
    // = 1 and 0.03 / 0.02 = 1.5.
    QCOMPARE(f.prompts.texts(), QStringList {QStringLiteral("v = 1m/s,  1.5m/s")});
}

void TimingWizardTest::retryKeepsTheWizardAndCloseEndsIt()
{
    WizardFixture f;
    f.AddGate(".###..##.");
    f.Open();
    f.Next();
    // The answer is queued before Finish because the result box takes it while the click is still
    // being handled.
    f.prompts.buttons.enqueue(QMessageBox::Retry);
    f.Finish();
    QCOMPARE(f.prompts.texts(), QStringList {QStringLiteral("t = 0.03s,  0.02s")});
    QVERIFY(f.finished->isEmpty());
    QVERIFY(f.wizard->isVisible());
    // Escape rejects nothing.
    f.wizard->reject();
    QVERIFY(f.finished->isEmpty());
    f.prompts.buttons.enqueue(QMessageBox::Close);
    f.Finish();
    QCOMPARE(f.finished->count(), 1);
    // The wizard ends with the value of the button pressed in the result box, not with QDialog's
    // accepted or rejected.
    QCOMPARE(f.finished->first().first().toInt(), int(QMessageBox::Close));

    WizardFixture cancelled;
    cancelled.Open();
    // The Cancel button does end the wizard, unlike the call of reject() above, and has a result
    // of its own. A fresh fixture is needed because the first wizard has already ended.
    cancelled.wizard->button(QWizard::CancelButton)->click();
    QCOMPARE(cancelled.finished->count(), 1);
    QCOMPARE(cancelled.finished->first().first().toInt(), TimingWizard::Cancelled);
}

QTEST_MAIN(TimingWizardTest)
#include "tst_timing_wizard.moc"
