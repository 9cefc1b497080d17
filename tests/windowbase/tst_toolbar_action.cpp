// The tool-bar action switches its pictures by watching the mouse on the one
// tool-bar button that shows it.

#include "windowbase/MultiAction.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Builds a new pixmap on each call, so two icons differ in cache key even when their colour is the
// same. The tests compare these keys, not pixels.
QIcon Plain(const QColor& colour)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

enum class Mouse { Enter, Press, Release, Leave };

// Delivers the event synchronously: when it returns, the target's event filters have run, so a
// test can check the picture at once without an event loop or a shown window.
void Send(QWidget* target, Mouse what)
{
    switch (what) {
    case Mouse::Enter: {
        QEnterEvent event(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
        QCoreApplication::sendEvent(target, &event);
        break;
    }
    case Mouse::Leave: {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(target, &event);
        break;
    }
    case Mouse::Press:
    case Mouse::Release: {
        // The left button is the cause of both events, but on a release it no longer counts as
        // held, so the set of held buttons is empty then.
        QMouseEvent event(what == Mouse::Press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, QPointF(4, 4),
            Qt::LeftButton, what == Mouse::Press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
        break;
    }
    }
}

} // namespace

// Each test builds its own Bar or bare action, so neither a picture nor a checked state carries
// over from one test to the next.
class ToolBarActionTest : public QObject
{
    Q_OBJECT

    // A tool bar showing one action with four distinct pictures, wired as the
    // main window wires its tool bars.
    struct Bar {
        Bar()
            : action(normal, QStringLiteral("Area"), &bar)
        {
            action.setNormalIcon(normal);
            action.setHoverIcon(hover);
            action.setPressedIcon(pressed);
            action.setDisabledIcon(disabled);
            bar.addAction(&action);
            // The tool bar makes the button while adding the action, so asking for it before
            // addAction would give null.
            button = bar.widgetForAction(&action);
            action.setAssociatedWidget(button);
            // Both this and the associated widget are needed: the filter brings the button's
            // events to the action, and the association tells it which widget's events count.
            button->installEventFilter(&action);
        }
        // Copies of an icon keep its cache key, so the key of the icon on show equals that of the
        // picture handed in.
        qint64 Shown() const { return action.icon().cacheKey(); }

        QIcon normal = Plain(Qt::white);
        QIcon hover = Plain(Qt::yellow);
        QIcon pressed = Plain(Qt::blue);
        QIcon disabled = Plain(Qt::gray);
        QToolBar bar;
        // Declared after the icons and the bar because its constructor uses them; it is also
        // destroyed before the bar, which therefore never outlives its use by the action.
        MultiAction action;
        QWidget* button = nullptr;
    };

private slots:
    void picturesFollowTheMouse_data()
    {
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("shown");

        // Enter and release give the hover picture whatever the check state; press and leave
        // depend on it, giving pressed when checked and normal when not.
        QTest::newRow("enter shows hover") << false << false << int(Mouse::Enter) << "hover";
        QTest::newRow("release shows hover") << false << false << int(Mouse::Release) << "hover";
        QTest::newRow("unchecked: press shows normal") << true << false << int(Mouse::Press) << "normal";
        QTest::newRow("unchecked: leave shows normal") << true << false << int(Mouse::Leave) << "normal";
        QTest::newRow("checked: press shows pressed") << true << true << int(Mouse::Press) << "pressed";
        QTest::newRow("checked: leave keeps the pressed picture") << true << true << int(Mouse::Leave) << "pressed";
        QTest::newRow("checked: hover over it") << true << true << int(Mouse::Enter) << "hover";
    }
    void picturesFollowTheMouse()
    {
        QFETCH(bool, checkable);
        QFETCH(bool, checked);
        QFETCH(int, event);
        QFETCH(QString, shown);

        Bar b;
        b.action.setCheckable(checkable);
        b.action.setChecked(checked);
        b.action.setIcon(b.disabled); // something none of the rows expects
        Send(b.button, Mouse(event));
        const QMap<QString, qint64> pictures {{"normal", b.normal.cacheKey()}, {"hover", b.hover.cacheKey()},
            {"pressed", b.pressed.cacheKey()}};
        // A name missing from the map gives 0, which matches no real icon, so a misspelt row fails
        // instead of passing unnoticed.
        QCOMPARE(b.Shown(), pictures.value(shown));
    }

    void aCheckedActionKeepsItsPressedPictureAfterAClick()
    {
        Bar b;
        b.action.setCheckable(true);
        Send(b.button, Mouse::Enter);
        QCOMPARE(b.Shown(), b.hover.cacheKey());
        QTest::mouseClick(b.button, Qt::LeftButton);
        QVERIFY(b.action.isChecked());
        // The filter sees the release before the button handles it and toggles the action. The
        // release therefore leaves the hover picture, and the toggle to checked does not replace
        // it; that waits for the leave.
        QCOMPARE(b.Shown(), b.hover.cacheKey());
        Send(b.button, Mouse::Leave);
        QCOMPARE(b.Shown(), b.pressed.cacheKey());
    }

    void enteringSetsTheArrowCursorEvenWhenDisabled()
    {
        Bar b;
        // A button starts with the arrow, so without another cursor here the check below would
        // pass even if entering did nothing.
        b.button->setCursor(Qt::WaitCursor);
        b.action.setEnabled(false);
        Send(b.button, Mouse::Enter);
        QCOMPARE(b.button->cursor().shape(), Qt::ArrowCursor);
    }

    void aDisabledActionKeepsItsPicture()
    {
        Bar b;
        b.action.Disable();
        QCOMPARE(b.Shown(), b.disabled.cacheKey());
        // Goes through all four mouse events, since each of them would change the picture of an
        // enabled action.
        for (Mouse m : {Mouse::Enter, Mouse::Press, Mouse::Release, Mouse::Leave})
            Send(b.button, m);
        QCOMPARE(b.Shown(), b.disabled.cacheKey());
        b.action.Enable();
        QVERIFY(b.action.isEnabled());
        QCOMPARE(b.Shown(), b.normal.cacheKey());
    }

    void enablingAloneLeavesThePicture()
    {
        Bar b;
        b.action.Disable();
        // QAction's own setEnabled changes the state but not the picture, unlike Enable, which
        // does both; RefreshNormal supplies the missing half.
        b.action.setEnabled(true);
        QCOMPARE(b.Shown(), b.disabled.cacheKey());
        b.action.RefreshNormal();
        QCOMPARE(b.Shown(), b.normal.cacheKey());
    }

    void eventsOfOtherWidgetsChangeNothing()
    {
        Bar b;
        QToolButton other;
        other.installEventFilter(&b.action);
        // Starts from the normal picture, so a wrongly accepted enter or release would show as
        // hover.
        b.action.RefreshNormal();
        Send(&other, Mouse::Enter);
        Send(&other, Mouse::Release);
        QCOMPARE(b.Shown(), b.normal.cacheKey());
    }

    void withoutAnAssociatedWidgetNothingIsWatched()
    {
        MultiAction action(Plain(Qt::white), QStringLiteral("New"), nullptr);
        QToolButton button;
        button.installEventFilter(&action);
        const qint64 before = action.icon().cacheKey();
        Send(&button, Mouse::Enter);
        QCOMPARE(action.icon().cacheKey(), before);
    }

    void theIconConstructorUsesOnePictureForEveryState()
    {
        const QIcon only = Plain(Qt::green);
        MultiAction action(only, QStringLiteral("Save"), nullptr);
        QCOMPARE(action.getKey(), KeyNone);
        action.Disable();
        // No separate disabled picture was set, so Disable falls back on the constructor's icon.
        QCOMPARE(action.icon().cacheKey(), only.cacheKey());
        action.Enable();
        QCOMPARE(action.icon().cacheKey(), only.cacheKey());
        action.setKey(KeySave);
        QCOMPARE(action.getKey(), KeySave);
    }
};

QTEST_MAIN(ToolBarActionTest)
#include "tst_toolbar_action.moc"
