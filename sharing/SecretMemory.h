#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

// The sharing password in memory. Qt's strings share their buffers and leave
// a buffer's bytes behind when they let it go, so a secret is copied into a
// buffer of its own, and overwritten in place once it is done with.
namespace SecretMemory {

// A copy of text in a buffer that nothing else shares.
QString Copy(const QString& text);
// Overwrites the whole buffer of text (every string that shares it sees
// zeros), then empties text. A string of the program's own constants, which
// cannot be written, is only emptied.
void Wipe(QString& text);
void Wipe(QByteArray& bytes);
// Overwrites the stack below the caller, where the functions it called (the
// libraries' among them) left their locals: after a secret went through them.
constexpr int StackScrubBytes = 64 * 1024;
void ScrubStack() __attribute__((noinline));
// Overwrites memory of this size that this thread freed and the C library
// keeps for its quick reuse (where freed memory is not overwritten): it is
// taken out, overwritten and freed again.
void RinseFreed(int size);
// The ids of the process's threads of this name (as the system keeps it: its
// first 15 bytes).
QSet<int> ThreadsNamed(const QByteArray& name);

} // namespace SecretMemory

// While any hold exists the process holds a secret: it writes no core dump
// (nor may another process of the user look into its memory). While a hold
// of a secret being handled exists (typed, or sent), memory freed meanwhile
// is overwritten too, so the copies the libraries make on their own (the text
// handling, the network layer sending it) and let go leave nothing behind.
// That costs every allocation of the program a write over its memory, so a
// password merely kept in a buffer of its own (the session's) does not ask
// for it. The last hold to go puts both back as they were.
class CSecretHold
{
public:
    enum class Use {
        Kept, // in a buffer of our own, which is wiped when it goes
        Handled, // passed through code that copies it and frees the copies
    };
    explicit CSecretHold(Use use);
    ~CSecretHold();
    CSecretHold(const CSecretHold&) = delete;
    CSecretHold& operator=(const CSecretHold&) = delete;

    // Any hold exists.
    static bool Held();
    // Any hold of a secret being handled exists: freed memory is overwritten.
    static bool Handled();

private:
    const Use m_Use;
};
