#pragma once

// What the logic manager needs of the application around it. The application
// implements it (the window manager, with the set-up controller, the upload
// client and the prompts behind it);
// tests hand over a fixture. Given once, to the logic manager's constructor.

class CFirmwareImage;
class QString;
struct CLoggerVersions;

class ILogicManagerHost
{
public:
    // The main window's run mode: 0 auto sampling, 1 event-based time measuring.
    virtual int CurrentRunMode() = 0;
    // Stops (true) or restarts the set-up controller's status poll. GUI thread.
    virtual void StopSetupTimers(bool stop) = 0;
    // Ends the upload client's work; called once, at the logic manager's exit.
    virtual void ExitUploadClient() = 0;
    // The firmware image the user picked for an update; an empty path when none.
    virtual CFirmwareImage FirmwareImage() = 0;
    // Shows the image's and the logger's versions and asks whether to write the
    // image into the logger; true to go on. GUI thread.
    virtual bool ConfirmFirmwareUpdate(const CFirmwareImage& image, const CLoggerVersions& logger) = 0;
    // Tells the user that a download ended short (text) and asks whether to
    // download the run again; true to do so. GUI thread.
    virtual bool OfferDownloadAgain(const QString& text) = 0;

protected:
    ~ILogicManagerHost() = default;
};
