#pragma once

#include "loggers/LogicManager.h"

#include <QStringList>

#include <atomic>
#include <functional>

// The application's side of the logic manager: a run mode the test sets, the
// calls the logic manager makes, and a firmware image with the user's answer.
class TestLogicManagerHost : public ILogicManagerHost
{
public:
    int CurrentRunMode() override { return runMode; }
    void StopSetupTimers(bool stop) override { ++(stop ? timerStops : timerRestarts); }
    void ExitUploadClient() override { ++uploadExits; }
    CFirmwareImage FirmwareImage() override { return firmwareImage; }
    bool ConfirmFirmwareUpdate(const CFirmwareImage& image, const CLoggerVersions& versions) override
    {
        return confirmFirmware && confirmFirmware(image, versions);
    }
    bool OfferDownloadAgain(const QString& text) override
    {
        downloadOffers.append(text);
        return downloadAgain && downloadAgain();
    }

    std::atomic<int> runMode {0};
    std::atomic<int> timerStops {0};
    std::atomic<int> timerRestarts {0};
    std::atomic<int> uploadExits {0};
    CFirmwareImage firmwareImage;
    std::function<bool(const CFirmwareImage&, const CLoggerVersions&)> confirmFirmware;
    // What the user was told of incomplete downloads, and the answer to the
    // offer to download again (no when unset; GUI thread).
    QStringList downloadOffers;
    std::function<bool()> downloadAgain;
};
