#pragma once

#include <QString>
#include <QtGlobal>

class ILogger;
struct SampleShortfall;

// The sensor-link family as the logic manager drives it beyond ILogger. The
// sensor-link manager (CCordaxManager) implements it; InitLogicManager creates
// one unless another was installed before. Tests install a double where the
// state they need would otherwise take a real run and a wait on the clock (the
// time since the last run ended, a run under way when the device goes).
class ISensorLinkFamily
{
public:
    virtual ~ISensorLinkFamily() = default;
    virtual ILogger* Logger() = 0;
    // The family's port search on the enumeration's pool thread; true when a
    // logger port of the family exists.
    virtual bool DeviceDetectionComSearchList() = 0;
    virtual void CloseLogger(bool skipGoodbye) = 0;
    // Whether a removed device's path names the family's open port.
    virtual bool IsOwnPort(const QString& path) const = 0;
    // Queues the set-up for the next run (the family's status handshake first).
    virtual void RequestSetup() = 0;
    // Milliseconds since the family's last run ended; 0 when none has ended.
    virtual qint64 MsSinceLastRunEnded() const = 0;
    // What the run under way when the logger was last closed kept and missed,
    // for the word on the loss; withUnsent: the samples it was still to bring
    // too. Taken once.
    virtual SampleShortfall TakeLostRunShortfall(bool withUnsent) = 0;
};
