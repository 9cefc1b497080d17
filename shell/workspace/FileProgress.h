#pragma once

#include <QElapsedTimer>
#include <QIODevice>
#include <QPointer>
#include <QString>

#include <functional>

class QProgressDialog;
class QWidget;

// Passes reads or writes straight through to another device (already open)
// and, each time another Step bytes have passed, tells how many have passed in
// all: long saves and opens report their progress from inside any record,
// however large.
class CProgressDevice : public QIODevice
{
public:
    // Small enough that reading in the smallest steps (a record of a few
    // bytes at a time) reports well within a second.
    static constexpr qint64 Step = qint64(1) << 18;

    CProgressDevice(QIODevice& inner, std::function<void(qint64)> progress);

    // Opens this device, unbuffered, in the inner device's mode.
    bool Open();
    bool isSequential() const override { return m_Inner.isSequential(); }
    qint64 size() const override { return m_Inner.size(); }
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void Passed(qint64 bytes);

    QIODevice& m_Inner;
    std::function<void(qint64)> m_Progress;
    qint64 m_Passed = 0;
    qint64 m_NextReport = Step;
};

// The progress dialog of a long save or open. It appears only when the work has
// gone on for ShowAfterMs, then follows it; being modal, it lets the program
// handle its events at each step (repaints, timers, the logger's notices)
// while the user waits. A message asked while it shows (through the prompt
// service) finds it out of sight; it is deleted with this object.
class CFileProgress
{
public:
    static constexpr int ShowAfterMs = 400;

    // total: the bytes the work is expected to pass (an estimate will do);
    // showAfterMs: how long quick work goes on unseen.
    CFileProgress(QWidget* parent, const QString& label, qint64 total, int showAfterMs = ShowAfterMs);
    ~CFileProgress();
    CFileProgress(const CFileProgress&) = delete;
    CFileProgress& operator=(const CFileProgress&) = delete;

    void Update(qint64 done);
    // The dialog, once it has appeared.
    QProgressDialog* Dialog() const;

private:
    QWidget* m_Parent;
    QString m_Label;
    qint64 m_Total;
    int m_ShowAfterMs;
    QElapsedTimer m_Clock;
    QPointer<QProgressDialog> m_Dialog;
};
