#include "sharing/XMLRPC.h"

#include "core/DataBranch.h"
#include "core/DataManager.h"
#include "core/PradovalSignals.h"
#include "core/SeriesSamples.h"
#include "core/SetupInfo.h"
#include "core/Trace.h"
#include "sharing/MaiaObject.h"
#include "sharing/UploadSamples.h"

#include <QDateTime>
#include <QNetworkReply>

#include <climits>

namespace {

// Parameter position of the password in the calls that carry one.
int PasswordPosition(const QString& method)
{
    if (method == QLatin1String("ValidateUser") || method == QLatin1String("StartExperiment"))
        return 1;
    return -1;
}

QString TraceValue(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QString: {
        const QString text = value.toString();
        return QLatin1Char('"') + (text.size() > 40 ? text.left(40) + QStringLiteral("...") : text) + QLatin1Char('"');
    }
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        if (list.size() > 16)
            return QStringLiteral("[%1 values]").arg(list.size());
        QStringList items;
        for (const QVariant& item : list)
            items << TraceValue(item);
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODate);
    default:
        return value.toString();
    }
}

} // namespace

QString SharingCallTrace(const QString& method, const QList<QVariant>& args)
{
    const int password = PasswordPosition(method);
    QStringList parts;
    for (int i = 0; i < args.size(); ++i)
        parts << (i == password ? QStringLiteral("\"***\"") : TraceValue(args.at(i)));
    return method + QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

XMLRPC::XMLRPC(const CUploadParts& parts, QObject* parent)
    : QObject(parent)
    , m_Store(parts.store)
    , m_Setup(parts.setup)
    , m_Hub(parts.hub)
    , m_ServiceUrl(parts.serviceUrl)
    , m_Timings(parts.timings)
    , m_Picture(parts.timings.avatarTimeoutMs)
    , m_Queue(*this, parts.timings.chunkWaitMs)
    , m_Client(parts.serviceUrl)
{
    m_Client.setTimeout(m_Timings.callTimeoutMs);
    // The service answers with a name and a picture's address at the most:
    // a longer answer is no answer of it, and is not read into memory.
    m_Client.setMaxResponseSize(MaxAnswerBytes);
    connect(&m_Picture, &CUserPicture::Changed, this, &XMLRPC::AvatarChanged);
    connect(&m_Queue, &CDataQueue::SamplesWanted, this, &XMLRPC::FeedSamples, Qt::QueuedConnection);
    // Notices come coalesced; each copies what a live upload has not seen.
    connect(&m_Hub, &CPradovalSignals::LoggerNewDataArrived, this, &XMLRPC::FeedSamples);

    m_Worker.SetSingleCall(true);
    m_Worker.InitProc(&XMLRPC::XmlRpcProc, this);
    m_Worker.StartWork(0);
}

XMLRPC::~XMLRPC()
{
    Exit();
}

void XMLRPC::XmlRpcProc(void* engine)
{
    static_cast<XMLRPC*>(engine)->m_Queue.Run();
}

void XMLRPC::Exit()
{
    if (m_Exited)
        return;
    m_Exited = true;
    m_Picture.Drop();
    m_Queue.Exit();
    // Joined without a time limit: the worker only ever waits on the queue,
    // which Exit has woken, so it returns at once, and it must be gone before
    // the queue and the samples it uses.
    m_Worker.Exit();
    m_Worker.wait();
}

// --- Log-in

void XMLRPC::Process(XMLPacket* packet)
{
    std::unique_ptr<XMLPacket> owned(packet);
    if (!owned)
        return;
    if (owned->m_PacketType == XMLPacketStop) {
        StopUploading();
        return;
    }
    if (owned->m_PacketType != XMLPacketLogin) {
        m_Queue.Add2Queue(owned.release());
        return;
    }
    // A log-in still being checked gives way to this one.
    CancelLogin();
    // The credentials entered are checked as they are now; a session already
    // logged in keeps its own until the check succeeds.
    m_Credentials.BeginCheck();
    QString refusal;
    if (m_Exited)
        refusal = tr("The connection to Kelvora has been closed.");
    else if (!m_ServiceUrl.isValid() || m_ServiceUrl.isEmpty())
        refusal = tr("No address of the Kelvora service is set, so sharing is off.");
    else
        refusal = UnsendableLogin(m_Credentials.CheckedName(), m_Credentials.CheckedPassword());
    if (refusal.isEmpty() && !m_Queue.Add2Queue(owned.release()))
        refusal = tr("An upload to Kelvora is in progress. Log in again when it has ended.");
    if (refusal.isEmpty()) {
        m_Login = LoginQueued;
        return;
    }
    m_Credentials.Refuse();
    emit ValidationError(refusal);
}

QString XMLRPC::UnsendableLogin(const QString& name, const QString& password)
{
    if (!MaiaObject::canCarry(name))
        return tr("The login name holds a character that cannot be sent to Kelvora (such as a control character). "
                  "Type the login name again without it.");
    if (!MaiaObject::canCarry(password))
        return tr("The password holds a character that cannot be sent to Kelvora (such as a control character). "
                  "Type the password again without it.");
    return QString();
}

void XMLRPC::CancelLogin()
{
    if (m_Login == LoginIdle)
        return;
    const bool sent = m_Queue.CancelValidation();
    if (m_Login == LoginPosted) {
        // Aborted: its answer, or its time-out, reaches nobody.
        if (m_LoginCall)
            m_Client.abort(m_LoginCall);
    } else if (sent) {
        // The sender's signal for it is on its way still.
        ++m_StaleValidations;
    }
    m_Login = LoginIdle;
    m_LoginCall = nullptr;
    m_Credentials.Refuse();
}

void XMLRPC::onValidateUser()
{
    if (m_StaleValidations > 0) {
        --m_StaleValidations;
        return;
    }
    if (m_Login != LoginQueued)
        return;
    m_Login = LoginPosted;
    m_LoginCall = Call(QStringLiteral("ValidateUser"), {m_Credentials.CheckedName(), m_Credentials.CheckedPassword()},
        SLOT(ValidationResponse(QVariant&, QNetworkReply*)),
        SLOT(ValidationFault(int, const QString&, QNetworkReply*)));
}

bool XMLRPC::LoginAnswered(QNetworkReply* netReply)
{
    // The answer of a log-in called off (one refused before it was sent
    // has no call to abort) lands nowhere.
    if (m_Login != LoginPosted || netReply != m_LoginCall)
        return false;
    m_Login = LoginIdle;
    m_LoginCall = nullptr;
    m_Queue.Released();
    return true;
}

void XMLRPC::ValidationResponse(QVariant& retVal, QNetworkReply* netReply)
{
    if (!LoginAnswered(netReply))
        return;
    if (retVal.userType() != QMetaType::QVariantMap) {
        LoginFailed();
        emit ValidationReplied(false, false);
        return;
    }
    const QVariantMap user = retVal.toMap();
    m_Credentials.Accept(user.value(QStringLiteral("name")).toString(),
        QUrl(user.value(QStringLiteral("avatar")).toString()).toDisplayString());
    emit LoggedInChanged(true);
    emit ValidationReplied(true, false);
    // The picture comes later; until it does, none is shown.
    m_Picture.Clear();
    DownloadUserAvatar(QUrl(user.value(QStringLiteral("avatar")).toString()));
}

void XMLRPC::ValidationFault(int error, const QString& message, QNetworkReply* netReply)
{
    if (!LoginAnswered(netReply))
        return;
    LoginFailed();
    // One outcome per log-in. A refused call has no reply at all.
    if (error == 2)
        emit ValidationReplied(false, false);
    else if (error == MaiaXmlRpcClient::TransportError || (netReply && netReply->error() != QNetworkReply::NoError))
        emit ValidationReplied(false, true);
    else
        emit ValidationError(tr("Kelvora did not answer the log-in as expected (%1: %2).").arg(error).arg(message));
}

void XMLRPC::LoginFailed()
{
    // The password that failed is not kept; the state stays as it was.
    m_Credentials.Refuse();
    emit LoggedInChanged(m_Credentials.LoggedIn());
}

void XMLRPC::DisableKelvora()
{
    CancelLogin();
    // Nothing more goes out under this user's name.
    if (m_Queue.StopUploading())
        XMLRPCstatus(StatusStopped, 101);
    m_LiveSource.reset();
    m_LiveUpload = 0;
    m_Credentials.Forget();
    m_Picture.Drop();
    m_Picture.Clear();
    m_ExperimentId.clear();
    emit LoggedInChanged(false);
}

void XMLRPC::SetOnlineUpload(bool on)
{
    if (m_Credentials.LoggedIn() || !on)
        m_OnlineUpload = on;
}

// --- Uploads

std::unique_ptr<XMLStartPacket> XMLRPC::MakeStartPacket(const QList<int>& keys, int rateCode)
{
    if (keys.isEmpty()) {
        ShowMessage(NotStarted, tr("There are no series to upload."));
        return nullptr;
    }
    if (keys.size() > MaxUploadSeries) {
        ShowMessage(NotStarted, tr("At most %1 series can be uploaded together.").arg(MaxUploadSeries));
        return nullptr;
    }
    if (FixRateCode(rateCode).isEmpty()) {
        ShowMessage(NotStarted, tr("Unsupported rate"));
        return nullptr;
    }
    std::unique_ptr<XMLStartPacket> start(new XMLStartPacket);
    start->m_RateCode = rateCode;
    start->m_NumberOfSensors = qint16(keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        const CDataBranch* series = m_Store.GetDataBranch(keys.at(i));
        if (!series) {
            ShowMessage(NotStarted, tr("A series to upload no longer exists."));
            return nullptr;
        }
        // A kind outside 16 bits is no code of the service either.
        const int kind = series->Kind();
        if (kind < SHRT_MIN || kind > SHRT_MAX || FixSensorCode(short(kind)) == -1) {
            ShowMessage(NotStarted, tr("Unsupported sensor"));
            return nullptr;
        }
        start->m_SensorCodes[i] = qint16(kind);
    }
    return start;
}

void XMLRPC::StartUploadOffLineExp(QList<int>* keys)
{
    if (!m_Credentials.LoggedIn() || m_Exited)
        return;
    const QList<int> list = keys ? *keys : QList<int>();
    const CDataBranch* first = list.isEmpty() ? nullptr : m_Store.GetDataBranch(list.first());
    std::unique_ptr<XMLStartPacket> start = MakeStartPacket(list, first ? first->RateCode() : 0);
    if (!start)
        return;

    // Each series' length is fixed now, counted in sample numbers from the
    // run's first, as the live upload of the run counts them: samples missing
    // at the start are sent as such, and every value at its own time. The
    // upload holds the longest, the shorter ones padded with missing samples.
    QVector<int> counts;
    QVector<int> lengths;
    for (int key : list) {
        const CSamplesReader reader = m_Store.GetDataBranch(key)->Reader();
        counts << reader.Count();
        lengths << CSampleNumbering::Length(reader, counts.last());
    }
    auto source = std::make_shared<CUploadSamples>(list);
    // The queue has not got the samples yet: no lock is needed.
    for (int i = 0; i < lengths.size(); ++i)
        source->Close(i, counts.at(i), lengths.at(i));
    start->m_NumberOfSamples = source->Total();

    const int upload = ++m_LastUpload;
    start->m_Upload = upload;
    auto* data = new XMLDataPacket(upload, list, source);
    auto* end = new XMLPacket(XMLPacketEnd);
    end->m_Upload = upload;
    m_Queue.Add2Queue(start.release());
    m_Queue.Add2Queue(data);
    m_Queue.Add2Queue(end);
    FeedSamples();
}

void XMLRPC::StartUploadOnLineExp(QList<int>& keys)
{
    if (!m_Credentials.LoggedIn() || !m_OnlineUpload || m_Exited)
        return;
    // A run whose end never came is over now that the next one starts.
    if (m_LiveSource)
        CloseLiveUpload();

    int rateCode = 0;
    {
        CSetupInfo::Locker lock(&m_Setup);
        rateCode = m_Setup.RateCode();
    }
    // One set per series: every measurement of the run is a series of its own.
    std::unique_ptr<XMLStartPacket> start = MakeStartPacket(keys, rateCode);
    if (!start)
        return;

    auto source = std::make_shared<CUploadSamples>(keys);
    const int upload = ++m_LastUpload;
    start->m_Upload = upload;
    auto* data = new XMLDataPacket(upload, keys, source);
    m_LiveUpload = upload;
    m_LiveSource = source;
    m_Queue.Add2Queue(start.release());
    m_Queue.Add2Queue(data);
    FeedSamples();
}

void XMLRPC::CloseLiveUpload()
{
    if (!m_LiveSource)
        return;
    const std::shared_ptr<CUploadSamples> source = m_LiveSource;
    const int upload = m_LiveUpload;
    m_LiveSource.reset();
    m_LiveUpload = 0;

    // Each series' length in sample numbers is known once its last sample
    // is copied.
    QVector<int> counts;
    for (int key : source->Keys()) {
        const CDataBranch* series = m_Store.GetDataBranch(key);
        counts << (series ? series->GetSampleCount() : -1);
    }
    m_Queue.CloseSeries(source, counts);
    m_Queue.QueueEnd(upload);
    FeedSamples();
}

void XMLRPC::StopUploading()
{
    // The run is stopped by the user too: what it stored before the stop
    // still goes out, then the end. Every other upload stops at once.
    const int live = m_LiveSource ? m_LiveUpload : 0;
    const bool stopped = m_Queue.StopUploading(live);
    CloseLiveUpload();
    if (stopped)
        XMLRPCstatus(StatusStopped, 101);
}

bool XMLRPC::IsUploading() const
{
    return m_Queue.IsUploading();
}

void XMLRPC::FeedSamples()
{
    const QVector<CSampleWant> wants = m_Queue.Wanted();
    if (wants.isEmpty())
        return;
    // Copied without the queue's lock; series are deleted on this thread
    // only, so a series found here stays while it is copied. X gives each
    // sample its place.
    QVector<CSampleCopy> copies(wants.size());
    for (int k = 0; k < wants.size(); ++k) {
        const CDataBranch* series = m_Store.GetDataBranch(wants.at(k).key);
        if (series)
            series->CopySamples(wants.at(k).from, wants.at(k).count, &copies[k].x, &copies[k].y);
        else
            copies[k].gone = true;
    }
    m_Queue.Fed(wants, copies);
}

// --- Requests and answers

QNetworkReply* XMLRPC::Call(
    const QString& method, const QList<QVariant>& args, const char* answerSlot, const char* faultSlot)
{
    if (m_Exited)
        return nullptr;
    MyOutputDebugString(SharingCallTrace(method, args).toUtf8().constData(), TraceSharing);
    return m_Client.call(method, args, this, answerSlot, this, faultSlot, PasswordPosition(method));
}

void XMLRPC::onStart(XMLStartPacket* startPacket)
{
    const std::unique_ptr<XMLStartPacket> packet = m_Queue.Take(startPacket);
    if (!packet)
        return;
    m_ExperimentId.clear();
    const QString rate = FixRateCode(packet->m_RateCode);
    if (rate.isEmpty()) {
        UploadFailed(tr("Unsupported rate"));
        return;
    }
    const int sensors = packet->m_NumberOfSensors;
    if (sensors < 1 || sensors > MaxUploadSeries) {
        UploadFailed(tr("At most %1 series can be uploaded together.").arg(MaxUploadSeries));
        return;
    }
    QVariantList codes;
    for (int i = 0; i < sensors; ++i) {
        const int code = FixSensorCode(packet->m_SensorCodes[i]);
        if (code == -1) {
            UploadFailed(tr("Unsupported sensor"));
            return;
        }
        codes << code;
    }
    Call(QStringLiteral("StartExperiment"),
        {m_Credentials.SessionName(), m_Credentials.SessionPassword(), rate, codes, QDateTime::currentDateTime()},
        SLOT(StartExpResponse(QVariant&, QNetworkReply*)), SLOT(FaultReponse(int, const QString&, QNetworkReply*)));
}

void XMLRPC::onSendReading(XMLDataPacket* DataPacket)
{
    const std::unique_ptr<XMLDataPacket> packet = m_Queue.Take(DataPacket);
    if (!packet)
        return;
    QVariantList sets;
    if (const QVector<QStringList>* valueSets = packet->ValueSets()) {
        for (int i = 0; i < packet->NumberOfSeries() && i < valueSets->size(); ++i)
            sets << valueSets->at(i).join(QLatin1Char(','));
    }
    Call(QStringLiteral("SendReading"), {m_ExperimentId, int(packet->NumberOfSamples()), sets},
        SLOT(ExpDataReponse(QVariant&, QNetworkReply*)), SLOT(FaultReponse(int, const QString&, QNetworkReply*)));
}

void XMLRPC::onEnd(XMLPacket* Done)
{
    const std::unique_ptr<XMLPacket> packet = m_Queue.Take(Done);
    if (!packet)
        return;
    Call(QStringLiteral("StopExperiment"), {m_ExperimentId}, SLOT(EndExpResponse(QVariant&, QNetworkReply*)),
        SLOT(FaultReponse(int, const QString&, QNetworkReply*)));
}

void XMLRPC::StartExpResponse(QVariant& retVal, QNetworkReply*)
{
    const QString id = retVal.toString();
    if (id.isEmpty()) {
        UploadFailed(tr("Kelvora gave no number for the new experiment."));
        return;
    }
    m_ExperimentId = id;
    m_Queue.Released();
}

void XMLRPC::ExpDataReponse(QVariant& retVal, QNetworkReply*)
{
    bool isNumber = false;
    const int code = retVal.toInt(&isNumber);
    if (isNumber && code == 0) {
        m_Queue.Released();
        return;
    }
    if (!isNumber) {
        UploadFailed(tr("Kelvora answered the samples with something other than a result code."));
        return;
    }
    const QString text = ServiceErrorText(code);
    UploadFailed(text.isEmpty() ? tr("Kelvora refused the samples (error %1).").arg(code) : text);
}

void XMLRPC::EndExpResponse(QVariant& retVal, QNetworkReply*)
{
    m_Queue.Released();
    bool isNumber = false;
    const int code = retVal.toInt(&isNumber);
    if (isNumber && code == 0) {
        if (!m_Queue.EndedByStop() && !m_Queue.EndedByFailure())
            XMLRPCstatus(StatusCompleted, 101);
        return;
    }
    // The user has been told why the upload failed; that its end went wrong
    // too adds nothing.
    if (m_Queue.EndedByFailure())
        return;
    if (isNumber)
        ProcessErrorResult(code);
    else
        ShowMessage(
            EndNotConfirmed, tr("Kelvora answered the end of the experiment with something other than a result code."));
}

void XMLRPC::FaultReponse(int error, const QString& message, QNetworkReply* netReply)
{
    // The service's own code says more than the HTTP status it came with.
    QString text = ServiceErrorText(error);
    if (text.isEmpty()) {
        const bool network
            = error == MaiaXmlRpcClient::TransportError || (netReply && netReply->error() != QNetworkReply::NoError);
        text = network ? tr("Kelvora could not be reached: %1").arg(message)
                       : tr("Kelvora reported a fault (%1: %2).").arg(error).arg(message);
    }

    if (m_Queue.CurrentUpload() == 0) {
        // The end of an upload failed; the next upload may go.
        m_Queue.Released();
        if (!m_Queue.EndedByFailure())
            ShowMessage(EndNotConfirmed, text);
        return;
    }
    UploadFailed(text);
}

void XMLRPC::UploadFailed(const QString& text)
{
    // A stopped upload is ended quietly: the user asked for it.
    const bool stopped = m_Queue.CurrentStopped();
    // Once the service has opened the experiment it is told that it ended,
    // whatever went wrong, so no experiment is left open there.
    const int failed = m_Queue.EndUpload(!m_ExperimentId.isEmpty());
    if (failed != 0 && failed == m_LiveUpload) {
        // The failed live upload follows its run no longer.
        m_LiveSource.reset();
        m_LiveUpload = 0;
    }
    if (!stopped)
        ShowMessage(Stopped, text);
}

int XMLRPC::ProcessErrorResult(int code)
{
    const QString text = ServiceErrorText(code);
    ShowMessage(EndNotConfirmed, text.isEmpty() ? tr("Kelvora reported error %1.").arg(code) : text);
    return 0;
}

void XMLRPC::ShowMessage(UploadOutcome outcome, const QString& reason)
{
    // The user learns what became of the upload before why.
    QString text;
    switch (outcome) {
    case NotStarted:
        text = tr("The upload was not started: %1").arg(reason);
        break;
    case Stopped:
        text = tr("The upload was stopped: %1").arg(reason);
        break;
    case EndNotConfirmed:
        text = tr("Kelvora did not confirm the end of the upload: %1").arg(reason);
        break;
    }
    {
        QMutexLocker lock(&m_StatusMutex);
        m_Status = text;
    }
    emit StatusChanged(text);
    // A box the user closes: it stays until read.
    m_Hub.SignalGuiModallessMsg(tr("Kelvora"), text, true, false);
}

// --- The user's picture

void XMLRPC::DownloadUserAvatar(QUrl url)
{
    // A fetch replaces any download still under way.
    if (m_Exited)
        m_Picture.Drop();
    else
        m_Picture.Fetch(url);
}

// --- Texts and codes

QString XMLRPC::Status() const
{
    QMutexLocker lock(&m_StatusMutex);
    return m_Status;
}

QString XMLRPC::XMLRPCstatus(StatusType kind, short percent)
{
    const QString text = StatusText(kind, percent);
    {
        QMutexLocker lock(&m_StatusMutex);
        m_Status = text;
    }
    emit StatusChanged(text);
    return text;
}

QString XMLRPC::StatusText(StatusType kind, int percent)
{
    switch (kind) {
    case StatusProgress:
        return tr("Uploading to Kelvora in progress: ")
            + (percent <= 100 ? QStringLiteral("%1%").arg(percent) : QString());
    case StatusCompleted:
        return tr("Upload to Kelvora completed.");
    case StatusStopped:
        return tr("Uploading to Kelvora stopped.");
    }
    return QString();
}

QString XMLRPC::FixRateCode(long rateCode)
{
    static const char* const codes[] = {"0", "1", "B", "C", "2", "3", "4", "5", "6", "D", "7", "8", "9"};
    if (rateCode >= 0 && rateCode < long(sizeof codes / sizeof codes[0]))
        return QString::fromLatin1(codes[rateCode]);
    if (rateCode == 15)
        return QStringLiteral("A");
    return QString();
}

int XMLRPC::FixSensorCode(short code)
{
    if (code <= 50 || (code >= 54 && code <= 56))
        return code;
    if (code >= 72)
        return code + 300;
    return -1;
}

QString XMLRPC::ServiceErrorText(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("Unqualified error ");
    case 2:
        return QStringLiteral("Authentification failed");
    case 3:
        return QStringLiteral("There is no started experiment with such an experiment identifier");
    case 4:
        return QStringLiteral("Experiment has been already stopped ");
    case 5:
        return QStringLiteral("The query is not XML-RPC method call");
    case 6:
        return QStringLiteral("There is no POST body in HTTP request");
    case 7:
        return QStringLiteral("POST body is empty");
    case 8:
        return QStringLiteral("Error while processing XML-RPC message.");
    case 9:
        return QStringLiteral("Unknown method call");
    case 10:
        return QStringLiteral("The experiment with such ID and login has already been started.");
    case 11:
        return QStringLiteral("The number of data sets in SendReading message doesn't correspond to number of sensors "
                              "declared in StartExperiment.");
    case 12:
        return QStringLiteral("The number of samples in set doesn't correspond to declared number of samples");
    case 13:
        return QStringLiteral("Bad rate code");
    }
    return QString();
}
