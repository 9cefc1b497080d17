#pragma once

#include "core/ThreadWorker.h"
#include "sharing/MaiaXmlRpcClient.h"
#include "sharing/Queue.h"
#include "sharing/SharingCredentials.h"
#include "sharing/UploadTimings.h"
#include "sharing/UserPicture.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <memory>

class CDataManager;
class CPradovalSignals;
class CSetupInfo;
class CUploadSamples;
class QNetworkReply;

// What the upload engine is built from, handed over once by the application.
// Each part outlives the engine.
struct CUploadParts {
    CDataManager& store; // the series to upload
    CSetupInfo& setup; // the live run's rate
    CPradovalSignals& hub; // new samples of a run; messages to the user
    QUrl serviceUrl; // the sharing service's endpoint; empty: sharing is off
    CUploadTimings timings = {};
};

// The trace line of a call to the sharing service: the method and its
// parameters, the password masked and long arrays counted.
QString SharingCallTrace(const QString& method, const QList<QVariant>& args);

// The client of the Kelvora experiment-sharing service: logs the user in and
// uploads stored series, or the run being measured, as experiments.
//
// The packets of an upload go through the queue, whose sender runs on the
// engine's worker thread and waits for each answer before the next request;
// the calls are built, posted and answered here, on the GUI thread. A live
// upload's samples are copied from the store as the hub announces them, and
// all of them go out before the experiment ends. An upload that fails after
// the service opened its experiment tells the service that it ended.
//
// After a log-in the user's picture is fetched from the address the service
// gave; a picture that cannot be had is simply not shown.
//
// The credentials stay in memory only, from the log-in to the log-out (or a
// failed or called-off log-in); the password is never traced or shown again,
// it and the requests that carried it are overwritten when it goes, and no
// core dump is written while it is held (CSharingCredentials, the client).
class XMLRPC : public QObject
{
    Q_OBJECT

public:
    enum StatusType { StatusProgress = 1, StatusCompleted = 2, StatusStopped = 3 };
    // The longest answer of the service taken, in bytes.
    static constexpr qint64 MaxAnswerBytes = 64 * 1024;

    explicit XMLRPC(const CUploadParts& parts, QObject* parent = nullptr);
    // Stops and joins the worker first.
    ~XMLRPC() override;

    // Stops and joins the worker; nothing is sent afterwards. At the program's
    // exit; the destructor calls it too.
    void Exit();

    // Takes over a packet: the log-in dialog's log-in packet (answered by
    // ValidationReplied or ValidationError), or a stop packet.
    void Process(XMLPacket* packet);
    // Calls off the log-in being checked, at once: its call is aborted, its
    // password forgotten, and no answer of it arrives. The session, if one
    // is open, stays as it was.
    void CancelLogin();
    // Uploads stored series (at most MaxUploadSeries) while logged in.
    void StartUploadOffLineExp(QList<int>* keys);
    // Uploads the run that starts, one set per series key, while logged in
    // with live upload switched on.
    void StartUploadOnLineExp(QList<int>& keys);
    // The user's stop. A live upload whose run goes on ends with the samples
    // stored so far; any other upload stops at once. The service is told.
    void StopUploading();
    // An upload is in progress or queued.
    bool IsUploading() const;
    // Logs out: any upload stops, the credentials are forgotten.
    void DisableKelvora();

    // Why a log-in with these credentials cannot be sent to the service, for
    // the user (never showing the password); empty when it can. A text is
    // never changed to fit: the service would check another one.
    static QString UnsendableLogin(const QString& name, const QString& password);
    // The credentials the user entered, checked by the next log-in packet.
    void SetLoginName(const QString& name) { m_Credentials.SetEnteredName(name); }
    void SetPassword(const QString& password) { m_Credentials.SetEnteredPassword(password); }
    // The session's login name while logged in, else the one entered.
    QString LoginName() const { return m_Credentials.LoginName(); }
    // A password is held: the session's from its log-in to the log-out, or
    // one being checked until its answer. It is never handed out.
    bool HoldsPassword() const { return m_Credentials.HoldsPassword(); }
    QString DisplayName() const { return m_Credentials.DisplayName(); }
    QString AvatarUrl() const { return m_Credentials.AvatarUrl(); }
    // The user's picture; null until it has arrived, and when it cannot be had.
    QPixmap AvatarPicture() const { return m_Picture.Picture(); }
    // Fetches the user's picture, replacing any fetch under way. Only http
    // and https addresses; nothing is shown or told when it fails.
    void DownloadUserAvatar(QUrl url);
    // A fetch of the user's picture is under way.
    bool AvatarPending() const { return m_Picture.Pending(); }
    bool IsLoggedIn() const { return m_Credentials.LoggedIn(); }
    bool IsOnlineUpload() const { return m_OnlineUpload; }
    // The shell's live-upload switch; only while logged in.
    void SetOnlineUpload(bool on);
    QString ExperimentId() const { return m_ExperimentId; }
    // The last status or error text.
    QString Status() const;

    // The status text of a kind, with the percentage, also sent as
    // StatusChanged. Any thread.
    QString XMLRPCstatus(StatusType kind, short percent);
    static QString StatusText(StatusType kind, int percent);
    // The service's rate code of a UiRateCode; empty when it has none.
    static QString FixRateCode(long rateCode);
    // The service's sensor code of a catalogue slot or special kind; -1 when
    // it has none.
    static int FixSensorCode(short code);
    // The text of a service error code; empty for an unknown one.
    static QString ServiceErrorText(int code);
    // Tells the user that the service answered the end of an upload with
    // this error code. Always 0.
    int ProcessErrorResult(int code);

    // The worker's loop, given the engine.
    static void XmlRpcProc(void* engine);

    // --- The design's names: forwards only
    // The live upload's run ended: what it stored goes out, then the end.
    // Whatever the switches say now: an open live upload would otherwise send
    // empty chunks for ever.
    void FinishUploadOnLineExp() { CloseLiveUpload(); }
    // --- End of the forwards.

signals:
    // A log-in's outcome: accepted, refused, or the service not reached.
    void ValidationReplied(bool suceeded, bool NetworkError);
    // A log-in ended otherwise (refused here, or a fault of another kind).
    void ValidationError(const QString& message);
    // Logged in, or out; the shell checks its log-in command by it.
    void LoggedInChanged(bool loggedIn);
    // Upload progress, completion, stop or failure, for the user.
    void StatusChanged(const QString& text);
    // The user's picture arrived, or went with the log-out.
    void AvatarChanged();

public slots:
    void onValidateUser();
    void onSendReading(XMLDataPacket* DataPacket);
    void onStart(XMLStartPacket* startPacket);
    void onEnd(XMLPacket* Done);
    void ValidationResponse(QVariant& retVal, QNetworkReply* netReply);
    void StartExpResponse(QVariant& retVal, QNetworkReply* netReply);
    void EndExpResponse(QVariant& retVal, QNetworkReply* netReply);
    void ExpDataReponse(QVariant& retVal, QNetworkReply* netReply);
    // The fault of an upload's request.
    void FaultReponse(int error, const QString& message, QNetworkReply* netReply);

private slots:
    void ValidationFault(int error, const QString& message, QNetworkReply* netReply);
    // Copies what the uploads wait for out of the store.
    void FeedSamples();

private:
    // The call's reply; null when nothing was sent.
    QNetworkReply* Call(
        const QString& method, const QList<QVariant>& args, const char* answerSlot, const char* faultSlot);
    // An answer of the log-in being checked: it is no longer being checked,
    // and the next request may go. False for the answer of one called off.
    bool LoginAnswered(QNetworkReply* netReply);
    // The start packet of series of these kinds at this rate; null (and the
    // user told) when the service cannot take them.
    std::unique_ptr<XMLStartPacket> MakeStartPacket(const QList<int>& keys, int rateCode);
    // Ends the live upload's run: each series' length is what the store holds now.
    void CloseLiveUpload();
    void LoginFailed();
    // The current upload's request failed with this text.
    void UploadFailed(const QString& text);
    // What a message to the user says happened to the upload.
    enum UploadOutcome { NotStarted, Stopped, EndNotConfirmed };
    // Tells the user, in the main window's message box, what happened to the
    // upload and why.
    void ShowMessage(UploadOutcome outcome, const QString& reason);

    CThreadWorker m_Worker;
    bool m_Exited = false;

    CDataManager& m_Store;
    CSetupInfo& m_Setup;
    CPradovalSignals& m_Hub;
    const QUrl m_ServiceUrl;
    const CUploadTimings m_Timings;

    CSharingCredentials m_Credentials;
    // The log-in being checked: its validation queued, or its call sent.
    enum LoginState { LoginIdle, LoginQueued, LoginPosted };
    LoginState m_Login = LoginIdle;
    QNetworkReply* m_LoginCall = nullptr;
    // Validations called off whose sender's signal is still on its way.
    int m_StaleValidations = 0;
    CUserPicture m_Picture;
    bool m_OnlineUpload = false;

    CDataQueue m_Queue;
    QString m_ExperimentId;
    MaiaXmlRpcClient m_Client;

    int m_LastUpload = 0;
    // The live upload following a run still measured, and its samples.
    int m_LiveUpload = 0;
    std::shared_ptr<CUploadSamples> m_LiveSource;

    mutable QMutex m_StatusMutex;
    QString m_Status;
};
