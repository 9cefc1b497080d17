// Prediction curves: points added by clicks in prediction mode, only the
// points clicked kept, curves erased by a click near one of their points, and
// the data held back while the mode lasts.

#include "GraphFixture.h"
#include "Pictures.h"

#include "windowbase/MultiAction.h"

#include <QMouseEvent>
#include <QTest>

namespace {

void Click(CGraphWindow* graph, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, graph->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(graph, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, graph->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(graph, &release);
}

} // namespace

class GraphPredictionTest : public QObject
{
    Q_OBJECT

    // A graph of 30 samples over X 0 to 20 (Y range 0 to 10) in prediction mode.
    static CGraphWindow* Predicting(GraphFixture& f)
    {
        CGraphWindow* graph = f.graph();
        if (!QTest::qWaitFor([graph] { return graph->isVisible(); }, 5000))
            qWarning("the first arrangement did not show the graph");
        graph->showNormal();
        graph->resize(700, 500);
        graph->AddPlot(GraphFixture::Plot(f.AddSeries(QVector<double>(30, 5.0)), 0.0f, 10.0f));
        graph->SetAxisMinMax(-1, -5.0f, 20.0f, false);
        graph->UpdateInternalrect();
        graph->UpdateButtons();
        graph->ToolBar().Actions().at(11)->trigger(); // Predict
        return graph;
    }

    static QPoint At(CGraphWindow* graph, float x, float y)
    {
        QRect area = graph->Axes().PlotRect();
        return QPoint(ValueMapping::RealXToPtX(x, graph->Model().XMin(), graph->Model().XMax(), area),
            ValueMapping::RealYToPtY(y, 0.0f, 10.0f, area));
    }

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void clicksAddTheirPointsOnly()
    {
        GraphFixture f;
        CGraphWindow* graph = Predicting(f);
        QVERIFY(graph->Prediction().PredictMode());
        QCOMPARE(graph->Mouse().Mode(), 8);
        QCOMPARE(graph->Following().LastSampleToDraw(), 30);
        QCOMPARE(graph->Prediction().Curves().size(), 1);
        QCOMPARE(graph->Prediction().Curves().at(0).Plot().Max(), 10.0f);

        // Far right, back left, and left of X 0 (nothing).
        Click(graph, At(graph, 19.0f, 8.0f));
        Click(graph, At(graph, 2.0f, 3.0f));
        Click(graph, At(graph, -3.0f, 3.0f));
        const CPredictPlot& curve = graph->Prediction().Curves().at(0);
        QCOMPARE(curve.XValues().size(), 2);
        QCOMPARE(curve.YValues().size(), 2);
        QVERIFY(std::abs(curve.XValues().at(0) - 19.0f) < 0.1f);
        QVERIFY(std::abs(curve.YValues().at(0) - 8.0f) < 0.1f);
        QVERIFY(std::abs(curve.XValues().at(1) - 2.0f) < 0.1f);

        // A point a million positions to the right is one entry too.
        graph->AddPredictPoint(1.0e6, 1.0, true);
        QCOMPARE(graph->Prediction().Curves().at(0).XValues().size(), 3);

        // The curve in the picture, in its own colour.
        const QImage image = GraphFixture::Render(graph);
        SavePicture(image, QStringLiteral("graph-prediction.png"));
        const QColor colour = graph->Prediction().Curves().at(0).Plot().Color();
        const QPoint middle = (At(graph, 19.0f, 8.0f) + At(graph, 2.0f, 3.0f)) / 2;
        int near = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor c = image.pixelColor(middle + QPoint(0, dy));
            near += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                    + std::abs(c.blue() - colour.blue()) < 90
                ? 1
                : 0;
        }
        QVERIFY(near > 0);

        // Leaving the mode shows all data again; the curve stays.
        graph->ToolBar().Actions().at(11)->trigger();
        QVERIFY(!graph->Prediction().PredictMode());
        QCOMPARE(graph->Following().LastSampleToDraw(), -1);
        QCOMPARE(graph->Mouse().Mode(), 0);
        QCOMPARE(graph->Prediction().Curves().size(), 1);
    }

    void aClickNearAPointErasesItsCurve()
    {
        GraphFixture f;
        CGraphWindow* graph = Predicting(f);
        Click(graph, At(graph, 2.0f, 2.0f));
        graph->ToolBar().Actions().at(12)->trigger(); // Add Prediction
        Click(graph, At(graph, 6.0f, 5.0f));
        Click(graph, At(graph, 8.0f, 6.0f));
        graph->OnAddPredict();
        Click(graph, At(graph, 12.0f, 8.0f));
        QCOMPARE(graph->Prediction().Curves().size(), 3);
        QVERIFY(graph->Prediction().Curves().at(1).Plot().Color() != graph->Prediction().Curves().at(0).Plot().Color());

        graph->ToolBar().Actions().at(13)->trigger(); // Erase Prediction
        QCOMPARE(graph->Mouse().Mode(), 9);
        // Five pixels off: nothing; three: the second curve goes.
        Click(graph, At(graph, 8.0f, 6.0f) + QPoint(5, 0));
        QCOMPARE(graph->Prediction().Curves().size(), 3);
        Click(graph, At(graph, 8.0f, 6.0f) + QPoint(3, -3));
        QCOMPARE(graph->Prediction().Curves().size(), 2);
        QCOMPARE(graph->Prediction().Curves().at(0).XValues().size(), 1);
        QVERIFY(std::abs(graph->Prediction().Curves().at(1).XValues().at(0) - 12.0f) < 0.1f);
        Click(graph, At(graph, 2.0f, 2.0f));
        Click(graph, At(graph, 12.0f, 8.0f));
        // The last curve stays, empty.
        QCOMPARE(graph->Prediction().Curves().size(), 1);
        QVERIFY(graph->Prediction().Curves().at(0).XValues().isEmpty());
    }

    void withoutPlotsACurveTakesZeroToTen()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        graph->OnPredict();
        QCOMPARE(graph->Following().LastSampleToDraw(), -1);
        QCOMPARE(graph->Prediction().Curves().size(), 1);
        QCOMPARE(graph->Prediction().Curves().at(0).Plot().Min(), 0.0f);
        QCOMPARE(graph->Prediction().Curves().at(0).Plot().Max(), 10.0f);
    }
};

QTEST_MAIN(GraphPredictionTest)
#include "tst_graph_prediction.moc"
