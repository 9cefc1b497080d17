#pragma once

#include <QImage>
#include <QWidget>

class CAnalogMeter;
class CBarMeter;
class CColorMeter;
class CDataBranch;
class CDataManager;
class CDigitalMeter;
class CSensorInfo;

// The inside of a meters window: the four displays, of which one is shown, the
// background size that suits the view, the common range (the dial's, which the
// bar and the colour patch follow, widened when a value falls outside it) and
// the series whose latest sample is shown. The series is kept by its key and
// looked up in the run data store at each update, so a series deleted
// meanwhile is simply no longer shown.
class CMetersView : public QWidget
{
    Q_OBJECT

public:
    // Numbers, as callers hand them over: a value outside the four types or
    // the three sizes can reach setBackGroundImageSize and the window's
    // setCurrentMeterType, which check it before they index a table by it.
    enum MeterType : int { Analog = 0, Bar = 1, Color = 2, Digital = 3 };
    enum BackgroundSize : int { Small = 0, Medium = 1, Large = 2 };
    static constexpr int MeterTypeCount = 4;
    static constexpr int BackgroundSizeCount = 3;

    explicit CMetersView(QWidget* parent = nullptr);

    // A new run began: its series at the window's measurement (or none). The
    // needle, fill and value stay until the first new sample.
    void StartRunning(const CDataBranch* branch, const CSensorInfo& catalogue);
    void EndRunning() { }
    // Shows the latest sample of the current series, if it has one.
    void UpdateNewData(const CDataManager& store);
    // The display shown takes the value, after the range is widened to it.
    // A value that is not a finite number changes nothing.
    void ShowValue(double value);
    // Picks the background size for the view's size (or fits the read-out).
    void onWindowResized();

    // The range and icon of a series, and whether the view follows it: no
    // series or a timer series give the dial and the bar 0 to 10 and keep the
    // current series; a video-track series gives 0 to 100 and no series; any
    // other the range of its catalogue slot's first measurement, each bound
    // truncated to a whole number (0 to 10 for kinds without a slot).
    void setCurrentBranch(const CDataBranch* branch, const CSensorInfo& catalogue);
    void setBackGroundImageSize(MeterType type, BackgroundSize size);
    // Widens the range to a value beyond it by a tenth of the range; true when
    // it did.
    bool AutoScaleIfNeeded(double value);

    MeterType meterType() const { return m_MeterType; }
    void setMeterType(MeterType type) { m_MeterType = type; }
    // The key of the series shown, -1 for none.
    int currentKey() const { return m_CurrentKey; }
    BackgroundSize backgroundSize(MeterType type) const { return m_BackgroundSizes[type]; }

    CAnalogMeter* analogMeter() const { return m_pAnalogMeter; }
    CBarMeter* barMeter() const { return m_pBarMeter; }
    CColorMeter* colorMeter() const { return m_pColorMeter; }
    CDigitalMeter* digitalMeter() const { return m_pDigitalMeter; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The layout gives the view its size after the window's own resize: the
    // background is chosen again for the size the view really has.
    void resizeEvent(QResizeEvent* event) override;

private:
    // The display shown takes the value (range already widened).
    void ApplyValue(double value);

    int m_CurrentKey = -1;
    // Per meter type and size: 200, 400 and 600 pixels square, taken from the
    // shared decoded pictures when first shown.
    QImage m_Backgrounds[MeterTypeCount][BackgroundSizeCount];
    CColorMeter* m_pColorMeter;
    CDigitalMeter* m_pDigitalMeter;
    CBarMeter* m_pBarMeter;
    CAnalogMeter* m_pAnalogMeter;
    MeterType m_MeterType = Analog;
    BackgroundSize m_BackgroundSizes[MeterTypeCount] = {Small, Small, Small, Small};
    // The last value shown, for the bar's new height after a resize.
    bool m_HasValue = false;
    double m_LastValue = 0.0;
};
