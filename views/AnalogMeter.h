#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

class QImage;
class QPainter;

// The analog dial: a half circle of ticks and labels from the minimum on the
// left over the top to the maximum on the right, and a needle from the centre.
// The meters view sets its fields and calls drawMeter from its own paint
// event; it paints the whole view. The widget itself shows nothing.
class CAnalogMeter : public QWidget
{
    Q_OBJECT

public:
    explicit CAnalogMeter(QWidget* parent);

    // Paints the view (the parent) with the dial; from the view's paint event.
    void drawMeter();
    // Ticks and labels; nothing while the minimum equals the maximum.
    void DrawScale(QPainter* painter);
    // A labelled tick: its value, the value it reads (a tick a hair off zero
    // reads zero), the label and where the label is written.
    struct DialLabel {
        float value;
        float shown;
        QString text;
        QRect rect;
    };
    // The labelled ticks of the scale and their step (0 and none while the
    // range makes no scale): at most 7 steps, fewer where labels would
    // otherwise be written over each other.
    QVector<DialLabel> ScaleLabels(float* step) const;
    // The needle, length pixels from (x, y): angle 0 points left, 90 up, 180 right.
    void drawNeedle(QPainter* painter, int x, int y, double length, double angle);
    // The point at radius and angle (degrees, counter-clockwise) about (x, y),
    // each offset rounded to single precision.
    QPointF polarToCartesianCords(double radius, double angle, int x, int y) const;

    double minimum() const { return m_Min; }
    double maximum() const { return m_Max; }
    void setMinimum(double min) { m_Min = min; }
    void setMaximum(double max) { m_Max = max; }
    void setRange(double min, double max)
    {
        m_Min = min;
        m_Max = max;
    }
    void setCenter(int x, int y)
    {
        m_CenterX = x;
        m_CenterY = y;
    }
    double radius() const { return m_Radius; }
    void setRadius(double radius) { m_Radius = radius; }
    double needleAngle() const { return m_NeedleAngle; }
    void setNeedleAngle(double angle) { m_NeedleAngle = angle; }
    void setBackgroundImage(const QImage* image) { m_pBackground = image; }
    const QImage* backgroundImage() const { return m_pBackground; }
    void setIcon(const QPixmap& icon) { m_Icon = icon; }
    const QPixmap& icon() const { return m_Icon; }

    const QColor& needleColor() const { return m_NeedleColor; }

private:
    // The point at radius for the value: the minimum on the left, the maximum on the right.
    QPoint DialPoint(double value, double radius) const;
    QVector<DialLabel> LabelsAt(float step) const;

    QFont m_ScaleFont;
    QColor m_ScaleColor = Qt::white;
    double m_Min = 0.0;
    double m_Max = 0.0;
    int m_CenterX = 0;
    int m_CenterY = 0;
    // 0.6 of half the background's width; the needle's length, truncated.
    double m_Radius = 150.0;
    QColor m_NeedleColor = QColor(255, 164, 8);
    double m_NeedleAngle = 0.0; // degrees: 0 at the minimum, 180 at the maximum
    const QImage* m_pBackground = nullptr; // the view's
    QPixmap m_Icon; // the series' sensor, drawn at the top left
    QColor m_FillColor = Qt::white;
};
