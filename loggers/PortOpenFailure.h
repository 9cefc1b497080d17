#pragma once

// Why a logger's port could not be opened, in terms the user can act on: the
// port, the kind of refusal, and for a refused permission the user the program
// runs as and the group that owns the device (whom to add to which group).

#include <QMutex>
#include <QString>

struct PortOpenFailure {
    enum Kind {
        None, // no refusal to report
        PermissionDenied, // the user may not open the device
        InUse, // another program holds the port
        Other, // any other failure (the device went, it is no terminal, ...)
    };

    Kind kind = None;
    QString port; // the path as opened
    int error = 0; // the system's error number
    QString user; // the user the program runs as
    QString group; // the group that owns the device; "dialout" when it cannot be read

    bool IsSet() const { return kind != None; }
};

// The kind of failure of an open that failed with the system's error number
// `error`; None for 0.
PortOpenFailure::Kind KindOfOpenError(int error);

// The failure of opening `port` with the system's error number `error`; a
// record of kind None for error 0.
PortOpenFailure DescribePortOpenFailure(const QString& port, int error);

// Why the last detection could not open a logger's port: the detection
// threads report, the GUI thread reads.
class CPortOpenFailureRecord
{
public:
    // A failure of kind None starts a new detection's record. A refusal the
    // user can act on outweighs a later failure of another kind on another
    // candidate port of the same detection.
    void Report(const PortOpenFailure& failure);
    PortOpenFailure Last() const;

private:
    mutable QMutex m_mutex; // a leaf lock
    PortOpenFailure m_last;
};
