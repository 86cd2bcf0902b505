// Outside tools run with bounded waits.
#include "procesy.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace korvena::test {

// Checks in order whether the program started, then whether it ended in time, then its exit code.
// Trimmed standard error is appended whenever there is any.
std::string WynikProgramu::opis(const QString &program) const
{
    QString s = program;
    if (!uruchomiony)
        s += QStringLiteral(": could not be started");
    else if (!zakonczony)
        s += QStringLiteral(": did not end in time");
    else
        s += QStringLiteral(": exit code %1").arg(kod);
    if (!bledy.isEmpty())
        s += QStringLiteral("; stderr: ") + QString::fromLocal8Bit(bledy.trimmed());
    return s.toStdString();
}

WynikProgramu Uruchom(const QString &program, const QStringList &args, std::chrono::milliseconds limit,
                      const QProcessEnvironment &env)
{
    WynikProgramu w;
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    // Starting has its own 10 s bound. If it fails, wyjscie and bledy are returned empty.
    w.uruchomiony = p.waitForStarted(10000);
    if (!w.uruchomiony)
        return w;
    // With input closed, a tool that reads standard input sees end of file instead of blocking.
    p.closeWriteChannel();
    w.zakonczony = p.waitForFinished(static_cast<int>(limit.count()));
    if (!w.zakonczony) {
        p.kill();
        p.waitForFinished(5000);
    } else {
        // A crash yields kod -1 and zakonczony false, so udany() is false and opis says the
        // program did not end in time.
        w.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        w.zakonczony = p.exitStatus() == QProcess::NormalExit;
    }
    // Collected after the end or the kill, so whatever a killed program wrote before being killed
    // is still returned.
    w.wyjscie = p.readAllStandardOutput();
    w.bledy = p.readAllStandardError();
    return w;
}

bool CzekajNa(const std::function<bool()> &warunek, std::chrono::milliseconds limit,
              std::chrono::milliseconds krok)
{
    // warunek is tried before the deadline is checked, so a zero limit still gives one attempt.
    QDeadlineTimer deadline(limit);
    for (;;) {
        if (warunek())
            return true;
        if (deadline.hasExpired())
            return false;
        // Keeps the test's own event loop turning (deferred deletes, printer
        // plugin timers) while it waits.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // After each failed attempt the loop sleeps one krok. The total can exceed limit by about
        // that much plus event handling.
        QThread::msleep(static_cast<unsigned long>(krok.count()));
    }
}

ProgramWTle::ProgramWTle(const QString &program, const QStringList &args, const QString &katalogRoboczy,
                         const QProcessEnvironment &env)
    : m_proces(std::make_unique<QProcess>())
{
    m_proces->setProcessEnvironment(env);
    m_proces->setWorkingDirectory(katalogRoboczy);
    // With merged channels, wyjscie() gives standard error and standard output interleaved as one
    // stream.
    m_proces->setProcessChannelMode(QProcess::MergedChannels);
    m_proces->start(program, args);
    m_uruchomiony = m_proces->waitForStarted(10000);
}

ProgramWTle::~ProgramWTle()
{
    // Tries terminate first, then kill if the program has not ended within 5 s.
    if (m_proces->state() == QProcess::NotRunning)
        return;
    m_proces->terminate();
    if (!m_proces->waitForFinished(5000)) {
        m_proces->kill();
        m_proces->waitForFinished(5000);
    }
}

bool ProgramWTle::dziala() const
{
    return m_proces->state() != QProcess::NotRunning;
}

bool ProgramWTle::czekajNaKoniec(std::chrono::milliseconds limit)
{
    if (!dziala())
        return true;
    // False means the program was still running once limit ran out; a program that has already
    // ended returns true immediately.
    return m_proces->waitForFinished(static_cast<int>(limit.count()));
}

int ProgramWTle::kod() const
{
    return m_proces->exitCode();
}

bool ProgramWTle::normalnie() const
{
    return m_proces->exitStatus() == QProcess::NormalExit;
}

QByteArray ProgramWTle::wyjscie()
{
    // readAll consumes what it returns, so each call gives only what has arrived since the
    // previous call.
    return m_proces->readAll();
}

}  // namespace korvena::test
