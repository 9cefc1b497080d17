#pragma once

// A logger family's ports in detection: the candidates its listing found, tried
// in turn, the one being tried, and the names of the port it opened last. The
// listing runs on the enumeration's pool thread, the tries on the detection
// thread and the questions on any thread, so every access takes its lock, a
// leaf: nothing else is locked while it is held.

#include "loggers/SerialPort.h"
#include "loggers/serialport/QextSerialEnumerator.h"

#include <QList>
#include <QMutex>
#include <QString>

class CCandidatePorts
{
public:
    // The listing's candidates, in the order they are to be tried.
    void Replace(const QList<QextPortInfo>& ports);
    // Whether the last listing found any candidate (taking them leaves it so).
    bool HadAny() const;
    QList<QextPortInfo> List() const;
    // The candidate of this name, if listed, is tried first.
    void MoveToFront(const QString& portName);
    // Takes the next candidate, which becomes the one being tried; false when
    // none is left.
    bool TakeNext(QextPortInfo& port);
    void SetCurrent(const QString& portName);
    QString Current() const;

    // The port opened, as opened and as its canonical path.
    void SetOpened(const QString& path);
    QString OpenedPath() const;
    // Whether a path (of a removed device) names the port opened.
    bool NamesOpened(const QString& path) const;

private:
    mutable QMutex m_mutex;
    QList<QextPortInfo> m_list;
    bool m_hadAny = false;
    QString m_currentPortName;
    OpenedPortNames m_opened;
};
