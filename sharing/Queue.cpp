#include "sharing/Queue.h"

#include "core/GlobalConstants.h"
#include "sharing/UploadSamples.h"
#include "sharing/XMLRPC.h"

#include <QDeadlineTimer>

#include <charconv>
#include <cmath>

int UploadPercent(qint64 index, qint64 total)
{
    if (total <= 0)
        return 100;
    return int(qBound<qint64>(0, index * 100 / total, 100));
}

QString SampleText(double value)
{
    if (!std::isfinite(value) || value == NoSampleValue)
        return QString();
    // Qt's own formatting rounds an exact tie (1000.125) up; the service
    // expects what printf gives, and to_chars is printf in the C locale.
    char text[32];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return QString::fromLatin1(text, int(end.ptr - text));
}

CDataQueue::CDataQueue(XMLRPC& owner, int chunkWaitMs, QObject* parent)
    : QObject(parent)
    , m_Owner(owner)
    , m_ChunkWaitMs(chunkWaitMs)
{
    static const bool registered = [] {
        qRegisterMetaType<XMLPacket>("XMLPacket");
        qRegisterMetaType<XMLStartPacket>("XMLStartPacket");
        qRegisterMetaType<XMLDataPacket>("XMLDataPacket");
        qRegisterMetaType<XMLPacket*>("XMLPacket*");
        qRegisterMetaType<XMLStartPacket*>("XMLStartPacket*");
        qRegisterMetaType<XMLDataPacket*>("XMLDataPacket*");
        return true;
    }();
    Q_UNUSED(registered)
    // Queued also when a step runs on the GUI thread: the slots take the
    // queue's lock, which a step holds.
    connect(this, &CDataQueue::ValidateUser, &owner, &XMLRPC::onValidateUser, Qt::QueuedConnection);
    connect(this, &CDataQueue::StartExperiement, &owner, &XMLRPC::onStart, Qt::QueuedConnection);
    connect(this, &CDataQueue::SendReading, &owner, &XMLRPC::onSendReading, Qt::QueuedConnection);
    connect(this, &CDataQueue::EndExperiement, &owner, &XMLRPC::onEnd, Qt::QueuedConnection);
}

CDataQueue::~CDataQueue()
{
    // Packets still queued, or sent to a slot that never ran, go with the queue.
    qDeleteAll(m_List);
    qDeleteAll(m_Emitted);
}

// --- GUI thread

bool CDataQueue::Add2Queue(XMLPacket* packet)
{
    std::unique_ptr<XMLPacket> owned(packet);
    if (!owned)
        return false;
    switch (owned->m_PacketType) {
    case XMLPacketLogin: {
        QMutexLocker lock(&m_Mutex);
        // The credentials of a running upload must not change under it.
        if (InProgress())
            return false;
        owned->m_PacketType = XMLPacketValidate;
        Push(owned.release());
        return true;
    }
    case XMLPacketStart:
    case XMLPacketData:
    case XMLPacketEnd: {
        if (owned->m_Upload <= 0)
            return false;
        QMutexLocker lock(&m_Mutex);
        if (owned->m_PacketType == XMLPacketData) {
            auto* data = static_cast<XMLDataPacket*>(owned.get());
            if (!data->Source())
                return false;
            m_Sources.insert(data->m_Upload, data->Source());
        }
        Push(owned.release());
        return true;
    }
    case XMLPacketStop:
        StopUploading();
        return false;
    default:
        return false;
    }
}

bool CDataQueue::StopUploading(int keep)
{
    QMutexLocker lock(&m_Mutex);
    bool any = m_Current != 0 && m_Current != keep;
    // A log-in (upload 0) waiting in the list is no upload to stop.
    for (int i = m_List.size() - 1; i >= 0; --i) {
        const int upload = m_List.at(i)->m_Upload;
        if (upload != 0 && upload != keep) {
            delete m_List.takeAt(i);
            any = true;
        }
    }
    for (auto it = m_Sources.begin(); it != m_Sources.end();) {
        if (it.key() == keep) {
            ++it;
            continue;
        }
        it.value()->Drop();
        // The current upload's samples go at its end step.
        it = it.key() == m_Current ? std::next(it) : m_Sources.erase(it);
    }
    if (m_Current != 0 && m_Current != keep) {
        // A chunk being cut is dropped.
        ++m_Generation;
        m_pPending.reset();
        // The service has the experiment open (or is about to): it is told
        // that it ended, after the answer in flight.
        m_CurrentStopped = true;
        auto* end = new XMLPacket(XMLPacketEnd);
        end->m_Upload = m_Current;
        m_List.prepend(end);
    }
    m_Wake.wakeAll();
    return any;
}

void CDataQueue::QueueEnd(int upload)
{
    QMutexLocker lock(&m_Mutex);
    int last = -1;
    for (int i = 0; i < m_List.size(); ++i) {
        if (m_List.at(i)->m_Upload != upload)
            continue;
        if (m_List.at(i)->m_PacketType == XMLPacketEnd)
            return;
        last = i;
    }
    if (last < 0 && upload != m_Current)
        return; // over, or dropped
    auto* end = new XMLPacket(XMLPacketEnd);
    end->m_Upload = upload;
    m_List.insert(last + 1, end);
    m_Wake.wakeAll();
}

void CDataQueue::Released()
{
    QMutexLocker lock(&m_Mutex);
    m_Ready = true;
    m_Validating = false;
    m_Wake.wakeAll();
}

bool CDataQueue::CancelValidation()
{
    QMutexLocker lock(&m_Mutex);
    for (int i = 0; i < m_List.size(); ++i) {
        if (m_List.at(i)->m_PacketType == XMLPacketValidate) {
            delete m_List.takeAt(i);
            return false;
        }
    }
    if (!m_Validating)
        return false;
    m_Validating = false;
    m_Ready = true;
    m_Wake.wakeAll();
    return true;
}

int CDataQueue::EndUpload(bool tellService)
{
    QMutexLocker lock(&m_Mutex);
    const int failed = m_Current;
    if (failed != 0) {
        ++m_Generation;
        m_pPending.reset();
        DropUpload(failed);
        if (tellService) {
            // Ahead of every other packet: the next upload's start included.
            m_CurrentFailed = true;
            auto* end = new XMLPacket(XMLPacketEnd);
            end->m_Upload = failed;
            m_List.prepend(end);
        } else {
            m_Current = 0;
        }
    }
    m_Ready = true;
    m_Wake.wakeAll();
    return failed;
}

int CDataQueue::CurrentUpload() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Current;
}

bool CDataQueue::CurrentStopped() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Current != 0 && m_CurrentStopped;
}

bool CDataQueue::EndedByStop() const
{
    QMutexLocker lock(&m_Mutex);
    return m_EndedByStop;
}

bool CDataQueue::EndedByFailure() const
{
    QMutexLocker lock(&m_Mutex);
    return m_EndedByFailure;
}

bool CDataQueue::IsUploading() const
{
    QMutexLocker lock(&m_Mutex);
    return InProgress();
}

void CDataQueue::Exit()
{
    QMutexLocker lock(&m_Mutex);
    m_Exit = true;
    m_Ready = false;
    ++m_Generation;
    m_Wake.wakeAll();
}

XMLPacket* CDataQueue::TakePacket(XMLPacket* packet)
{
    QMutexLocker lock(&m_Mutex);
    return m_Emitted.remove(packet) ? packet : nullptr;
}

QVector<CSampleWant> CDataQueue::Wanted()
{
    QMutexLocker lock(&m_Mutex);
    m_FeedAsked = false;
    QVector<CSampleWant> wants;
    for (const std::shared_ptr<CUploadSamples>& source : qAsConst(m_Sources)) {
        for (int i = 0; i < source->SeriesCount(); ++i) {
            CSampleWant want;
            if (source->Wants(i, &want.from, &want.count)) {
                want.source = source;
                want.series = i;
                want.key = source->Keys().at(i);
                wants.append(want);
            }
        }
    }
    return wants;
}

void CDataQueue::Fed(const QVector<CSampleWant>& wants, const QVector<CSampleCopy>& copies)
{
    QMutexLocker lock(&m_Mutex);
    bool changed = false;
    for (int k = 0; k < wants.size() && k < copies.size(); ++k) {
        const CSampleWant& want = wants.at(k);
        const CSampleCopy& copy = copies.at(k);
        if (copy.gone) {
            want.source->Gone(want.series);
            changed = true;
        } else if (want.source->Feed(want.series, want.from, copy.x, copy.y)) {
            changed = true;
        }
    }
    // Woken for nothing new, a chunk waiting for a live run's samples would
    // only ask again: the two threads would take turns without pause.
    if (changed)
        m_Wake.wakeAll();
}

void CDataQueue::CloseSeries(const std::shared_ptr<CUploadSamples>& source, const QVector<int>& counts)
{
    QMutexLocker lock(&m_Mutex);
    for (int i = 0; i < counts.size(); ++i) {
        if (counts.at(i) < 0)
            source->Gone(i);
        else
            source->Close(i, counts.at(i), -1);
    }
    m_Wake.wakeAll();
}

// --- With the queue's lock held

void CDataQueue::Push(XMLPacket* packet)
{
    m_List.append(packet);
    m_Wake.wakeAll();
}

XMLPacket* CDataQueue::Pop()
{
    return m_List.isEmpty() ? nullptr : m_List.takeFirst();
}

void CDataQueue::Flush()
{
    qDeleteAll(m_List);
    m_List.clear();
}

void CDataQueue::DropUpload(int upload)
{
    for (int i = m_List.size() - 1; i >= 0; --i) {
        if (m_List.at(i)->m_Upload == upload)
            delete m_List.takeAt(i);
    }
    if (auto source = m_Sources.take(upload))
        source->Drop();
}

bool CDataQueue::HasWork() const
{
    return m_Ready && (m_pPending || !m_List.isEmpty());
}

bool CDataQueue::InProgress() const
{
    if (m_Current != 0 || m_pPending)
        return true;
    for (const XMLPacket* packet : m_List)
        if (packet->m_Upload != 0)
            return true;
    return false;
}

void CDataQueue::AskForSamples()
{
    if (m_FeedAsked)
        return;
    m_FeedAsked = true;
    emit SamplesWanted();
}

// --- Worker thread

void CDataQueue::Run()
{
    QMutexLocker lock(&m_Mutex);
    while (!m_Exit) {
        if (!HasWork()) {
            m_Wake.wait(&m_Mutex);
            continue;
        }
        ProcessData_XMLRPC(lock);
    }
}

void CDataQueue::ProcessData_XMLRPC(QMutexLocker& lock)
{
    while (m_Ready && !m_Exit) {
        XMLPacket* packet = m_pPending ? m_pPending.release() : Pop();
        if (!packet)
            return;
        switch (packet->m_PacketType) {
        case XMLPacketValidate:
            // Whatever is queued behind a log-in waits for its answer.
            delete packet;
            m_Ready = false;
            m_Validating = true;
            emit ValidateUser();
            break;
        case XMLPacketStart:
            StartStep(static_cast<XMLStartPacket*>(packet));
            break;
        case XMLPacketData:
            DataStep(static_cast<XMLDataPacket*>(packet), lock);
            break;
        case XMLPacketEnd:
            EndStep(packet);
            break;
        default:
            delete packet;
            break;
        }
    }
}

void CDataQueue::StartStep(XMLStartPacket* packet)
{
    m_Current = packet->m_Upload;
    m_CurrentStopped = false;
    m_CurrentFailed = false;
    m_SampleIndex = 0;
    m_pPending.reset();
    m_Ready = false;
    Emitting(packet);
    emit StartExperiement(packet);
}

void CDataQueue::DataStep(XMLDataPacket* raw, QMutexLocker& lock)
{
    std::unique_ptr<XMLDataPacket> packet(raw);
    const std::shared_ptr<CUploadSamples> source = packet->Source();
    if (!source || packet->m_Upload != m_Current)
        return;
    const quint64 generation = m_Generation;
    const int series = qBound(0, int(packet->NumberOfSeries()), source->SeriesCount());
    packet->CreateDataPacketWithSize(series);

    // Samples are taken as they are there, up to a full chunk; a live run's
    // chunk waits for more, asleep, up to the chunk wait.
    QVector<QVector<double>> values;
    const QDeadlineTimer deadline(m_ChunkWaitMs);
    int n = 0;
    bool finished = false;
    for (;;) {
        if (m_Exit || m_Generation != generation)
            return;
        if (n >= MaxChunkSamples)
            break;
        const int total = source->Total();
        if (total >= 0 && m_SampleIndex >= total) {
            finished = true;
            break;
        }
        int take = qMin(source->Ready(m_SampleIndex), MaxChunkSamples - n);
        // The last sample never goes out alone when a series lacks it: a set
        // of one missing value is an empty text, which the service reads as
        // no value at all. One more stays back with it.
        bool keptBack = false;
        if (take > 0 && total >= 0 && total - (m_SampleIndex + take) == 1 && !source->Complete(total - 1)) {
            take -= 1;
            keptBack = true;
        }
        // Nor does a sample a series lacks open a chunk alone while more can
        // follow it: it waits for the next one (a lone last sample, all that
        // is left of the upload, still goes).
        if (n == 0 && take == 1 && !source->Complete(m_SampleIndex) && !(total >= 0 && m_SampleIndex + 1 >= total))
            take = 0;
        if (take > 0) {
            source->Take(m_SampleIndex, take, values);
            m_SampleIndex += take;
            n += take;
            continue;
        }
        if (keptBack && n == MaxChunkSamples - 1)
            break;
        if (deadline.hasExpired())
            break;
        AskForSamples();
        m_Wake.wait(&m_Mutex, deadline);
    }
    source->Release(m_SampleIndex);
    if (!source->FullyFed())
        AskForSamples();
    const int index = m_SampleIndex;
    const int total = source->Total();

    // The texts are made without the lock; a stop meanwhile drops the chunk.
    lock.unlock();
    for (int i = 0; i < series && i < values.size(); ++i) {
        QStringList& set = packet->ValueSet(i);
        set.reserve(values.at(i).size());
        for (double value : values.at(i))
            set.append(SampleText(value));
    }
    lock.relock();
    if (m_Exit || m_Generation != generation)
        return;

    packet->SetNumberOfSamples(n);
    if (!finished) {
        m_pPending.reset(new XMLDataPacket(packet->m_Upload, packet->SeriesKeys(), source));
    }
    m_Ready = false;
    m_Owner.XMLRPCstatus(XMLRPC::StatusProgress, short(UploadPercent(index, total)));
    Emitting(packet.get());
    emit SendReading(packet.release());
}

void CDataQueue::EndStep(XMLPacket* packet)
{
    DropUpload(packet->m_Upload);
    m_pPending.reset();
    m_EndedByStop = packet->m_Upload == m_Current && m_CurrentStopped;
    m_EndedByFailure = packet->m_Upload == m_Current && m_CurrentFailed;
    m_Current = 0;
    m_Ready = false;
    Emitting(packet);
    emit EndExperiement(packet);
}
