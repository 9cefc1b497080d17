#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>

class QImage;

// The digital read-out: the value with up to 3 decimals in the series'
// colour, centred in the view, in a font as large as the widest value of the
// range lets it be. The meters view sets its fields and calls drawMeter from
// its own paint event; it paints the whole view. The widget itself shows
// nothing.
class CDigitalMeter : public QWidget
{
    Q_OBJECT

public:
    explicit CDigitalMeter(QWidget* parent);

    void drawMeter();
    // The text shown for the value.
    QString text() const;
    // The fitted size for the view's size and the range: room for the digits
    // of the wider of minimum and maximum, and 3 decimals.
    void updateFontSize();
    int fittedPointSize() const { return m_FittedPointSize; }
    // From the area's height in points down in steps of 4 while the text is
    // as wide as the area or wider; never below 1.
    static int getPointSizeForTextToFit(const QString& text, QFont font, QRect area);
    // The same as the bar's: one point at a time down to 1.
    static int getPointSizeForTextToFit(const QString& text, QFont font, int width);

    double value() const { return m_Value; }
    void setValue(double value) { m_Value = value; }
    double minimum() const { return m_Min; }
    double maximum() const { return m_Max; }
    void setRange(double min, double max)
    {
        m_Min = min;
        m_Max = max;
    }
    const QColor& textColor() const { return m_TextColor; }
    void setTextColor(const QColor& color) { m_TextColor = color; }
    void setPointSize(int size) { m_Font.setPointSize(size); }
    void setTextRect(QRect* rect) { m_TextRect = rect ? *rect : QRect(); }
    void setBackgroundImage(const QImage* image) { m_pBackground = image; }

private:
    QColor m_FillColor = Qt::white;
    QColor m_TextColor = Qt::black;
    QFont m_Font;
    double m_Value = 0.0;
    // Kept as the view sets them; painting uses the whole view.
    QRect m_TextRect;
    double m_Min = 0.0;
    double m_Max = 0.0;
    int m_FittedPointSize = 36;
    const QImage* m_pBackground = nullptr;
};
