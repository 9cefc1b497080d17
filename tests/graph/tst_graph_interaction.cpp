// Working a graph by hand: the scale choosers and the X-axis choice, the tool
// bar's place and its buttons' states, zoom, pan, scale drags, cursors placed by
// the mouse, the double click and the removal of a plot.

#include "GraphFixture.h"
#include "Pictures.h"

#include "windowbase/MultiAction.h"
#include "windowbase/MultiLanguage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>
#include <QToolTip>

namespace {

QStringList Entries(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

void Mouse(CGraphWindow* graph, QEvent::Type type, QPoint at, Qt::MouseButtons buttons = Qt::LeftButton)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, graph->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(graph, &event);
}

void Drag(CGraphWindow* graph, QPoint from, QPoint to)
{
    Mouse(graph, QEvent::MouseButtonPress, from);
    Mouse(graph, QEvent::MouseMove, to);
    Mouse(graph, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Enabled and checked state of the tool bar's actions, as letters: E enabled,
// - disabled, and C for an enabled checked action.
QString States(CGraphWindow* graph)
{
    QString states;
    for (MultiAction* action : graph->ToolBar().Actions())
        states += !action->isEnabled() ? QLatin1Char('-') : (action->isChecked() ? QLatin1Char('C') : QLatin1Char('E'));
    return states;
}

} // namespace

class GraphInteractionTest : public QObject
{
    Q_OBJECT

    // A graph of one series 0 ... 100 (values i / 10) with X range 0 to 100
    // and Y range 0 to 10, both fixed.
    static CGraphWindow* OneSeries(GraphFixture& f, int* key = nullptr)
    {
        CGraphWindow* graph = f.ShownGraph();
        QVector<double> y(101);
        for (int i = 0; i < y.size(); ++i)
            y[i] = i / 10.0;
        const int k = f.AddSeries(y);
        if (key)
            *key = k;
        graph->AddPlot(GraphFixture::Plot(k, 0.0f, 10.0f));
        graph->BuildScaleCombos();
        graph->SelectScaleCombos();
        graph->SetAxisMinMax(-1, 0.0f, 100.0f, false);
        graph->UpdateInternalrect();
        graph->ResizeScaleCombos();
        return graph;
    }

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void theChoosersListThePlotsAndChooseTheXAxis()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph();
        const int a = f.AddSeries({1, 2, 3, 4}, 0.0, SpecialSensorFunction, 0.1, 7);
        CGraphPlot onlyOne = GraphFixture::Plot(a, 0, 10);
        onlyOne.SetName(QStringLiteral("A"));
        onlyOne.SetUnit(QStringLiteral("V"));
        onlyOne.SetUnitPrefix(2);
        graph->AddPlot(onlyOne);
        graph->BuildScaleCombos();
        graph->SelectScaleCombos();
        graph->UpdateInternalrect();
        graph->ResizeScaleCombos();
        QRect area = graph->Axes().PlotRect();
        // One plot: nothing to draw it against, no right scale.
        QCOMPARE(Entries(graph->Choosers().X()), QStringList {QStringLiteral("Time")});
        QCOMPARE(Entries(graph->Choosers().Left()), QStringList {QStringLiteral("A(mV)")});
        QVERIFY(graph->Choosers().Left()->isVisible());
        QVERIFY(!graph->Choosers().Right()->isVisible());
        QVERIFY(graph->Choosers().X()->isVisible());
        QCOMPARE(graph->Choosers().Left()->geometry(), QRect(area.left(), area.top() - 28, 20, 20));
        QCOMPARE(graph->Choosers().X()->geometry(), QRect(area.left(), area.bottom() + 22, 20, 20));

        const int b = f.AddSeries({10, 20, 30, 40});
        const int c = f.AddSeries({0, 5, 10, 15, 20});
        for (int key : {b, c}) {
            CGraphPlot plot = GraphFixture::Plot(key, 0, 10);
            plot.SetName(key == b ? QStringLiteral("B") : QStringLiteral("C"));
            graph->AddPlot(plot);
        }
        graph->BuildScaleCombos();
        graph->SelectScaleCombos();
        graph->UpdateInternalrect();
        area = graph->Axes().PlotRect();
        graph->ResizeScaleCombos();
        const QStringList three {QStringLiteral("A(mV)"), QStringLiteral("B"), QStringLiteral("C")};
        QCOMPARE(Entries(graph->Choosers().Left()), three);
        QCOMPARE(Entries(graph->Choosers().Right()), three);
        QCOMPARE(Entries(graph->Choosers().X()), QStringList {QStringLiteral("Time")} + three);
        QCOMPARE(graph->Model().LeftScalePlot(), 0);
        QCOMPARE(graph->Model().RightScalePlot(), 1);
        QVERIFY(graph->Choosers().Right()->isVisible());
        QCOMPARE(graph->Choosers().Right()->geometry(), QRect(area.right() - 20, area.top() - 28, 20, 20));

        // The user picks C for the right scale.
        graph->Choosers().Right()->activated(2);
        QCOMPARE(graph->Model().RightScalePlot(), 2);

        // C as X axis: hidden, not on a Y scale, X range fitted to the values
        // that A's and B's four samples are drawn at (C has a fifth, 20).
        graph->Cursors().SelectCursorPlot(0, false, nullptr);
        graph->Choosers().X()->activated(3);
        QCOMPARE(graph->Model().GraphType(), 2);
        QCOMPARE(graph->GetXAxisKey(), c);
        QVERIFY(!graph->GetPlot(2).Visible());
        QCOMPARE(Entries(graph->Choosers().Left()), three.mid(0, 2));
        QCOMPARE(Entries(graph->Choosers().X()), QStringList {QStringLiteral("Time")} + three);
        QCOMPARE(graph->Choosers().X()->currentIndex(), 3);
        QCOMPARE(graph->Model().XMin(), 0.0f);
        QCOMPARE(graph->Model().XMax(), 15.0f);
        QCOMPARE(graph->Cursors().CursorPlot(), -1);

        // Back to time: C is drawn again, the X range follows the longest series.
        graph->Choosers().X()->activated(0);
        QCOMPARE(graph->Model().GraphType(), 1);
        QCOMPARE(graph->GetXAxisKey(), -1);
        QVERIFY(graph->GetPlot(2).Visible());
        QCOMPARE(graph->Model().XMin(), 0.0f);
        QCOMPARE(graph->Model().XMax(), 4.0f);

        // One visible plot and one serving as X axis: left and X chooser only.
        const QImage before = GraphFixture::Render(graph);
        QVERIFY(!before.isNull());
    }

    // Resized, the graph puts its choosers at the corners of the plot area the
    // new size has, before anything is painted at it.
    void theChoosersFollowAResizeAtOnce_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smaller") << QSize(560, 380);
        QTest::newRow("larger") << QSize(900, 640);
    }
    void theChoosersFollowAResizeAtOnce()
    {
        QFETCH(QSize, size);
        GraphFixture f;
        CGraphWindow* graph = OneSeries(f);
        GraphFixture::Render(graph);
        const QRect before = graph->Axes().PlotRect();
        graph->resize(size);
        QCOMPARE(graph->size(), size);
        const QRect left = graph->Choosers().Left()->geometry();
        const QRect x = graph->Choosers().X()->geometry();
        GraphFixture::Render(graph);
        const QRect area = graph->Axes().PlotRect();
        QVERIFY(area.bottom() != before.bottom());
        QCOMPARE(left, QRect(area.left(), area.top() - 28, 20, 20));
        QCOMPARE(x, QRect(area.left(), area.bottom() + 22, 20, 20));
    }

    void manualSamplingCountsSamplesOnTheXChooser()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph();
        CGraphPlot manual = GraphFixture::Plot(f.AddSeries({1, 2}), 0, 10);
        manual.SetRateCode(0);
        graph->AddPlot(manual);
        graph->AddPlot(GraphFixture::Plot(f.AddSeries({1, 2}), 0, 10));
        CGraphPlot x = graph->GetPlot(1);
        graph->SetXPlot(&x, false, 1);
        QCOMPARE(graph->Choosers().X()->itemText(0), QStringLiteral("Samples"));
        graph->UpdateInternalrect();
        graph->ResizeScaleCombos();
        QVERIFY(graph->Choosers().Left()->isVisible());
        QVERIFY(!graph->Choosers().Right()->isVisible());
        QVERIFY(graph->Choosers().X()->isVisible());
    }

    // The language decides the side at once; the application's direction
    // follows it only from the next start, so a session that has just changed
    // its language has the two apart.
    void theToolBarSitsAlongTheBottomEitherWay_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("applicationRightToLeft");
        QTest::newRow("left to right") << false << false;
        QTest::newRow("right to left") << true << true;
        QTest::newRow("right to left chosen, not yet restarted") << true << false;
        QTest::newRow("left to right chosen, not yet restarted") << false << true;
    }
    void theToolBarSitsAlongTheBottomEitherWay()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(bool, applicationRightToLeft);
        GraphFixture f;
        if (rightToLeft)
            f.shell.language->SelectLanguage(12);
        QCOMPARE(MultiLanguage::isRTL(), rightToLeft);
        QGuiApplication::setLayoutDirection(applicationRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        CGraphWindow* graph = f.ShownGraph(QSize(600, 400));
        QVector<double> y(200);
        for (int i = 0; i < y.size(); ++i)
            y[i] = i;
        graph->AddPlot(GraphFixture::Plot(f.AddSeries(y), 0.0f, 200.0f));
        graph->SetAxisMinMax(-1, 0.0f, 100.0f, false);
        graph->PlaceCursors(0, 50, -1, -1);
        graph->EnableSlopeMode(true);
        const QMargins m = graph->contentsMargins();
        const int w = graph->width();
        const int h = graph->height();
        QCOMPARE(graph->size(), QSize(600, 400));
        const QPoint bar = rightToLeft ? QPoint(m.left() - 41, h - 41) : QPoint(m.left() + 40, h - 41);
        const QPoint toggle = rightToLeft ? QPoint(w - m.right() - 41, h - 40) : QPoint(m.left(), h - 40);
        QCOMPARE(graph->ToolBar().Bar()->geometry(), QRect(bar, QSize(w - m.left() - m.right(), 40)));
        QCOMPARE(graph->ToolBar().ToggleButton()->geometry(), QRect(toggle, QSize(40, 40 - m.bottom())));

        // The buttons line up from the toggle button on, every one inside the
        // window and clear of the toggle.
        const QRect window(QPoint(m.left(), 0), QPoint(w - 1 - m.right(), h - 1));
        QRect first;
        for (MultiAction* action : graph->ToolBar().Actions()) {
            QWidget* button = graph->ToolBar().Bar()->widgetForAction(action);
            QVERIFY(button);
            const QRect at(button->mapTo(graph, QPoint(0, 0)), button->size());
            QVERIFY2(window.contains(at), qPrintable(action->text()));
            QVERIFY2(!at.intersects(graph->ToolBar().ToggleButton()->geometry()), qPrintable(action->text()));
            if (first.isNull())
                first = at;
        }
        const int gap = rightToLeft ? toggle.x() - first.right() : first.left() - (toggle.x() + 40);
        QVERIFY2(gap >= 0 && gap < 16, qPrintable(QString::number(gap)));
        const QImage picture = GraphFixture::Render(graph);
        SavePicture(
            picture, QStringLiteral("graph-toolbar-%1-%2.png").arg(int(rightToLeft)).arg(int(applicationRightToLeft)));
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        f.shell.language->SelectLanguage(0);

        // The toggle hides the tool bar and shows it again, its buttons as they were.
        graph->UpdateButtons();
        const QString states = States(graph);
        graph->ToolBar().ToggleButton()->click();
        QVERIFY(!graph->ToolBar().Bar()->isVisible());
        graph->ToolBar().ToggleButton()->click();
        QVERIFY(graph->ToolBar().Bar()->isVisible());
        QCOMPARE(States(graph), states);
    }

    // The graph draws the same picture in either direction: its numbers and
    // read-outs read left to right, and only its tool-bar strip is mirrored.
    void aRightToLeftLanguageMirrorsOnlyTheToolBarStrip()
    {
        auto painted = [](bool rightToLeft) {
            GraphFixture f;
            if (rightToLeft)
                f.shell.language->SelectLanguage(12);
            QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            CGraphWindow* graph = f.ShownGraph(QSize(600, 400));
            QVector<double> y(200);
            for (int i = 0; i < y.size(); ++i)
                y[i] = i;
            CGraphPlot plot = GraphFixture::Plot(f.AddSeries(y), 0.0f, 200.0f);
            plot.SetUnit(QStringLiteral("V"));
            graph->AddPlot(plot);
            graph->AddPlot(GraphFixture::Plot(f.AddSeries(y), 0.0f, 100.0f, Qt::blue));
            graph->SetAxisMinMax(-1, 0.0f, 100.0f, false);
            graph->PlaceCursors(0, 50, 0, 120);
            graph->EnableSlopeMode(true);
            graph->EnableAreaMode(true);
            const QMargins m = graph->contentsMargins();
            const QImage picture = GraphFixture::Render(graph).copy(QRect(QPoint(m.left(), graph->GetTitleBarHeight()),
                QPoint(graph->width() - 1 - m.right(), graph->height() - 42)));
            SavePicture(GraphFixture::Render(graph), QStringLiteral("graph-%1.png").arg(rightToLeft ? "rtl" : "ltr"));
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            f.shell.language->SelectLanguage(0);
            return picture;
        };
        const QImage leftToRight = painted(false);
        QCOMPARE(painted(true), leftToRight);
    }

    // Positions: Zoom, Crop, Pan, Autoscale, Cursor, Second Cursor, Add
    // Annotation, Move Annotation, Properties, Copy, Export, Predict, Add
    // Prediction, Erase Prediction, Print.
    void theButtonsFollowTheGraph()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph();
        QCOMPARE(graph->ToolBar().Actions().size(), 15);
        QCOMPARE(graph->ToolBar().Actions().at(4)->text(), QStringLiteral("Cursor"));
        graph->UpdateButtons();
        QCOMPARE(States(graph), QStringLiteral("E--E-------E--E"));
        QVERIFY(graph->EnableFunctions());

        QVector<double> y(200);
        for (int i = 0; i < y.size(); ++i)
            y[i] = i;
        graph->AddPlot(GraphFixture::Plot(f.AddSeries(y), 0.0f, 200.0f));
        graph->SetAxisMinMax(-1, 0.0f, 100.0f, false);
        graph->UpdateButtons();
        QCOMPARE(States(graph), QStringLiteral("E-EEE---EEEE--E"));

        // The first cursor from the tool bar: checked, Second Cursor and Add
        // Annotation come up; then the second cursor half-way to the right edge.
        graph->ToolBar().Actions().at(4)->trigger();
        QCOMPARE(graph->Cursors().CursorSample(), 51); // trunc(0 + (100 - 0) * 0.5 + 1)
        QCOMPARE(States(graph), QStringLiteral("E-EECEE-EEEE--E"));
        graph->ToolBar().Actions().at(5)->trigger();
        QCOMPARE(graph->Cursors().Cursor2Sample(), 75); // (51 + 100) / 2
        QCOMPARE(States(graph), QStringLiteral("EEEECCE-EEEE--E"));

        // The second cursor before the first: no crop.
        graph->Cursors().SelectCursorPlot(-1, false, nullptr);
        graph->Cursors().SelectCursorPlot(0, false, nullptr);
        QCOMPARE(graph->Cursors().CursorSample(), 101);
        graph->UpdateButtons();
        QCOMPARE(States(graph).at(1), QLatin1Char('-'));

        // During a run: no pan, properties, copy, export or crop; zoom,
        // autoscale, the cursors and predict stay.
        graph->SetAxisMinMax(-1, 0.0f, 200.0f, false);
        graph->Cursors().SelectCursor2Plot(nullptr, true);
        graph->Cursors().SelectCursor2Plot(nullptr, false);
        QCOMPARE(graph->Cursors().Cursor2Sample(), 150); // (101 + 199) / 2
        graph->UpdateButtons();
        QCOMPARE(States(graph).at(1), QLatin1Char('E'));
        graph->StartRunning();
        QVERIFY(graph->LoggerIsRunning());
        graph->SetAxisMinMax(-1, 0.0f, 200.0f, false);
        graph->AddPlot(GraphFixture::Plot(f.AddSeries(y), 0.0f, 200.0f));
        graph->Cursors().SelectCursorPlot(0, false, nullptr);
        graph->Cursors().SelectCursor2Plot(nullptr, false);
        QVERIFY(graph->Cursors().Cursor2Sample() > graph->Cursors().CursorSample());
        graph->UpdateButtons();
        QCOMPARE(States(graph), QStringLiteral("E--ECCE----E--E"));
        graph->EndRunning();

        // A bar graph: nothing of zoom, autoscale, cursors or prediction.
        graph->SetGraphType(3);
        graph->UpdateButtons();
        QCOMPARE(States(graph), QStringLiteral("-EE---E-EEE---E"));
        QVERIFY(!graph->EnableFunctions());
    }

    void zoomTakesTheDraggedRectangle()
    {
        GraphFixture f;
        CGraphWindow* graph = OneSeries(f);
        QRect area = graph->Axes().PlotRect();
        graph->OnZoom();
        QCOMPARE(graph->Mouse().Mode(), 1);
        QCOMPARE(graph->ToolBar().Actions().at(0)->isChecked(), true);
        const int x1 = ValueMapping::RealXToPtX(10.0f, 0.0f, 100.0f, area);
        const int x2 = ValueMapping::RealXToPtX(20.0f, 0.0f, 100.0f, area);
        const int y1 = area.top() + 20;
        const int y2 = area.top() + 120;
        QRect copy = area;
        const float xa = ValueMapping::XPtToRealX(x1, 0.0f, 100.0f, copy);
        const float xb = ValueMapping::XPtToRealX(x2, 0.0f, 100.0f, copy);
        const float ya = ValueMapping::YPtToRealY(y1, 0.0f, 10.0f, copy);
        const float yb = ValueMapping::YPtToRealY(y2, 0.0f, 10.0f, copy);
        Mouse(graph, QEvent::MouseButtonPress, QPoint(x1, y1));
        Mouse(graph, QEvent::MouseMove, QPoint(x2, y2));
        QCOMPARE(graph->Drags().RubberBand(), QRect(QPoint(x1, y1), QPoint(x2, y2)));
        const QImage band = GraphFixture::Render(graph);
        QVERIFY(!band.isNull());
        Mouse(graph, QEvent::MouseButtonRelease, QPoint(x2, y2), Qt::NoButton);
        QCOMPARE(graph->Model().XMin(), xa);
        QCOMPARE(graph->Model().XMax(), xb);
        QVERIFY(std::abs(xa - 10.0f) < 0.3f && std::abs(xb - 20.0f) < 0.3f);
        QCOMPARE(graph->GetPlot(0).Min(), yb);
        QCOMPARE(graph->GetPlot(0).Max(), ya);
        QVERIFY(!graph->GetPlot(0).AutoScale());

        // A band under one X unit wide zooms Y only.
        const float yMax = graph->GetPlot(0).Max();
        Drag(graph, QPoint(area.left() + 100, area.top() + 10), QPoint(area.left() + 101, area.bottom() - 10));
        QCOMPARE(graph->Model().XMin(), xa);
        QCOMPARE(graph->Model().XMax(), xb);
        QVERIFY(graph->GetPlot(0).Max() < yMax);

        // Autoscale brings back the whole series.
        graph->SetAxisMinMax(-1, graph->Model().XMin(), graph->Model().XMax(), true);
        graph->ToolBar().Actions().at(3)->trigger();
        QCOMPARE(graph->Model().XMin(), 0.0f);
        QCOMPARE(graph->Model().XMax(), 100.0f);

        // Choosing pan leaves zoom in one step.
        graph->ToolBar().Actions().at(2)->trigger();
        QCOMPARE(graph->Mouse().Mode(), 4);
        QVERIFY(!graph->ToolBar().Actions().at(0)->isChecked());
        QVERIFY(graph->ToolBar().Actions().at(2)->isChecked());
    }

    void panMovesTheRangesWithTheMouse()
    {
        GraphFixture f;
        CGraphWindow* graph = OneSeries(f);
        QRect area = graph->Axes().PlotRect();
        graph->OnPan();
        const QPoint from(area.left() + 100, area.top() + 100);
        const QPoint to = from + QPoint(50, 30);
        const float dx = ValueMapping::XPtToRealX(to.x(), 0.0f, 100.0f, area)
            - ValueMapping::XPtToRealX(from.x(), 0.0f, 100.0f, area);
        const float dy = ValueMapping::YPtToRealY(to.y(), 0.0f, 10.0f, area)
            - ValueMapping::YPtToRealY(from.y(), 0.0f, 10.0f, area);
        Drag(graph, from, to);
        QCOMPARE(graph->Model().XMin(), -dx);
        QCOMPARE(graph->Model().XMax(), 100.0f - dx);
        QCOMPARE(graph->GetPlot(0).Min(), -dy);
        QCOMPARE(graph->GetPlot(0).Max(), 10.0f - dy);
        QVERIFY(dx > 0.0f && dy < 0.0f); // the data follows the mouse

        // A bar graph stays within its samples: 20 bars shown 0 to 10.
        GraphFixture g;
        CGraphWindow* bars = g.ShownGraph();
        bars->AddPlot(GraphFixture::Plot(g.AddSeries(QVector<double>(20, 1.0)), 0.0f, 2.0f));
        bars->SetGraphType(3);
        bars->SetAxisMinMax(-1, 0.0f, 10.0f, false);
        bars->UpdateInternalrect();
        area = bars->Axes().PlotRect();
        bars->OnPan();
        const QPoint middle = area.center();
        Drag(bars, middle, middle + QPoint(area.width() / 2, 0));
        QCOMPARE(bars->Model().XMin(), 0.0f);
        QCOMPARE(bars->Model().XMax(), 10.0f);
        for (int i = 0; i < 2; ++i)
            Drag(bars, QPoint(area.right() - 10, middle.y()), QPoint(area.left() + 10, middle.y()));
        QCOMPARE(bars->Model().XMin(), 10.0f);
        QCOMPARE(bars->Model().XMax(), 20.0f);
    }

    void draggingAScaleStretchesItsRange()
    {
        GraphFixture f;
        int key = -1;
        CGraphWindow* graph = OneSeries(f, &key);
        const QRect area = graph->Axes().PlotRect();
        const int scaleX = area.left() - 5;
        QCOMPARE(graph->CheckMouseInScale(QPoint(scaleX, area.top() + 100)), 1);
        // Pressed 100 pixels below the top and dragged to 200: twice the span.
        Drag(graph, QPoint(scaleX, area.top() + 100), QPoint(scaleX, area.top() + 200));
        QCOMPARE(graph->GetPlot(0).Min(), 0.0f);
        QCOMPARE(graph->GetPlot(0).Max(), 20.0f);
        graph->SetAxisMinMax(0, 0.0f, 10.0f, false);
        Drag(graph, QPoint(scaleX, area.top() + 100), QPoint(scaleX, area.top() + 50));
        QCOMPARE(graph->GetPlot(0).Max(), 5.0f);
        graph->SetAxisMinMax(0, 0.0f, 10.0f, false);
        Drag(graph, QPoint(scaleX, area.top() + 100), QPoint(scaleX, area.top()));
        QCOMPARE(graph->GetPlot(0).Max(), 0.001f);
        QCOMPARE(graph->Drags().DraggedScale(), -2);

        // The X scale: pressed 200 pixels right of the edge and moved to 400.
        graph->SetAxisMinMax(0, 0.0f, 10.0f, false);
        graph->UpdateInternalrect();
        QCOMPARE(graph->Axes().PlotRect(), area);
        const int scaleY = area.bottom() + 10;
        QCOMPARE(graph->CheckMouseInScale(QPoint(area.left() + 200, scaleY)), -1);
        Drag(graph, QPoint(area.left() + 200, scaleY), QPoint(area.left() + 400, scaleY));
        QCOMPARE(graph->Model().XMin(), 0.0f);
        QCOMPARE(graph->Model().XMax(), 50.0f);
    }

    // A series and the curve fitted to it stretch together; a cycle of fit
    // links (as a damaged file could hold) stops after one visit each.
    void aScaleDragCarriesTheFittedCurves()
    {
        GraphFixture f;
        int source = -1;
        CGraphWindow* graph = OneSeries(f, &source);
        const int fit = f.AddSeries({1, 2, 3}, 0.0, SpecialSensorFittedCurve);
        f.store().GetDataBranch(fit)->SetParentKey(source);
        f.store().GetDataBranch(source)->LinkFit(fit);
        CGraphPlot curve = GraphFixture::Plot(fit, 0.0f, 10.0f);
        curve.SetAutoScale(true);
        graph->AddPlot(curve);
        CGraphPlot data = graph->GetPlot(0);
        data.SetAutoScale(true);
        graph->UpdatePlot(data, 0);
        graph->BuildScaleCombos();
        graph->SelectScaleCombos();
        graph->UpdateInternalrect();
        const QRect area = graph->Axes().PlotRect();
        const int scaleX = area.left() - 5;
        Drag(graph, QPoint(scaleX, area.top() + 100), QPoint(scaleX, area.top() + 200));
        QCOMPARE(graph->GetPlot(0).Max(), 20.0f);
        QCOMPARE(graph->GetPlot(1).Max(), 20.0f);
        QVERIFY(graph->GetPlot(0).AutoScale());
        QVERIFY(!graph->GetPlot(1).AutoScale());

        // The curve's own scale on the right rescales through its source.
        f.store().GetDataBranch(fit)->LinkFit(source); // a cycle
        const int rightX = area.right() + 5;
        QCOMPARE(graph->CheckMouseInScale(QPoint(rightX, area.top() + 100)), 2);
        Drag(graph, QPoint(rightX, area.top() + 100), QPoint(rightX, area.top() + 50));
        QCOMPARE(graph->GetPlot(0).Max(), 10.0f);
        QCOMPARE(graph->GetPlot(1).Max(), 10.0f);
    }

    void cursorsByMouseDoubleClickAndPlotRemoval()
    {
        GraphFixture f;
        int key = -1;
        CGraphWindow* graph = OneSeries(f, &key);
        QRect area = graph->Axes().PlotRect();
        // A click right of the data: the last sample.
        graph->SetAxisMinMax(-1, 0.0f, 200.0f, false);
        const int beyond = ValueMapping::RealXToPtX(150.0f, 0.0f, 200.0f, area);
        Mouse(graph, QEvent::MouseButtonPress, QPoint(beyond, area.center().y()));
        Mouse(graph, QEvent::MouseButtonRelease, QPoint(beyond, area.center().y()), Qt::NoButton);
        QCOMPARE(graph->Cursors().CursorPlot(), 0);
        QCOMPARE(graph->Cursors().CursorSample(), 100);
        QCOMPARE(graph->Cursors().CursorY(), 10.0f);

        // A double click places the second cursor.
        graph->SetAxisMinMax(-1, 0.0f, 100.0f, false);
        graph->Cursors().SelectCursorPlot(0, false, nullptr);
        graph->RepaintGraph(0);
        const QPoint elsewhere(area.left() + 30, area.top() + 30);
        Mouse(graph, QEvent::MouseButtonPress, elsewhere);
        Mouse(graph, QEvent::MouseButtonRelease, elsewhere, Qt::NoButton);
        QCOMPARE(graph->Cursors().Cursor2Plot(), -1);
        Mouse(graph, QEvent::MouseButtonDblClick, elsewhere);
        Mouse(graph, QEvent::MouseButtonRelease, elsewhere, Qt::NoButton);
        QCOMPARE(graph->Cursors().Cursor2Plot(), 0);
        QVERIFY(graph->Cursors().Cursor2Sample() > graph->Cursors().CursorSample());

        // A press on the first cursor grabs it; 6 pixels off does not.
        graph->RepaintGraph(0);
        const QPoint at = graph->Cursors().CursorPoint();
        QVERIFY(area.contains(at));
        const int before = graph->Cursors().CursorSample();
        Mouse(graph, QEvent::MouseButtonPress, at + QPoint(6, 0));
        Mouse(graph, QEvent::MouseMove, at + QPoint(40, 0));
        Mouse(graph, QEvent::MouseButtonRelease, at + QPoint(40, 0), Qt::NoButton);
        QCOMPARE(graph->Cursors().CursorSample(), before);
        Mouse(graph, QEvent::MouseButtonPress, at);
        Mouse(graph, QEvent::MouseMove, at + QPoint(40, 0));
        Mouse(graph, QEvent::MouseButtonRelease, at + QPoint(40, 0), Qt::NoButton);
        QVERIFY(graph->Cursors().CursorSample() > before);
        SavePicture(GraphFixture::Render(graph), QStringLiteral("graph-cursors.png"));

        // The remove button of the cursor's plot: No keeps it, Yes removes it.
        graph->RepaintGraph(0);
        const QPoint button = graph->Readouts().GetPlotRemoveButonRect(0).center();
        f.graphPrompts.buttons.enqueue(QMessageBox::No);
        Mouse(graph, QEvent::MouseButtonPress, button);
        Mouse(graph, QEvent::MouseButtonRelease, button, Qt::NoButton);
        QCOMPARE(graph->GetNumPlots(), 1);
        QCOMPARE(f.graphPrompts.texts().last(), QStringLiteral("Are you sure you want to remove this plot?"));
        graph->Cursors().SelectCursorPlot(0, false, nullptr);
        graph->RepaintGraph(0);
        f.graphPrompts.buttons.enqueue(QMessageBox::Yes);
        Mouse(graph, QEvent::MouseButtonPress, button);
        Mouse(graph, QEvent::MouseButtonRelease, button, Qt::NoButton);
        QCOMPARE(graph->GetNumPlots(), 0);
        QCOMPARE(graph->Cursors().CursorPlot(), -1);
        QCOMPARE(graph->Cursors().Cursor2Plot(), -1);
        QVERIFY(f.store().GetDataBranch(key));
    }

    // Mouse moves come faster than frames: fifty moves of a pan or a scale
    // drag paint once when the event loop next runs, not fifty times.
    void dragsPaintOncePerFrame()
    {
        GraphFixture f;
        CGraphWindow* graph = OneSeries(f);
        QRect area = graph->Axes().PlotRect();
        struct Counter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                paints += event->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        } counter;
        graph->installEventFilter(&counter);
        graph->OnPan();
        for (const QPoint& start : {area.center(), QPoint(area.left() - 5, area.top() + 100)}) {
            Mouse(graph, QEvent::MouseButtonPress, start);
            QCoreApplication::processEvents();
            counter.paints = 0;
            for (int i = 1; i <= 50; ++i)
                Mouse(graph, QEvent::MouseMove, start + QPoint(0, i));
            QCOMPARE(counter.paints, 0);
            QCoreApplication::processEvents();
            QVERIFY(counter.paints >= 1 && counter.paints <= 2);
            Mouse(graph, QEvent::MouseButtonRelease, start + QPoint(0, 50), Qt::NoButton);
        }
        QVERIFY(graph->GetPlot(0).Max() != 10.0f);
    }

    // Over a bar its value shows, 40 pixels above the bar's corner; also during a run.
    void aBarShowsItsValueUnderTheMouse()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph();
        graph->AddPlot(GraphFixture::Plot(f.AddSeries({1.0, 2.5, 4.0}), 0.0f, 5.0f));
        graph->SetGraphType(3);
        graph->SetAxisMinMax(-1, 0.0f, 3.0f, false);
        graph->RepaintGraph(0);
        QCOMPARE(graph->Painter().Bars().size(), 3);
        const QRect bar = graph->Painter().Bars().at(1).m_rect;
        Mouse(graph, QEvent::MouseMove, bar.center(), Qt::NoButton);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("2.5"));
        QToolTip::hideText();
        // Bars have no scale drags: the X scale of a bar graph is no drag zone.
        QRect area = graph->Axes().PlotRect();
        Drag(graph, QPoint(area.left() + 100, area.bottom() + 10), QPoint(area.left() + 200, area.bottom() + 10));
        QCOMPARE(graph->Model().XMax(), 3.0f);
    }

    void duringARunAPressDoesNothing()
    {
        GraphFixture f;
        CGraphWindow* graph = OneSeries(f);
        const QRect area = graph->Axes().PlotRect();
        graph->StartRunning();
        graph->AddPlot(GraphFixture::Plot(f.AddSeries({1, 2, 3}), 0.0f, 10.0f));
        graph->SetAxisMinMax(-1, 0.0f, 100.0f, false);
        const int scaleX = area.left() - 5;
        Drag(graph, QPoint(scaleX, area.top() + 100), QPoint(scaleX, area.top() + 200));
        Mouse(graph, QEvent::MouseButtonPress, area.center());
        QCOMPARE(graph->GetPlot(0).Max(), 10.0f);
        QCOMPARE(graph->Cursors().CursorPlot(), -1);
        graph->EndRunning();
    }
};

QTEST_MAIN(GraphInteractionTest)
#include "tst_graph_interaction.moc"
