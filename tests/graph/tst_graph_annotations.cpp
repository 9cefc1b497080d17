// Text annotations: added at the first cursor through the annotation dialog,
// drawn as labels on leader lines, stacked apart where they would cover each
// other, moved with the mouse, edited by a double click and removed through
// their handle.
//
// Font-dependent: labels are sized and stacked apart by their text.

#include "GraphFixture.h"
#include "Pictures.h"

#include "graph/AddAnnotationDialog.h"
#include "windowbase/MultiAction.h"

#include <QDialogButtonBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <cmath>

namespace {

// Drives a real graph window through text annotations and checks both the stored values (text,
// sample, angle, distance) and the rectangles the labels occupy. Annotated builds the window with
// known axis ranges, Answer sets in advance how the next dialog ends, and Mouse sends left-button
// events straight to the window. Label rectangles exist once a label has been drawn, so a test
// that needs a place to press gets the label drawn first. After an edit or a removal, the tests
// also check that no stale plot or annotation index stays selected.
void Mouse(CGraphWindow* graph, QEvent::Type type, QPoint at)
{
    // Qt reports no changed button for a move, while the held buttons still include the left one;
    // a release is the reverse, naming the left button but holding none. Mixing these up would
    // make a drag look like a plain hover.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, graph->mapToGlobal(at), button, buttons, Qt::NoModifier);
    // sendEvent delivers before it returns, so the event can live on the stack and a test can
    // check the result on its next line.
    QCoreApplication::sendEvent(graph, &event);
}

// The annotation dialog answers with this text (OK), or is cancelled for a null text.
void Answer(GraphFixture& f, const QString& text)
{
    // The text is captured by value because the handler runs long after Answer has returned. It
    // stays installed for every later dialog until it is replaced or set to nullptr.
    f.graphPrompts.dialogHandler = [text](QDialog& dialog) {
        QDialogButtonBox* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        // Null and empty differ here: QString() presses Cancel, while QStringLiteral("") is not
        // null and presses OK on an empty text.
        if (text.isNull()) {
            box->button(QDialogButtonBox::Cancel)->click();
        } else {
            dialog.findChild<QTextEdit*>(QStringLiteral("annotEdit"))->setPlainText(text);
            box->button(QDialogButtonBox::Ok)->click();
        }
        return dialog.result();
    };
}

} // namespace

class GraphAnnotationsTest : public QObject
{
    Q_OBJECT

    // A flat series at 5 (0 to 10) of 41 samples over X 0 to 40, first cursor on sample 20.
    static CGraphWindow* Annotated(GraphFixture& f)
    {
        CGraphWindow* graph = f.graph();
        // A helper that returns a value cannot use QVERIFY, which returns without one, so a
        // timeout gives a warning and the test goes on.
        if (!QTest::qWaitFor([graph] { return graph->isVisible(); }, 5000))
            qWarning("the first arrangement did not show the graph");
        // Leaves a maximised or minimised state first, so that the size set next is the one in
        // force.
        graph->showNormal();
        graph->resize(700, 500);
        graph->AddPlot(GraphFixture::Plot(f.AddSeries(QVector<double>(41, 5.0)), 0.0f, 10.0f));
        // Index -1 addresses the X axis; a plot index would address that plot's Y range. Sample
        // repeats these limits as constants, so both must change together.
        graph->SetAxisMinMax(-1, 0.0f, 40.0f, false);
        graph->Cursors().SelectCursorPlot(0, false, nullptr);
        graph->UpdateInternalrect();
        return graph;
    }

    // Gives the pixel of the flat series at X. It holds for a graph as Annotated leaves it: Y is 5
    // everywhere and samples lie 1 apart from X 0, so x is also the sample index.
    static QPoint Sample(CGraphWindow* graph, float x)
    {
        // Read on each call instead of being cached, because the plot area depends on the window's
        // present layout.
        QRect area = graph->Axes().PlotRect();
        return QPoint(ValueMapping::RealXToPtX(x, 0.0f, 40.0f, area), ValueMapping::RealYToPtY(5.0f, 0.0f, 10.0f, area));
    }

private slots:
    // QtTest runs this once before the first test, so the folder is set before any fixture is
    // built.
    void initTestCase() { UsePrivateConfigFolder(); }

    void anAnnotationIsAddedAtTheFirstCursor()
    {
        GraphFixture f;
        CGraphWindow* graph = Annotated(f);
        // Without a click point the cursor goes one past the middle of the data: (0 + 40) * 0.5 +
        // 1 = 21.
        QCOMPARE(graph->Cursors().CursorSample(), 21);
        graph->UpdateButtons();
        QVERIFY(!graph->ToolBar().Actions().at(7)->isEnabled()); // Move Annotation: nothing to move

        // Two ways to add nothing: the first trigger cancels the dialog, the second confirms it
        // with an empty text. The count below must still be 0 after both.
        Answer(f, QString());
        graph->ToolBar().Actions().at(6)->trigger();
        Answer(f, QStringLiteral(""));
        graph->ToolBar().Actions().at(6)->trigger();
        QCOMPARE(graph->GetPlot(0).GetNumAnnotations(), 0);

        Answer(f, QStringLiteral("boiling"));
        graph->ToolBar().Actions().at(6)->trigger();
        f.graphPrompts.dialogHandler = nullptr;
        QCOMPARE(f.graphPrompts.dialogs.last(), QStringLiteral("CAddAnnotationDialog"));
        const CGraphTextAnnotation a = graph->GetPlot(0).GetAnnoation(0);
        QCOMPARE(a.Text(), QStringLiteral("boiling"));
        QCOMPARE(a.SampleIndex(), 21);
        // The angle is used in radians, clockwise from straight up. With sin 45 = 0.851 and cos 45
        // = 0.525, a distance of 60 puts the label 51 pixels right of the sample and about 31.5
        // above it.
        QCOMPARE(a.Angle(), 45.0);
        QCOMPARE(a.Distance(), 60.0);
        // The annotation is stored but not yet painted, so it has no rectangle.
        QVERIFY(graph->Annotations().TextRect(0, 0).isNull());

        // Drawn: the label centred about 51 pixels right of its sample and,
        // whatever the font's height, 38 above it (the middle of the 13-pixel
        // row that ends 32 above).
        graph->RepaintGraph(0);
        const QImage image = GraphFixture::Render(graph);
        SavePicture(image, QStringLiteral("graph-annotation.png"));
        const QPoint at = Sample(graph, 21.0f);
        const QRect label = graph->Annotations().TextRect(0, 0);
        QVERIFY(std::abs(label.center().x() - (at.x() + 51)) <= 1);
        QVERIFY2(std::abs(label.center().y() - (at.y() - 38)) <= 1,
            qPrintable(QStringLiteral("%1 against %2").arg(label.center().y()).arg(at.y())));
        // Probes the background one row above the label's bottom edge, where the text is least
        // likely to cover it. The wide limits accept any clear yellow rather than one exact shade.
        const QColor yellow = image.pixelColor(label.center() + QPoint(0, label.height() / 2 - 1));
        QVERIFY(yellow.red() > 200 && yellow.green() > 200 && yellow.blue() < 100);
        graph->UpdateButtons();
        QVERIFY(graph->ToolBar().Actions().at(7)->isEnabled());
    }

    void aLabelMovesWithTheMouseAndPointsAtItsSample()
    {
        GraphFixture f;
        CGraphWindow* graph = Annotated(f);
        Answer(f, QStringLiteral("peak"));
        graph->OnAddAnnotation();
        graph->UpdateButtons();
        graph->ToolBar().Actions().at(7)->trigger(); // Move Annotation
        // Move Annotation is a mouse mode: without it the presses below would not be taken as
        // grabbing a label.
        QCOMPARE(graph->Mouse().Mode(), 10);
        const QRect before = graph->Annotations().TextRect(0, 0);
        // Grab the label away from its handle and drag it 20 pixels right.
        const QPoint grab = before.center() + QPoint(before.width() / 4, 0);
        // A quarter of the width right of the centre is inside the label but far from the handle
        // in its top left corner, where a press would ask to remove it.
        Mouse(graph, QEvent::MouseButtonPress, grab);
        QCOMPARE(graph->Annotations().SelectedAnnotationPlot(), 0);
        Mouse(graph, QEvent::MouseMove, grab + QPoint(20, 0));
        Mouse(graph, QEvent::MouseButtonRelease, grab + QPoint(20, 0));
        const QRect after = graph->Annotations().TextRect(0, 0);
        QVERIFY(std::abs(after.center().x() - before.center().x() - 20) <= 1);
        QVERIFY(std::abs(after.center().y() - before.center().y()) <= 1);

        // Straight above, right of, below and left of its point.
        const QPoint sample = Sample(graph, 21.0f);
        // Each offset is exactly 60 pixels long, so the stored distance must come out as 60 while
        // the angle alone changes, clockwise from straight up.
        const struct {
            QPoint offset;
            double angle;
        } places[] = {{{0, -60}, 0.0}, {{60, 0}, M_PI / 2}, {{0, 60}, M_PI}, {{-60, 0}, 3 * M_PI / 2}};
        for (const auto& place : places) {
            // Read again in every round, since the previous drag has moved the label.
            const QRect now = graph->Annotations().TextRect(0, 0);
            const QPoint press = now.center() + QPoint(now.width() / 4, 0);
            const CGraphTextAnnotation a = graph->GetPlot(0).GetAnnoation(0);
            // The label's anchor, truncated to whole pixels; it is not the centre of the text
            // rectangle. The drag is the difference between the wanted place and this anchor. For
            // the second place the anchor is 60 straight above the sample, so the mouse travels
            // (60, 60).
            const QPoint centre(int(std::trunc(sample.x() + a.Distance() * std::sin(a.Angle()))),
                int(std::trunc(sample.y() - a.Distance() * std::cos(a.Angle()))));
            Mouse(graph, QEvent::MouseButtonPress, press);
            Mouse(graph, QEvent::MouseMove, press + (sample + place.offset - centre));
            Mouse(graph, QEvent::MouseButtonRelease, press + (sample + place.offset - centre));
            // So tight a tolerance works because the drag ends on a whole-pixel offset lying
            // exactly on an axis; one pixel off would change the angle by about 1/60.
            QVERIFY2(std::abs(graph->GetPlot(0).GetAnnoation(0).Angle() - place.angle) < 1e-9,
                qPrintable(QString::number(graph->GetPlot(0).GetAnnoation(0).Angle())));
            QCOMPARE(graph->GetPlot(0).GetAnnoation(0).Distance(), 60.0);
        }
        SavePicture(GraphFixture::Render(graph), QStringLiteral("graph-annotation-moved.png"));
    }

    void aDoubleClickEditsAndTheHandleRemoves()
    {
        GraphFixture f;
        CGraphWindow* graph = Annotated(f);
        Answer(f, QStringLiteral("first"));
        graph->OnAddAnnotation();
        graph->OnMoveAnnotation();
        QRect label = graph->Annotations().TextRect(0, 0);
        // Must replace the first answer before the double click, or the dialog would be given
        // "first" again.
        Answer(f, QStringLiteral("edited"));
        const QPoint inside = label.center() + QPoint(label.width() / 4, 0);
        Mouse(graph, QEvent::MouseButtonDblClick, inside);
        Mouse(graph, QEvent::MouseButtonRelease, inside);
        f.graphPrompts.dialogHandler = nullptr;
        QCOMPARE(graph->GetPlot(0).GetAnnoation(0).Text(), QStringLiteral("edited"));
        QCOMPARE(graph->Annotations().SelectedAnnotationPlot(), -1);

        // The new text has another width, so the label is drawn again before its corner is used to
        // find the handle.
        graph->RepaintGraph(0);
        label = graph->Annotations().TextRect(0, 0);
        const QPoint handle = label.topLeft() + QPoint(3, 3);
        // Queued answer for the confirmation box. After No the label has not moved, so the same
        // handle point serves for the second try with Yes.
        f.graphPrompts.buttons.enqueue(QMessageBox::No);
        Mouse(graph, QEvent::MouseButtonPress, handle);
        Mouse(graph, QEvent::MouseButtonRelease, handle);
        QCOMPARE(graph->GetPlot(0).GetNumAnnotations(), 1);
        f.graphPrompts.buttons.enqueue(QMessageBox::Yes);
        Mouse(graph, QEvent::MouseButtonPress, handle);
        Mouse(graph, QEvent::MouseButtonRelease, handle);
        QCOMPARE(f.graphPrompts.texts().last(), QStringLiteral("Are you sure you want to remove this annotation?"));
        QCOMPARE(graph->GetPlot(0).GetNumAnnotations(), 0);
        QCOMPARE(graph->Annotations().SelectedAnnotationPlot(), -1);
        QCOMPARE(graph->Annotations().SelectedAnnotation(), -1);
    }

    void labelsOnOneSpotStackApartAndEachIsHitAsItself()
    {
        GraphFixture f;
        CGraphWindow* graph = Annotated(f);
        graph->AddPlot(GraphFixture::Plot(f.AddSeries(QVector<double>(41, 5.0)), 0.0f, 10.0f));
        const CGraphTextAnnotation a(10, QStringLiteral("same place"), 45.0, 60.0);
        // Filled from the last plot down, so plot 0 keeping its place cannot come from its having
        // been filled first.
        for (int i = 1; i >= 0; --i) {
            CGraphPlot plot = graph->GetPlot(i);
            plot.AddAnnotation(a);
            plot.AddAnnotation(a);
            // GetPlot's result was changed in a local copy; this puts the annotated plot back into
            // the graph.
            graph->UpdatePlot(plot, i);
        }
        // Starts at a value that is no index, to show that a miss writes -1 instead of leaving the
        // argument alone.
        int annotation = -7;
        QCOMPARE(graph->Annotations().PtInAnnotation(QPoint(1, 1), annotation), -1); // never drawn: no hit
        QCOMPARE(annotation, -1);
        graph->RepaintGraph(0);
        // The first keeps its place; the others stack clear of the labels before them.
        const QRect first = graph->Annotations().TextRect(0, 0);
        QVector<QRect> drawn;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                const QRect label = graph->Annotations().TextRect(i, j);
                QVERIFY(!label.isNull());
                QCOMPARE(label.size(), first.size());
                for (const QRect& other : drawn)
                    QVERIFY(!label.intersects(other));
                drawn << label;
                // The return value is the plot and the out argument the label within it; both must
                // name the label whose centre was probed, though all four hold the same text.
                QCOMPARE(graph->Annotations().PtInAnnotation(label.center(), annotation), i);
                QCOMPARE(annotation, j);
            }
        const QPoint sample = Sample(graph, 10.0f);
        QVERIFY(std::abs(first.center().x() - (sample.x() + 51)) <= 1);

        // Removing the plot of a picked label leaves no index behind.
        const QPoint on = first.center();
        graph->OnMoveAnnotation();
        Mouse(graph, QEvent::MouseButtonPress, on + QPoint(10, 0));
        QCOMPARE(graph->Annotations().SelectedAnnotationPlot(), 0);
        // The plot goes while the button is still down. The move and release that follow have no
        // check of their own: they must simply get through with nothing picked.
        graph->RemovePlot(0);
        QCOMPARE(graph->Annotations().SelectedAnnotationPlot(), -1);
        Mouse(graph, QEvent::MouseMove, on + QPoint(30, 0));
        Mouse(graph, QEvent::MouseButtonRelease, on + QPoint(30, 0));
    }

    // Where a label was last drawn goes with its plot and its label: a
    // removed plot's or label's place is hit no more, the next one's still
    // is, and labels of a graph filled afresh (as a file fills it) are hit
    // only once they are drawn.
    void theLabelsLastDrawnFollowThePlotsUntilTheNextDrawing()
    {
        GraphFixture f;
        CGraphWindow* graph = Annotated(f);
        // A second level, 2 instead of 5, and samples 5 and 15 below spread the labels out, so
        // that a point in one of them cannot hit another.
        graph->AddPlot(GraphFixture::Plot(f.AddSeries(QVector<double>(41, 2.0)), 0.0f, 10.0f));
        for (int i = 0; i < 2; ++i) {
            CGraphPlot plot = graph->GetPlot(i);
            for (int j = 0; j < 2; ++j)
                plot.AddAnnotation(
                    CGraphTextAnnotation(5 + 10 * j, QStringLiteral("plot %1 label %2").arg(i).arg(j), 45.0, 60.0));
            graph->UpdatePlot(plot, i);
        }
        graph->RepaintGraph(0);
        const QRect gone = graph->Annotations().TextRect(0, 1);
        const QRect first = graph->Annotations().TextRect(1, 0);
        const QRect second = graph->Annotations().TextRect(1, 1);
        for (const QRect& label : {gone, first, second})
            QVERIFY(!label.isNull());
        QVERIFY(!gone.intersects(first) && !gone.intersects(second) && !first.intersects(second));

        graph->RemovePlot(0);
        // No repaint since the removal: the old plot 1 is now plot 0, and its rectangles must have
        // moved down with it, while the removed plot's place gives no hit.
        const struct {
            QPoint at;
            int plot;
            int annotation;
        } afterRemoval[] = {{gone.center(), -1, -1}, {first.center(), 0, 0}, {second.center(), 0, 1}};
        for (const auto& hit : afterRemoval) {
            int annotation = -7;
            QCOMPARE(graph->Annotations().PtInAnnotation(hit.at, annotation), hit.plot);
            QCOMPARE(annotation, hit.annotation);
        }

        // Its handle removes the first label: the second keeps its place.
        graph->OnMoveAnnotation();
        const QRect handled = graph->Annotations().TextRect(0, 0);
        const QRect kept = graph->Annotations().TextRect(0, 1);
        f.graphPrompts.buttons.enqueue(QMessageBox::Yes);
        Mouse(graph, QEvent::MouseButtonPress, handled.topLeft() + QPoint(3, 3));
        Mouse(graph, QEvent::MouseButtonRelease, handled.topLeft() + QPoint(3, 3));
        QCOMPARE(graph->GetPlot(0).GetNumAnnotations(), 1);
        // The second label is now at index 0 and must have brought its own rectangle along, not
        // taken over that of the removed one.
        QCOMPARE(graph->Annotations().TextRect(0, 0), kept);

        // Copied before the clearing, so the labels survive to be added again with a plot that has
        // not been drawn.
        const CGraphPlot labelled = graph->GetPlot(0);
        graph->ClearAllPlots();
        graph->AddPlot(labelled);
        int annotation = -7;
        QCOMPARE(graph->Annotations().PtInAnnotation(kept.center(), annotation), -1);
        QVERIFY(graph->Annotations().TextRect(0, 0).isNull());
        graph->RepaintGraph(0);
        QVERIFY(!graph->Annotations().TextRect(0, 0).isNull());
    }
};

// Supplies main(), which runs the private slots in order. The .moc is included below because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(GraphAnnotationsTest)
#include "tst_graph_annotations.moc"
